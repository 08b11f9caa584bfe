// Gallery rows of the beginner help windows.
#include "tests/support/GalleryKit.h"
#include "ui/tasks/DlgTyroHelp.h"

namespace {

// Opens a framework dialog and closes it again after the picture.
template <class Dlg>
testkit::GalleryWindow OpenedWindow(testkit::GalleryKit& kit, Dlg& dlg) {
    dlg.EnableWindow(TRUE);
    kit.RunFrames(2);
    kit.AtEnd([&dlg] { dlg.EnableWindow(FALSE); });
    return testkit::GalleryWindow(&dlg, [&kit, &dlg](bool bShow) {
        dlg.EnableWindow(bShow ? TRUE : FALSE);
        kit.RunFrames(2);
    });
}

}  // namespace

GALLERY_ROW(CDlgTyroHelp, "a new character's first stay: the beginner help with its do-not-show box") {
    return OpenedWindow(kit, GetDlgTyroHelp());
}

GALLERY_ROW(CDlgMonsterGuide, "the beginner lessons' monster guide note") {
    return OpenedWindow(kit, GetDlgMonsterGuide());
}
