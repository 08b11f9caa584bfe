// The three interface passes of a drawn game frame and the GUI library's
// notices, on the headless main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatFaceManager.h"
#include "chat/ChatMsgManager.h"
#include "gui/DlgFollowBase.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "items/Distil.h"
#include "network/Network.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxDialog.h"
#include "role/GameUI.h"
#include "role/RoleStatus.h"
#include "shell/DlgMultiClientBar.h"
#include "shell/MProcessManager.h"
#include "shell/ShellUtilities.h"
#include "social/SocialManagers.h"
#include "ui/main/DlgMain.h"
#include "ui/creatures/DlgPillRefine.h"
#include "effects/SysMsgDisplay.h"
#include "hero/Magic.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/trade/DlgVipBar.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/ShellKit.h"
#include "tests/support/HeroPackages.h"

// Drives the main window's three drawing passes by hand and reads back what they leave behind:
// button show counts, enabled states, window visibility, posted messages and the bytes a loopback
// peer receives. A test usually sets up state in the global singletons, calls Passes() and
// compares, so one call stands for one drawn frame. Because those singletons outlive a test, the
// fixture's destructor resets a group of them for the next one. The last test needs no window and
// checks two number helpers directly.
extern DWORD g_dwChatAdminShown;

namespace {

// ShowDialog counts and does not call the base class, so shows is exactly how often the passes
// asked this popup to draw. The number 9302 has to match the template that the fixture writes.
class CountingFollowPopup : public CDlgFollowBase {
public:
    CountingFollowPopup() : CDlgFollowBase(9302) {}
    void ShowDialog() override { ++shows; }
    int shows = 0;
};

// Show counts first and then runs the real CJxDialog::Show, so the dialog behaves normally while
// it is being counted.
class CountingGuiDialog : public CJxDialog {
public:
    CountingGuiDialog() : CJxDialog(9303) {}
    BOOL Show() override {
        ++shows;
        return CJxDialog::Show();
    }
    int shows = 0;
};

// The order of the members matters: kit is built before m_gui and destroyed after it, so the main
// window that m_gui is added to still exists when the dialog goes.
class InterfacePassesTest : public ::testing::Test {
protected:
    InterfacePassesTest() {
        kit.Folder().Write("res/9302.dlg", "DIALOG 9302 300 300 100 80\nEND\n");
        kit.Folder().Write("res/9303.dlg", "DIALOG 9303 100 100 200 150\nEND\n");
        kit.Dlg().GetGuiMgr()->AddWindow(&m_gui, 0, 0);
        m_gui.ShowWindow(SW_SHOW);
    }
    // This also runs when a failed ASSERT leaves a test early, so a chat mode, family link or
    // connection set halfway through does not reach the next test.
    ~InterfacePassesTest() override {
        GetGameUI()->SetMode(0);
        g_dwChatAdminShown = 0;
        GetDistil()->Reset();
        GetChatFaceManager().ClearItems();
        GetFamilyRankManager()->GetPendingNotice()->MarkHandled();
        CMProcessManager::Instance()->Reset();
        g_objHero.ClearSynInfo();
        g_objNetwork.Destroy();
    }
    // Runs controls, dialogs and other information once each. Two calls therefore give an enabled
    // button a show count of 2, as the chat admin test expects.
    void Passes() {
        kit.Dlg().ShowUICtrl();
        kit.Dlg().ShowUIDialog();
        kit.Dlg().ShowUIOtherInfo();
    }
    // An ASSERT macro needs a void function, so a missing button is recorded with EXPECT and its
    // id. The id must belong to a control of the main window, since the pointer is dereferenced
    // right after.
    CMyButton& Button(int nId) {
        CMyButton* pBtn = kit.Dlg().GetCtrlButton(nId);
        EXPECT_NE(pBtn, nullptr) << nId;
        return *pBtn;
    }

