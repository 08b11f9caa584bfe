// The chats a name asks for, posted to the sample client as the windows post
// them: the private talk in the chat bar and the leave-message chat window,
// each with its name in a registry handle that the command frees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/PostCmd.h"
#include "chat/ChatFaceManager.h"
#include "chat/ChatHeadItem.h"
#include "hero/Hero.h"
#include "items/MultiInfoManager.h"
#include "platform/partners/ChaterInfoMgr.h"
#include "platform/partners/PartnerCalls.h"
#include "base/MyData.h"
#include "map/LeaveMsg.h"
#include "social/FriendInfo.h"
#include "social/LeaveMsgManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/PartnerChats.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"

namespace {

// Posts the commands that open a chat by name and checks the chat bar, the chat faces, the panel
// slots and the chats opened in the partner library. Names reach a command in three ways: as a
// stored name behind a handle, inside a data tree, or as pending text kept by the face manager.
// The store's amount is compared before and after, because a handled command must release its
// entry. Face items, chat lines and the hero's friends and level are shared state, so the fixture
// clears them around each test and the tables clear them between cases.
class ChatCommandsTest : public ::testing::Test {
protected:
    ChatCommandsTest() {
        GetChatFaceManager().ClearItems();
        g_objChatMsgManager.ClearLines(1);
    }
    // The friend record is removed here for every test, although only one adds it; the level goes
    // back to 1.
    ~ChatCommandsTest() override {
        GetChatFaceManager().ClearItems();
        g_objHero.DelFriendRecord(kFriendId, 0);
        g_objHero.SetLevel(1);
    }
    void PostName(DWORD dwCmd, const char* pszName) {
        // A failed ASSERT leaves this helper only, not the calling test, which then goes on to its
        // own expectations.
        ASSERT_TRUE(PostCmdName(dwCmd, pszName));
        kit.RunFrames(2);
    }
    // Returns an empty string when there are no lines, so expecting "" after a ClearLines means
    // that nothing was written.
    std::string LastLine() const {
        const testkit::ChatLineView lines = testkit::ChatLines();
        return lines.empty() ? std::string() : lines.back().strText;
    }

    static constexpr OBJID kFriendId = 1000900;
    // The lambda fills the setup before the kit is built, so the text is there from the start, and
    // the constructor's body already runs with a working client.
    testkit::GalleryKit kit{[] {
        testkit::GalleryKitSetup setup;
        setup.strTexts = "143401\tOnly friends get a message below level 50.\n";
        return setup;
    }()};
};

TEST_F(ChatCommandsTest, APrivateTalkPutsTheNameIntoTheChatBar) {
    // Taken before the first command and compared after the last: an equal amount shows that both
    // names were freed again.
    const size_t nStored = GetMultiInfoManager()->GetStoredAmount();
    PostName(70, "Wren");
    CDlgChatBar& bar = GetDlgChatBar();
    EXPECT_EQ(bar.GetTarget(), "Wren");
    EXPECT_EQ(bar.GetChannel(), 5002);
    EXPECT_TRUE(bar.IsInputFocused());
    // A long name keeps its first 15 bytes.
    PostName(70, "Abcdefghijklmnopqrst");
    EXPECT_EQ(bar.GetTarget(), "Abcdefghijklmno");
    EXPECT_EQ(GetMultiInfoManager()->GetStoredAmount(), nStored);
}

TEST_F(ChatCommandsTest, ALeaveMessageChatOpensForFriendsAndForHeroesOfLevelFifty) {
    g_objHero.AddFriendRecord(CFriendInfo::Create(kFriendId, "Pal", 0, 1), 0);
    const struct {
        const char* pszName;
        int nLevel;
        bool bOpens;
        int nKind;  // of the chat face item and the window: 0 an online relation, 2 a message left
    } kCases[] = {{"Stranger", 49, false, 0}, {"Stranger", 50, true, 2}, {"Pal", 1, true, 0}};
    // Covers all three cases together, including the refused one, where the name must be freed
    // although no chat opens.
    const size_t nStored = GetMultiInfoManager()->GetStoredAmount();
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.pszName) + " at level " + std::to_string(c.nLevel));
        g_objHero.SetLevel(c.nLevel);
        GetChatFaceManager().ClearItems();
        g_objChatMsgManager.ClearLines(1);
        platform::partners::ResetForTest();
        CDlgMain& main = GetDlgMain();
        // Kinds 20 to 22 stand for open panels. All three must end at -1 in every case, so the
        // panels close even when the chat is refused.
        for (int nSlot = 0; nSlot < 3; ++nSlot) main.SetPanelKind(nSlot, 20 + nSlot);
        PostName(71, c.pszName);
        for (int nSlot = 0; nSlot < 3; ++nSlot) EXPECT_EQ(main.GetPanelKind(nSlot), -1) << nSlot;
        EXPECT_EQ(testkit::ChatsOpened(), c.bOpens ? std::vector<std::string>{c.pszName} : std::vector<std::string>{});
        // The face item goes by the name as the partner library shows it.
        const std::string strShown = ChaterInfoMgrQuery()->FormatText(c.pszName, c.nKind);
        CChatHeadItem* pItem = GetChatFaceManager().FindItemByName(strShown.c_str(), c.nKind, c.nKind);
        EXPECT_EQ(pItem != nullptr, c.bOpens);
        if (pItem && c.nKind == 0) {
            EXPECT_EQ(pItem->m_nState, 0);  // opened: it no longer blinks
            EXPECT_FALSE(pItem->m_bBlink);
        }
        EXPECT_EQ(LastLine(), c.bOpens ? "" : "Only friends get a message below level 50.");
    }
    EXPECT_EQ(GetMultiInfoManager()->GetStoredAmount(), nStored);
}

