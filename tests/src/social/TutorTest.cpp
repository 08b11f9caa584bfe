// The tutor system: its level rule, ranking lists, relation lists and
// orders, requests and what each request sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "social/Tutor.h"
#include "tests/src/messages/ItemTestKit.h"

namespace {

using itemkit::ItemTest;

// Tests the tutor system mostly through the shared object from GetTutor, which the fixture resets
// before and after a test. Record and Rank build the entries that fill its lists, and the
// expectations read them back through counts, indexes and sorted views. Requests are judged by the
// packets they send, of type 1032 or 1010, and by the commands and chat lines that refusals leave
// behind. Many steps depend on earlier ones, since a rank list is sorted by a read and several
// requests empty a list first.
constexpr OBJID kViewedId = 1000700;

// A tutor of its own whose stored values a test can read.
struct TutorProbe : ITutor {
    using ITutor::m_idSharedSource;
    using ITutor::m_nSharedPower;
};

// Builds an entry on the heap to be handed to the tutor. The defaults give an offline role of
// level 0, and a long name is cut to the buffer.
CRoleListInfo* Record(OBJID id, DWORD kind, const char* name = "", BYTE online = 0, BYTE level = 0) {
    CRoleListInfo* p = new CRoleListInfo;
    p->idRole = id;
    p->dwKind = kind;
    std::snprintf(p->szName, sizeof p->szName, "%s", name);
    p->ucOnline = online;
    p->ucLevel = level;
    return p;
}

// The default kind 8 is counted in the lists by type; the rank test passes 16 to get a record that
// type 1 leaves out.
CTutorRankRecord* Rank(OBJID id, float time, int count, float value, int kind = 8) {
    CTutorRankRecord* p = new CTutorRankRecord;
    p->idRole = id;
    p->fTime = time;
    p->nCount = count;
    p->fValue = value;
    p->nKind = kind;
    return p;
}

class TutorTest : public ItemTest {
protected:
    // Table 29 is read at key rank + 1, so the row for key 3 belongs to the nobility rank 2 set
    // below. Its limit of 2 and factor of 5, with the nobility value 7, give the numbers that the
    // apprentice test expects.
    void SetUp() override {
        ItemTest::SetUp();
        m_folder.Write("data/text/tutor.txt",
                       "100201\tnot joined tutor\n100202\tnot joined apprentice\n230120\ttoo young\n"
                       "230121\t%d places left\n230122\tfull at %d\n161211\t%d-%d-%d\n230061\ttitle 2\n"
                       "230123\tno title\n");
        m_folder.Write("data/clientdata/29.tsv", "Key\tCountLimit\tLevelFactor\n3\t2\t5\n");
        platform::data::ReloadDataLibraries();
        EnterWorld();
        GetTutor()->Reset();
        g_objHero.SetNobilityRank(2);
        g_objHero.SetNobilityValue(7);
    }
    void TearDown() override {
        GetTutor()->Reset();
        g_objHero.SetNobilityRank(0);
        g_objHero.SetNobilityValue(0);
        ItemTest::TearDown();
    }
    // The parts of a 1032 packet that the tests compare, listed here in an order that differs from
    // the packet.
    struct SentCastle {
        uint16_t action;
        uint32_t second, value, data;
    };
    // Reads type 1032 at fixed offsets: second at 8, value at 12, action at 22 and data at 24.
    // Type 1010 has its data at 20 and its action at 24, and is collected only when pActions is
    // given. Reading uses up the sent packets, so the 1010 packets are lost to a later call if no
    // vector was passed.
    std::vector<SentCastle> SentCastles(std::vector<SentAction>* pActions = nullptr) {
        std::vector<SentCastle> out;
        for (const std::string& p : Sent()) {
            testkit::PacketReader r(p);
            if (r.Type() == 1010 && pActions) {
                r.Seek(8);
                SentAction a{1010, 0, r.U32(), 0};
                r.Seek(20);
                a.data = r.U32();
                a.action = r.U16();
                pActions->push_back(a);
            }
            if (r.Type() != 1032) continue;
            SentCastle c{};
            r.Seek(8);
            c.second = r.U32();
            c.value = r.U32();
            r.Seek(22);
            c.action = r.U16();
            c.data = r.U32();
            out.push_back(c);
        }
        return out;
    }
};

// Side 0 takes the first level as the senior one, side 1 the second, and another side is refused.
// The gap needed shrinks as the senior level grows.
TEST_F(TutorTest, TheLevelGapRuleFollowsTheSeniorLevel) {
    struct Case {
        int a, b, side;
        BOOL expected;
    };
    // The pairs sit on both sides of a limit: a senior of 60 needs a gap of 30, one of 95 a gap of
    // 20 and one of 120 a gap of 10. The pair 49 and 10 fails in spite of its gap of 39, because
    // 49 is below the least senior level, while 50 and 20 passes.
    for (const Case& c : {Case{60, 30, 0, TRUE}, Case{60, 31, 0, FALSE}, Case{95, 75, 0, TRUE}, Case{95, 76, 0, FALSE},
                          Case{120, 110, 0, TRUE}, Case{120, 111, 0, FALSE}, Case{30, 60, 1, TRUE},
                          Case{60, 30, 2, FALSE}, Case{49, 10, 0, FALSE}, Case{50, 20, 0, TRUE}})
        EXPECT_EQ(ITutor::CheckLevelGap(c.a, c.b, c.side), c.expected) << c.a << " " << c.b << " " << c.side;
    // The limit is a game text; a senior below it never takes an apprentice.
    m_folder.Write("data/text/tutor2.txt", "161244\t70\n");
    platform::data::ReloadDataLibraries();
    EXPECT_FALSE(ITutor::CheckLevelGap(60, 30, 0));
    // With the limit raised to 70 a gap of 30 is enough again, so only the least level has
    // changed.
    EXPECT_TRUE(ITutor::CheckLevelGap(70, 40, 0));
}

// Uses its own tutor object so that the protected values can be read and the shared one is left
// alone.
TEST_F(TutorTest, TheSharedPowerStaysClosed) {
    TutorProbe tutor;
    EXPECT_EQ(tutor.m_nSharedPower, -1) << "a new tutor starts at -1";
    // The result packs the power into the upper 32 bits and the source id into the lower: 400 and
    // 9 give 1717986918409.
    EXPECT_EQ(tutor.SetSharedPower(9, 400), static_cast<I64>((400ull << 32) | 9));
    // The power is stored as 400, as the probe shows further down, but the getter still answers 0.
    EXPECT_EQ(tutor.GetSharedPower(), 0) << "never open";
    EXPECT_FALSE(tutor.CanApply());
    // The tutor going offline sets the power to -1 with the tutor as source.
    CRoleListValues v;
    v.idRole = 900;
    v.pszName = "Master";
    v.nRelationIndex = 1;
    v.ucOnline = 1;
    // The first update creates the member. Only the second one, which turns a known tutor from
    // online to offline, touches the shared power and replaces source 9 with 900.
    EXPECT_TRUE(tutor.UpdateMember(v, 2));
    EXPECT_EQ(tutor.m_nSharedPower, 400) << "a new member changes nothing";
    v.ucOnline = 0;
    EXPECT_TRUE(tutor.UpdateMember(v, 2));
    EXPECT_EQ(tutor.m_nSharedPower, -1);
    EXPECT_EQ(tutor.m_idSharedSource, 900u);
    EXPECT_EQ(tutor.GetMember(900)->nRelationLevel, 2);
    tutor.Reset();
    EXPECT_EQ(tutor.m_idSharedSource, 0u);
}

// Type 0 counts records with a time above 0, type 1 those with a count and type 2 those with a
// value. That gives records 1, 2 and 3, then 3 and 4, then 3 alone.
TEST_F(TutorTest, RankListsCountByTypeAndSortWhenIndexZeroIsRead) {
    ITutor* pTutor = GetTutor();
    pTutor->AddRankRecord2(Rank(1, 1.0f, 0, 0.0f));
    pTutor->AddRankRecord2(Rank(2, 3.0f, 5, 0.0f, 16));
    pTutor->AddRankRecord2(Rank(3, 2.0f, 4, 0.5f));
    pTutor->AddRankRecord2(Rank(4, 0.0f, 9, 0.0f));
    pTutor->AddRankRecord2(nullptr);
    EXPECT_EQ(pTutor->GetRankList2Amount(0), 3);
    EXPECT_EQ(pTutor->GetRankList2Amount(1), 2) << "kind 16 is left out of type 1";
    EXPECT_EQ(pTutor->GetRankList2Amount(2), 1);
    EXPECT_EQ(pTutor->GetRankList2Amount(7), 0);
    // Index 3 before index 0: the arrival order.
    EXPECT_EQ(pTutor->GetRankList2ByIndex(0 + 0, 3)->idRole, 4u);
    // Reading index 0 sorts the list for the given type, here by time descending: 3.0, 2.0, 1.0,
    // 0.0. Other indexes use the order of the last sort, so a caller has to read index 0 first.
    EXPECT_EQ(pTutor->GetRankList2ByIndex(0, 0)->idRole, 2u);
    EXPECT_EQ(pTutor->GetRankList2ByIndex(0, 1)->idRole, 3u);
    // The type changes the order: by count, record 4 leads with 9.
    EXPECT_EQ(pTutor->GetRankList2ByIndex(1, 0)->idRole, 4u);
    // Indexes run over the four stored records and not over the two that type 1 counts, so 4 is
    // the first one out of range.
    EXPECT_EQ(pTutor->GetRankList2ByIndex(1, 4), nullptr);
    EXPECT_EQ(pTutor->GetRankList2ByIndex(1, -1), nullptr);
    EXPECT_EQ(pTutor->GetRankList3ByIndex(0, 0), nullptr);
    // List 1 merges a known id.
    pTutor->AddRankRecord1(Rank(8, 1.0f, 1, 1.0f));
    pTutor->AddRankRecord1(Rank(8, 2.0f, 2, 3.0f));
    pTutor->AddRankRecord1(Rank(9, 0.5f, 1, 0.0f));
    float fTime = 0, fValue = 0;
    int nCount = 0;
    pTutor->GetSummary(fTime, nCount, fValue);
    // The second record for id 8 replaced the first: 2.0 + 0.5 makes 2.5, where adding the two up
    // would have given 3.5.
    EXPECT_FLOAT_EQ(fTime, 2.5f);
    EXPECT_EQ(nCount, 3);
    EXPECT_FLOAT_EQ(fValue, 3.0f);
    ClearCommands();
    pTutor->SetRankOnline(3, 5, 77);
    // The online argument 5 is kept as a plain 1, while the state 77 is stored as given.
    EXPECT_EQ(pTutor->FindRankRecord2(3)->bOnline, 1);
    EXPECT_EQ(pTutor->FindRankRecord2(3)->nState, 77);
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1894}));
    pTutor->SendTutorAction103();
    EXPECT_EQ(pTutor->GetRankList2Amount(0), 0) << "rank list 2 is emptied before the request";
}

