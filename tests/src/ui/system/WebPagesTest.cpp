// The web-page windows as their commands open them: the e-money card page on
// its setting's address and blanked by its close, the web pop-up on a given
// or an indexed address beside the main window, and the link prompt after a
// failed restore back to the login screen or the exit state.
#include <gtest/gtest.h>

#include <string>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "login/DlgLogin.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/TextTrace.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/system/DlgEmoneyCardWeb.h"
#include "ui/system/DlgOpenLinkPrompt.h"
#include "ui/system/DlgWebPopup.h"
#include "views/LoginAnswerList.h"

namespace {

class WebPagesTest : public ::testing::Test {
protected:
    ~WebPagesTest() override {
        GetDlgEmoneyCardWeb().ShowWindow(SW_HIDE);
        if (GetDlgWebPopup().GetSafeHwnd()) GetDlgWebPopup().ShowWindow(SW_HIDE);
        GetDlgOpenLinkPrompt().ShowWindow(SW_HIDE);
        GetGameUI()->SetConnectionLost(0);
        g_nStatus = m_nStatus;
    }
    // Data command 4119 with its address as item 0.
    void PostAddress(const std::string& strAddress) {
        CMyData data;
        data["0_MY_DATA_INT_INDEX"].SetString(strAddress.c_str());
        ASSERT_TRUE(PostCmdData(4119, data));
        kit.RunFrames(2);
    }
    RECT MainRect() {
        RECT rc{0, 0, 0, 0};
        kit.Shell().Dlg().GetClientRect(&rc);
        return rc;
    }
    RECT PopupRect() {
        RECT rc{0, 0, 0, 0};
        GetDlgWebPopup().GetWindowRect(&rc);
        kit.Shell().Dlg().ScreenToClient(&rc);
        return rc;
    }

