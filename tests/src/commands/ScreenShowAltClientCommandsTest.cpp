// Commands of the second dispatcher for the return after a lost connection,
// the stage buttons, the show settings and the screen-size switch, sent to
// the sample client's main window as the game posts them.
#include <gtest/gtest.h>

#include <string>

#include "base/PostCmd.h"
#include "chat/ChatFaceManager.h"
#include "chat/ChatMsgManager.h"
#include "gui/GuiConfig.h"
#include "gui/InfoIconBar.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowAttributes.h"
#include "platform/ui/WindowRect.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/ClientState.h"
#include "tests/support/GalleryKit.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/system/DlgServiceHelpLogin.h"
#include "views/LoginAnswerList.h"

namespace {

// Texts for the kit, one per line as id, tab and text. 240088 gives three numbers and 300251 only
// one, so the screen-size test sees both a full place and one filled up with defaults. 100401 is
// the line that the lost-connection test reads back from the answer list.
testkit::GalleryKitSetup ScreenTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "240088\t30 500 600\n300251\t15\n100401\tThe connection to the server was lost.\n";
    return setup;
}

class ScreenShowAltClientCommandsTest : public ::testing::Test {
protected:
    ScreenShowAltClientCommandsTest() : kit(ScreenTexts()), dlg(kit.Shell().Dlg()) {}
    // The status, the help page and the hero's stage are global and outlive the fixture, so a
    // later test would start from them. This body runs before the kit member is destroyed.
    ~ScreenShowAltClientCommandsTest() override {
        g_nStatus = m_nStatus;
        GetDlgServiceHelpLogin().ShowWindow(SW_HIDE);
        GetDlgServiceHelpLogin().SetAccount("");
        g_objHero.m_nStage = 0;
    }
    // SendMessage returns only after the window has handled the message, so expectations can
    // follow at once without pumping.
    void Send(DWORD dwCmd, DWORD dwData) { dlg.SendMessage(WM_MY_MESSAGE, dwCmd, dwData); }
    // Must stay declared before dlg: members are initialised in declaration order, and dlg refers
    // to the dialog that this kit supplies.
    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
    // Read while the fixture is built, before a test body can change the status; the destructor
    // writes it back.
    int m_nStatus = g_nStatus;
};