// Follows one set of members through counting, ordering and removal, so later numbers depend on
// who is still there and who is online.
TEST_F(TutorTest, MembersSchoolAndInvitationsKeepOneRecordPerId) {
    ITutor* pTutor = GetTutor();
    ClearCommands();
    EXPECT_TRUE(pTutor->AddMember(Record(10, 4, "Master", 1, 90)));
    // The id alone decides; another kind and another name do not make a second record.
    EXPECT_FALSE(pTutor->AddMember(Record(10, 8, "Again")));
    EXPECT_FALSE(pTutor->AddMember(nullptr));
    EXPECT_TRUE(pTutor->AddMember(Record(11, 8, "Bea", 0)));
    EXPECT_TRUE(pTutor->AddMember(Record(12, 8, "Cal", 1, 30)));
    EXPECT_TRUE(pTutor->AddMember(Record(13, 8, "Dan", 1, 40)));
    EXPECT_TRUE(pTutor->AddMember(Record(14, 256, "Grand")));
    // One command for each record accepted: the repeated id and the null record post none.
    EXPECT_EQ(CountCommands(1093), 5u);
    EXPECT_EQ(pTutor->CountMembersOfKind(8), 3);
    EXPECT_STREQ(pTutor->GetTutorName(), "Master");
    EXPECT_EQ(pTutor->GetKind256Member()->idRole, 14u);
    EXPECT_EQ(pTutor->GetMember(0), nullptr);
    EXPECT_EQ(pTutor->GetMemberByName("Cal")->idRole, 12u);
    EXPECT_EQ(pTutor->GetMemberByName(nullptr), nullptr);
    // The tutor, Cal and Dan are online. Bea is offline, and kind 256 is not counted here.
    EXPECT_EQ(pTutor->CountOnlineKind4And8(), 3);
    EXPECT_EQ(pTutor->GetOnlineKind4Or8Member(0)->idRole, 10u);
    // The index skips members who are offline, so 13 follows 12 directly.
    EXPECT_EQ(pTutor->GetOnlineKind4Or8Member(2)->idRole, 13u);
    EXPECT_EQ(pTutor->GetOnlineKind4Or8Member(3), nullptr);
    // Online by level descending, then offline.
    ITutor::RecordView list;
    pTutor->BuildKind8List(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->idRole, 13u);
    EXPECT_EQ(list[1]->idRole, 12u);
    EXPECT_EQ(list[2]->idRole, 11u);
    // An offline tutor: the first online apprentice is index 0.
    pTutor->GetMember(10)->ucOnline = 0;
    EXPECT_EQ(pTutor->GetOnlineKind4Or8Member(0)->idRole, 12u);
    // Apprentice places: table 29 of rank 2 + 1 allows 2.
    EXPECT_EQ(pTutor->GetCountLimit(), 2);
    // The level factor 5 times the nobility value 7.
    EXPECT_EQ(pTutor->GetLevelValue(), 35);
    // Three apprentices are already more than the limit of 2.
    EXPECT_TRUE(pTutor->IsCountReached());
    char szText[64];
    pTutor->FormatCountText(szText, sizeof szText);
    EXPECT_STREQ(szText, "full at 2");
    EXPECT_TRUE(pTutor->RemoveMember(13));
    EXPECT_TRUE(pTutor->RemoveMember(12));
    g_objHero.SetLevel(50);
    pTutor->FormatCountText(szText, sizeof szText);
    // Bea is left after the two removals. She counts although she is offline, so 2 - 1 gives one
    // place.
    EXPECT_STREQ(szText, "1 places left");
    g_objHero.SetLevel(20);
    pTutor->FormatCountText(szText, sizeof szText);
    EXPECT_STREQ(szText, "too young");
    EXPECT_FALSE(pTutor->RemoveMember(13));
    EXPECT_FALSE(pTutor->RemoveMember(0));
    // The school: offline names sort descending by unsigned bytes.
    EXPECT_TRUE(pTutor->AddSectMember(Record(20, 64, "abc")));
    // The literal is split after \xb0 because b and c are hex digits and would otherwise be read
    // as part of the escape. As an unsigned byte 0xb0 is 176 and sorts before 'a' (97) in
    // descending order; as a signed char it would be negative and come last.
    EXPECT_TRUE(pTutor->AddSectMember(Record(21, 64, "\xb0" "bc")));
    EXPECT_FALSE(pTutor->AddSectMember(Record(21, 64, "dup")));
    pTutor->BuildSectList(list);
    // Two entries and not five: building the view replaces what the apprentice list left in it.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->idRole, 21u);
    EXPECT_EQ(pTutor->CountOnlineSect(), 0);
    EXPECT_EQ(pTutor->GetOnlineSectMember(0), nullptr);
    pTutor->SendTutorAction105();
    EXPECT_EQ(pTutor->GetSectAmount(), 0) << "the school is emptied before the request";
    // Invitations: an id already there is refused; 9621 empties them first.
    pTutor->AddInvite(Record(30, 16, "Ivy"));
    pTutor->AddInvite(Record(30, 16, "Ivy2"));
    EXPECT_EQ(pTutor->GetInviteAmount(), 1);
    EXPECT_EQ(pTutor->FindInviteByName("Ivy")->idRole, 30u);
    EXPECT_FALSE(pTutor->SendAction9621(0));
    EXPECT_EQ(pTutor->GetInviteAmount(), 1) << "id 0: nothing happens";
    // Throws away what was sent so far, such as the school request, so that only 9621 is seen
    // below.
    Sent();
    EXPECT_TRUE(pTutor->SendAction9621(30));
    EXPECT_EQ(pTutor->GetInviteAmount(), 0);
    EXPECT_EQ(SentCodes(), (std::vector<int>{9621}));
}