    testkit::ShellKit kit;
    CountingGuiDialog m_gui;
};

TEST_F(InterfacePassesTest, TheMainWindowControlsStartDisabledAndShowWhileEnabled) {
    for (int nId : {2400, 2298, 3245, 2302, 1628, 3385, 1627}) EXPECT_FALSE(Button(nId).IsWindowEnabled()) << nId;
    Button(2400).EnableWindow(TRUE);
    Passes();
    EXPECT_EQ(Button(2400).GetShowCount(), 1);
    EXPECT_EQ(Button(2298).GetShowCount(), 0);
    // The hidden interface draws only the return and leave-hall buttons.
    Button(1627).EnableWindow(TRUE);
    // The second argument selects the state, 1 for hidden here and 2 for disabled in the next
    // test; the first switches it on or off.
    kit.Dlg().GetGuiMgr()->SetGuiState(1, 1);
    Passes();
    // 2400 keeps the 1 from the first frame, so the hidden frame did not draw it. 1627 was enabled
    // after that first frame, so its 1 comes from the hidden one.
    EXPECT_EQ(Button(2400).GetShowCount(), 1);
    EXPECT_EQ(Button(1627).GetShowCount(), 1);
    kit.Dlg().GetGuiMgr()->SetGuiState(0, 1);
}

TEST_F(InterfacePassesTest, ADisabledGuiDrawsOnlyTheWindowsThatFollowIt) {
    CountingFollowPopup popup;
    popup.RegisterDialog(9302, nullptr, 0);
    popup.EnableWindow(TRUE);
    Button(2400).EnableWindow(TRUE);
    // The handles 1 and 2 are made-up values that tell the clients apart. Two 2021 notices bring
    // the multi-client bar up; the 2022 notice for handle 2 further down leaves one client, and
    // the bar hides.
    CMProcessManager::Instance()->OnClientNotice(2021, reinterpret_cast<HWND>(1), 11, "a");
    CMProcessManager::Instance()->OnClientNotice(2021, reinterpret_cast<HWND>(2), 12, "b");
    CItem* pDistillate = testkit::PutInPackage(7701, 1000100);
    pDistillate->SetKindName("Distillate");
    // This item with 30 seconds left is what makes the pill window appear; emptying the packages
    // later makes it disappear again.
    pDistillate->m_nSecondsLeft = 30;
    // The panel's chat pass drops the hovered chat link; a quiet interface keeps it.
    const CChatLinkRecord link{};
    GetChatMsgManager().SetHoveredLink(&link);
    // The dialog may have been drawn before this point, so the test compares against a starting
    // count and asks for a rise, not for an exact number.
    const int nGuiShows = m_gui.shows;
    kit.Dlg().GetGuiMgr()->SetGuiState(1, 2);
    Passes();
    kit.Dlg().GetGuiMgr()->SetGuiState(0, 2);
    EXPECT_EQ(Button(2400).GetShowCount(), 0);
    EXPECT_NE(GetChatMsgManager().GetHoveredLink(), nullptr);
    EXPECT_TRUE(GetDlgMultiClientBar().IsWindowVisible());
    EXPECT_TRUE(GetDlgPillRefine().IsWindowVisible());
    EXPECT_EQ(popup.shows, 1);
    EXPECT_GT(m_gui.shows, nGuiShows);
    const int nGuiShowsDisabled = m_gui.shows;

    // Back to normal, one client and nothing distilled.
    CMProcessManager::Instance()->OnClientNotice(2022, reinterpret_cast<HWND>(2), 12, "b");
    g_objHero.ClearPackages();
    // With the popup disabled, the normal frame has to leave its count at 1, which shows that
    // following the GUI does not override the popup's own enabled state.
    popup.EnableWindow(FALSE);
    Passes();
    EXPECT_EQ(Button(2400).GetShowCount(), 1);
    EXPECT_EQ(GetChatMsgManager().GetHoveredLink(), nullptr);
    EXPECT_FALSE(GetDlgMultiClientBar().IsWindowVisible());
    EXPECT_FALSE(GetDlgPillRefine().IsWindowVisible());
    EXPECT_EQ(popup.shows, 1);
    EXPECT_GT(m_gui.shows, nGuiShowsDisabled);
}

// The mode works as a set of bits: 2 enables the ban button, 1 the report button and 3 both. Tip
// and caption are set when a right appears, not on each frame, and the set counters prove it.
TEST_F(InterfacePassesTest, ChatAdminButtonsFollowTheRightsOnce) {
    CMyButton& ban = Button(3245);
    CMyButton& report = Button(2302);
    const int nCaptions = ban.GetCaptionSetCount();  // the start-up's own caption
    GetGameUI()->SetMode(2);
    Passes();
    // The second frame raises the show count to 2 but must leave the tip count at 1.
    Passes();
    EXPECT_TRUE(ban.IsWindowEnabled());
    EXPECT_EQ(ban.GetTipText(), "ChatAdmin-Freeze");
    EXPECT_EQ(ban.GetTipColor(), 0xffffffffu);
    EXPECT_TRUE(ban.IsCaptionMode());
    EXPECT_EQ(ban.GetCaptionColor(), 0xffffffffu);
    EXPECT_EQ(ban.GetTipSetCount(), 1);
    EXPECT_EQ(ban.GetCaptionSetCount(), nCaptions + 1);
    EXPECT_EQ(ban.GetShowCount(), 2);
    EXPECT_FALSE(report.IsWindowEnabled());

    GetGameUI()->SetMode(1);
    Passes();
    EXPECT_FALSE(ban.IsWindowEnabled());
    EXPECT_TRUE(report.IsWindowEnabled());
    EXPECT_EQ(report.GetTipText(), "ChatAdmin-Complain");
    // The global now holds the rights last shown. The destructor zeroes it, so the next test
    // starts with no right shown.
    EXPECT_EQ(g_dwChatAdminShown, 1u);
    // A right granted again is set up again.
    GetGameUI()->SetMode(3);
    Passes();
    // The ban right was lost under mode 1 and came back with mode 3, hence a second setup. The
    // report right was held through both modes, so its count stays at 1.
    EXPECT_EQ(ban.GetTipSetCount(), 2);
    EXPECT_EQ(report.GetTipSetCount(), 1);
}

TEST_F(InterfacePassesTest, TheReturnButtonShowsForTheSpiritFormOnly) {
    struct Case {
        std::vector<int> statuses;
        bool bShown;
    };
    // Status 3 or 4 brings the button up, and status 12 suppresses it even when 3 is present.
    const Case cases[] = {{{}, false}, {{3}, true}, {{4}, true}, {{3, 12}, false}};
    const CStatusSet all = StatusMask(3) | StatusMask(4) | StatusMask(12);
    for (const Case& c : cases) {
        // Without this, a case would inherit the statuses of the one before: {4} would run with 3
        // still set.
        g_objHero.ClearStatus(all);
        for (int n : c.statuses) g_objHero.AddStatus(StatusMask(n));
        Passes();
        EXPECT_EQ(Button(3584).IsWindowEnabled() != FALSE, c.bShown) << c.statuses.size();
    }
    g_objHero.ClearStatus(all);
}

TEST_F(InterfacePassesTest, TheFamilyNoticeWithoutFamilyRecordLogsAndSendsNothing) {
    testkit::LoopbackPeer peer;
    ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), peer.Port(), 5));
    ASSERT_TRUE(peer.Accept());
    CMyButton& notice = Button(1628);
    notice.EnableWindow(TRUE);
    GetFamilyRankManager()->GetPendingNotice()->SetPending(TRUE);
    Passes();
    // The button and the pending mark are cleared even though there is no record to send from, so
    // the failure is logged once and not on each later frame.
    EXPECT_FALSE(notice.IsWindowEnabled());
    EXPECT_FALSE(GetFamilyRankManager()->GetPendingNotice()->IsPending());
    // The literal is split because the A of ASSERT is a hex digit and would otherwise be read as
    // part of the escape before it.
    EXPECT_NE(kit.Log().find("\xA1\xEF" "ASSERT(pInfo) in "), std::string::npos);

    // With the record, the notice goes out: the first message the peer sees.
    CSynRecord record{};
    record.idSyn = 7001;
    // The link points at a local record, so it has to be cleared before the record goes out of
    // scope.
    g_objHero.GetSynInfo() = CSynLink{&record, 7001, 1};
    notice.EnableWindow(TRUE);
    GetFamilyRankManager()->GetPendingNotice()->SetPending(TRUE);
    Passes();
    g_objNetwork.ProcessMsg(1);
    const std::string head = peer.Receive(12);
    ASSERT_EQ(head.size(), 12u);
    // The words are stored low byte first: 1015 is 0x03F7 and arrives as F7 03. Without the cast
    // to unsigned char, a signed F7 would extend to a negative number and spoil the combined
    // value.
    EXPECT_EQ(static_cast<unsigned char>(head[2]) | (static_cast<unsigned char>(head[3]) << 8), 1015);
    EXPECT_EQ(static_cast<unsigned char>(head[8]) | (static_cast<unsigned char>(head[9]) << 8), 289);
    EXPECT_EQ(static_cast<unsigned char>(head[4]) | (static_cast<unsigned char>(head[5]) << 8), 7001 & 0xFFFF);
    g_objHero.ClearSynInfo();
}

