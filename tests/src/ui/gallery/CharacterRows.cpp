// Gallery rows of the character window and its pages, the head portraits,
// the XP bar and the intone bar.
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgHeads.h"
#include "ui/character/DlgIntoneProgress.h"
#include "ui/character/DlgIntroMoviePrompt.h"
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

GALLERY_ROW(CDlgRoleHead, "the game screen: the hero at level 42 with a worn stamina bar and a half-full experience ball") {
    g_objHero.SetLevel(42);
    g_objHero.SetMaxLife(400);
    g_objHero.SetLife(260);
    g_objHero.m_nEnergy = 150;
    g_objHero.m_nEnergyLimit = 200;
    CItem* pBall = new CItem(7001, 723000);
    pBall->SetKindName("Expball");
    pBall->m_nStoredExp = 50000;
    g_objHero.SetEquipment(12, pBall);
    kit.AtEnd([pBall] {
        g_objHero.SetEquipment(12, nullptr);
        delete pBall;
        g_objHero.m_nEnergy = 0;
        g_objHero.m_nEnergyLimit = 100;
    });
    kit.RunFrames(2);
    return &GetDlgRoleHead();
}

GALLERY_ROW(CDlgIntroMoviePrompt, "the game's start with no showing counted yet") {
    GetDlgIntroMoviePrompt().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgIntroMoviePrompt();
}
