// The main panel at game start: its members in declaration order, their
// registration with the GUI manager in the fixed order (above the others only
// the four that stay on top), the five framework dialogs registered with
// their creation deferred and their places, the start-up movie setting, the
// bar's buttons, pictures and tips, the windows shown at start, the pages
// wired to their windows and the window holders of the hide-all mechanism.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "gui/MyDialog.h"
#include "hero/Hero.h"
#include "platform/core/Profile.h"
#include "platform/gui/DiZarMgr.h"
#include "tests/src/ui/main/MainPanelLists.h"
#include "tests/support/ShellKit.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"

namespace {

using mainpanel::kDeclaredMembers;
using mainpanel::kRegistrationOrder;
using mainpanel::kTopMost;

// The sample client with the game started: the panel's window is made.
class MainPanelStartTest : public ::testing::Test {
protected:
    explicit MainPanelStartTest(bool bStart = true) : kit("", false) {
        // Templates of the framework dialogs, so that their places can be read.
        kit.Folder().Write("res/677.dlg", "DIALOG 677 0 0 300 200\nEND\n");
        kit.Folder().Write("res/760.dlg", "DIALOG 760 0 0 251 141\nEND\n");
        kit.Folder().Write("res/786.dlg", "DIALOG 786 0 0 335 51\nEND\n");
        kit.Folder().Write("res/805.dlg", "DIALOG 805 0 0 400 90\nEND\n");
        kit.Folder().Write("res/1600.dlg", "DIALOG 1600 0 0 400 90\nEND\n");
        if (bStart) Start();
    }
    void Start() {
        ASSERT_TRUE(kit.Create());
        kit.Dlg().StartGame();
    }
    CDlgMain& Panel() { return GetDlgMain(); }
    CDlgMainMembers& M() { return GetDlgMain().Members(); }
    CDiZarMgr& Gui() { return *static_cast<CDiZarMgr*>(kit.Dlg().GetGuiMgr()); }
    // The class of each member window.
    std::map<const void*, std::string> ClassOfWindow() {
        std::vector<CDlgMain::MemberEntry> members;
        Panel().ListMembers(members);
        std::map<const void*, std::string> out;
        for (const auto& e : members) out[e.pDialog ? static_cast<const void*>(e.pDialog) : e.pMfcDialog] = e.pszClass;
        out[&M().m_dlgChatBar.m_dlgChannelSel] = "CDlgChatChannelSel";
        return out;
    }