TEST_F(InterfacePassesTest, ADragOfACreatureDrawsItsPreviewAboveTheCursor) {
    CDragMgr& drag = kit.Dlg().GetDragMgr();
    std::vector<POINT> drawn;
    // The drawer captures the local vector by reference, so it must be removed again before the
    // test returns.
    drag.SetPreviewDrawer([&drawn](int x, int y, int, int, int, int) { drawn.push_back(POINT{x, y}); });
    SetMousePos(300, 400, FALSE);
    Passes();
    EXPECT_TRUE(drawn.empty());
    drag.StartDrag(1, DragInfo{237, 0, DRAG_KIND_CREATURE, 0, 0, 0});
    Passes();
    ASSERT_EQ(drawn.size(), 1u);
    // Both coordinates come to 284: 300 less 16, and 400 less 16 and a further 100 that lifts the
    // preview above the cursor.
    EXPECT_EQ(drawn[0].x, 300 - 16);
    EXPECT_EQ(drawn[0].y, 400 - 16 - 100);
    drag.Reset();
    drag.SetPreviewDrawer(nullptr);
}

TEST_F(InterfacePassesTest, LibraryNoticesBecomeGuiEvents) {
    const std::pair<UINT, DWORD> cases[] = {{2025, 9}, {2026, 10}, {2027, 7}, {2028, 11}, {2029, 16}};
    for (const auto& c : cases) {
        // Clearing first keeps the message of the previous case out of the count, which must be
        // exactly one per notice. Notice 2027, for example, arrives as message 4031 with 7 in
        // lParam.
        kit.Dlg().received.clear();
        kit.Dlg().OnLibraryMessage(c.first, 0, 3);
        kit.Pump();
        std::vector<testkit::WindowMessage> posted;
        for (const testkit::WindowMessage& m : kit.Dlg().received)
            if (m.message == WM_MY_MESSAGE) posted.push_back(m);
        ASSERT_EQ(posted.size(), 1u) << c.first;
        EXPECT_EQ(posted[0].wParam, 4031u);
        EXPECT_EQ(static_cast<DWORD>(posted[0].lParam), c.second);
    }
    // A VIP level from 0 adds no chat face item.
    EXPECT_EQ(GetChatFaceManager().GetItemAmount(), 0);
}

