// The account safety lock panel as the server's reasons open it: the kind's
// keys, texts and the error state, the login place filled in once its query
// answers, the web pages its keys open (only http and https), and the
// confirm keys back to the login screen.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "login/DlgLogin.h"
#include "platform/core/Shell.h"
#include "platform/data/DataLibraries.h"
#include "shell/ClientState.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/OpenedPages.h"
#include "tests/support/Packet.h"
#include "network/Network.h"
#include "ui/system/DlgAccountLock.h"

namespace {

// The server ends the game on channel 2115 with the reason in its words.
std::string ForcedLogout(const std::string& strWords, DWORD dwData = 0) {
    return testkit::PacketWriter(1004)
        .U32(dwData)
        .U16(0)
        .U16(2115)
        .U32(0)
        .U32(0xFFFFFFFF)
        .U32(0)
        .Strings({"SYSTEM", "ALLUSERS", "", strWords})
        .Zeros(3)
        .Build();
}

class AccountLockTest : public ::testing::Test {
protected:
    AccountLockTest() : m_pKit(std::make_unique<testkit::GalleryKit>()) {}
    ~AccountLockTest() override {
        GetDlgAccountLock().ShowWindow(SW_HIDE);
        g_nStatus = m_nStatus;
    }
    // A client just entered the game again: the lock's commands may end the game.
    testkit::GalleryKit& Restart() {
        GetDlgAccountLock().ShowWindow(SW_HIDE);
        m_pKit.reset();
        m_pKit = std::make_unique<testkit::GalleryKit>();
        return *m_pKit;
    }
    CDlgAccountLock& Lock() { return GetDlgAccountLock(); }
    std::vector<int> ShownKeys() {
        std::vector<int> out;
        for (CKvButton& key : Lock().m_btnKey)
            if (key.IsWindowVisible()) out.push_back(key.GetCtrlID());
        return out;
    }
    void SetAddresses(const std::string& texts) {
        Kit().Shell().Folder().Write("data/text/zz-lock.txt", texts);
        platform::data::ReloadDataLibraries();
    }
    testkit::GalleryKit& Kit() { return *m_pKit; }