TEST_F(ScreenShowAltClientCommandsTest, TheScreenSizeTakesItsLayoutAndChatPlaceFromItsText) {
    // The cases run in this order on one window. Mode 1 leaves the small layout behind, so mode 0
    // has to bring the larger one back, and mode 2 must then keep it.
    const struct {
        DWORD dwMode;
        int nWidth, nHeight;
        const char* pszLayout;
        int nChatX, nChatY, nChatHeight;
    } kCases[] = {
        {1, 800, 600, "ini/GUI_800_600.ini", 30, 500, 600},
        // Text 300251 gives only x: y and height keep their defaults.
        {0, 1024, 768, "ini/GUI.ini", 15, 620, 715},
        {2, 1024, 768, "ini/GUI.ini", 15, 620, 715},
    };
    CChatMsgManager& chat = GetChatMsgManager();
    // The main window inside a frame that stands away from the corner.
    const HWND hFrame = platform::ui::CreateWindowHandle(nullptr);
    ::MoveWindow(hFrame, 40, 30, 1024, 768, FALSE);
    // SetParent returns the former parent, which the cleanup needs to hand the main window back.
    const HWND hOldParent = ::SetParent(dlg.GetSafeHwnd(), hFrame);
    // The main window must leave the frame before the frame is destroyed, because destroying a
    // window destroys its children too. The capture binds to the dialog itself.
    kit.AtEnd([&dlg = dlg, hFrame, hOldParent] {
        ::SetParent(dlg.GetSafeHwnd(), hOldParent);
        ::DestroyWindow(hFrame);
    });
    // A region-effect icon that the layout must put beside its anchor.
    CInfoIconBar* pInfo = GetInfoIconBar();
    ASSERT_NE(pInfo, nullptr);
    pInfo->AddItem(new CIconBarItem());
    kit.AtEnd([pInfo] { pInfo->ClearIcons(); });
    CGameMap* pMap = GetGameMap();
    ASSERT_NE(pMap, nullptr);
    // The sample map's record zooms 100 and 150 per cent.
    const OBJID idOldDoc = pMap->GetDocID();
    // The map is shared, so the cleanup sets the old document back first and then selects zoom 0
    // with that document in place.
    pMap->SetDocID(1001);
    kit.AtEnd([pMap, idOldDoc] {
        pMap->SetDocID(idOldDoc);
        pMap->SelectZoom(0);
    });
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwMode);
        // Emptied for each case; otherwise a rectangle laid out by the previous mode could pass
        // for this command's work.
        pInfo->GetItem(0)->m_rcIcon = RECT{0, 0, 0, 0};
        Send(3707, c.dwMode);
        EXPECT_EQ(CMyBitmap::GetScreenWidth(), c.nWidth);
        EXPECT_EQ(CMyBitmap::GetScreenHeight(), c.nHeight);
        EXPECT_EQ(std::string(g_objGuiConfig.GetFileName()), c.pszLayout);
        // The stored layout and the window's real position are checked separately, since one could
        // change without the other.
        const CChatMsgManager::ChatLayout layout = chat.GetLayout(CChatMsgManager::LAYOUT_WINDOW);
        EXPECT_EQ(layout.nLeft, c.nChatX);
        EXPECT_EQ(layout.nTop, c.nChatY);
        EXPECT_EQ(chat.GetWindowPos().x, c.nChatX);
        EXPECT_EQ(chat.GetWindowPos().y, c.nChatY);
        // The text's third number, 600 in mode 1 and the default 715 in the others, is read back
        // through GetWindowWidth().
        EXPECT_EQ(chat.GetWindowWidth(), c.nChatHeight);
        RECT rc{};
        dlg.GetWindowRect(&rc);
        EXPECT_EQ(rc.right - rc.left, c.nWidth);
        EXPECT_EQ(rc.bottom - rc.top, c.nHeight);
        EXPECT_EQ(GetDlgBestionBar().GetSlotAmount(), c.dwMode == 1 ? 3 : 4) << "the creature bar's slots";
        // The title bar's width is compared only when its window exists; without one the case goes
        // on.
        if (dlg.m_dlgTitleBar.GetSafeHwnd()) {
            dlg.m_dlgTitleBar.GetWindowRect(&rc);
            EXPECT_EQ(rc.right - rc.left, c.nWidth) << "the title bar's width";
        }
        ::GetWindowRect(hFrame, &rc);
        // The frame was put at 40, 30. A switch that moved it to the corner would give 0 here
        // while its size still matched.
        EXPECT_EQ(rc.left, 40) << "the frame keeps its place";
        EXPECT_EQ(rc.top, 30);
        EXPECT_EQ(rc.right - rc.left, c.nWidth) << "and takes the size";
        EXPECT_EQ(rc.bottom - rc.top, c.nHeight);
        // The map: the record's zoom of the mode, the view of the new screen.
        EXPECT_EQ(pMap->GetZoomSel(), static_cast<int>(c.dwMode));
        // Selections 0 and 2 both read 1.0; only selection 1 reaches the 150 per cent entry.
        EXPECT_FLOAT_EQ(pMap->GetZoom(), c.dwMode == 1 ? 1.5f : 1.0f);
        // The view shrinks as the scale grows, with integer division. A scale of 128 leaves the
        // width as it is, while 192 would turn 800 into 102400 / 192 = 533.
        EXPECT_EQ(pMap->GetViewSize().iWidth, c.nWidth * 128 / pMap->GetScale());
        EXPECT_EQ(pMap->GetViewSize().iHeight, c.nHeight * 128 / pMap->GetScale());
        EXPECT_EQ(GetChatFaceManager().GetItemSize(), c.dwMode == 1 ? 24 : 32) << "the chat heads' size";
        int nAnchorX = 0, nAnchorY = 0;
        // A missing anchor fails in the else branch, so the icon checks cannot be passed over
        // unnoticed.
        if (pInfo->GetPos(&nAnchorX, &nAnchorY)) {
            const RECT rcIcon = pInfo->GetItem(0)->m_rcIcon;
            EXPECT_EQ(rcIcon.right - rcIcon.left, CIconBarItem::ICON_SIZE) << "the region-effect icons laid out";
            EXPECT_EQ(rcIcon.top, nAnchorY - 3);
        } else {
            ADD_FAILURE() << "the region-effect icons have no anchor";
        }
    }
}

