// The invitation message: answers by code, the guests, the builders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "messages/MsgInvite.h"
#include "platform/data/DataLibraries.h"
#include "platform/ui/Pump.h"
#include "social/InvitationList.h"
#include "tests/src/messages/InteractTestKit.h"
#include "tests/support/ConfirmBox.h"
#include "ui/tasks/AutoPathManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/SampleMap.h"

namespace {

using Posts = std::vector<std::pair<DWORD, DWORD>>;

// Builds a 2231 packet with the fields where the handler reads them: after the 4-byte header, the
// action is at offset 4, the target at 8, data2 at 16 and kind at 20. The string pack starts at 24
// and is left out altogether when there are no strings, so messages without text are tested too.
std::string Invite(BYTE action, OBJID target, DWORD data2 = 0, std::vector<std::string> strings = {}, DWORD kind = 0) {
    testkit::PacketWriter w(2231);
    w.U8(action).U8(0).U16(0).U32(target).U32(0).U32(data2).U32(kind);
    if (!strings.empty()) {
        w.U8(static_cast<uint8_t>(strings.size()));
        // Each string goes out as a length byte followed by its bytes, with no terminator. One
        // byte limits a string to 255, which the longest guest records below stay under.
        for (const std::string& s : strings) w.U8(static_cast<uint8_t>(s.size())).Bytes(s);
    }
    return w.Build();
}

// The invitation list is reached through a global accessor and outlives a test, so this fixture
// empties it both before and after each one. State that Reset keeps, such as candidates and the
// event map, has to be put back by the test that made it.
class MsgInviteTest : public interactkit::InteractTest {
protected:
    void SetUp() override {
        InteractTest::SetUp();
        // The texts the handler looks up by number. The %s places matter: the tests compare the
        // filled-in lines, so a changed placeholder here changes their expected strings.
        m_folder.Write("data/text/invite.txt",
                       "220301\tgo to the party?\n220307\tinvited by %s\n230224\thost line\n230206\tyou left\n"
                       "230226\t%s: %s left\n230225\t%s is gone\n");
        m_folder.Write("data/clientdata/57.tsv", "Number\tText\n220303\t12,34\n");
        // The reload has to follow the writes, or lookups would still be answered from the rows
        // loaded earlier.
        platform::data::ReloadDataLibraries();
        testkit::CloseBox();
        List().Reset();
        List().SetHostName("");
    }
    void TearDown() override {
        List().Reset();
        List().SetHostName("");
        // Message 112 starts a path search, which would otherwise still be running when the next
        // test begins.
        GetAutoPathManager()->Stop();
        testkit::CloseBox();
        InteractTest::TearDown();
    }
    static CInvitationList& List() { return *GetInvitationList(); }
    static void ClearLines() { g_objChatMsgManager.ClearLines(1); }
    // Collects the ids in list order, so one comparison checks the amount, the order and the
    // absence of duplicates.
    std::vector<OBJID> GuestIds() {
        std::vector<OBJID> ids;
        for (int i = 0; i < List().GetGuestAmount(); ++i) ids.push_back(List().GetInvitation(i)->id);
        return ids;
    }
};

TEST_F(MsgInviteTest, TheHostsInvitationAsksAnotherRolesShowsWhoInvites) {
    Run(Invite(118, kPlayerId, 0, {"Party"}));
    EXPECT_EQ(List().GetInviteType(), 5);
    EXPECT_STREQ(List().GetHostName(), "Party");
    // Drops what message 118 posted, so that the comparison below holds the posts of message 111
    // alone.
    TakePosted();
    Run(Invite(111, kHeroId));
    EXPECT_EQ(List().GetHost(), kHeroId);
    EXPECT_EQ(List().GetInviteType(), 1);
    // The confirm box comes up through the message pump, not inside Run, so the pump has to turn
    // before the box is inspected.
    platform::ui::Pump();
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "go to the party?");
    // The question of kind 100088: OK answers with command 850, data 1.
    EXPECT_EQ(testkit::BoxClass(), "CConfirmCmd850Handler");
    EXPECT_EQ(TakePosted(), (Posts{{3432, 0}, {429, 0}}));
    testkit::Box().OnOk();
    EXPECT_EQ(TakePosted(), (Posts{{850, 1}}));
    // A host name made of format marks. If it were used as a format, the box would read missing
    // arguments; passed as an argument, it comes out unchanged.
    List().SetHostName("%s%s");
    Run(Invite(111, kPlayerId));
    platform::ui::Pump();
    EXPECT_EQ(testkit::BoxMessage(), "invited by %s%s") << "the name is an argument, never a format";
    EXPECT_EQ(testkit::BoxInt("confirmTypeCFM"), 1);
}

