// The login window's secret texts leave no bytes behind: a text holder wipes
// its whole buffer when cleared, set again or destroyed, and the window
// clears the password on every show and its four holders when its window goes.
#include "login/LoginText.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

#include "login/DlgLogin.h"
#include "tests/src/login/LoginFixture.h"

namespace {

bool AllZero(const char* p, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (p[i] != 0) return false;
    return true;
}

TEST(LoginTextTest, ClearingSettingAgainAndDestroyingWipeTheWholeBuffer) {
    CLoginText text;
    text.Set("s3cret-password");
    const char* p = text.Get();
    text.Set("ab");
    EXPECT_EQ(2, text.GetLength());
    EXPECT_TRUE(AllZero(p + 2, CLoginText::CAPACITY - 2));
    text.Clear();
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_TRUE(AllZero(p, CLoginText::CAPACITY));

    // At most 255 bytes are kept, and the last byte stays the terminator.
    const std::string strLong(400, 'k');
    text.Set(strLong.c_str());
    EXPECT_EQ(CLoginText::CAPACITY - 1, text.GetLength());
    EXPECT_EQ('\0', p[CLoginText::CAPACITY - 1]);

    alignas(CLoginText) unsigned char storage[sizeof(CLoginText)];
    auto* pHeld = new (storage) CLoginText;
    pHeld->Set("s3cret-password");
    const char* pBytes = pHeld->Get();
    const size_t nOffset = static_cast<size_t>(pBytes - reinterpret_cast<const char*>(storage));
    pHeld->~CLoginText();
    EXPECT_TRUE(AllZero(reinterpret_cast<const char*>(storage) + nOffset, CLoginText::CAPACITY));
}

class LoginSecretsTest : public LoginTest {};

TEST_F(LoginSecretsTest, EveryShowClearsThePasswordAndTheWindowsEndClearsTheFourHolders) {
    CDlgLogin& dlg = Dlg();
    dlg.ShowWindow(SW_HIDE);
    dlg.SetAccount("player");
    dlg.SetPassword("s3cret");
    dlg.SetProtectCode("123456");
    const char* pPassword = dlg.GetPassword().Get();
    // Hidden, the password stays: the account request still needs it.
    EXPECT_STREQ("s3cret", pPassword);
    dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dlg.GetPassword().IsEmpty());
    EXPECT_TRUE(AllZero(pPassword, CLoginText::CAPACITY));
    EXPECT_EQ("", dlg.GetVariable(CDlgLogin::GetPasswordVarName()));

    dlg.SetPassword("s3cret");
    dlg.OnDestroy();
    EXPECT_TRUE(dlg.GetAccount().IsEmpty());
    EXPECT_TRUE(dlg.GetPassword().IsEmpty());
    EXPECT_TRUE(dlg.GetProtectCode().IsEmpty());
    char szLast[256] = "x";
    dlg.GetLastAccount(szLast, sizeof szLast);
    EXPECT_STREQ("", szLast);
    EXPECT_TRUE(AllZero(pPassword, CLoginText::CAPACITY));
    EXPECT_TRUE(AllZero(dlg.GetProtectCode().Get(), CLoginText::CAPACITY));
    dlg.ShowWindow(SW_HIDE);
}

}  // namespace
