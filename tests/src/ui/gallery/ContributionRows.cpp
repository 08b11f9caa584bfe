// Gallery row of the corps contribution explanation.
#include "base/PostCmd.h"
#include "tests/support/GalleryKit.h"
#include "ui/organisation/DlgCorpsContribution.h"

GALLERY_ROW(CDlgCorpsContribution, "the corps member list's contribution help (command 460 with 2)") {
    PostCmd(460, 2);
    kit.RunFrames(2);
    return &GetDlgCorpsContribution();
}
