// Gallery rows of the VIP windows.
#include "tests/support/GalleryKit.h"
#include "ui/trade/DlgVipBar.h"

GALLERY_ROW(CDlgVipBar, "shown at game start; a VIP level (command 1414) adds the VIP button, up shows a second row") {
    kit.Command(1414, 3);
    kit.Command(895);
    kit.RunFrames(2);
    return &GetDlgVipBar();
}