    testkit::ShellKit kit;
};

TEST_F(MainPanelStartTest, TheMembersAreThe403DialogsOfTheListInDeclarationOrder) {
    std::vector<CDlgMain::MemberEntry> members;
    Panel().ListMembers(members);
    ASSERT_EQ(members.size(), std::size(kDeclaredMembers));
    EXPECT_EQ(members.size(), 403u);
    std::set<const void*> distinct;
    for (size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(members[i].pszClass, kDeclaredMembers[i].pszClass);
        const int nId = members[i].pDialog ? members[i].pDialog->GetTemplateId() : members[i].pMfcDialog->GetTemplateId();
        EXPECT_EQ(nId, kDeclaredMembers[i].nId);
        distinct.insert(members[i].pDialog ? static_cast<const void*>(members[i].pDialog) : members[i].pMfcDialog);
    }
    // A class held several times is that many windows.
    EXPECT_EQ(distinct.size(), members.size());
    // The members come one after the other in the record: declaration order.
    for (size_t i = 1; i < members.size(); ++i) {
        const auto* pPrev = reinterpret_cast<const char*>(members[i - 1].pDialog ? static_cast<const void*>(members[i - 1].pDialog)
                                                                                 : members[i - 1].pMfcDialog);
        const auto* pThis = reinterpret_cast<const char*>(members[i].pDialog ? static_cast<const void*>(members[i].pDialog)
                                                                            : members[i].pMfcDialog);
        EXPECT_LT(pPrev, pThis) << members[i].pszClass;
    }
}

TEST_F(MainPanelStartTest, The397RegistrationsComeInTheirOrderAndOnlyFourStayOnTop) {
    const std::map<const void*, std::string> classOf = ClassOfWindow();
    const auto Classes = [&classOf](const std::vector<CJxBaseWindow*>& windows) {
        std::vector<std::string> out;
        for (CJxBaseWindow* pWnd : windows) {
            auto it = classOf.find(pWnd);
            if (it != classOf.end()) out.push_back(it->second);
        }
        return out;
    };
    const std::vector<std::string> registered = Classes(Gui().GetRegisteredWindows());
    EXPECT_EQ(std::size(kRegistrationOrder), 397u);
    EXPECT_EQ(registered, std::vector<std::string>(std::begin(kRegistrationOrder), std::end(kRegistrationOrder)));
    // The manager keeps the windows added with 1 above the others, whatever
    // was shown since.
    const std::set<std::string> topMost(std::begin(kTopMost), std::end(kTopMost));
    const std::vector<std::string> stacked = Classes(Gui().GetWindows());
    ASSERT_GE(stacked.size(), topMost.size());
    EXPECT_EQ(std::set<std::string>(stacked.end() - static_cast<long>(topMost.size()), stacked.end()), topMost);
    EXPECT_EQ(std::vector<std::string>(std::begin(kTopMost), std::end(kTopMost)),
              (std::vector<std::string>{"CDlgInvite", "CDlgChatBar", "CDlgTeamInfo", "CDlgPathPanel"}));
    // Each instance of a class held several times is a window of its own.
    EXPECT_EQ(std::count(registered.begin(), registered.end(), "CDlgPigeonQueue"), 3);
    EXPECT_EQ(std::count(registered.begin(), registered.end(), "CDlgTutorExp"), 2);
    // The panel's window follows its members.
    const std::vector<CJxBaseWindow*> windows = Gui().GetRegisteredWindows();
    const auto panelAt = std::find(windows.begin(), windows.end(), &Panel());
    ASSERT_NE(panelAt, windows.end());
    EXPECT_TRUE(std::find(panelAt, windows.end(), &M().m_dlgLessonIntro) == windows.end());
}

TEST_F(MainPanelStartTest, TheFrameworkDialogsAreRegisteredForLaterAndPlacedWhenTheyOpen) {
    struct Case {
        const char* pszName;
        CMyDialog* pDlg;
        int nId;
        RECT rcExpected;
    };
    // Centred: x = (1024 - width) / 2, y = (768 - height) / 2, halves toward zero.
    const Case cases[] = {
        {"quiz", &M().m_dlgQuiz, 805, RECT{0, 0, 1024, 100}},
        {"picture question", &M().m_dlgPictureQuestion, 1600, RECT{0, 0, 1024, 100}},
        {"command menu", &M().m_dlgCommandMenu, 677, RECT{362, 284, 662, 484}},
        {"corps war donation", &M().m_dlgCorpsWarDonate, 760, RECT{386, 313, 637, 454}},
        {"tower bar", &M().m_dlgCorpsWarTowerBar, 786, RECT{215, 100, 550, 151}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CMyDialog::FindDialog(c.nId), c.pDlg);
        EXPECT_EQ(c.pDlg->GetCreateMode(), 2);
        // Not made until it is opened, and closed (its enable call said FALSE).
        EXPECT_FALSE(c.pDlg->IsCreated());
        EXPECT_FALSE(c.pDlg->IsOpen());
        ASSERT_TRUE(c.pDlg->EnableWindow(TRUE));
        ASSERT_TRUE(c.pDlg->IsCreated());
        EXPECT_TRUE(c.pDlg->IsWindowVisible());  // the show state asked for at start
        RECT rc;
        c.pDlg->GetWindowRect(&rc);
        EXPECT_EQ(rc.left, c.rcExpected.left);
        EXPECT_EQ(rc.top, c.rcExpected.top);
        EXPECT_EQ(rc.right, c.rcExpected.right);
        EXPECT_EQ(rc.bottom, c.rcExpected.bottom);
        c.pDlg->EnableWindow(FALSE);
    }
}

TEST_F(MainPanelStartTest, TheBarsOfTheGameScreenShowAndTheOtherMembersStayHidden) {
    // The panel shows seven bars; the main window's game start adds the creature
    // bar. The VIP bar hides its page buttons again while one row holds its buttons.
    const std::set<std::string> shownAtStart{"CDlgChatBar",          "CDlgChatAreaButtons", "CDlgMiniMap", "CDlgRoleHead",
                                             "CDlgIntroMoviePrompt", "CDlgVipBar",          "CDlgBestionBar"};
    std::vector<CDlgMain::MemberEntry> members;
    Panel().ListMembers(members);
    for (const auto& e : members) {
        if (!e.pDialog) continue;
        EXPECT_EQ(e.pDialog->IsWindowVisible() != FALSE, shownAtStart.count(e.pszClass) == 1) << e.pszClass;
    }
    EXPECT_TRUE(Panel().IsWindowVisible());
    // The panel's start: the team rows filled, the creature bar's slots and
    // the creature panel's selection reset.
    EXPECT_EQ(M().m_dlgGroup.GetRemoteState(), CDlgGroup::REMOTE_NO_TEAM);
    EXPECT_EQ(M().m_dlgBestionBar.GetCallOuts()[0], 0u);
    EXPECT_EQ(M().m_dlgBestionMain.m_nSelIndex, 0);
    // The first broadcast queue is in its queue mode.
    EXPECT_EQ(M().m_dlgPigeonQueue[0].GetMode(), 0);
    // The panel tells the main window it has started.
    kit.Pump();
    const std::vector<DWORD> commands = kit.Dlg().Commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), 910u), commands.end());
}

