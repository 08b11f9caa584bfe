// The action panel on the emote picker's action tab, opened with the chat
// bar's emote button: the role data's actions eight a page, a left click plays
// one, a right click hands it to the main window and the picker, pointing at
// one shows its tip beside the button, flipped near the screen's edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Messages.h"
#include "role/CommandInfo.h"
#include "tests/support/ChatKit.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgEmoteSelect.h"

namespace {

using testkit::ChatRoad;

CDlgEmoteSelect& Picker() { return GetDlgEmoteSelect(); }
CDlgActionPanel& Panel() { return GetDlgEmoteSelect().m_dlgActionPanel; }

// The sample's ten actions; the sixth one's picture is "null".
testkit::GalleryKitSetup SixthWithoutPicture() {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        std::string rows = "Action\tNameFlag\tName\tAniFlag\tAni\n";
        for (int i = 0; i < 10; ++i)
            rows += std::to_string(60 + i) + "\t1\tAction" + std::to_string(60 + i) + "\t1\t" +
                    (i == 5 ? std::string("nULl") : "ActionBtn0" + std::to_string(i + 1)) + "\n";
        folder.Write("data/roledata/53.tsv", rows);
    };
    return setup;
}

class ActionPanelTest : public ::testing::Test {
protected:
    ActionPanelTest() : road(SixthWithoutPicture()) {}
    ~ActionPanelTest() override { Picker().ShowWindow(SW_HIDE); }
    // The chat bar's emote button, then the action tab.
    void OpenActions() {
        road.Click(GetDlgChatBar(), CDlgChatBar::IDC_EMOTION);
        ASSERT_TRUE(Picker().IsWindowVisible());
        road.Click(Picker(), CDlgEmoteSelect::IDC_TAB_ACTIONS);
        ASSERT_TRUE(Panel().IsWindowVisible());
    }
    int ShownButtons() {
        int n = 0;
        for (CKvButton& btn : Panel().m_btnAction) n += btn.IsWindowVisible() ? 1 : 0;
        return n;
    }
    POINT Centre(int nButton) { return road.Centre(Panel(), CDlgActionPanel::IDC_FIRST_ACTION + nButton); }

    ChatRoad road;
};

TEST_F(ActionPanelTest, TheEmoteButtonOpensAndClosesThePickerWhoseActionsComeEightAPage) {
    road.Click(GetDlgChatBar(), CDlgChatBar::IDC_EMOTION);
    EXPECT_TRUE(Picker().IsWindowVisible());
    EXPECT_EQ(Picker().GetMode(), CDlgEmoteSelect::MODE_CHAT_BAR);
    road.Click(GetDlgChatBar(), CDlgChatBar::IDC_EMOTION);
    EXPECT_FALSE(Picker().IsWindowVisible()) << "the same button closes it";

    // At a screen position: it stands there, and a second call closes it.
    road.Post(169, (300 << 16) | 200);
    ASSERT_TRUE(Picker().IsWindowVisible());
    EXPECT_EQ(Picker().GetMode(), CDlgEmoteSelect::MODE_AT_POSITION);
    RECT rc{0, 0, 0, 0};
    Picker().GetWindowRect(&rc);
    EXPECT_EQ(rc.left, 300);
    EXPECT_EQ(rc.top, 200);
    road.Post(169, (300 << 16) | 200);
    EXPECT_FALSE(Picker().IsWindowVisible());

    OpenActions();
    Picker().GetWindowRect(&rc);
    EXPECT_EQ(rc.left, 420) << "the chat bar's opening puts it back in its place";
    EXPECT_EQ(Panel().m_staPage.GetWindowTextString(), "1/2");
    EXPECT_EQ(ShownButtons(), 8);
    EXPECT_STREQ(Panel().m_btnAction[0].GetBackGroundAni(), "ActionBtn01");
    // "null" in any case keeps the plain face.
    EXPECT_STREQ(Panel().m_btnAction[5].GetBackGroundAni(), "ActionPanel_Btn");
    road.Click(Panel(), CDlgActionPanel::IDC_NEXT);
    EXPECT_EQ(Panel().m_staPage.GetWindowTextString(), "2/2");
    EXPECT_EQ(ShownButtons(), 2) << "the last page shows what is left";
    EXPECT_FALSE(Panel().m_btnAction[2].IsWindowVisible());
    road.Click(Panel(), CDlgActionPanel::IDC_NEXT);
    EXPECT_EQ(Panel().GetPage(), 1) << "no third page";
    // Showing it again starts on the first page.
    road.Click(Picker(), CDlgEmoteSelect::IDC_TAB_EMOTES);
    road.Click(Picker(), CDlgEmoteSelect::IDC_TAB_ACTIONS);
    EXPECT_EQ(Panel().GetPage(), 0);
    EXPECT_EQ(Panel().m_staPage.GetWindowTextString(), "1/2");
}