// The target comes from row 220303 of the client data written in SetUp, "12,34", and not from the
// packet, which carries no cell.
TEST_F(MsgInviteTest, TheMeetingCellStartsTheAutomaticPath) {
    Run(Invite(112, kPlayerId));
    EXPECT_TRUE(GetAutoPathManager()->IsSearching());
    int nTargetX = 0, nTargetY = 0;
    GetAutoPathManager()->GetRequestedTarget(&nTargetX, &nTargetY);
    // The search may settle on a neighbouring cell, so 11 to 13 and 33 to 35 are accepted.
    EXPECT_LE(std::abs(nTargetX - 12), 1) << "the meeting cell, within a cell";
    EXPECT_LE(std::abs(nTargetY - 34), 1);
    EXPECT_EQ(List().GetHost(), kPlayerId);
    Run(Invite(113, kPlayerId));
    EXPECT_EQ(List().GetInviteType(), 2);
}

// A guest record is one string of four fields split by spaces: id, name, a number and the value. A
// second record with a known id updates that guest instead of adding another, which is why id 5
// ends with value 10 and appears once.
TEST_F(MsgInviteTest, GuestsAreListedOnceWithTheirNamesCut) {
    // This makes kPlayerId the host, and message 117 below relies on it to leave that id out.
    Run(Invite(118, kPlayerId, 0, {"Party"}));
    const std::string longName(40, 'n');
    Run(Invite(115, 0, 0, {"5 Ann 0 9"}));
    Run(Invite(115, 0, 0, {"5 Ann 0 10"}));
    Run(Invite(115, 0, 0, {"6 " + longName + " 0 3"}));
    // Two fields where four are needed: the record is dropped whole, and id 7 never enters the
    // list.
    Run(Invite(115, 0, 0, {"7 broken"}));
    ASSERT_EQ(GuestIds(), (std::vector<OBJID>{5, 6}));
    EXPECT_EQ(List().GetInvitation(0)->nValue, 10);
    EXPECT_EQ(List().GetInvitation(1)->name, std::string(31, 'n'));
    // The records above carry 0 as their third field, yet the guest's category is 7, so the
    // category is not copied from that field.
    EXPECT_EQ(List().GetInvitation(0)->nCategory, 7);
    // The whole list: the host's own record is left out, the hero comes first.
    Run(Invite(117, 0, 0, {"5 Ann 0 1", std::to_string(kPlayerId) + " Host 0 1", std::to_string(kHeroId) + " Me 0 1"}));
    EXPECT_EQ(GuestIds(), (std::vector<OBJID>{kHeroId, 5}));
    TakePosted();
    // Removal goes by the id in the record. Guest 5 stays, and the two posts are those of this
    // message because the queue was emptied just before.
    Run(Invite(116, 0, 0, {std::to_string(kHeroId) + " Me 0 1"}));
    EXPECT_EQ(GuestIds(), (std::vector<OBJID>{5}));
    EXPECT_EQ(TakePosted(), (Posts{{4016, 0}, {4030, 0}}));
}