TEST_F(InterfacePassesTest, TheCastleScreensTakeTheSceneButtonsAndTheTransformationFollowsTheHerosSkill) {
    // The buttons are enabled by hand so that finding them disabled after the frame can be put
    // down to the castle scene.
    for (int nId : {1723, 1626, 1618, 3482}) Button(nId).EnableWindow(TRUE);
    GetDlgVipBar().ShowWindow(SW_SHOW);
    GetDlgCastleScene().ShowWindow(SW_SHOW);
    Passes();
    for (int nId : {1723, 1626, 1618, 3482}) EXPECT_FALSE(Button(nId).IsWindowEnabled()) << nId;
    EXPECT_FALSE(GetDlgVipBar().IsMultiButtonAllowed());
    // The VIP bar steps aside for both full-screen scenes and comes back after them.
    EXPECT_FALSE(GetDlgVipBar().IsWindowVisible());
    GetDlgCastleScene().ShowWindow(SW_HIDE);
    // Visibility changes in the passes, not in ShowWindow of the scene, so each change of a scene
    // needs a frame before the bar is checked.
    Passes();
    EXPECT_TRUE(GetDlgVipBar().IsWindowVisible());
    GetDlgTotemHall().ShowWindow(SW_SHOW);
    Passes();
    EXPECT_FALSE(GetDlgVipBar().IsWindowVisible());
    GetDlgTotemHall().ShowWindow(SW_HIDE);
    Passes();
    EXPECT_TRUE(GetDlgVipBar().IsWindowVisible());
    // A bar that was hidden before stays hidden after the scene.
    GetDlgVipBar().ShowWindow(SW_HIDE);
    GetDlgCastleScene().ShowWindow(SW_SHOW);
    Passes();
    GetDlgCastleScene().ShowWindow(SW_HIDE);
    Passes();
    EXPECT_FALSE(GetDlgVipBar().IsWindowVisible());

    // The creature book takes the transformation too.
    Button(1618).EnableWindow(TRUE);
    GetDlgBestionBook().ShowWindow(SW_SHOW);
    Passes();
    EXPECT_FALSE(Button(1618).IsWindowEnabled());
    GetDlgBestionBook().ShowWindow(SW_HIDE);

    // Otherwise the button follows the transformation skill.
    Passes();
    EXPECT_FALSE(Button(1618).IsWindowEnabled());
    MagicTypeRecord info{};
    // The rest of the record stays zero, so the skill's type number 1013 alone is enough to enable
    // the button.
    info.idMagicType = 1013;
    g_objHero.InsertMagic(new CMagic(info), 0);
    Passes();
    EXPECT_TRUE(Button(1618).IsWindowEnabled());
    g_objHero.ClearMagic();
    Passes();
    EXPECT_FALSE(Button(1618).IsWindowEnabled());
    // The fixture's destructor does not touch the VIP bar, so the multi button is switched back on
    // here.
    GetDlgVipBar().SetMultiButtonVisible(TRUE);
}