TEST_F(ScreenShowAltClientCommandsTest, OnlyTheSecondLostConnectionOfAnAccountShowsTheHelpPage) {
    CDlgServiceHelpLogin& help = GetDlgServiceHelpLogin();
    // The account, the answers and the status are global, so all three are set before the first
    // loss is counted.
    help.SetAccount("");
    g_objLoginAnswer.Clear();
    g_nStatus = _STATUS_NORMAL;
    // The first loss ends in the exit status and leaves text 100401 in the answer list, with the
    // page still hidden.
    Send(3000, 0);
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
    EXPECT_FALSE(help.IsWindowVisible());
    const char* pszAnswer = g_objLoginAnswer.GetNext();
    ASSERT_NE(pszAnswer, nullptr);
    EXPECT_STREQ(pszAnswer, "The connection to the server was lost.");
    // Nothing is reset in between, so this is the second loss of the same account: the status
    // moves from exit to error and the page appears.
    Send(3000, 0);
    EXPECT_EQ(g_nStatus, _STATUS_ERROR);
    EXPECT_TRUE(help.IsWindowVisible());
    // Another account counts from the start.
    help.ShowWindow(SW_HIDE);
    // With a new account the next loss gives the exit status again, although the status was error
    // just before.
    help.SetAccount("second");
    Send(3000, 0);
    EXPECT_EQ(g_nStatus, _STATUS_EXIT);
    EXPECT_FALSE(help.IsWindowVisible());
}

TEST_F(ScreenShowAltClientCommandsTest, TheSameKindAgainClosesTheGreetingAndShowSettings) {
    CDlgGreetingInput& greeting = GetDlgGreetingInput();
    CDlgShowSetup& setup = GetDlgShowSetup();
    // The steps build on each other. 3039 with 1 opens the greeting, 2 keeps it open as another
    // kind, and 2 again closes it. 3040 with 4 then replaces the greeting with the settings, and
    // the last 3039 swaps them back. Reordering rows changes what they must expect.
    const struct {
        DWORD dwCmd, dwData;
        bool bGreeting, bSetup;
    } kSteps[] = {
        {3039, 1, true, false},  {3039, 2, true, false}, {3039, 2, false, false},
        {3039, 0, false, false},  // kind 0 opens nothing
        {3039, 1, true, false},  {3040, 4, false, true}, {3039, 3, false, true},  // 3 and more: nothing
        {3040, 5, false, true},  {3040, 4, false, false}, {3040, 1, false, true}, {3039, 2, true, false},
    };
    // Both dialogs are global, so the sequence needs them hidden before its first step.
    greeting.ShowWindow(SW_HIDE);
    setup.ShowWindow(SW_HIDE);
    for (const auto& s : kSteps) {
        SCOPED_TRACE(testing::Message() << s.dwCmd << "(" << s.dwData << ")");
        Send(s.dwCmd, s.dwData);
        // Comparing with FALSE turns the BOOL into a bool that can be matched with the table's
        // value.
        EXPECT_EQ(greeting.IsWindowVisible() != FALSE, s.bGreeting);
        EXPECT_EQ(setup.IsWindowVisible() != FALSE, s.bSetup);
    }
    // The last step left the greeting open, so this command has a window to close.
    Send(3037, 0);
    EXPECT_FALSE(greeting.IsWindowVisible());
    EXPECT_FALSE(setup.IsWindowVisible());
}

TEST_F(ScreenShowAltClientCommandsTest, TheStageButtonsFollowTheHerosStage) {
    CMyButton* p3483 = dlg.GetCtrlButton(3483);
    CMyButton* p3484 = dlg.GetCtrlButton(3484);
    // Both the button objects and their windows are required, because the enabled state is read
    // from the windows.
    ASSERT_TRUE(p3483 && p3483->GetSafeHwnd() && p3484 && p3484->GetSafeHwnd());
    // With data 1 the stage picks the button: stage 1 enables 3483 and disables 3484, and stage 2
    // does the reverse.
    g_objHero.m_nStage = 1;
    Send(3016, 1);
    EXPECT_TRUE(p3483->IsWindowEnabled());
    EXPECT_FALSE(p3484->IsWindowEnabled());
    g_objHero.m_nStage = 2;
    Send(3016, 1);
    EXPECT_FALSE(p3483->IsWindowEnabled());
    EXPECT_TRUE(p3484->IsWindowEnabled());
    g_objHero.m_nStage = 3;
    Send(3016, 1);
    EXPECT_TRUE(p3484->IsWindowEnabled()) << "other stages change nothing";
    // Data 0 disables both buttons whatever the stage; the hero is still at stage 3 here.
    Send(3016, 0);
    EXPECT_FALSE(p3483->IsWindowEnabled());
    EXPECT_FALSE(p3484->IsWindowEnabled());
}

}  // namespace
