// The chat strip beside the chat lines and the emote selector, as the player
// uses them: scrolling one line at a time and by the slider, the height
// handle's drag and release, and the selector that always opens on its emote
// tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chat/ChatMsgManager.h"
#include "platform/gui/GuiMessages.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgChatAreaButtons.h"
#include "ui/main/DlgEmoteSelect.h"

namespace {

class ChatAreaButtonsTest : public ::testing::Test {
protected:
    ChatAreaButtonsTest() {
        Chat().ClearLines(1);
        Chat().SetCurrentChannel(2001);
    }
    ~ChatAreaButtonsTest() override {
        Chat().ClearLines(1);
        Chat().m_nScrollOffset = 0;
    }
    static CChatMsgManager& Chat() { return g_objChatMsgManager; }
    static CDlgChatAreaButtons& Strip() { return GetDlgChatAreaButtons(); }
    // n lines on the first channel, v of them shown.
    void Fill(int nLines, int nVisible) {
        Chat().ClearLines(1);
        for (int i = 0; i < nLines; ++i) Chat().AddMsg(("line " + std::to_string(i)).c_str(), 2001, 0xFFFFFF, 0, 0, 0);
        Chat().SetVisibleLineCount(nVisible);
        Chat().m_nScrollOffset = 0;
    }

    testkit::GalleryKit kit;
};

TEST_F(ChatAreaButtonsTest, ScrollingStopsAtTheNewestLineAndWhenOlderLinesNoLongerFillTheRows) {
    Fill(12, 10);
    ASSERT_EQ(Chat().GetChannelLineCount(), 12);
    kit.ClickCtrl(Strip(), CDlgChatAreaButtons::IDC_DOWN);
    EXPECT_EQ(Chat().m_nScrollOffset, 0) << "down at the newest line does nothing";
    for (int i = 0; i < 5; ++i) kit.ClickCtrl(Strip(), CDlgChatAreaButtons::IDC_UP);
    EXPECT_EQ(Chat().m_nScrollOffset, 3) << "12 lines over 10 rows";
    kit.ClickCtrl(Strip(), CDlgChatAreaButtons::IDC_DOWN);
    EXPECT_EQ(Chat().m_nScrollOffset, 2);
    // Fewer lines than rows: the signed comparison keeps the chat in place.
    Fill(3, 10);
    kit.ClickCtrl(Strip(), CDlgChatAreaButtons::IDC_UP);
    EXPECT_EQ(Chat().m_nScrollOffset, 0);
}

TEST_F(ChatAreaButtonsTest, TheSliderFollowsTheOffsetAndMovesIt) {
    const int nMax = Strip().m_sldScroll.GetMax();
    ASSERT_EQ(nMax, 100);
    const struct {
        int nLines, nVisible, nOffset, nValue;
    } cases[] = {{10, 10, 0, 0}, {30, 10, 0, 100}, {30, 10, 10, 50}, {30, 10, 20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLines * 100 + c.nOffset);
        Fill(c.nLines, c.nVisible);
        Chat().m_nScrollOffset = c.nOffset;
        Strip().m_sldScroll.SetSliderValue(77, FALSE);
        Strip().UpdateSlider();
        EXPECT_EQ(Strip().m_sldScroll.GetSliderValue(), c.nValue);
    }
    // The slider dragged to a quarter from the top: three quarters of the way back.
    Fill(30, 10);
    Strip().m_sldScroll.SetSliderValue(25, TRUE);
    EXPECT_EQ(Chat().m_nScrollOffset, 15);
}

TEST_F(ChatAreaButtonsTest, TheHandlesReleaseSetsTheLineCountWithinBoundsAndIsConsumed) {
    CChatMsgManager::ChatLayout layout;
    layout.usFontSize = 16;
    Chat().SetLayout(CChatMsgManager::LAYOUT_WINDOW, layout);
    const struct {
        int nDy;
        int nLines;
    } cases[] = {{-36, 10}, {-2000, 20}, {2000, 0}, {18, 7}};
    // The chat's own largest row count may lie below 20.
    const int nMost = std::min(20, Chat().GetMaxVisibleLines());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nDy);
        Chat().SetVisibleLineCount(8);
        RECT rc{};
        Strip().m_btnHeight.GetWindowRect(&rc);
        const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        kit.Shell().MoveGui(x, y);
        kit.Shell().PressGui(x, y);
        kit.Shell().MoveGui(x, y + c.nDy);
        kit.ClearCommands();
        kit.Shell().ReleaseGui(x, y + c.nDy);
        kit.Shell().Pump();
        EXPECT_EQ(Chat().GetVisibleLineCount(), std::min(c.nLines, nMost));
        EXPECT_TRUE(kit.GotCommand(1230, static_cast<DWORD>(-1)));
        EXPECT_FALSE(kit.GotCommand(172)) << "the release stays with the strip";
        RECT rcStrip{};
        Strip().GetWindowRect(&rcStrip);
        EXPECT_EQ(rcStrip.bottom, 667 + (rcStrip.top - Chat().GetWindowTop()));
        // The channel button sits at the strip's bottom, the down button above it.
        RECT rcChannel{}, rcDown{};
        Strip().m_btnChannel.GetWindowRect(&rcChannel);
        Strip().m_btnDown.GetWindowRect(&rcDown);
        EXPECT_EQ(rcChannel.bottom, rcStrip.bottom);
        EXPECT_EQ(rcDown.bottom, rcChannel.top);
    }
    Chat().SetVisibleLineCount(8);
}

