// Leave-message records and their manager, and the "lastleavemsg" name of
// command 86.
#include "map/LeaveMsg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/MyData.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "social/LeaveMsgManager.h"
#include "tests/support/ClientFolder.h"

namespace {

// The message manager and the hero's friend and contact lists are shared by the whole process, so
// the destructor empties them for the next test.
class LeaveMsgTest : public ::testing::Test {
protected:
    LeaveMsgTest() {
        // Entry 110031 is the format that GetTimeText fills with its four numbers. It is written
        // before the reload so that the libraries find it.
        m_folder.Write("data/text/leave.txt", "110031\t(%02u/%02u %02u:%02u)\n");
        platform::data::ReloadDataLibraries();
    }
    ~LeaveMsgTest() override {
        GetLeaveMsgManager()->Clear();
        g_objHero.ClearContacts();
        g_objHero.ClearFriendLists();
        platform::data::ReloadDataLibraries();
    }
    // The caller owns the new record and must either Release it or hand it to the manager.
    static CLeaveMsg* Make(const char* pszSender, const char* pszText = "words") {
        CLeaveMsg* pMsg = CreateLeaveMsg();
        pMsg->SetSender(pszSender);
        pMsg->SetText(pszText);
        return pMsg;
    }
    testkit::ClientFolder m_folder;
};

TEST_F(LeaveMsgTest, ANewRecordIsEmptyAndNeverNull) {
    CLeaveMsg* pMsg = CreateLeaveMsg();
    ASSERT_NE(pMsg, nullptr);
    ASSERT_NE(pMsg->GetSender(), nullptr);
    ASSERT_NE(pMsg->GetText(), nullptr);
    EXPECT_STREQ(pMsg->GetSender(), "");
    EXPECT_STREQ(pMsg->GetText(), "");
    EXPECT_EQ(pMsg->GetSenderKind(), 0);
    EXPECT_EQ(pMsg->GetTime(), 0u);
    // Null is accepted and stored as empty text, so readers need no null check of their own.
    pMsg->SetSender(nullptr);
    pMsg->SetText(nullptr);
    EXPECT_STREQ(pMsg->GetSender(), "");
    pMsg->Release();
}

TEST_F(LeaveMsgTest, SenderKindsOutsideOneToFourChangeNothing) {
    CLeaveMsg* pMsg = CreateLeaveMsg();
    for (int nKind : {0, 5, -1}) {
        pMsg->SetSenderKind(nKind);
        EXPECT_EQ(pMsg->GetSenderKind(), 0) << nKind;
    }
    pMsg->SetSenderKind(3);
    // A refused kind keeps the last valid one; it does not fall back to 0.
    pMsg->SetSenderKind(5);
    EXPECT_EQ(pMsg->GetSenderKind(), 3);
    pMsg->Release();
}

TEST_F(LeaveMsgTest, TheTimeTextShowsTheFourLowestTwoDigitGroups) {
    CLeaveMsg* pMsg = Make("Ann", "see you");
    // Split into pairs from the right this is 89, 67, 45 and 23, and the leading 1 is dropped.
    // 654321 gives 21, 43 and 65, with 0 left for the first place.
    pMsg->SetTime(123456789);
    EXPECT_STREQ(pMsg->GetTimeText(), "(23/45 67:89)");
    pMsg->SetTime(654321);
    EXPECT_STREQ(pMsg->GetTimeText(), "(00/65 43:21)") << "below a million the first number is 0";
    EXPECT_STREQ(pMsg->GetTextWithTime(), "see you(00/65 43:21)");
    pMsg->Release();
}

TEST_F(LeaveMsgTest, TheSharedTextIsReplacedByTheNextCallOfAnyRecord) {
    CLeaveMsg* pFirst = Make("Ann", "first");
    CLeaveMsg* pSecond = Make("Bob", "second");
    pSecond->SetTime(1020304);
    const char* pszShared = pFirst->GetTextWithTime();
    // Copied at once, because the next call on any record overwrites the text behind pszShared.
    const std::string strFirst = pszShared;
    pSecond->GetTextWithTime();
    EXPECT_EQ(strFirst, "first(00/00 00:00)");
    EXPECT_STREQ(pszShared, "second(01/02 03:04)");
    pFirst->Release();
    pSecond->Release();
}

TEST_F(LeaveMsgTest, TheManagerKeepsArrivalOrderAndReleasesWhatItRemoves) {
    CLeaveMsgManager& mgr = *GetLeaveMsgManager();
    EXPECT_EQ(mgr.GetLast(), nullptr);
    mgr.Add(Make("Ann"));
    mgr.Add(Make("Bob"));
    mgr.Add(Make("Ann"));
    // A null record is ignored, so the amount below stays at 3.
    mgr.Add(nullptr);
    EXPECT_EQ(mgr.GetAmount(), 3);
    EXPECT_STREQ(mgr.GetLast()->GetSender(), "Ann");
    // Removes the first and the third record in one call, so Bob becomes the last. Removed records
    // are released, and pointers to them must not be used afterwards.
    mgr.RemoveAllByName("Ann");
    mgr.RemoveAllByName(nullptr);
    ASSERT_EQ(mgr.GetAmount(), 1);
    EXPECT_STREQ(mgr.GetLast()->GetSender(), "Bob");
    mgr.Clear();
    EXPECT_EQ(mgr.GetAmount(), 0);
}

// The kind depends on where the name is found: friend list 0 gives 1, friend list 1 gives 2, the
// contacts give 3, and a name found nowhere gives 4. A null or empty name gives 0 and is not taken
// for a stranger.
TEST_F(LeaveMsgTest, SenderKindsComeFromTheFriendListsAndTheContacts) {
    g_objHero.AddFriendRecord(CFriendInfo::Create(1000048, "Pal", 0, 0), 0);
    g_objHero.AddFriendRecord(CFriendInfo::Create(1000049, "Mate", 0, 0), 1);
    g_objHero.AddContactRecord(CContactInfo::Create(1000050, "Met", 0, 0));
    const CLeaveMsgManager& mgr = *GetLeaveMsgManager();
    struct Case {
        const char* pszName;
        int nKind;
    } const cases[] = {{nullptr, 0}, {"", 0}, {"Pal", 1}, {"Mate", 2}, {"Met", 3}, {"Stranger", 4}};
    for (const Case& c : cases) EXPECT_EQ(mgr.GetRelationClass(c.pszName), c.nKind) << (c.pszName ? c.pszName : "null");
}

TEST_F(LeaveMsgTest, Command86NamesTheNewestSenderCutToThirtyTwoCharacters) {
    CMyData data;
    // The handler replaces this string in place, and only when it is exactly this name; any other
    // text, such as "Carl" below, is left as it was.
    data["0_MY_DATA_STR_INDEX"].SetString("lastleavemsg");
    OnLeaveMsgName(data);
    EXPECT_STREQ(data["0_MY_DATA_STR_INDEX"].GetString().c_str(), "lastleavemsg") << "no record: unchanged";
    GetLeaveMsgManager()->Add(Make("Old"));
    // The temporary string is gone after this statement, so the record has to keep its own copy of
    // the name. It is 40 characters long to go past the limit of 32.
    GetLeaveMsgManager()->Add(Make(std::string(40, 'n').c_str()));
    OnLeaveMsgName(data);
    EXPECT_EQ(std::string(data["0_MY_DATA_STR_INDEX"].GetString().c_str()), std::string(32, 'n'));
    CMyData other;
    other["0_MY_DATA_STR_INDEX"].SetString("Carl");
    OnLeaveMsgName(other);
    EXPECT_STREQ(other["0_MY_DATA_STR_INDEX"].GetString().c_str(), "Carl");
}

}  // namespace