// Runs accepted and refused calls together and then compares the packets by position, so a refused
// call that still sent something would change the count.
TEST_F(TutorTest, EachRequestSendsItsMessageOnlyWhenItCan) {
    ITutor* pTutor = GetTutor();
    Sent();
    EXPECT_TRUE(pTutor->SendTutorAction101(2, 0, 66));
    EXPECT_TRUE(pTutor->SendTutorAction101(0, 0, 0));
    EXPECT_TRUE(pTutor->SendTutorAction101(1, 0, 0));
    EXPECT_FALSE(pTutor->SendTutorAction101(3, 0, 0));
    EXPECT_FALSE(pTutor->SendTutorAction104(0));
    EXPECT_FALSE(pTutor->SendTutorAction120(0));
    EXPECT_TRUE(pTutor->SendTutorAction120(55));
    EXPECT_TRUE(pTutor->SendTutorAction106());
    EXPECT_TRUE(pTutor->SendTutorAction107());
    const std::vector<SentCastle> castles = SentCastles();
    // The first argument 2, 0 and 1 selects action 102, 100 and 101, and 3 is refused. Together
    // with 120, 106 and 107 that makes six packets.
    ASSERT_EQ(castles.size(), 6u);
    EXPECT_EQ(castles[0].action, 102);
    EXPECT_EQ(castles[0].value, 1u) << "the long form's value";
    EXPECT_EQ(castles[0].data, 0u);
    EXPECT_EQ(castles[0].second, 66u);
    EXPECT_EQ(castles[1].action, 100);
    EXPECT_EQ(castles[2].action, 101);
    EXPECT_EQ(castles[3].action, 120);
    EXPECT_EQ(castles[3].value, 55u);
    EXPECT_EQ(castles[4].action, 106);
    EXPECT_EQ(castles[5].action, 107);
    // Answers need a stored request; 9604 needs a tutor.
    EXPECT_FALSE(pTutor->SendAction9602());
    EXPECT_FALSE(pTutor->SendAction9601());
    EXPECT_FALSE(pTutor->SendAction9604());
    EXPECT_FALSE(pTutor->SendAction9603(0));
    EXPECT_FALSE(pTutor->SendAction9606(0));
    pTutor->SetRequestA(0, 5, "nobody");
    // An id of 0 does not store a request, whatever the name says.
    EXPECT_EQ(pTutor->GetRequestAId(), 0u);
    pTutor->SetRequestA(41, 5, "Ann");
    // Gives 9604 its target: the id of the member of kind 4, which is 42.
    pTutor->AddMember(Record(42, 4, "Master"));
    EXPECT_TRUE(pTutor->SendAction9602());
    EXPECT_TRUE(pTutor->SendAction9604());
    EXPECT_TRUE(pTutor->SendAction9603(43));
    std::vector<SentAction> actions;
    SentCastles(&actions);
    // The three ids have three sources: 41 from the stored request, 42 from the tutor and 43 from
    // the argument.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].action, 9602);
    EXPECT_EQ(actions[0].data, 41u);
    EXPECT_EQ(actions[1].data, 42u);
    EXPECT_EQ(actions[2].data, 43u);
    // The carry check goes out only while the flag is clear.
    EXPECT_EQ(pTutor->SendAction9605(), TRUE);
    pTutor->SetCarryFlag(1);
    EXPECT_EQ(pTutor->SendAction9605(), 1);
    // Both calls returned 1 but only the first sent a packet, so the return value does not tell
    // whether the check went out.
    EXPECT_EQ(SentCodes(), (std::vector<int>{9605}));
}

