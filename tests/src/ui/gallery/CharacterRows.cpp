// Gallery rows of the character window and its pages, the head portraits,
// the XP bar and the intone bar.
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgIntoneProgress.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/main/DlgMain.h"

GALLERY_ROW(CDlgRoleFrame, "the main bar's role button") {
    kit.ClickCtrl(GetDlgMain(), 1005);
    kit.RunFrames(2);
    return &GetDlgRoleFrame();
}

GALLERY_ROW(CDlgIntoneProgress, "the hero starts a two-second cast (data command 4042), half of it gone") {
    CMyData data;
    data["0_MY_DATA_INT_INDEX"].SetString("Fireball");
    data["1_MY_DATA_INT_INDEX"].SetInt(2000);
    PostCmdData(4042, data);
    kit.RunFrames(50);
    return &GetDlgIntoneProgress();
}

GALLERY_ROW(CDlgSkillLearnDone, "the tutorial's notice of a learnt skill") {
    GetDlgSkillLearnDone().ShowWindow(SW_SHOW);
    GetDlgSkillLearnDone().SetText(300460);
    kit.RunFrames(1);
    return &GetDlgSkillLearnDone();
}
