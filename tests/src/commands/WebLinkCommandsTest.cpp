// The commands that open web pages and the signed customer-service link,
// posted to the sample client's main window with the desktop's opener
// recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Md5.h"
#include "base/PostCmd.h"
#include "commands/WebLink.h"
#include "login/DlgLogin.h"
#include "platform/core/Profile.h"
#include "platform/core/Shell.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "ui/system/DlgConfirm.h"

namespace {

testkit::GalleryKitSetup LinkTexts() {
    testkit::GalleryKitSetup setup;
    // 9002 is written in mixed case to show that the word is recognised whatever its case, and
    // 9003 is a real address with a scheme that must not open. The last text is a form with four
    // places: account, site, digest and time stamp.
    setup.strTexts =
        "9001\thttps://help.test/page\n9002\tNuLL\n9003\tftp://files.test/x\n9004\thttp://plain.test\n"
        "110113\tOpen the home page?\n161316\tsite\n161317\thttps://svc.test/?a=%s&s=%s&d=%s&t=%s\n";
    return setup;
}

// MD5String hands back an array the caller owns. It is copied into the string first and then
// released with delete[].
std::string Md5(const std::string& str) {
    char* psz = MD5String(str.c_str());
    const std::string out = psz;
    delete[] psz;
    return out;
}

class WebLinkCommandsTest : public ::testing::Test {
protected:
    WebLinkCommandsTest() : kit(LinkTexts()) {
        // The handler stands in for the desktop, so no browser starts and each address lands in
        // opened. It returns 42 because ShellExecute reports success with a value above 32.
        platform::SetShellHandler([this](HWND, const char*, const char* pszFile, const char*, const char*, int) {
            opened.push_back(pszFile ? pszFile : "");
            return 42;
        });
    }
    ~WebLinkCommandsTest() override {
        // The handler holds this and writes to opened, which is destroyed before kit. It has to go
        // first, or a page opened while the client shuts down would be written into a dead vector.
        platform::SetShellHandler(nullptr);
        testkit::CloseBox();
    }
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        PostCmd(dwCmd, dwData);
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
    std::vector<std::string> opened;
};

TEST_F(WebLinkCommandsTest, ATextsAddressOpensOnlyAsAWebAddress) {
    const struct {
        DWORD idText;
        const char* pszOpened;
    } kCases[] = {
        {9001, "https://help.test/page"},
        {9004, "http://plain.test"},
        {9002, nullptr},  // "null" in any case
        {9003, nullptr},  // not http or https
        {9999, nullptr},  // no such text
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.idText);
        opened.clear();
        Post(634, c.idText);
        // The whole list is compared, so a valid address must open exactly once and a refused one
        // must leave nothing at all.
        EXPECT_EQ(opened, c.pszOpened ? std::vector<std::string>{c.pszOpened} : std::vector<std::string>{});
    }
}

// 705 and 706 open the same address at once. 565 with data 0 only asks, and the OK of its box
// posts 565 again with data 1, which is the step that would open the page.
TEST_F(WebLinkCommandsTest, TheRoleDataAddressesOpenAndTheHomePageAsksFirst) {
    Post(705);
    Post(706);
    EXPECT_EQ(opened, (std::vector<std::string>{"http://127.0.0.1/help", "http://127.0.0.1/help"}));
    opened.clear();
    Post(565, 0);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Open the home page?");
    // Commands recorded so far are dropped, so the 565 with data 1 found below comes from the
    // click.
    kit.ClearCommands();
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(2);
    EXPECT_TRUE(kit.GotCommand(565, 1));
    EXPECT_TRUE(opened.empty()) << "the sample has no home page address";
}

TEST_F(WebLinkCommandsTest, TheServiceLinkNeedsAnAccount) {
    // The buffer starts as "x" so that the empty string below proves that the call wrote it and
    // did not just leave the buffer alone.
    char szAccount[8] = "x";
    GetDlgLogin().GetLastAccount(szAccount, sizeof szAccount);
    ASSERT_STREQ(szAccount, "");
    Post(647);
    EXPECT_TRUE(opened.empty());
}

TEST_F(WebLinkCommandsTest, TheServiceLinkIsSignedWithTheTypedAccountAndCarriesItEncoded) {
    const char* pszForm = "https://svc.test/?a=%s&s=%s&d=%s&t=%s";
    // The digest covers site, account, stamp and salt joined without separators, here "site", "ann
    // a&b", "0" and "salt". The account goes in as typed; the percent encoding applies only to the
    // link.
    const std::string strDigest = Md5("siteann a&b0salt");
    EXPECT_EQ(BuildServiceLink("ann a&b", "site", 0, "salt", pszForm),
              "https://svc.test/?a=ann%20a%26b&s=site&d=" + strDigest + "&t=0");
    // 4000000000 doesn't fit a signed 32-bit number, so both the signed text and the link must
    // print the stamp unsigned.
    EXPECT_EQ(BuildServiceLink("ann", "site", 4000000000u, "salt", pszForm),
              "https://svc.test/?a=ann&s=site&d=" + Md5("siteann4000000000salt") + "&t=4000000000");
    EXPECT_EQ(BuildServiceLink("", "site", 1, "salt", pszForm), "");
    // Site and account are kept to 127 characters each and the signed text to
    // 255: with both at their limit the stamp ends it and the salt is cut off.
    const std::string strSite(200, 's'), strAccount(130, 'a');
    const std::string strLink =
        BuildServiceLink(strAccount.c_str(), strSite.c_str(), 7, "salt", "https://x.test/%s/%s/%s/%s");
    const std::string strSigned = std::string(127, 's') + std::string(127, 'a') + "7";
    EXPECT_EQ(strLink, "https://x.test/" + std::string(127, 'a') + "/" + std::string(127, 's') + "/" + Md5(strSigned) +
                           "/7");
}

// The first read must come before anything is written, as it checks the default. The second read
// finds the new value, so the salt is read from the file again on each call.
TEST_F(WebLinkCommandsTest, TheSaltIsASettingWithItsDefault) {
    char szSalt[64] = "";
    ReadServiceLinkSalt(szSalt, sizeof szSalt);
    EXPECT_STREQ(szSalt, "390867-013928-7093-618");
    WritePrivateProfileStringA("ServiceLink", "Salt", "other-salt", "ini/GameSetUp.ini");
    ReadServiceLinkSalt(szSalt, sizeof szSalt);
    EXPECT_STREQ(szSalt, "other-salt");
    // A null value removes the key from the file, which brings the default back for later tests.
    WritePrivateProfileStringA("ServiceLink", "Salt", nullptr, "ini/GameSetUp.ini");
}

}  // namespace