// Each row gives an action with its data2, the invite type it leaves and the commands it posts.
// Actions 104 and 131 split on data2: zero gives type 4, and nonzero gives type 3, as both 1 and 2
// show. Action 107 hands data2 on as the command's data. Action 99 stands for an unknown code and
// must post nothing.
TEST_F(MsgInviteTest, AnswersByCode) {
    const struct {
        BYTE action;
        DWORD data2;
        int type;
        Posts posts;
    } rows[] = {
        {104, 1, 3, {{4024, 0}}},
        {104, 0, 4, {{4024, 0}}},
        {131, 0, 4, {{4024, 0}}},
        {131, 2, 3, {{4024, 0}}},
        {132, 0, 6, {{4012, 0}}},
        {120, 0, 0, {{4012, 0}}},
        {110, 0, 0, {{3717, 0}}},
        {107, 2, 0, {{3621, 2}}},
        {99, 0, 0, {}},
    };
    for (const auto& row : rows) {
        // Types are compared from a known 0, so a type left by the row before cannot pass for this
        // row's result.
        List().SetInviteType(0);
        TakePosted();
        Run(Invite(row.action, kPlayerId, row.data2));
        EXPECT_EQ(List().GetInviteType(), row.type) << int(row.action);
        EXPECT_EQ(TakePosted(), row.posts) << int(row.action);
    }
}

// Actions 133 and 134 leave the same empty list and the same posts. They differ in the chat: 133
// tells that the host is gone, and 134 says nothing.
TEST_F(MsgInviteTest, TheEndOfTheEventResetsTheListAndSaysWhoWent) {
    for (BYTE action : {133, 134}) {
        Run(Invite(118, kPlayerId, 0, {"Party"}));
        Run(Invite(115, 0, 0, {"5 Ann 0 9"}));
        TakePosted();
        ClearLines();
        // The target 7777 is neither the host nor a guest, so the reset does not depend on whom
        // the message names.
        Run(Invite(action, 7777));
        EXPECT_EQ(List().GetGuestAmount(), 0) << int(action);
        EXPECT_EQ(List().GetHost(), 0u);
        EXPECT_EQ(TakePosted(), (Posts{{4024, 0}, {4030, 0}})) << int(action);
        EXPECT_EQ(testkit::ChatLineTexts(), action == 133 ? std::vector<std::string>{"Party is gone"} : std::vector<std::string>{});
    }
    // The answer line of 114 by who left.
    Run(Invite(118, kPlayerId, 0, {"Party"}));
    ClearLines();
    Run(Invite(114, 0, 0, {"5 Ann"}));
    // The hero's own id picks the text without names, while another guest's id picks the one with
    // the host and the guest.
    Run(Invite(114, 0, 0, {std::to_string(kHeroId) + " Me"}));
    EXPECT_EQ(testkit::ChatLineTexts(), (std::vector<std::string>{"Party: Ann left", "you left"}));
}

// The sizes follow from the layout: 27 fixed bytes, then whatever list the builder appends. A size
// that is off would make the receiver read past the data or miss its end.
TEST_F(MsgInviteTest, BuildersWriteTheirSizes) {
    CMsgInvite msg;
    ASSERT_TRUE(msg.Create(114, kPlayerId));
    EXPECT_EQ(msg.GetSize(), 27);
    ASSERT_TRUE(msg.Create(107, 3, 1, 2, kPlayerId, "ab"));
    // One count byte, one length byte and the two bytes of "ab" make 31.
    EXPECT_EQ(msg.GetSize(), 27 + 1 + 1 + 2);
    ASSERT_TRUE(msg.CreateIdList(121, std::set<OBJID>{1, 2, 3}));
    // Three ids of 4 bytes each, with no count byte in front; the number of ids has to come from
    // the size.
    EXPECT_EQ(msg.GetSize(), 27 + 12);
    ASSERT_TRUE(msg.CreateNameList(121, {"a", "bc"}));
    // A count byte, then "a" as 1 + 1 bytes and "bc" as 1 + 2, which makes 33.
    EXPECT_EQ(msg.GetSize(), 27 + 1 + 2 + 3);
}