TEST_F(ChatAreaButtonsTest, TheSelectorReopensOnTheEmoteTab) {
    CDlgEmoteSelect& sel = GetDlgEmoteSelect();
    sel.ShowWindow(SW_SHOW);
    EXPECT_EQ(sel.GetTab(), CDlgEmoteSelect::TAB_EMOTES);
    EXPECT_TRUE(sel.m_dlgPageBar.IsWindowVisible());
    kit.ClickCtrl(sel, CDlgEmoteSelect::IDC_TAB_ACTIONS);
    EXPECT_EQ(sel.GetTab(), CDlgEmoteSelect::TAB_ACTIONS);
    EXPECT_FALSE(sel.m_dlgPageBar.IsWindowVisible());
    EXPECT_TRUE(sel.m_dlgActionPanel.IsWindowVisible());
    EXPECT_TRUE(sel.m_dlgActionGrid.IsWindowVisible());
    EXPECT_FALSE(sel.m_chkEmotes.GetCheckValue());
    EXPECT_TRUE(sel.m_chkActions.GetCheckValue());
    sel.ShowWindow(SW_HIDE);
    EXPECT_FALSE(sel.m_dlgActionPanel.IsWindowVisible());
    sel.ShowWindow(SW_SHOW);
    EXPECT_EQ(sel.GetTab(), CDlgEmoteSelect::TAB_EMOTES);
    EXPECT_TRUE(sel.m_chkEmotes.GetCheckValue());
    EXPECT_FALSE(sel.m_chkActions.GetCheckValue());
    EXPECT_TRUE(sel.m_dlgPageBar.IsWindowVisible());
    EXPECT_FALSE(sel.m_dlgActionGrid.IsWindowVisible());
    // A right click on the emote tab's selector closes it.
    RECT rc{};
    sel.GetWindowRect(&rc);
    const LPARAM at = platform::gui::LParamFromPoint(rc.right - 10, rc.bottom - 10);
    kit.Shell().Dlg().GetGuiMgr()->MsgDispatcher(WM_RBUTTONDOWN, MK_RBUTTON, at);
    kit.Shell().Dlg().GetGuiMgr()->MsgDispatcher(WM_RBUTTONUP, 0, at);
    EXPECT_FALSE(sel.IsWindowVisible());
}

}  // namespace
