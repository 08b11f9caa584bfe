// The leave-message manager against the hero's lists: the level rule for
// strangers, relation classes, class-bound queries and removals, sending to
// an off-line relation, and the server's pending pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "map/LeaveMsg.h"
#include "social/LeaveMsgManager.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;

// Fills the hero's friend and relation lists and checks how the leave-message manager decides from
// them who may get a message, who is on line and what is sent. Stored messages are counted, found
// and removed by sender name, either across all classes or within one. The lists and the manager
// are shared by all tests, so the clean-up after each test empties them and sets the hero back to
// level 1.
class LeaveMsgManagerTest : public HeroTest {
protected:
    void TearDown() override {
        GetLeaveMsgManager()->Clear();
        g_objHero.ClearFriendLists();
        g_objHero.ClearRelationRecords();
        g_objHero.ClearContacts();
        g_objHero.SetLevel(1);
        HeroTest::TearDown();
    }
    // Builds a message whose sender kind is the class that the ByNameClass calls compare. The
    // caller passes it to Add and does not delete it.
    static CLeaveMsg* Make(const char* pszSender, int nClass) {
        CLeaveMsg* pMsg = CreateLeaveMsg();
        pMsg->SetSender(pszSender);
        pMsg->SetText("words");
        pMsg->SetSenderKind(nClass);
        return pMsg;
    }
};

TEST_F(LeaveMsgManagerTest, StrangersNeedTheLevelRelationsDoNot) {
    CHero& hero = g_objHero;
    CLeaveMsgManager& mgr = *GetLeaveMsgManager();
    hero.AddRelationRecord(CFriendInfo::Create(10, "Chat", 0, 0));
    // 49 is one below the level that strangers need; 50 is enough.
    hero.SetLevel(49);
    EXPECT_FALSE(mgr.CanLeaveMessage("Stranger"));
    EXPECT_TRUE(mgr.CanLeaveMessage("Chat")) << "the level does not matter for a chat friend";
    EXPECT_FALSE(mgr.CanLeaveMessage(nullptr));
    hero.SetLevel(50);
    EXPECT_TRUE(mgr.CanLeaveMessage("Stranger"));
    EXPECT_EQ(mgr.GetRelationClass("Chat"), 4);
    EXPECT_EQ(mgr.GetRelationClass(""), 0);
    EXPECT_EQ(mgr.GetRelationClass(nullptr), 0);
    // The last argument of Create is the on-line state: Pal has 1 and is on line, Chat has 0 and
    // is not.
    hero.AddFriendRecord(CFriendInfo::Create(11, "Pal", 0, 1), 0);
    EXPECT_TRUE(mgr.IsOnline("Pal"));
    EXPECT_FALSE(mgr.IsOnline("Chat"));
    EXPECT_FALSE(mgr.IsOnline("Nobody"));
}