TEST_F(MsgInviteTest, PendingInvitationsCategoriesAndCandidates) {
    CInvitationList& list = List();
    TakePosted();
    list.AddPending(5, "Ann", TRUE);
    list.AddPending(6, "Bob", FALSE);
    EXPECT_EQ(list.GetPending(1)->strInviter, "Bob");
    EXPECT_EQ(list.GetPending(2), nullptr);
    // Only indexes 0 and 1 exist, so this fails and posts nothing, as the four posts checked below
    // confirm.
    EXPECT_FALSE(list.RemovePending(2));
    EXPECT_TRUE(list.RemovePending(0));
    // Index 0 works twice because the entries after a removed one move down: Ann goes first, then
    // Bob.
    EXPECT_TRUE(list.RemovePending(0));
    EXPECT_EQ(TakePosted(), (Posts{{4018, 0}, {4018, 0}, {4018, 0}, {4015, 0}})) << "4015 once the list is empty";
    // Category counts and captions.
    list.CountGuestCategory(1, 1);
    list.CountGuestCategory(1, 2);
    // Counts add up per category, 1 + 2 here, and an untouched category reads as 0.
    EXPECT_EQ(list.GetGuestCategoryCount(1), 3);
    EXPECT_EQ(list.GetGuestCategoryCount(2), 0);
    EXPECT_EQ(CInvitationList::GetCategoryText(0), 230199u);
    EXPECT_EQ(CInvitationList::GetCategoryText(6), 230201u);
    // Indexes outside the table, above it or negative, fall back to one caption instead of reading
    // past its ends.
    EXPECT_EQ(CInvitationList::GetCategoryText(8), 140001u);
    EXPECT_EQ(CInvitationList::GetCategoryText(-1), 140001u);
    // Candidates of all groups as one sequence.
    EXPECT_EQ(list.FindGroup(1, FALSE), nullptr);
    // TRUE creates the group when it is missing, so the result can be used directly. With FALSE,
    // as above, a missing group gives null.
    list.FindGroup(1, TRUE)->setCandidate = {{"a", 0, 0, 1}, {"b", 0, 0, 1}};
    list.FindGroup(6, TRUE)->setCandidate = {{"c", 0, 0, 6}};
    EXPECT_TRUE(list.IsCandidate("c"));
    EXPECT_FALSE(list.IsCandidate("d"));
    std::vector<CInvitationList::Candidate*> page;
    // Start and count run over the joined sequence a, b, c. Starting at 1 skips "a" and crosses
    // from group 1 into group 6; asking for five returns the two that are left.
    list.GetCandidatePage(1, 5, page);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0]->name, "b");
    EXPECT_EQ(page[1]->name, "c");
    page.clear();
    // A negative start and a zero count are both answered with an empty page.
    list.GetCandidatePage(-1, 5, page);
    list.GetCandidatePage(0, 0, page);
    EXPECT_TRUE(page.empty());
    EXPECT_EQ(list.GetCandidateAt(2)->name, "c");
    EXPECT_EQ(list.GetCandidateAt(3), nullptr);
    list.RemoveGroup(1);
    EXPECT_EQ(list.GetGroup(0)->nKey, 6);
    list.AddTypedName("Typed", 1, 0);
    EXPECT_EQ(list.FindByName("Typed")->nMark, 1);
    list.Reset();
    EXPECT_EQ(list.FindByName("Typed"), nullptr);
    EXPECT_TRUE(list.IsCandidate("c")) << "the candidates outlive a reset";
    // The fixture's Reset leaves candidate groups in place, so the last one is removed here to
    // keep it out of later tests.
    list.RemoveGroup(6);
}

