// The main panel's other buttons: the PK mode's pictures and tips, the tips
// of the main-bar buttons from the hot keys, the badges, the view-equipment
// button that hides everything but the team, and the transformable skill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/MyDialog.h"
#include "hero/Hero.h"
#include "role/GameUI.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "tests/src/ui/main/MainPanelFixture.h"
#include "views/GameUtilitySet.h"

namespace {

// The character frame's three page buttons that carry main-bar tips.
const char* const kRoleFrame =
    "DIALOG 131 100 100 300 400\nCTRL 1020 button 10 10 40 20 \"equipment\"\nCTRL 1609 button 60 10 40 20 "
    "\"details\"\nCTRL 1611 button 110 10 40 20 \"skills\"\nEND\n";

class MainBarButtonsTest : public testkit::MainPanelFixture {
protected:
    MainBarButtonsTest()
        : MainPanelFixture("10741\tDetails\n310222\tRole\n10745\tSkills\n10742\tItems\n340070\t (no key)\n"
                           "190069\tfree\n190070\tsafe\n190071\tteam\n190072\tkill\n190073\tguild\n",
                           {{"res/131.dlg", kRoleFrame}}) {
        // The hot keys: the skills on K, the role page on nothing.
        kit.Folder().Write("ini/GameSetUp.ini", kit.Folder().Read("ini/GameSetUp.ini") +
                                                    "\n[HotKey]\nhotKeyAmount=2\nHotKeyVersion=1\n"
                                                    "HotKey0=10745+0+75+7\nHotKey1=310222+0+255+2\n");
        GetGameUtilitySet()->GetHotKeyTable().LoadDefault();
    }
    std::string Tip(CJxDialog& dlg, int nId) { return dlg.GetCtrl(nId)->GetTipText(); }
};

TEST_F(MainBarButtonsTest, TheButtonsTipsNameTheirHotKeysAndKey7ChangesOnlyItsTwoButtons) {
    CDlgRoleFrame& frame = M().m_dlgRoleFrame;
    Panel().RefreshButtonTips(99);
    EXPECT_EQ(Tip(Panel(), 1022), "Skills(K)");
    EXPECT_EQ(Tip(frame, 1611), "Skills(K)");
    // A key without a binding: the title and the text for no key.
    EXPECT_EQ(Tip(Panel(), 1005), "Role (no key)");
    EXPECT_EQ(Tip(frame, 1020), "Role (no key)");
    EXPECT_EQ(Tip(Panel(), 1007), "Items (no key)");
    // Key 7 moves to J: its refresh touches the frame's third button and 1022 only.
    GetGameUtilitySet()->GetHotKeyTable().SetKey(0, 0, 74);
    GetGameUtilitySet()->GetHotKeyTable().SetKey(1, 0, 82);
    Panel().RefreshButtonTips(6);
    EXPECT_EQ(Tip(Panel(), 1022), "Skills(J)");
    EXPECT_EQ(Tip(frame, 1611), "Skills(J)");
    EXPECT_EQ(Tip(Panel(), 1005), "Role (no key)");
    EXPECT_EQ(Tip(frame, 1020), "Role (no key)");
    Panel().RefreshButtonTips(1);
    EXPECT_EQ(Tip(Panel(), 1005), "Role(R)");
}

TEST_F(MainBarButtonsTest, ThePkModeButtonsPicturesAndTips) {
    const char* const kPictures[] = {"Inter_FreeBtn", "Inter_SafeBtn", "Inter_RankBtn", "Inter_KillBtn", "Inter_SynBtn"};
    const char* const kTips[] = {"free", "safe", "team", "kill", "guild"};
    const int nOld = g_nPkMode;
    for (int nMode = 0; nMode < 5; ++nMode) {
        g_nPkMode = nMode;
        Panel().UpdatePkModeButton();
        EXPECT_STREQ(Panel().m_btnPkMode.GetBackGroundAni(), kPictures[nMode]);
        Panel().SetPkButtonTip(nMode);
        EXPECT_EQ(Panel().m_btnPkMode.GetTipText(), kTips[nMode]);
    }
    // Mode 5 leaves the picture, index 5 the tip.
    g_nPkMode = 5;
    Panel().UpdatePkModeButton();
    Panel().SetPkButtonTip(5);
    EXPECT_STREQ(Panel().m_btnPkMode.GetBackGroundAni(), "Inter_SynBtn");
    EXPECT_EQ(Panel().m_btnPkMode.GetTipText(), "guild");
    g_nPkMode = nOld;
    // The button opens and closes the PK-mode menu; a busy hero gets none.
    kit.ClickCtrl(Panel(), 3237);
    EXPECT_TRUE(M().m_dlgPkMode.IsWindowVisible());
    kit.ClickCtrl(Panel(), 3237);
    EXPECT_FALSE(M().m_dlgPkMode.IsWindowVisible());
}

TEST_F(MainBarButtonsTest, TheBadgesOfTheItemTeamTaskAndCreatureButtons) {
    Panel().SetPkBadge("a gift");
    EXPECT_TRUE(Panel().IsPkBadgeRunning());
    // Opening the bag stops it.
    kit.ClickCtrl(Panel(), 1007);
    EXPECT_FALSE(Panel().IsPkBadgeRunning());
    CKvHoverButton& team = *Panel().GetMainButton(1011);
    Panel().SetTeamBadge(0);
    Panel().SetTeamBadge(0);
    EXPECT_TRUE(team.TestFgEffect("newadd_att"));
    Panel().SetTeamBadge(1);
    EXPECT_FALSE(team.TestFgEffect("newadd_att"));
    // The task button's badge goes when the journal is toggled.
    Panel().ShowTaskBadge();
    EXPECT_TRUE(Panel().GetMainButton(1027)->TestFgEffect("newbirth"));
    kit.ClickCtrl(Panel(), 1027);
    EXPECT_FALSE(Panel().GetMainButton(1027)->TestFgEffect("newbirth"));
    Panel().ShowPetBadge();
    EXPECT_TRUE(Panel().GetMainButton(1009)->TestFgEffect("gem94"));
    Panel().HidePetBadge();
    EXPECT_FALSE(Panel().GetMainButton(1009)->TestFgEffect("gem94"));
}

TEST_F(MainBarButtonsTest, ViewEquipmentHidesEveryWindowButTheTeamAndShowsPlayersOnly) {
    M().m_dlgGroup.ShowWindow(SW_SHOW);
    M().m_dlgItemBag.ShowWindow(SW_SHOW);
    M().m_dlgItemMall.ShowWindow(SW_SHOW);
    Commands();
    Panel().OnBtnHideAll();
    EXPECT_TRUE(M().m_dlgGroup.IsWindowVisible());
    EXPECT_FALSE(M().m_dlgItemBag.IsWindowVisible());
    EXPECT_FALSE(M().m_dlgItemMall.IsWindowVisible());
    EXPECT_EQ(GetGameUI()->GetPlayerOnlyMode(), 1);
    EXPECT_EQ(Panel().GetMainButton(1010)->GetCheckValue(), 1);
    const std::vector<std::pair<DWORD, DWORD>> commands = CommandsWithData();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front(), (std::pair<DWORD, DWORD>{109, 1}));
    GetGameUI()->SetPlayerOnlyMode(0);
    CKvDialog::AddKeepWindow(0);
}