// Changes one member record from tutor to apprentice and then to joined, so the same two requests
// meet different refusals before 9600 goes out.
TEST_F(TutorTest, TutorAndApprenticeRequestsNeedTheRoleInViewAndAJoinedRelation) {
    ITutor* pTutor = GetTutor();
    CPlayer* pRole = AddRole(kViewedId, 11, 12);
    ASSERT_NE(pRole, nullptr);
    pRole->SetName("Viewed");
    Sent();
    ClearCommands();
    EXPECT_FALSE(pTutor->SendAction9600(0));
    EXPECT_FALSE(pTutor->SendAction9600(4242)) << "not in view";
    // A tutor who has not joined yet: 100201, and 3915 for 9599.
    pTutor->AddMember(Record(kViewedId, 4, "Viewed"));
    // Drops the command that AddMember posts, so that only those of the refusals are compared.
    ClearCommands();
    EXPECT_FALSE(pTutor->SendAction9600(kViewedId));
    EXPECT_FALSE(pTutor->SendAction9599(kViewedId));
    // Only 9599 posts a command for a tutor; the refusal of 9600 shows as a chat line.
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{3915}));
    // An apprentice who has not joined: 100202, 3917 for 9600, 3916 for 9599.
    pTutor->GetMember(kViewedId)->dwKind = 8;
    ClearCommands();
    EXPECT_FALSE(pTutor->SendAction9600(kViewedId));
    EXPECT_FALSE(pTutor->SendAction9599(kViewedId));
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{3917, 3916}));
    EXPECT_EQ(ChatLines(), (std::vector<std::string>{"not joined tutor", "not joined apprentice"}))
        << "a repeated notice only flashes";
    EXPECT_TRUE(Sent().empty());
    // A nonzero ucValueB is what lets the request pass as a joined relation.
    pTutor->GetMember(kViewedId)->ucValueB = 1;
    EXPECT_TRUE(pTutor->SendAction9600(kViewedId));
    EXPECT_EQ(SentCodes(), (std::vector<int>{9600}));
    // A request from a role in view takes its name; out of view it is cleared.
    ClearCommands();
    EXPECT_EQ(pTutor->SetRequestBFromView(kViewedId, 3), 1);
    EXPECT_STREQ(pTutor->GetRequestBName(), "Viewed");
    EXPECT_EQ(pTutor->SetRequestBFromView(4242, 3), 0);
    EXPECT_EQ(pTutor->GetRequestBId(), 0u);
    // One command for two calls: clearing the request for the role out of view posts none.
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1092}));
    // Removal takes the kind back from the role's relation bits.
    pRole->AddRelationBits(8);
    // The record still has kind 8 from above, so the removal takes away exactly the bit that was
    // just added and leaves 0.
    EXPECT_TRUE(pTutor->RemoveMember(kViewedId));
    EXPECT_EQ(pRole->m_dwRelationBits, 0u);
}