TEST_F(InterfacePassesTest, TheSystemMessageTakesTheTimeBeforeItsFirstDrawing) {
    CSysMsgDisplay* pDisplay = GetSysMsgDisplay();
    kit.Clock().Advance(500);
    pDisplay->SetMessage("the gates open");
    ASSERT_TRUE(pDisplay->IsNew());
    Passes();
    EXPECT_FALSE(pDisplay->IsNew());
    // The exact comparison works because the virtual clock stands still between the frame and this
    // call. The second frame, 500 ms later, must leave the time as it was.
    EXPECT_EQ(pDisplay->GetStartTime(), timeGetTime());
    const DWORD dwShown = pDisplay->GetStartTime();
    kit.Clock().Advance(500);
    Passes();
    EXPECT_EQ(pDisplay->GetStartTime(), dwShown);
    pDisplay->Reset();
}

TEST(ShellUtilitiesTest, RoundToNearestTakesHalvesTowardsZero) {
    // An exact half drops towards zero, so 2.5 gives 2 and -2.5 gives -2, while 2.6 goes on to 3.
    // The distance below is the larger of the two axis differences: 3 and 2 give 3.
    const std::pair<float, int> cases[] = {{2.5f, 2}, {2.6f, 3}, {-2.6f, -3}, {-2.5f, -2}, {0.5f, 0},
                                           {0.6f, 1}, {0.0f, 0}, {7.4f, 7}, {-0.4f, 0}};
    for (const auto& c : cases) EXPECT_EQ(RoundToNearest(c.first), c.second) << c.first;
    EXPECT_EQ(ChebyshevDistance(1, 1, 4, -1), 3);
    EXPECT_EQ(ChebyshevDistance(5, 5, 5, 5), 0);
}

}  // namespace