TEST_F(MainPanelStartTest, TheBarGetsItsPicturesAndTipsTheHandbookIsDisabledAndViewEquipHidden) {
    struct Button {
        int nId;
        const char* pszStem;
        DWORD idTip;
    };
    const Button buttons[] = {{1005, "MainRole", 310222},   {1022, "MainSkills", 10745}, {1007, "MainKitbag", 10742},
                              {1009, "MainPet", 10744},     {1026, "MainFriend", 10748}, {1008, "MainSetup", 10747},
                              {1010, "MainTrade", 10749},   {1027, "MainTaskLog", 61002}, {1011, "MainTeam", 10750},
                              {1024, "MainSyn", 10746},     {1012, "MainBook", 142015}};
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.nId);
        CKvHoverButton* pBtn = Panel().GetMainButton(b.nId);
        ASSERT_NE(pBtn, nullptr);
        EXPECT_EQ(std::string(pBtn->GetCurrentPicture()), std::string(b.pszStem) + "_Normal");
        EXPECT_EQ(pBtn->GetTipText(), GameText(b.idTip));
        EXPECT_FALSE(pBtn->GetTipText().empty());
        EXPECT_EQ(pBtn->IsWindowEnabled() != FALSE, b.nId != 1012);
        EXPECT_TRUE(pBtn->IsWindowVisible());
    }
    EXPECT_FALSE(Panel().m_btnViewEquip.IsWindowVisible());
    EXPECT_EQ(Panel().m_btnViewEquip.GetTipText(), GameText(10734));
    EXPECT_EQ(Panel().m_btnPkMode.GetTipText(), GameText(190070));
    EXPECT_EQ(Panel().m_btnBattlePower.GetTipText(), GameText(340195));
    // The experience bar's hot rectangle: the bar's, relative to the panel, 10 px taller.
    RECT rcPanel, rcBar;
    Panel().GetWindowRect(&rcPanel);
    Panel().m_progressExp.GetWindowRect(&rcBar);
    EXPECT_EQ(Panel().m_rcExpBar.left, rcBar.left - rcPanel.left);
    EXPECT_EQ(Panel().m_rcExpBar.top, rcBar.top - rcPanel.top);
    EXPECT_EQ(Panel().m_rcExpBar.right, rcBar.right - rcPanel.left);
    EXPECT_EQ(Panel().m_rcExpBar.bottom, rcBar.bottom - rcPanel.top + 10);
    EXPECT_GT(Panel().m_rcExpBar.right, Panel().m_rcExpBar.left);
    // The experience text waits to be asked for; without a tutor the tutor
    // corner shows no template captions.
    EXPECT_FALSE(Panel().m_staExpValue.IsWindowVisible());
    EXPECT_EQ(Panel().m_staTutorName.GetText(), "");
    EXPECT_EQ(Panel().m_staTutorPower.GetText(), "");
}