    std::unique_ptr<testkit::GalleryKit> m_pKit;
    int m_nStatus = g_nStatus;
};

TEST_F(AccountLockTest, EachReasonShowsItsKindsKeysAndTextsInTheErrorState) {
    struct Case {
        const char* pszRoad;
        std::function<void(testkit::GalleryKit&)> open;
        int nKind;
        std::vector<int> keys;
        DWORD idMessage, idTitle;
        bool bCleanedUp;
    };
    const Case cases[] = {
        {"talk chgpwd", [](testkit::GalleryKit& k) { k.Receive(ForcedLogout("chgpwd")); }, 0, {1195, 1196, 1197},
         146064, 146070, true},
        {"talk FREEZE", [](testkit::GalleryKit& k) { k.Receive(ForcedLogout("FREEZE")); }, 2, {1198, 1199}, 146063,
         146072, false},
        {"command 3400", [](testkit::GalleryKit& k) { k.Command(3400); }, 4, {1198, 1199}, 220000, 146072, false},
        {"command 1649", [](testkit::GalleryKit& k) { k.Command(1649); }, 1, {1195, 1196, 1197}, 146065, 146071,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszRoad);
        testkit::GalleryKit& kit = Restart();
        c.open(kit);
        kit.RunFrames(2);
        EXPECT_TRUE(Lock().IsWindowVisible());
        EXPECT_EQ(c.nKind, Lock().GetKind());
        EXPECT_EQ(c.keys, ShownKeys());
        EXPECT_EQ(std::string(GameText(c.idMessage)), Lock().m_staMessage.GetText());
        EXPECT_EQ(std::string(GameText(c.idTitle)), Lock().m_staTitle.GetText());
        EXPECT_EQ(_STATUS_ERROR, g_nStatus);
        // The changed code and the other place tear the game down (the
        // connection goes); the others leave it.
        EXPECT_EQ(c.bCleanedUp, g_objNetwork.GetSocket() == nullptr);
    }
    // Other words on the channel leave the game alone.
    testkit::GalleryKit& kit = Restart();
    kit.Receive(ForcedLogout("other"));
    kit.RunFrames(2);
    EXPECT_FALSE(Lock().IsWindowVisible());
    EXPECT_EQ(_STATUS_NORMAL, g_nStatus);
}

TEST_F(AccountLockTest, TheLoginPlaceReplacesTheMessageOnceItsQueryAnswers) {
    testkit::HttpPeer http;
    http.Queue({200, "OK", {}, "1\nHarbour Town\n"});
    Kit().Shell().Folder().Write("ini/GameSetUp.ini",
                               Kit().Shell().Folder().Read("ini/GameSetUp.ini") + "\n[QueryIpInfo]\nEnable=1\nUrl=" +
                                   http.Url("/ip?a=") + "\n");
    g_nStatus = _STATUS_NORMAL;
    Kit().Receive(ForcedLogout("ip", 0x0401A8C0));
    Kit().RunFrames(2);
    ASSERT_TRUE(Lock().IsWindowVisible());
    EXPECT_EQ(1, Lock().GetKind());
    // The query's worker posts 1646 when it has the answer.
    while (!Kit().GotCommand(1646)) Kit().RunFrames(1);
    Kit().RunFrames(1);
    char szExpected[256];
    FormatGameText(szExpected, sizeof szExpected, GameText(146066), {"Harbour Town"});
    EXPECT_EQ(std::string(szExpected), Lock().m_staMessage.GetText());
    EXPECT_EQ(std::string(GameText(146071)), Lock().m_staTitle.GetText());
    ASSERT_EQ(1u, http.RequestCount());
    EXPECT_EQ("/ip?a=192.168.1.4", http.Requests()[0].target);
    // Hidden, a late answer changes nothing.
    Lock().ShowWindow(SW_HIDE);
    Lock().m_staMessage.SetWindowTextA("kept");
    Kit().Command(1646);
    EXPECT_EQ("kept", Lock().m_staMessage.GetText());
}

TEST_F(AccountLockTest, TheKeysOpenTheirKindsPagesAndOnlyWebAddresses) {
    testkit::OpenedPages pages;
    SetAddresses("146067\thttps://account.example.com/code\n146068\thttp://account.example.com/block\n"
                 "146069\thttps://account.example.com/unfreeze\n");
    Kit().Shell().Folder().Write("data/roledataex/code.tsv", "Code\tValue\tText\n20017\t0\thttps://account.example.com/cause\n");
    platform::data::ReloadDataLibraries();
    Kit().Command(1648);
    Kit().ClickCtrl(Lock(), CDlgAccountLock::IDC_KEY1);
    EXPECT_EQ("https://account.example.com/code 5", pages.Next());
    Kit().ClickCtrl(Lock(), CDlgAccountLock::IDC_KEY3);
    EXPECT_EQ("http://account.example.com/block 5", pages.Next());
    // One key, two kinds: the unfreeze page, then the role data's address.
    Kit().Command(1647);
    Kit().ClickCtrl(Lock(), CDlgAccountLock::IDC_KEY4);
    EXPECT_EQ("https://account.example.com/unfreeze 5", pages.Next());
    Kit().Command(3400);
    Kit().ClickCtrl(Lock(), CDlgAccountLock::IDC_KEY4);
    EXPECT_EQ("https://account.example.com/cause 5", pages.Next());

    // "null" in any case, an empty text and what is no web address open nothing.
    SetAddresses("146067\tNULL\n146068\t\n146069\tfile:///etc/passwd\n");
    Kit().Shell().Folder().Write("data/roledataex/code.tsv", "Code\tValue\tText\n20017\t0\t\n");
    platform::data::ReloadDataLibraries();
    Kit().Command(1648);
    Kit().ClickCtrl(Lock(), CDlgAccountLock::IDC_KEY1);
    Kit().ClickCtrl(Lock(), CDlgAccountLock::IDC_KEY3);
    Kit().Command(1647);
    Kit().ClickCtrl(Lock(), CDlgAccountLock::IDC_KEY4);
    Kit().Command(3400);
    Kit().ClickCtrl(Lock(), CDlgAccountLock::IDC_KEY4);
    EXPECT_EQ(4u, pages.Count());
    EXPECT_NE(std::string::npos, Kit().Shell().Log().find("account safety lock: the address is not an http or https address"));
}

TEST_F(AccountLockTest, TheConfirmKeysGoBackToTheLoginScreen) {
    for (DWORD dwCmd : {1648u, 1647u}) {
        SCOPED_TRACE(dwCmd);
        Kit().Command(dwCmd);
        GetDlgLogin().ShowWindow(SW_HIDE);
        Kit().ClearCommands();
        Kit().ClickCtrl(Lock(), dwCmd == 1648 ? CDlgAccountLock::IDC_KEY2 : CDlgAccountLock::IDC_KEY5);
        Kit().RunFrames(1);
        EXPECT_TRUE(Kit().GotCommand(617, 0));
        EXPECT_FALSE(Lock().IsWindowVisible());
        EXPECT_TRUE(GetDlgLogin().IsWindowVisible());
        EXPECT_EQ(_STATUS_NONE, g_nStatus);
        // The panel keeps its kind while hidden.
        EXPECT_EQ(dwCmd == 1648 ? 0 : 2, Lock().GetKind());
    }
}

}  // namespace