TEST_F(ActionPanelTest, ALeftClickPlaysTheActionAndARightClickHandsItOn) {
    g_objHero.SetStatus(0, 0, 0, 0);
    OpenActions();
    road.Take();
    const POINT pt = Centre(2);
    road.Kit().Shell().MoveAsApplication(pt.x, pt.y);
    road.Kit().Shell().ClickAsApplication(pt.x, pt.y);
    EXPECT_EQ(g_objHero.GetCommand().nData, 62);
    EXPECT_EQ(Panel().GetActionUnderCursor(), 62u);
    // Pointed at, its tip is drawn left of the button's corner.
    road.Frames(1);
    RECT rcButton{0, 0, 0, 0};
    Panel().m_btnAction[2].GetWindowRect(&rcButton);
    EXPECT_EQ(Panel().GetTipRect().right, rcButton.left);
    EXPECT_EQ(Panel().GetTipRect().top, rcButton.top);

    // The right click's release as the panel gets it: the main window's three
    // commands in order and the action to the picker.
    road.Take();
    Panel().SendMessageA(WM_RBUTTONUP, 0, static_cast<LPARAM>((pt.y << 16) | pt.x));
    MSG msg{};
    ASSERT_TRUE(::PeekMessageA(&msg, Picker().GetSafeHwnd(), WM_MY_MESSAGE, WM_MY_MESSAGE, PM_NOREMOVE));
    EXPECT_EQ(msg.wParam, 1223u);
    EXPECT_EQ(msg.lParam, 62);
    road.Frames(1);
    std::vector<std::pair<DWORD, DWORD>> got;
    for (const testkit::WindowMessage& m : road.TakeCommands())
        if (m.wParam == 24 || m.wParam == 25 || m.wParam == 18) got.emplace_back(m.wParam, static_cast<DWORD>(m.lParam));
    const DWORD dwPoint = (static_cast<DWORD>(pt.y) << 16) | static_cast<DWORD>(pt.x);
    const std::vector<std::pair<DWORD, DWORD>> want = {{24, 62}, {25, dwPoint}, {18, 28}};
    EXPECT_EQ(got, want);

    // Over a hidden button of the last page nothing is handed on.
    road.Click(Panel(), CDlgActionPanel::IDC_NEXT);
    const POINT ptHidden = Centre(4);
    road.Kit().Shell().MoveAsApplication(ptHidden.x, ptHidden.y);
    road.Frames(1);
    road.Take();
    EXPECT_EQ(Panel().GetActionUnderCursor(), 0u);
    Panel().SendMessageA(WM_RBUTTONUP, 0, static_cast<LPARAM>((ptHidden.y << 16) | ptHidden.x));
    road.Frames(1);
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 24).empty());
}

TEST_F(ActionPanelTest, TheTipStandsLeftAndBelowAndFlipsAtTheEdges) {
    CMySize font{0, 0};
    CMyBitmap::GetFontSize(font);
    const int nStep = font.iHeight + 2;
    // Four lines: the name, "#a60" and the two help lines, the longest the second help line.
    const int nWidth = static_cast<int>(std::string("Right click: put it on a quick bar").size()) * font.iWidth;
    const int nHeight = CMyBitmap::GetScreenHeight();
    struct Case {
        int x, y;
        int nLeft, nTop;  // the frame's corner
    };
    const Case cases[] = {
        {600, 100, 600 - nWidth - 54, 100},
        {20, 100, 20 + 35, 100},
        {600, nHeight - 60, 600 - nWidth - 54, nHeight - 60 - 8 * nStep + 23},
        {20, nHeight - 60, 20 + 35, nHeight - 60 - 8 * nStep + 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(Panel().ShowActionTip(60, c.x, c.y), nWidth + 14);
        EXPECT_EQ(Panel().GetTipRect().left, c.nLeft);
        EXPECT_EQ(Panel().GetTipRect().top, c.nTop);
    }
    EXPECT_EQ(Panel().ShowActionTip(999, 600, 100), 0) << "an action without a record has no tip";
}

}  // namespace