TEST_F(MainPanelStartTest, PagesAreWiredToTheirWindows) {
    struct Wiring {
        const char* pszParent;
        CJxDialog* pParent;
        std::vector<int> ids;
    };
    const Wiring wirings[] = {
        {"invitation", &M().m_dlgInvite, {905, 908, 904, 913, 914, 915, 917, 918}},
        {"emote selector", &M().m_dlgEmoteSelect, {365, 428, 750}},
        {"creature depot", &M().m_dlgBestionData, {362, 1217}},
        {"creature info panel", &M().m_dlgBestionData.m_dlgAttrib, {1218}},
        {"player task publishing", &M().m_dlgPlayerTaskSet, {332, 331, 330}},
        {"corps and family", &M().m_dlgCorpsFamily, {308, 309}},
        {"creature main", &M().m_dlgBestionMain, {362, 378, 816, 815, 788}},
        {"creature menu", &M().m_dlgBestionMain.m_dlgMenu, {}},
        {"character frame", &M().m_dlgRoleFrame, {279, 132, 1525, 478}},
        {"skill tabs", &M().m_dlgRoleFrame.m_dlgSkillTabs, {1528, 1526, 1527}},
        {"normal skills", &M().m_dlgRoleFrame.m_dlgSkillTabs.m_dlgTreeNormal, {1514}},
        {"spirit skills", &M().m_dlgRoleFrame.m_dlgSkillTabs.m_dlgTreeSpirit, {875}},
        {"state skills", &M().m_dlgRoleFrame.m_dlgSkillTabs.m_dlgTreeState, {876}},
        {"friend panel", &M().m_dlgFriendPanel, {}},
        {"system menu", &M().m_dlgSystemMenu, {302, 305, 304, 303, 441}},
        {"batch hatching", &M().m_dlgBatchHatch, {516, 799}},
        {"purchase publishing", &M().m_dlgBestionBuyPublish, {799}},
        {"dice", &M().m_dlgDiceBet, {736}},
        {"team information", &M().m_dlgTeamInfo, {268, 391}},
        {"corps war status", &M().m_dlgCorpsWarStatus, {790, 787}},
        {"first tutor experience", &M().m_dlgTutorExp[0], {490, 490}},
        {"second tutor experience", &M().m_dlgTutorExp[1], {490, 490}},
        {"target head", &M().m_dlgTargetHead, {869}},
        {"slot machine", &M().m_dlgSlotMachine, {687}},
        {"chat report", &M().m_dlgChatReport, {1608}},
        {"mission sign-up", &M().m_dlgMissionSignUp, {697, 698, 712, 716}},
        {"mission departure", &M().m_dlgMissionDepart, {718}},
        {"syndicate", &M().m_dlgSyndicate, {793, 609, 612, 489, 608, 795}},
        {"syndicate member info", &M().m_dlgSyndicate.m_dlgCorpsMemberInfo, {490, 257}},
        {"deity selection", &M().m_dlgNumenSelect, {1207}},
        {"egg bag", &M().m_dlgBestionEggList, {362, 410, 416, 798, 798, 798, 798}},
        {"egg depot", &M().m_dlgBestionEggDetail, {362, 410, 416, 798, 798, 798, 798, 798}},
        {"rebirth", &M().m_dlgBestionRebornMain, {812, 811, 814, 809, 808, 807}},
        {"partner recommendation", &M().m_dlgChatPartnerRecommend, {1403}},
        {"probation partners", &M().m_dlgProbationPartnerList, {270}},
    };
    for (const Wiring& w : wirings) {
        SCOPED_TRACE(w.pszParent);
        std::vector<int> ids;
        for (CJxDialog* pChild : w.pParent->GetChildDlgs()) {
            ids.push_back(pChild->GetTemplateId());
            EXPECT_EQ(pChild->GetParentDlg(), w.pParent);
        }
        EXPECT_EQ(ids, w.ids);
    }
    // Pages the Part gives as taking every mouse message while shown.
    EXPECT_EQ(M().m_dlgTeamInfo.m_dlgLootBar.GetParentDlg(), &M().m_dlgTeamInfo);
    M().m_dlgTeamInfo.m_dlgLootBar.ShowWindow(SW_SHOW);
    EXPECT_EQ(M().m_dlgTeamInfo.GetModalChild(), &M().m_dlgTeamInfo.m_dlgLootBar);
    M().m_dlgTeamInfo.m_dlgLootBar.ShowWindow(SW_HIDE);
    // The chat bar's channel selector is a window of its own, not a page.
    EXPECT_TRUE(M().m_dlgChatBar.GetChildDlgs().empty());
    EXPECT_EQ(M().m_dlgChatBar.m_dlgChannelSel.GetParentDlg(), nullptr);
}