TEST_F(LeaveMsgManagerTest, ClassBoundQueriesAndRemovals) {
    CLeaveMsgManager& mgr = *GetLeaveMsgManager();
    // Ann's messages have the classes 1, 4, 1 in this order, so an index over all of them differs
    // from one within a class.
    mgr.Add(Make("Ann", 1));
    mgr.Add(Make("Ann", 4));
    mgr.Add(Make("Ann", 1));
    mgr.Add(Make("Bob", 3));
    EXPECT_EQ(mgr.GetAmountByName("Ann"), 3);
    EXPECT_EQ(mgr.GetAmountByNameClass("Ann", 1), 2);
    EXPECT_EQ(mgr.GetAmountByNameClass("Ann", 5), 0) << "a class outside 1 to 4";
    EXPECT_EQ(mgr.GetAmountByNameClass(nullptr, 1), 0);
    ASSERT_NE(mgr.GetByNameClass("Ann", 0, 4), nullptr);
    EXPECT_EQ(mgr.GetByNameClass("Ann", 0, 4)->GetSenderKind(), 4);
    // Index 1 within class 1 skips the message of class 4 and reaches Ann's third, which is index
    // 2 by name alone.
    EXPECT_EQ(mgr.GetByNameClass("Ann", 1, 1), mgr.GetByName("Ann", 2)) << "counted within the class";
    EXPECT_EQ(mgr.GetByNameClass("Ann", 1, 4), nullptr);
    EXPECT_EQ(mgr.GetByNameClass("Ann", 1, 0), nullptr);
    EXPECT_EQ(mgr.GetByName("Ann", 3), nullptr);
    EXPECT_EQ(mgr.GetByName("Ann", -1), nullptr);
    EXPECT_TRUE(mgr.HasClass(3));
    // 2 is a valid class without a message, while 9 lies outside the range; both give false.
    EXPECT_FALSE(mgr.HasClass(2));
    EXPECT_FALSE(mgr.HasClass(9));
    // The return value is the number removed: 1 here, and 0 for class 7, which does not exist.
    EXPECT_EQ(mgr.RemoveByNameClass("Ann", 0, 4), 1);
    EXPECT_EQ(mgr.RemoveByNameClass("Ann", 0, 7), 0);
    mgr.RemoveAllByNameClass("Ann", 9);
    EXPECT_EQ(mgr.GetAmountByName("Ann"), 2);
    mgr.RemoveAllByNameClass("Ann", 1);
    EXPECT_EQ(mgr.GetAmountByName("Ann"), 0);
    EXPECT_EQ(mgr.RemoveByName("Bob", 0), 1);
    EXPECT_EQ(mgr.GetAmount(), 0);
    EXPECT_EQ(mgr.GetLast(), nullptr);
}

TEST_F(LeaveMsgManagerTest, SendingReachesOfflineRelationsOfEitherList) {
    CHero& hero = g_objHero;
    CLeaveMsgManager& mgr = *GetLeaveMsgManager();
    hero.AddFriendRecord(CFriendInfo::Create(20, "Partner", 0, 0), 1);
    hero.AddFriendRecord(CFriendInfo::Create(21, "OnFriend", 0, 1), 0);
    // Packets left from the preparation are fetched and dropped, so the count below starts at
    // zero.
    SentPackets();
    m_received.clear();
    mgr.SendToFriend(20, "hello", 0);
    // Id 21 is on line, 22 is in neither list and the last call has no text, so none of these
    // three sends a packet.
    mgr.SendToFriend(21, "hello", 0);
    mgr.SendToFriend(22, "hello", 0);
    mgr.SendToFriend(20, nullptr, 0);
    EXPECT_EQ(SentOfType(1004).size(), 1u) << "only the off-line partner, found through the other kind";
    m_received.clear();
    // Sending by name does not look for a relation: this name is in no list and the packet still
    // goes out.
    mgr.SendByName("Anyone", "hi");
    mgr.SendByName(nullptr, "hi");
    EXPECT_EQ(SentOfType(1004).size(), 1u);
}

TEST_F(LeaveMsgManagerTest, ThePendingPairKeepsItsBounds) {
    CLeaveMsgManager& mgr = *GetLeaveMsgManager();
    mgr.SetPendingPair("Ann", "first words");
    // An empty text or a null name leaves the stored pair as it was.
    mgr.SetPendingPair("Bob", "");
    mgr.SetPendingPair(nullptr, "words");
    char szName[30];
    char szText[256];
    EXPECT_EQ(mgr.GetPendingPair(szName, sizeof szName, szText, sizeof szText), 0);
    EXPECT_STREQ(szName, "Ann");
    EXPECT_STREQ(szText, "first words");
    // Both temporary strings end with this statement, so the manager needs its own copy for the
    // read that follows.
    mgr.SetPendingPair(std::string(40, 'n').c_str(), std::string(300, 't').c_str());
    mgr.GetPendingPair(szName, sizeof szName, szText, sizeof szText);
    EXPECT_EQ(std::string(szName), std::string(29, 'n')) << "cut to the name buffer";
    // 300 characters are cut to 255, which leaves one byte of the 256 for the terminator.
    EXPECT_EQ(std::string(szText), std::string(255, 't'));
}

}  // namespace