// The place string needs a name and two coordinates. "Hall 12" lacks the second one, so no place
// is offered at all, not even a half-filled one.
TEST_F(MsgInviteTest, ThePlaceIsReadableOnlyWhenAllThreeFieldsRead) {
    int x = 0, y = 0;
    Run(Invite(103, 0, 0, {"Hall 12"}));
    EXPECT_FALSE(List().GetEventPlace(x, y));
    Run(Invite(103, 0, 0, {"Hall 12 34"}));
    ASSERT_TRUE(List().GetEventPlace(x, y));
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
    EXPECT_EQ(List().GetPlaceName(), "Hall");
    // Marks the place as unset again, so that a later test does not start with the hall as its
    // place.
    List().m_bPlaceValid = FALSE;
}

// Two limits are at work: the field a whole record is read from, and the shorter field a name is
// kept in. The first can lose fields at the end of a record, the second only shortens the name.
TEST_F(MsgInviteTest, AnswersReadTheirStringsWithinTheirFields) {
    // A guest record is read from its 128-byte field: a value past it is not there.
    Run(Invite(115, 0, 0, {"5 " + std::string(124, 'n') + " 0 9"}));
    EXPECT_EQ(List().GetGuestAmount(), 0);
    // The record above is 2 + 124 + 4 = 130 bytes, so its last field falls outside the 128. This
    // one is 126 and fits whole.
    Run(Invite(115, 0, 0, {"5 " + std::string(120, 'n') + " 0 9"}));
    ASSERT_EQ(List().GetGuestAmount(), 1);
    EXPECT_EQ(List().GetInvitation(0)->name, std::string(31, 'n'));
    // A name of a 32-byte field keeps 31 bytes and no half character.
    std::string strWide = "ab";
    for (int i = 0; i < 20; ++i) strWide += "汉";
    std::string strCut = "ab";
    // The expected cut counts a wide character as two bytes: 2 + 14 * 2 = 30. A fifteenth would
    // need 32 bytes, and the single byte still free up to 31 must not be filled with half of it.
    for (int i = 0; i < 14; ++i) strCut += "汉";
    Run(Invite(118, kPlayerId, 0, {strWide}));
    EXPECT_EQ(std::string(List().GetHostName()), strCut);
    Run(Invite(137, kPlayerId, 0, {std::string(40, 'h')}, 99999));
    EXPECT_EQ(std::string(List().GetHostName()), std::string(31, 'h'));
    ClearLines();
    Run(Invite(114, 0, 0, {"5 " + strWide}));
    ASSERT_FALSE(testkit::ChatLines().empty());
    EXPECT_EQ(testkit::ChatLines().back().strText, std::string(31, 'h') + ": " + strCut + " left");
}

// The first case is the control: the current map, no trade and no block, so the invitation is
// taken. Each other case changes one condition and must leave no trace, neither a 4017 command nor
// a host.
TEST_F(MsgInviteTest, AnInvitationIsIgnoredWhereTheHeroCannotBeInvited) {
    CHero& hero = g_objHero;
    const OBJID idMap = GetGameMap()->GetID();
    struct Case {
        OBJID idMap;
        int nTrade;
        DWORD dwBlock;
        bool bTaken;
    } cases[] = {{idMap, 0, 0, true}, {60000, 0, 0, false}, {8800, 0, 0, false}, {idMap, 1, 0, false},
                 {idMap, 0, 1, false}};
    for (const Case& c : cases) {
        GetGameMap()->SetID(c.idMap);
        hero.SetTradeStatus(c.nTrade);
        hero.SetEventBlock(c.dwBlock);
        List().SetHost(0);
        // The count is compared as a difference because commands of earlier cases are still in the
        // record.
        const size_t nBefore = CountDataCommands(4017);
        Run(Invite(121, kPlayerId, 1, {"Inviter"}));
        EXPECT_EQ(CountDataCommands(4017) - nBefore, c.bTaken ? 1u : 0u) << c.idMap << " " << c.nTrade << " " << c.dwBlock;
        EXPECT_EQ(List().GetHost(), c.bTaken ? kPlayerId : 0u) << c.idMap;
    }
    // The map and the hero are shared with other tests, so the id, the trade status and the block
    // are all put back.
    GetGameMap()->SetID(idMap);
    hero.SetTradeStatus(0);
    hero.SetEventBlock(0);
}