TEST_F(ChatCommandsTest, AnEmptyNameOnlyClosesThePanels) {
    // Level 60 is above the limit of 50, so the empty name is the only reason left for no chat to
    // open.
    g_objHero.SetLevel(60);
    platform::partners::ResetForTest();
    GetDlgMain().SetPanelKind(1, 30);
    const size_t nStored = GetMultiInfoManager()->GetStoredAmount();
    PostName(71, "");
    EXPECT_EQ(GetDlgMain().GetPanelKind(1), -1);
    EXPECT_TRUE(testkit::ChatsOpened().empty());
    EXPECT_EQ(GetChatFaceManager().GetItemAmount(), 0);
    EXPECT_EQ(GetMultiInfoManager()->GetStoredAmount(), nStored);
}

TEST_F(ChatCommandsTest, TheLeaveMessageSenderChatOpensBothWaysAndReadsItsMessages) {
    CLeaveMsgManager& leave = *GetLeaveMsgManager();
    const auto addLeft = [&leave](const char* pszSender) {
        CLeaveMsg* pMsg = CreateLeaveMsg();
        pMsg->SetSender(pszSender);
        pMsg->SetText("words");
        leave.Add(pMsg);
    };
    // "lastleavemsg" is a keyword that is replaced by the newest message's sender: with a message
    // from Moth the chat opens for Moth. With no message left it is treated as an ordinary name.
    const struct {
        const char* pszCase;
        bool bDataCommand;  // a tree with the name, else PostCmd(86, 0) with the pending text
        const char* pszName;
        const char* pszLeftBy;  // the newest leave message's sender (null: none)
        const char* pszOpened;
    } kCases[] = {
        {"a tree with a name", true, "Rook", "Rook", "Rook"},
        {"the pending text", false, "Wren", nullptr, "Wren"},
        {"the newest sender by a tree", true, "lastleavemsg", "Moth", "Moth"},
        {"the newest sender by the pending text", false, "lastleavemsg", "Moth", "Moth"},
        {"no leave message left", false, "lastleavemsg", nullptr, "lastleavemsg"},
        {"an empty name", false, "", nullptr, nullptr},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszCase);
        leave.Clear();
        if (c.pszLeftBy) addLeft(c.pszLeftBy);
        platform::partners::ResetForTest();
        GetChatFaceManager().ClearItems();
        GetDlgMain().SetPanelKind(2, 30);  // the panel ClosePanel(1) closes
        // Both ways use command 86. The tree carries the name along, while the plain form posts 0
        // and relies on the pending text having been set beforehand.
        if (c.bDataCommand) {
            CMyData data;
            data["0_MY_DATA_STR_INDEX"].SetString(c.pszName);
            ASSERT_TRUE(PostCmdData(86, data));
        } else {
            GetChatFaceManager().SetPendingText(c.pszName);
            PostCmd(86, 0);
        }
        kit.RunFrames(2);
        // An empty name stops the command before it closes anything, so slot 2 keeps its 30;
        // command 71 does close the panels in that situation.
        if (!c.pszOpened) {
            EXPECT_TRUE(testkit::ChatsOpened().empty());
            EXPECT_EQ(GetDlgMain().GetPanelKind(2), 30);
            continue;
        }
        EXPECT_EQ(testkit::ChatsOpened(), std::vector<std::string>{c.pszOpened});
        EXPECT_STREQ(GetChatFaceManager().GetCurrentName(), c.pszOpened);
        // Opening the chat takes the sender's messages out of the manager, so none remain under
        // that name.
        EXPECT_EQ(leave.GetAmountByName(c.pszOpened), 0);
        EXPECT_EQ(GetDlgMain().GetPanelKind(2), -1);
    }
    leave.Clear();
    GetChatFaceManager().SetPendingText("");
}


// Builds its own kit because it does not use the fixture, and resets the chat bar at both ends so
// that no names pass between tests.
TEST(ChatBarNameListTest, TheChosenNameLeavesTheListAndTheNameField) {
    testkit::GalleryKit kit;
    CDlgChatBar& bar = GetDlgChatBar();
    bar.Reset();
    bar.AddTalkTarget(5002, "Wren");
    bar.AddTalkTarget(5002, "Ash");
    // Both names are in the list but only Wren is in the field, so the command must go by the
    // field: it removes Wren, keeps Ash and empties the field.
    bar.SetTargetText("Wren");
    kit.Command(51);
    ASSERT_EQ(bar.GetTalkTargets().size(), 1u);
    EXPECT_EQ(bar.GetTalkTargets()[0].strName, "Ash");
    EXPECT_EQ(bar.GetTarget(), "");
    bar.Reset();
}

}  // namespace
