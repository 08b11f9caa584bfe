// The login chain's callback into the main shell.
#include <gtest/gtest.h>

#include <string>

#include "login/DlgLogin.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "shell/ClientState.h"
#include "shell/LoginStep.h"
#include "shell/MyShellDlg.h"
#include "tests/support/ShellKit.h"

namespace {

const char* const kCallbackTexts =
    "10397\tcannot reach the server\n159004\taccount step failed\n159002\taccount %s\\nis not bound here\n";

class LoginCallbackTest : public ::testing::Test {
protected:
    // The login window's posted messages of one number.
    int PostedToLogin(UINT message) {
        int n = 0;
        MSG msg;
        while (PeekMessageA(&msg, GetDlgLogin().GetSafeHwnd(), message, message, PM_REMOVE)) ++n;
        return n;
    }
    std::vector<platform::ui::MessageBoxRecord> Boxes() const { return platform::ui::MessageBoxes(); }

    testkit::ShellKit kit{kCallbackTexts};
};

TEST_F(LoginCallbackTest, ThePictureKeyReachesTheMovieEscaped) {
    g_nLoginStep = 1;
    CMyShellDlg::OnLoginCallback(15, "a+b/c=");
    CDlgLogin& login = GetDlgLogin();
    EXPECT_EQ(login.GetVariable("VAR_PICKEY"), "a%2Bb%2Fc%3D");
    EXPECT_EQ(login.GetPicKey(), "a+b/c=");
    EXPECT_EQ(g_nLoginStep, 0);
    EXPECT_EQ(PostedToLogin(1225), 1);

    // The movie takes 255 characters of the escaped key; the window keeps all.
    const std::string strKey(100, '=');
    CMyShellDlg::OnLoginCallback(15, strKey.c_str());
    const std::string strShown = login.GetVariable("VAR_PICKEY");
    EXPECT_EQ(strShown.size(), 255u);
    EXPECT_EQ(strShown.substr(0, 6), "%3D%3D");
    EXPECT_EQ(login.GetPicKey(), strKey);

    // An empty key gives an empty variable.
    CMyShellDlg::OnLoginCallback(15, "");
    EXPECT_EQ(login.GetVariable("VAR_PICKEY"), "");
}

// What a code does on its own.
struct CallbackCase {
    int nCode, nData, nData2;
    const char* pszBox;      // the text shown, null for none
    const char* pszCaption;  // its caption
    int nStatusAfter;        // from _STATUS_ACCOUNT
};

TEST_F(LoginCallbackTest, EachCodeDoesItsOneThing) {
    const CallbackCase cases[] = {
        {9, 10397, 0, "cannot reach the server", "Error", _STATUS_ACCOUNT},
        {10, 159004, 0, "account step failed", "", _STATUS_ACCOUNT},
        {11, 0, 0, nullptr, nullptr, _STATUS_NONE},
        // Code 14 shows its text only for an account bound to this machine.
        {14, 159004, 0, nullptr, nullptr, _STATUS_ACCOUNT},
        {99, 2, 0, nullptr, nullptr, _STATUS_ACCOUNT},
        {12, 0, 0, nullptr, nullptr, _STATUS_ACCOUNT},
    };
    for (const CallbackCase& c : cases) {
        SCOPED_TRACE(c.nCode);
        platform::ui::ClearMessageBoxes();
        g_nStatus = _STATUS_ACCOUNT;
        GetDlgLogin().SetAccount("unbound");
        GetDlgLogin().ShowWindow(SW_SHOW);
        EXPECT_EQ(CMyShellDlg::OnLoginCallback(c.nCode, c.nData, c.nData2), 0);
        EXPECT_EQ(g_nStatus, c.nStatusAfter);
        if (c.pszBox) {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0].strText, c.pszBox);
            EXPECT_EQ(Boxes()[0].strCaption, c.pszCaption);
        } else {
            EXPECT_TRUE(Boxes().empty());
        }
    }
    // 99 with 2 shows the window with the given show command.
    CMyShellDlg::OnLoginCallback(99, 2, SW_HIDE);
    EXPECT_FALSE(GetDlgLogin().IsWindowVisible());
    CMyShellDlg::OnLoginCallback(99, 2, SW_SHOW);
    EXPECT_TRUE(GetDlgLogin().IsWindowVisible());
}

TEST_F(LoginCallbackTest, AnUnboundAccountIsSentBackToTheLoginWindow) {
    CDlgLogin& login = GetDlgLogin();
    login.SetAccount("player");
    login.ShowWindow(SW_HIDE);
    login.EnableWindow(FALSE);
    login.m_bLoginReturned = FALSE;
    g_nStatus = _STATUS_ACCOUNT;
    CMyShellDlg::OnLoginCallback(13, 2, 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strText, "account player\nis not bound here");
    EXPECT_EQ(Boxes()[0].strCaption, "Error");
    EXPECT_EQ(g_nStatus, _STATUS_NONE);
    EXPECT_EQ(login.GetSoftKeyMode(), 1);
    EXPECT_TRUE(login.IsWindowVisible());
    EXPECT_TRUE(login.IsWindowEnabled());
    EXPECT_TRUE(login.m_bLoginReturned);
}

}  // namespace