TEST_F(MainBarButtonsTest, TheTutorPortraitShowsTheTutorsCardAndAsksForThePlayer) {
    Connect();
    CDlgPlayerInfo746& card = M().m_dlgPlayerInfo746;
    // Without a tutor the portrait does nothing.
    kit.ClickCtrl(Panel(), 1006);
    EXPECT_FALSE(card.IsWindowVisible());
    auto* pTutor = new CRoleListInfo;
    pTutor->idRole = 1000444;
    pTutor->dwKind = CRoleListInfo::KIND_TUTOR;
    SafeStrCopy(pTutor->szName, sizeof pTutor->szName, "Aldous");
    ASSERT_TRUE(GetTutor()->AddMember(pTutor));
    Sent().Clear();
    kit.ClickCtrl(Panel(), 1006);
    EXPECT_TRUE(card.IsWindowVisible());
    EXPECT_EQ(card.GetRoleId(), 1000444u);
    EXPECT_EQ(card.GetShownName(), "Aldous");
    EXPECT_EQ(card.GetLayout(), CDlgPlayerInfo::LAYOUT_TUTOR);
    // The player's information is asked for: action 9837 with the tutor's id.
    const std::vector<std::string> actions = Sent().OfType(1010);
    ASSERT_EQ(actions.size(), 1u);
    testkit::PacketReader r(actions[0]);
    r.Seek(24);
    EXPECT_EQ(r.U16(), 9837);
    kit.ClickCtrl(Panel(), 1006);
    EXPECT_FALSE(card.IsWindowVisible());
    GetTutor()->ClearMembers();
}

TEST_F(MainBarButtonsTest, OneSwapChangesTheFirstTransformableCell) {
    CKvGrid& bar = Panel().m_gridQuick;
    bar.AddItem(0, 3, 9024, 3, 2, FALSE);
    bar.AddItem(0, 6, 90240, 6, 2, FALSE);
    g_objHero.m_Info.idTransform = 12;
    Panel().SwapTransformSkill(FALSE);
    EXPECT_EQ(bar.GetCellId(3), 90240u);
    EXPECT_EQ(bar.GetCellId(6), 90240u);
    // The next swap finds 90240 in cell 3 first and turns it back.
    Panel().SwapTransformSkill(FALSE);
    EXPECT_EQ(bar.GetCellId(3), 9024u);
    EXPECT_EQ(bar.GetCellId(6), 90240u);
    // Not transformed: 9024 stays and the scan goes on to cell 6.
    g_objHero.m_Info.idTransform = 0;
    Panel().SwapTransformSkill(FALSE);
    EXPECT_EQ(bar.GetCellId(3), 9024u);
    EXPECT_EQ(bar.GetCellId(6), 9024u);
    bar.RemoveItem(0, 0, TRUE);
}

}  // namespace
