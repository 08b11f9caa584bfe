// The chat manager's ignore list and the "|"-separated server texts.
#include <gtest/gtest.h>

#include <string>

#include "chat/ChatMsgManager.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/ClientFolder.h"

namespace {

class ChatMsgManagerTest : public ::testing::Test {
protected:
    ChatMsgManagerTest() {
        m_folder.Write("data/text/chat.txt", "20001\talready ignored\n143510\t%s+%s+%s\n143516\t%s,%s,%s,%s\n");
        platform::data::ReloadDataLibraries();
        g_objChatMsgManager.Clear();
        g_objChatMsgManager.ClearIgnoreList();
    }
    ~ChatMsgManagerTest() override {
        g_objChatMsgManager.Clear();
        g_objChatMsgManager.ClearIgnoreList();
        platform::data::ReloadDataLibraries();
    }
    testkit::ClientFolder m_folder;
};

TEST_F(ChatMsgManagerTest, TheIgnoreListKeepsTwentyFourAndRefusesARepeat) {
    CChatMsgManager& mgr = g_objChatMsgManager;
    for (int i = 1; i <= 25; ++i) mgr.AddIgnoreName(("n" + std::to_string(i)).c_str(), i % 2);
    EXPECT_EQ(mgr.GetIgnoreAmount(), 24);
    EXPECT_STREQ(mgr.GetIgnoreName(0), "n2");
    EXPECT_FALSE(mgr.IsIgnored("n1"));
    EXPECT_TRUE(mgr.IsIgnored("n25"));
    EXPECT_TRUE(mgr.IsIgnored(nullptr));
    EXPECT_FALSE(mgr.IsIgnored("N25"));
    mgr.AddIgnoreName("n7", 0);
    EXPECT_EQ(mgr.GetIgnoreAmount(), 24);
    ASSERT_EQ(mgr.GetLines().size(), 1u);
    EXPECT_EQ(mgr.GetLines()[0].strText, "already ignored");
    EXPECT_EQ(mgr.GetLines()[0].dwChannel, 2005u);
    mgr.AddIgnoreName("", 0);
    mgr.AddIgnoreName(nullptr, 0);
    EXPECT_EQ(mgr.GetIgnoreAmount(), 24);
    // The temporary ones (value not 0) go before the list is saved.
    mgr.RemoveTemporaryIgnoreNames();
    EXPECT_EQ(mgr.GetIgnoreAmount(), 12);
    EXPECT_STREQ(mgr.GetIgnoreName(0), "n2");
    mgr.RemoveIgnoreName(0);
    mgr.RemoveIgnoreName(99);
    EXPECT_STREQ(mgr.GetIgnoreName(0), "n4");
    EXPECT_EQ(mgr.GetIgnoreName(11), nullptr);
}

TEST_F(ChatMsgManagerTest, APipeTextFillsItsFormatWithThePartsInTheirOrder) {
    struct Case {
        const char* pszText;
        const char* pszShown;
    };
    const Case cases[] = {
        {"0|P|Q|R", "R+Q+P"},
        {"7|P|Q|R", "Q,R,P,7"},
        {"0|P", "++P"},
        {"x|a|b|c|d", "c|d+b+a"},
        {"0|%s|%n|%d", "%d+%n+%s"},
        {"", "++"},
    };
    for (const Case& c : cases) EXPECT_STREQ(CChatMsgManager::FormatPipeText(c.pszText), c.pszShown) << c.pszText;
    EXPECT_EQ(CChatMsgManager::FormatPipeText(nullptr), nullptr);
    // A GBK trail byte of 0x7C is no separator; a long part keeps 255 bytes.
    EXPECT_STREQ(CChatMsgManager::FormatPipeText("0|\x81\x7C|b"), "+b+\x81\x7C");
    const std::string strLong(400, 'z');
    EXPECT_EQ(std::string(CChatMsgManager::FormatPipeText(("0|" + strLong).c_str())), "++" + std::string(253, 'z'));
}

}  // namespace