    testkit::GalleryKit kit;
    int m_nStatus = g_nStatus;
};

TEST_F(WebPagesTest, TheCardPageShowsItsSettingsAddressAndItsCloseLeavesItBlank) {
    CDlgEmoneyCardWeb& card = GetDlgEmoneyCardWeb();
    ASSERT_NE(nullptr, card.GetSafeHwnd());
    EXPECT_EQ("https://card.example.com/topup", card.GetBrowser().GetLocationURL());
    // The face is drawn once from its pictures; the browser sits below the title band.
    EXPECT_NE(nullptr, card.GetFace());
    RECT rcCard, rcBrowser;
    card.GetWindowRect(&rcCard);
    card.GetBrowser().GetWindowRect(&rcBrowser);
    EXPECT_EQ(34, rcBrowser.top - rcCard.top);
    EXPECT_EQ(rcCard.right - rcCard.left, rcBrowser.right - rcBrowser.left);
    EXPECT_EQ(rcCard.bottom, rcBrowser.bottom);

    kit.Command(106);
    EXPECT_TRUE(card.IsWindowVisible());
    kit.ClickMfcCtrl(card, CDlgEmoneyCardWeb::IDC_CLOSE);
    EXPECT_FALSE(card.IsWindowVisible());
    EXPECT_EQ("about:blank", card.GetBrowser().GetLocationURL());
    // The setting is read when the window is made, not when it opens again.
    kit.Shell().Folder().Write("ini/GameSetup.ini", "[EmoneyCardWeb]\nUrl=https://other.example.com/\n");
    kit.Command(106);
    EXPECT_TRUE(card.IsWindowVisible());
    EXPECT_EQ("about:blank", card.GetBrowser().GetLocationURL());
}

TEST_F(WebPagesTest, ACardPageWithoutItsPicturesLogsWhichOneFailed) {
    kit.Shell().Folder().Remove("data2/interface/Style01/Log/LogBG.bmp");
    kit.Shell().Folder().Remove("data2/interface/Style01/Log/LogClose.bmp");
    CDlgEmoneyCardWeb& card = GetDlgEmoneyCardWeb();
    card.DestroyWindow();
    ASSERT_TRUE(card.Create(CDlgEmoneyCardWeb::IDD, &kit.Shell().Dlg()));
    const std::string log = kit.Shell().Log();
    EXPECT_NE(std::string::npos, log.find("\"data2/interface/Style01/Log/LogBG.bmp\" file path is correct"));
    EXPECT_NE(std::string::npos, log.find("\"data2/interface/Style01/Log/LogClose.bmp\" file path is correct"));
    kit.Command(106);
    EXPECT_TRUE(card.IsWindowVisible());
}

TEST_F(WebPagesTest, CommandSixtyEightOpensTheLayoutsAddressUnderItsIndexOnly) {
    CDlgWebPopup& popup = GetDlgWebPopup();
    // An index the layout has no address for makes nothing show.
    kit.Command(68, 9);
    EXPECT_FALSE(popup.IsWindowVisible());
    kit.Command(68, 2);
    ASSERT_TRUE(popup.IsWindowVisible());
    EXPECT_EQ("https://guide.example.com/events", popup.GetPage());
    // At the main window's right edge, 150 pixels down but below the
    // mini-map at that edge, which would cover its band, with its template's size.
    const RECT rcMain = MainRect(), rcPopup = PopupRect();
    EXPECT_EQ(rcMain.right, rcPopup.right);
    ASSERT_TRUE(GetDlgMiniMap().IsWindowVisible());
    RECT rcMap{};
    GetDlgMiniMap().GetWindowRect(&rcMap);
    ASSERT_GT(rcMap.bottom, 150);
    const int nTop = rcMap.bottom;
    EXPECT_EQ(nTop, rcPopup.top);
    EXPECT_EQ(344, rcPopup.right - rcPopup.left);
    EXPECT_EQ(401, rcPopup.bottom - rcPopup.top);
    // A second request while it is open moves it back to its place.
    popup.MoveWindow(10, 10, 344, 401, TRUE);
    kit.Command(68, 1);
    EXPECT_EQ("https://guide.example.com/start", popup.GetPage());
    EXPECT_EQ(nTop, PopupRect().top);
    // Its close leaves an empty page.
    kit.ClickMfcCtrl(popup, CDlgWebPopup::IDC_CLOSE);
    EXPECT_FALSE(popup.IsWindowVisible());
    EXPECT_EQ("about:blank", popup.GetPage());
}

TEST_F(WebPagesTest, DataCommand4119OpensItsAddressOnlyWhenItIsAWebAddress) {
    const struct {
        const char* pszAddress;
        bool bOpens;
    } kCases[] = {{"http://example.test/news", true},
                  {"https://example.test/pay", true},
                  {"file:///etc/passwd", false},
                  {"javascript:alert(1)", false},
                  {"", false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszAddress);
        if (GetDlgWebPopup().GetSafeHwnd()) {
            GetDlgWebPopup().ShowWindow(SW_HIDE);
            GetDlgWebPopup().GetBrowser().Navigate("about:blank");
        }
        PostAddress(c.pszAddress);
        EXPECT_EQ(c.bOpens, GetDlgWebPopup().IsWindowVisible() != FALSE);
        EXPECT_EQ(c.bOpens ? c.pszAddress : "about:blank", GetDlgWebPopup().GetPage());
    }
}

// The page view fetches nothing: like a browser that could not load a page
// it shows the address in its bar, says that the page is missing and why; a
// long address is cut to the bar, and the empty page shows no text.
TEST_F(WebPagesTest, APageThatCannotBeHadShowsItsAddressAndWhy) {
    const std::string strLong = "https://guide.example.com/" + std::string(120, 'a');
    for (const std::string& strAddress : {std::string("https://guide.example.com/events"), strLong}) {
        SCOPED_TRACE(strAddress.substr(0, 40));
        testkit::TextTrace trace;
        PostAddress(strAddress);
        ASSERT_TRUE(GetDlgWebPopup().IsWindowVisible());
        EXPECT_TRUE(trace.Has("This page could not be loaded."));
        bool bWhy = false;
        for (const testkit::DrawnText& t : trace.Texts()) bWhy |= t.text.find("does not fetch pages") != std::string::npos;
        EXPECT_TRUE(bWhy);
        RECT rcPage{};
        GetDlgWebPopup().GetBrowser().GetWindowRect(&rcPage);
        bool bAddress = false;
        for (const testkit::DrawnText& t : trace.Texts()) {
            if (t.text.compare(0, 20, strAddress, 0, 20) != 0) continue;
            bAddress = true;
            EXPECT_LE(t.x + static_cast<int>(t.text.size()) * 6, rcPage.right - rcPage.left);
            EXPECT_EQ(strAddress.size() > 50, t.text.size() >= 3 && t.text.compare(t.text.size() - 3, 3, "...") == 0);
        }
        EXPECT_TRUE(bAddress);
    }
    testkit::TextTrace trace;
    GetDlgWebPopup().GetBrowser().Navigate("about:blank");
    kit.RunFrames(2);
    EXPECT_FALSE(trace.Has("This page could not be loaded."));
}

TEST_F(WebPagesTest, TheLinkPromptAfterAFailedRestoreReturnsToTheLoginOrTheExit) {
    for (int nLost : {0, 1}) {
        SCOPED_TRACE(nLost);
        g_nStatus = _STATUS_LOGIN;
        g_objLoginAnswer.Clear();
        g_objLoginAnswer.AddText("ROLE_RESUME_ERR", 0);
        kit.RunFrames(2);
        CDlgOpenLinkPrompt& prompt = GetDlgOpenLinkPrompt();
        ASSERT_TRUE(prompt.IsWindowVisible());
        EXPECT_EQ(_STATUS_CONFIRM_RESTORE_ACCOUNT, g_nStatus);
        EXPECT_EQ(std::string(GameText(161573)), prompt.m_staTip.GetText());
        GetGameUI()->SetConnectionLost(nLost);
        GetDlgLogin().ShowWindow(SW_HIDE);
        kit.ClearCommands();
        kit.ClickCtrl(prompt, CDlgOpenLinkPrompt::IDC_OPEN);
        EXPECT_FALSE(prompt.IsWindowVisible());
        EXPECT_TRUE(GetDlgLogin().IsWindowVisible());
        if (nLost) {
            EXPECT_EQ(_STATUS_EXIT, g_nStatus);
            const char* pszNext = g_objLoginAnswer.GetNext();
            EXPECT_STREQ(GameText(100116), pszNext ? pszNext : "");
        } else {
            EXPECT_EQ(_STATUS_NONE, g_nStatus);
        }
        kit.RunFrames(1);
        EXPECT_TRUE(kit.GotCommand(CDlgOpenLinkPrompt::CMD_LINK, 0));
    }
}

}  // namespace