TEST_F(TutorTest, RelationRecordsSplitTheLookAndNameTheirTitleAndDate) {
    CRoleListValues v;
    v.idRole = 5;
    v.pszName = "A name longer than fifteen";
    v.nRelationIndex = 2;
    // Gives 12345678. The last four digits become the look, 5678; the rest is 1234, of which the
    // face keeps 234.
    v.dwLookFace = 1234 * 10000 + 5678;
    v.dwDate = 20260131;
    std::unique_ptr<CRoleListInfo> p(CreateRoleListInfo(v));
    EXPECT_EQ(p->dwKind, 8u);
    EXPECT_EQ(p->dwLook, 5678u);
    EXPECT_EQ(p->dwFace, 234u) << "the face is kept modulo 1000";
    EXPECT_EQ(std::string(p->szName).size(), 15u);
    EXPECT_STREQ(p->GetRelationTitle(), "no title");
    // The title depends on both level and kind, so both are set before it is read again.
    p->nRelationLevel = 2;
    p->dwKind = 4;
    EXPECT_STREQ(p->GetRelationTitle(), "title 2");
    // The digits of 20260131 are split into 2026, 01 and 31 and printed as plain numbers, so the
    // month loses its leading zero.
    EXPECT_EQ(p->FormatDate(), "2026-1-31");
    v.nRelationIndex = 9;
    std::unique_ptr<CRoleListInfo> q(CreateRoleListInfo(v));
    EXPECT_EQ(q->dwKind, 0u) << "an index past 5 is kind 0";
}

}  // namespace
