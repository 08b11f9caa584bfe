// Gallery rows of the main interface.
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgMain.h"

GALLERY_ROW(CDlgMain, "the game starts: the bar of the game screen at the bottom") {
    (void)kit;
    return &GetDlgMain();
}
