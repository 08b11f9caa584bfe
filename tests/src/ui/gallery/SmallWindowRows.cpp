// Gallery rows of the main interface's small windows.
#include "base/PostCmd.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgTimedNotice.h"

GALLERY_ROW(CDlgTimedNotice, "game logic posts notice 7 (the castle gate opens) with the values 3 and 12") {
    PostCmd1126(7, (12 << 16) | 3);
    kit.RunFrames(3);
    return &GetDlgTimedNotice();
}