TEST_F(MainPanelStartTest, HoldersReShowToggledPanelsThroughThePanelAndPlainOnesDirectly) {
    // A toggle holder: its dialog comes back through the panel's button.
    const int toggled[] = {307, 299, 153, 103, 747, 269, 141, 796, 794};
    for (int nId : toggled) {
        SCOPED_TRACE(nId);
        CWindowHolder* pHolder = CKvDialog::FindHolder(nId);
        ASSERT_NE(pHolder, nullptr);
        EXPECT_EQ(pHolder->GetOwner(), &Panel());
        ASSERT_NE(pHolder->GetDialog(), nullptr);
        EXPECT_EQ(pHolder->GetDialog()->GetID(), nId);
    }
    // The character window opens itself from its restore hook (command 307
    // from its equipment page), so its holder shows nothing by itself.
    CDlgRoleFrame& frame = M().m_dlgRoleFrame;
    ASSERT_NE(CKvDialog::FindHolder(131), nullptr);
    EXPECT_EQ(CKvDialog::FindHolder(131)->GetOwner(), &Panel());
    CKvDialog::FindHolder(131)->Show();
    EXPECT_FALSE(frame.IsWindowVisible());
    // A plain holder shows and hides its dialog itself (the sacrifice window,
    // 665, stays shown only from hero level 100).
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(100);
    const int plain[] = {644, 137, 138, 665, 278, 607, 277, 363};
    for (int nId : plain) {
        SCOPED_TRACE(nId);
        CWindowHolder* pHolder = CKvDialog::FindHolder(nId);
        ASSERT_NE(pHolder, nullptr);
        CKvDialog* pDlg = pHolder->GetDialog();
        ASSERT_NE(pDlg, nullptr);
        pHolder->Hide();
        EXPECT_FALSE(pDlg->IsWindowVisible());
        pHolder->Show();
        EXPECT_TRUE(pDlg->IsWindowVisible());
        pHolder->Hide();
    }
    g_objHero.SetLevel(nLevel);
}

// Before the panel's window is made, its slots do not close.
TEST(MainPanelBeforeStart, ClosePanelChangesNothingUntilTheWindowIsMade) {
    testkit::ShellKit kit;
    CDlgMain& panel = GetDlgMain();
    EXPECT_FALSE(panel.IsInitialised());
    for (int nSlot = 0; nSlot < CDlgMain::PANEL_SLOT_AMOUNT; ++nSlot) panel.SetPanelKind(nSlot, 40 + nSlot);
    for (int nWhich : {0, 1, 2, 3, 10}) panel.ClosePanel(nWhich);
    for (int nSlot = 0; nSlot < CDlgMain::PANEL_SLOT_AMOUNT; ++nSlot) EXPECT_EQ(panel.GetPanelKind(nSlot), 40 + nSlot);
    // Nothing of it is registered yet.
    for (CJxBaseWindow* pWnd : static_cast<CDiZarMgr*>(kit.Dlg().GetGuiMgr())->GetWindows())
        EXPECT_NE(pWnd, &panel.Members().m_dlgLessonIntro);
    kit.Dlg().StartGame();
    EXPECT_TRUE(panel.IsInitialised());
    panel.ClosePanel(0);
    panel.ClosePanel(2);
    panel.ClosePanel(1);
    for (int nSlot = 0; nSlot < CDlgMain::PANEL_SLOT_AMOUNT; ++nSlot) EXPECT_EQ(panel.GetPanelKind(nSlot), -1);
}

// "ini/GameSetup.ini" [FlashShow] StartUpFlashShowFlag: missing, 0 or 1 show
// the start-up movie prompt, anything else leaves it hidden.
TEST(MainPanelMovieSetting, TheStartUpMoviePromptFollowsTheSetting) {
    struct Case {
        const char* pszValue;  // null: no such key
        bool bShown;
    };
    const Case cases[] = {{nullptr, true}, {"0", true}, {"1", true}, {"2", false}, {"3", false}, {"-1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszValue ? c.pszValue : "missing");
        testkit::ShellKit kit("", false);
        if (c.pszValue) WritePrivateProfileStringA("FlashShow", "StartUpFlashShowFlag", c.pszValue, "ini/GameSetup.ini");
        ASSERT_TRUE(kit.Create());
        kit.Dlg().StartGame();
        EXPECT_EQ(GetDlgMain().Members().m_dlgIntroMoviePrompt.IsWindowVisible() != FALSE, c.bShown);
    }
}

TEST_F(MainPanelStartTest, ClearingTheQueuedItemsEmptiesTheSkillBarAndHidesTheKeyLabels) {
    HotkeyInfo entry;
    entry.nSlot = 2;
    entry.nType = 2;
    entry.idObject = 7000;
    entry.nKey = 3;
    Panel().m_vecQuickSlot.assign(1, entry);
    Panel().m_gridQuick.PreSetParam(9, 1, 84);
    ASSERT_GE(Panel().m_gridQuick.AddItem(0, 2, 7000, 0, 2, FALSE), 0);
    for (CKvStatic& label : Panel().m_staKeyLabel) label.ShowWindow(SW_SHOW);
    Panel().ClearQueuedItems();
    EXPECT_TRUE(Panel().m_vecQuickSlot.empty());
    EXPECT_FALSE(Panel().m_gridQuick.IsGridUsed(2));
    for (CKvStatic& label : Panel().m_staKeyLabel) EXPECT_FALSE(label.IsWindowVisible());
}

}  // namespace
