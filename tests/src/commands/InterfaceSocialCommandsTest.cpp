// The interface, account and social orders posted to the sample client as
// its windows post them: the level notices, the account protection pages
// (only http and https addresses, from the texts or the OEM file), the text
// left for a stranger, the rose ranking and a private chat by a handed name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/RoseRecord.h"
#include "platform/core/Shell.h"
#include "shell/MyShellDlg.h"
#include "social/LeaveMsgManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "ui/chat/ChatDialogs.h"
#include "ui/chat/DlgChatBar.h"

namespace {

class InterfaceSocialCommandsTest : public ::testing::Test {
protected:
    InterfaceSocialCommandsTest() {
        g_objChatMsgManager.ClearLines(1);
        platform::SetShellHandler([this](HWND, const char*, const char* pszFile, const char*, const char*, int) {
            m_vecOpened.push_back(pszFile ? pszFile : "");
            return 42;
        });
        kit.Sent();
    }
    ~InterfaceSocialCommandsTest() override {
        platform::SetShellHandler(nullptr);
        testkit::CloseBox();
        GetLeaveMsgManager()->SetPendingPair("", "");
    }
    std::string LastLine() {
        const auto lines = testkit::ChatLines();
        return lines.empty() ? "" : lines.back().strText;
    }
    std::vector<std::string> m_vecOpened;
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "160370\tlevel %d opens at %d\n146082\tthe top level\n160368\tno more levels\n"
                         "160512\thttps://phone.test/bind\n160511\tfile://password\n143401\tmake friends first\n";
        return setup;
    }()};
};

TEST_F(InterfaceSocialCommandsTest, TheLevelNoticesNameTheNextBandAndOtherLevelsSayNothing) {
    const struct {
        DWORD dwLevel;
        const char* pszBox;
    } kCases[] = {{70, "level 80 opens at 70"}, {80, "level 90 opens at 80"}, {100, "level 110 opens at 100"},
                  {132, "the top level"},       {9999, "no more levels"},     {90, nullptr}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwLevel);
        testkit::CloseBox();
        kit.Command(427, c.dwLevel);
        EXPECT_EQ(testkit::BoxShown() ? testkit::BoxMessage() : "", c.pszBox ? c.pszBox : "");
    }
}

TEST_F(InterfaceSocialCommandsTest, TheAccountPagesOpenOnlyWebAddressesFromTheTextsOrTheOemFile) {
    kit.Command(485, 0);
    kit.Command(486, 0);
    EXPECT_EQ(m_vecOpened, (std::vector<std::string>{"https://phone.test/bind"})) << "a file address stays shut";
    m_vecOpened.clear();

    kit.Shell().Folder().Write("ini/oem.dat", "[AccountSetup]\nType=2\n[AccoutProtect]\nPhoneBinderURL=\n"
                                      "PasswordProtectURL=http://oem.test/pwd\n");
    kit.Command(485, 0);
    EXPECT_TRUE(m_vecOpened.empty()) << "an empty address opens nothing";
    kit.Command(486, 0);
    EXPECT_EQ(m_vecOpened, (std::vector<std::string>{"http://oem.test/pwd"}));
    kit.Shell().Folder().Write("ini/oem.dat", "");
}

TEST_F(InterfaceSocialCommandsTest, TheTextLeftForAStrangerBelowLevelFiftyIsRefusedAndOpensNothing) {
    CHero& hero = g_objHero;
    const int nLevel = hero.GetLevel();
    hero.SetLevel(49);
    GetLeaveMsgManager()->SetPendingPair("Wanderer", "see you");
    kit.Command(514, 0);
    EXPECT_EQ(LastLine(), "make friends first");
    EXPECT_TRUE(kit.Sent(1004).empty());
    hero.SetLevel(nLevel);
}

TEST_F(InterfaceSocialCommandsTest, TheRoseRankingOfAnotherKindClearsAndShowsTheWindowAndSendsNothing) {
    CHero& hero = g_objHero;
    hero.AddRoseRecords(1000, std::vector<CRoseRecord>(2));
    CDlgRoseRank& rank = GetDlgRoseRank();
    rank.ShowWindow(SW_HIDE);
    rank.m_nList = -1;
    kit.Command(551, 1500);
    EXPECT_EQ(hero.GetRoseRecordAmount(1000), 0);
    EXPECT_TRUE(rank.IsWindowVisible());
    EXPECT_EQ(rank.m_nList, -1);
    EXPECT_TRUE(kit.Sent(1015).empty());
    kit.Command(551, 2000);
    EXPECT_EQ(rank.m_nList, 1);
    EXPECT_EQ(kit.Sent(1015).size(), 1u);
    rank.ShowWindow(SW_HIDE);
}

TEST_F(InterfaceSocialCommandsTest, APrivateChatTakesTheHandedNameAndFreesIt) {
    ASSERT_TRUE(PostCmdName(611, "Ferrin"));
    kit.RunFrames(2);
    CDlgChatBar& bar = GetDlgChatBar();
    EXPECT_EQ(bar.GetTarget(), "Ferrin");
    char szName[16] = "";
    kit.Command(611, 12345);
    EXPECT_EQ(bar.GetTarget(), "Ferrin") << "an unknown handle changes nothing";
    EXPECT_FALSE(TakeCmdName(12345, szName, sizeof szName));
}

}  // namespace