// For action 137 data2 is the id the new map gets and kind is the document it is built from. The
// list keeps the map both as a pointer and as a key, and the two have to change together.
TEST_F(MsgInviteTest, TheEventMapIsBuiltForItsRecordAndKeptOnce) {
    for (const auto& file : testkit::SampleMapFiles()) m_folder.Write(file.first, file.second);
    TakePosted();
    // 424242 has no map record, so nothing is built and nothing is posted, yet the requested
    // number is still remembered.
    Run(Invite(137, kPlayerId, 0, {"Host"}, 424242));
    EXPECT_EQ(List().m_pEventMap, nullptr) << "no record: the map is dropped";
    EXPECT_EQ(List().m_nEventMapKey, 0);
    EXPECT_EQ(TakePosted(), Posts{});
    EXPECT_EQ(List().m_idEventMap, 424242u);

    Run(Invite(137, kPlayerId, 7001, {"Host"}, testkit::kSampleMapDoc));
    CGameMap* pMap = List().m_pEventMap;
    ASSERT_NE(pMap, nullptr);
    EXPECT_EQ(pMap->GetID(), 7001u);
    EXPECT_EQ(pMap->GetDocID(), static_cast<OBJID>(testkit::kSampleMapDoc));
    // Kept so that, after the next invitation, the first map can be looked up by its own key and
    // found gone.
    const int nKey = List().m_nEventMapKey;
    EXPECT_EQ(GetGameMapManager()->GetMap(nKey), pMap);
    EXPECT_EQ(TakePosted(), (Posts{{4024, 1}}));
    EXPECT_EQ(List().GetHost(), kPlayerId);
    EXPECT_EQ(List().m_nEventParam, 7001);

    // Same document, another id: a new map takes the place of the first instead of being added
    // beside it.
    Run(Invite(137, kPlayerId, 7002, {"Host"}, testkit::kSampleMapDoc));
    ASSERT_NE(List().m_pEventMap, nullptr);
    EXPECT_EQ(List().m_pEventMap->GetID(), 7002u);
    EXPECT_EQ(GetGameMapManager()->GetMap(nKey), nullptr) << "the earlier event map is let go";
    // The map is let go by its key, then the pointer and the key are cleared, so that the list
    // does not point at a released map in a later test.
    DeleteMapHandle(List().m_nEventMapKey);
    List().m_pEventMap = nullptr;
    List().m_nEventMapKey = 0;
}

TEST_F(MsgInviteTest, GoingNowWaitsForItsMapAndTheDeferredOneRunsOnce) {
    CInvitationList& list = List();
    // Empties the record of sent packets, so that the check below sees what the deferred run sends
    // and nothing older.
    Sent();
    list.RunDeferredGoNow();
    EXPECT_TRUE(Sent().empty()) << "no deferred inviter";
    list.SetGoNowDeferred(kPlayerId);
    list.RunDeferredGoNow();
    // The first run uses up the deferred inviter, so this second run finds none and the total
    // stays at one packet.
    list.RunDeferredGoNow();
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    testkit::PacketReader r(sent[0]);
    // Skips the 4-byte header to the action; the inviter's id follows at offset 8, the same places
    // the Invite helper writes to.
    r.Seek(4);
    EXPECT_EQ(r.U8(), 122u);
    r.Seek(8);
    EXPECT_EQ(r.U32(), kPlayerId);
    EXPECT_EQ(r.Size(), 27u);
    list.SetJoinMode(1);
    // The join mode takes effect in two steps: it is set first, and applying it makes it show in
    // the copy.
    list.ApplyJoinMode();
    EXPECT_EQ(list.GetJoinModeCopy(), 1);
}

}  // namespace
