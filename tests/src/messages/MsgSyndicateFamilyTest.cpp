// The syndicate and family messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "messages/MsgFamily.h"
#include "messages/MsgSynMember1112.h"
#include "messages/MsgSyndicate.h"
#include "role/GamePlayerSet.h"
#include "social/RequestMgr.h"
#include "social/SocialManagers.h"
#include "social/SyndicateManager.h"
#include "tests/src/messages/ItemTestKit.h"
#include "tests/support/FamilyPacket.h"

namespace {

using itemkit::ItemTest;

// Serves as another player's id wherever a packet must concern someone other than the hero.
// kHeroId takes the opposite case, so the pair separates branches that depend on whose id arrives.
constexpr OBJID kMemberId = 1000900;
// Put into the syndicate manager as the hero's own syndicate id where a test needs one. Other ids,
// such as 301, 88 or 9, then take the branch for a foreign syndicate.
constexpr DWORD kOwnSynId = 77;

// Builds a 1107 packet: after the 4-byte header come the action, a zero word, two 32-bit values, a
// zero byte and, only if strings are given, the string pack. Leaving the strings out therefore
// tests a packet with no pack at all, not one with an empty text.
std::string Syn(WORD action, DWORD data, DWORD data2 = 0, const std::vector<std::string>& strings = {}) {
    testkit::PacketWriter w(1107);
    w.U16(action).U16(0).U32(data).U32(data2).U8(0);
    if (!strings.empty()) w.Strings(strings);
    return w.Build();
}

// Fixture for tests that feed hand-built packets to the client and then look at the results: the
// hero's syndicate and family state, the cached syndicates, the chat lines, the posted commands
// and the packets sent back. That state sits in global objects that outlive a single test, so
// SetUp and TearDown both reset it, and a test that sets more than they cover puts it back at its
// end. Commands pile up during a test, so counts are taken after ClearCommands or against an
// earlier count.
class MsgSyndicateFamilyTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // The texts must be on disk before ReloadDataLibraries reads them. Each line is an id, a
        // tab and the text; the %s of 143173 receives the rank title.
        m_folder.Write("data/text/syn.txt",
                       "143173\tyou are now %s\n143172\toffice given\n129070\tinvite refused\n129071\tapply refused\n");
        // Section type2 matches the syndicate type 2 set below, and key 900 is the rank, so only a
        // hero at rank 900 has a title here. Rank 920 has none, which RankChangesWriteTheirLines
        // relies on.
        m_folder.Write("data/roledataex/20.tsv", "Section\tKey\tText\ntype2\t900\tElder\n");
        platform::data::ReloadDataLibraries();
        EnterWorld();
        Syndicate().ClearSyndicate(FALSE);
        Syndicate().SetSynType(2, FALSE);
        // The request manager remembers requests it already holds and ignores repeats, so an entry
        // left from an earlier test would swallow a new invitation.
        GetRequestMgr()->Reset();
    }
    void TearDown() override {
        // Only the header row is left and the libraries are loaded again, so the Elder title does
        // not reach tests that run later in the same process.
        m_folder.Write("data/roledataex/20.tsv", "Section\tKey\tText\n");
        platform::data::ReloadDataLibraries();
        Syndicate().ClearSyndicate(FALSE);
        Syndicate().SetLinkedName(nullptr);
        Syndicate().SetSynType(0, FALSE);
        Syndicate().SetRank(0);
        // The syndicate info test sets this to 1 to stand for a hero who has entered the world.
        // Left at 1, it would let later tests post joining commands they do not expect.
        g_objHero.m_bItemSet = 0;
        g_objHero.ClearFamilyRecords();
        g_objHero.ClearFamilyMembers();
        GetRequestMgr()->Reset();
        ItemTest::TearDown();
    }
    static CSyndicateManager& Syndicate() { return *g_objHero.GetSynMgr(); }
    // An empty chat gives an empty string, because back() on an empty vector is undefined. A
    // missing line then shows up as a plain mismatch.
    std::string LastLine() {
        const std::vector<std::string> lines = ChatLines();
        return lines.empty() ? "" : lines.back();
    }
};

TEST_F(MsgSyndicateFamilyTest, SyndicateBuildersAndTheMemberQuery) {
    CMsgSyndicate msg;
    ASSERT_TRUE(msg.Create(11, 500, 600));
    EXPECT_EQ(msg.GetSize(), 20u);
    // The pack for "Pal" takes 5 bytes: a count, a length and three letters. With the 19 bytes
    // before it, the packet is 24 bytes long.
    ASSERT_TRUE(msg.Create(4, "Pal"));
    EXPECT_EQ(msg.GetSize(), 19u + 5u) << "19 + the pack";
    CMsgSynMember1112 member;
    // The name must leave room for its terminator in 16 bytes: this one has exactly 16 letters and
    // is refused, while the 15 letters below fit. A null name is refused as well.
    EXPECT_FALSE(member.Create("sixteen-letters!"));
    EXPECT_FALSE(member.Create(nullptr));
    ASSERT_TRUE(member.Create("fifteen-letters"));
    EXPECT_EQ(member.GetSize(), 56u);
}

TEST_F(MsgSyndicateFamilyTest, RankChangesWriteTheirLines) {
    CSyndicateManager& syn = Syndicate();
    // The hero's own rank change looks up the title by syndicate type and rank, 2 and 900 giving
    // Elder, and puts it into text 143173.
    Run(Syn(SYNACT_SETRANK, worldkit::kHeroId, 900));
    EXPECT_EQ(LastLine(), "you are now Elder");
    EXPECT_EQ(syn.GetRank(), 900);
    // Removes the first line, so that the next LastLine can only find what the following message
    // wrote.
    g_objChatMsgManager.ClearLines(1);
    // The record is one string split at spaces; the second field is the name and the fifth the id
    // that GetMember looks for. The member must exist before the rank message, which changes the
    // stored entry.
    ASSERT_TRUE(syn.AddMember("77 Deputy 200 1 1000900 30"));
    Run(Syn(SYNACT_SETRANK, kMemberId, 510, {"Deputy"}));
    EXPECT_EQ(LastLine(), "office given");
    EXPECT_STREQ(syn.GetLinkedName(), "Deputy") << "pack string 0 is kept";
    EXPECT_EQ(syn.GetMember(kMemberId)->usRank, 510);
    // This action carries no rank in its data: the member falls from 510 to 200 by the action
    // alone.
    Run(Syn(SYNACT_RANK200, kMemberId));
    EXPECT_EQ(syn.GetMember(kMemberId)->usRank, 200);
    // The hero without a title for its new rank gets no line, and an officer
    // keeps the linked name.
    g_objChatMsgManager.ClearLines(1);
    Run(Syn(SYNACT_SETRANK, worldkit::kHeroId, 920));
    EXPECT_TRUE(ChatLines().empty());
    EXPECT_STREQ(syn.GetLinkedName(), "Deputy");
    syn.ClearMemberList();
}

TEST_F(MsgSyndicateFamilyTest, MembersAlliesAndEnemiesLeaveTheirLists) {
    CSyndicateManager& syn = Syndicate();
    syn.SetSynId(kOwnSynId);
    ASSERT_TRUE(syn.AddMember("77 Ann 990 1 1000901 30"));
    ASSERT_TRUE(syn.AddMember("77 Bo 980 1 1000902 30"));
    // Group 990 shows both members, though Bo's rank is 980. The display list is a separate view
    // that UpdateMemberList builds from the member list, so the group has to be chosen first.
    syn.SetRankGroup(990);
    syn.UpdateMemberList();
    ASSERT_EQ(syn.GetDisplayCount(), 2);
    const size_t nMembersCmd = CountCommands(1613);
    // Removal by id has to reach both the member list and the display list. Otherwise the window
    // would go on showing an entry whose member is gone.
    Run(Syn(SYNACT_NAMED4, 1000901));
    EXPECT_EQ(syn.GetMember(1000901), nullptr);
    ASSERT_EQ(syn.GetDisplayCount(), 1) << "the display list lets the member go too";
    EXPECT_STREQ(syn.GetDisplayMember(0)->szName, "Bo");
    EXPECT_EQ(CountCommands(1613), nMembersCmd + 1);

    // Gives both relation lists the same two ids, so a removal from the wrong list would be
    // noticed. List 0 holds the allies and list 1 the enemies. Clearing first makes the second
    // call start from the same state, without duplicates.
    auto fill = [&] {
        for (int nList = 0; nList < 2; ++nList) {
            syn.GetRelationList(0, nList).clear();
            for (DWORD id : {301u, 302u}) syn.GetRelationList(0, nList).push_back({id, "S", 0, 0});
        }
    };
    fill();
    int nPosition = -1;
    // The position is the index in the ally list: 302 stands behind 301 and gives 1. Once 301 is
    // removed below, the same lookup gives 0, so an index must not be kept across a removal.
    EXPECT_TRUE(syn.IsAllySyn(302, &nPosition));
    EXPECT_EQ(nPosition, 1);
    EXPECT_FALSE(syn.IsAllySyn(303));
    Run(Syn(SYNACT_ENEMY_DEL, 301));
    EXPECT_FALSE(syn.IsAllySyn(301)) << "action 8 takes an ally";
    EXPECT_TRUE(syn.IsEnemySyn(301));
    EXPECT_TRUE(syn.IsAllySyn(302, &nPosition));
    EXPECT_EQ(nPosition, 0);
    EXPECT_EQ(CountCommands(1808), 1u);
    Run(Syn(SYNACT_ALLY_DEL, 302));
    EXPECT_FALSE(syn.IsEnemySyn(302)) << "action 10 takes an enemy";
    EXPECT_TRUE(syn.IsAllySyn(302));
    EXPECT_EQ(CountCommands(1809), 1u);

    fill();
    // Both destroy messages below post 1151, the one for a foreign syndicate and the one for the
    // hero's own, hence the count of two more at the end.
    const size_t nGone = CountCommands(1151);
    // A foreign syndicate that is destroyed leaves the ally and the enemy list together, and the
    // other entries stay: 302 is still an enemy.
    Run(Syn(SYNACT_DESTROY, 301));
    EXPECT_FALSE(syn.IsAllySyn(301));
    EXPECT_FALSE(syn.IsEnemySyn(301));
    EXPECT_TRUE(syn.IsEnemySyn(302));
    Run(Syn(SYNACT_DESTROY, kOwnSynId));
    EXPECT_EQ(syn.GetAllyAmount(), 0) << "the own syndicate empties both lists";
    EXPECT_TRUE(syn.GetRelationList(0, 1).empty());
    EXPECT_EQ(CountCommands(1151), nGone + 2);
    syn.ClearMemberList();
    syn.SetSynId(0);
}

TEST_F(MsgSyndicateFamilyTest, TheRequestOfActions120And137IsKeptApartFromTheViewedSyndicate) {
    CSyndicateManager& syn = Syndicate();
    // A view id set beforehand shows that the request values have their own storage: it must still
    // be 66 after the message.
    syn.SetViewId(66);
    // The second value is cut to its low 16 bits: 0x00050009 gives 9, and the 5 in the upper half
    // is dropped.
    Run(Syn(SYNACT_VIEWINFO, 4321, 0x00050009, {"Join us"}));
    EXPECT_STREQ(syn.GetRequestText(), "Join us");
    EXPECT_EQ(syn.GetRequestValue(), 4321u);
    EXPECT_EQ(syn.GetRequestValue16(), 9u);
    EXPECT_EQ(syn.GetViewId(), 66u);
    EXPECT_EQ(CountCommands(1612), 1u);
    // With no string in the packet the earlier text is emptied, not kept, so "Join us" cannot
    // appear beside the values of the next request.
    Run(Syn(SYNACT_VIEWINFO2, 4322, 7));
    EXPECT_STREQ(syn.GetRequestText(), "");
    EXPECT_EQ(syn.GetRequestValue(), 4322u);
    EXPECT_EQ(CountCommands(1826), 1u);
}

TEST_F(MsgSyndicateFamilyTest, DetailRecordsFillTheOwnOrTheViewedSyndicate) {
    CSyndicateManager& syn = Syndicate();
    // Builds the 1114 record: the kind, a zero word, the syndicate id, five 32-bit values, three
    // bytes and two names of 16 bytes each. The numbers differ from one another, so a field read
    // at the wrong place is noticed; 15 belongs in dwValue[4] and 3 in ucValue[2].
    auto detail = [](WORD kind, DWORD idSyn, const char* pszLeader) {
        return testkit::PacketWriter(1114).U16(kind).U16(0).U32(idSyn).U32(11).U32(12).U32(13).U32(14).U32(15)
            .U8(1).U8(2).U8(3).Text("Hawks", 16).Text(pszLeader, 16).Build();
    };
    syn.AddMember("77 Ann 200 1 5 10");
    syn.SetRankGroup(200);
    syn.UpdateMemberList();
    ASSERT_EQ(syn.GetDisplayCount(), 1);
    // A page other than the start value shows that the message sets the paging back. If 6 were
    // kept, the request would ask for page 7 instead of 0.
    syn.m_nMemberPage = 6;
    syn.SetLeaderName("Old");
    // Sent hands over the collected packets and empties the collection, so this call drops
    // whatever the setup sent. The later size checks count only what came since the previous call.
    Sent();
    // Kind 0: the own record and the leader name, a fresh member list and page 0 asked.
    Run(detail(0, kOwnSynId, "Boss"));
    EXPECT_EQ(syn.m_synData[0].idSyn, kOwnSynId);
    EXPECT_EQ(syn.m_synData[0].dwValue[4], 15u);
    EXPECT_EQ(syn.m_synData[0].ucValue[2], 3);
    EXPECT_STREQ(syn.m_synData[0].szName, "Hawks");
    EXPECT_STREQ(syn.GetLeaderName(), "Boss");
    EXPECT_TRUE(syn.GetMemberList(0).empty());
    EXPECT_EQ(syn.GetDisplayCount(), 0) << "the member view is built again from the empty list";
    EXPECT_EQ(CommandData(1163), std::vector<DWORD>{0});
    std::vector<std::string> asked = Sent();
    ASSERT_EQ(asked.size(), 1u);
    testkit::PacketReader page(asked[0]);
    EXPECT_EQ(page.Type(), 1015);
    page.Seek(4);
    EXPECT_EQ(page.U16(), 0) << "page -1 + 1";
    EXPECT_EQ(page.U16(), 1);
    EXPECT_EQ(page.U16(), 11);
    // Kind 1 keeps the leader name; kind 2 fills only the viewed record and id.
    Run(detail(1, kOwnSynId, "Other"));
    EXPECT_STREQ(syn.GetLeaderName(), "Boss");
    EXPECT_EQ(Sent().size(), 1u);
    // The kind 0 record emptied the list, so this gives the viewed record something to destroy by
    // mistake.
    syn.AddMember("77 Bob 200 1 6 10");
    Run(detail(2, 88, "Them"));
    EXPECT_EQ(syn.m_synData[1].idSyn, 88u);
    EXPECT_STREQ(syn.m_synData[1].szLeaderName, "Them");
    EXPECT_EQ(syn.GetViewId(), 88u);
    EXPECT_EQ(syn.GetMemberList(0).size(), 1u) << "the viewed syndicate leaves the member list";
    EXPECT_TRUE(Sent().empty());
    // Each of the three records posts 1163 with its kind as the data. Unlike the sent packets,
    // these have gathered since the start of the test.
    EXPECT_EQ(CommandData(1163), (std::vector<DWORD>{0, 1, 2}));
    EXPECT_STREQ(syn.GetLeaderName(), "Boss");
    syn.ClearMemberList();
    syn.SetLeaderName(nullptr);
}

TEST_F(MsgSyndicateFamilyTest, SyndicateInfoRegistersByKindAndTellsJoining) {
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    // The second value decides the relation stored with the names: 0 gives state 2 and 9 gives
    // state 4.
    Run(Syn(SYNACT_SYNINFO, 301, 0, {"Alpha", "A2"}));
    Run(Syn(SYNACT_SYNINFO, 302, 9, {"Beta", "B2"}));
    EXPECT_EQ(pSet->GetSynState(301), 2);
    EXPECT_EQ(pSet->GetSynState(302), 4);
    EXPECT_STREQ(pSet->GetSynName(302), "Beta");
    // 1106: joining and leadership are told only after world entry.
    auto info = [](DWORD idSyn, WORD rank, WORD mark) {
        return testkit::PacketWriter(1106).U32(idSyn).Zeros(24).U16(mark).U16(rank).U8(0).U8(0).U8(2).Text("Sub", 16)
            .Build();
    };
    ClearCommands();
    // The syndicate is taken over before m_bItemSet is set, so neither joining (1307) nor
    // leadership (1322) is posted, although the rank is 1000.
    Run(info(kOwnSynId, 1000, 0));
    EXPECT_EQ(CountCommands(1307), 0u);
    EXPECT_EQ(CountCommands(1322), 0u);
    // Going from syndicate 77 to none posts 1321 even while m_bItemSet is still 0. It also leaves
    // the hero without a syndicate, which the next step starts from.
    Run(info(0, 0, 0));
    EXPECT_EQ(CountCommands(1321), 1u);
    g_objHero.m_bItemSet = 1;
    Run(info(0, 0, 0));
    EXPECT_EQ(CountCommands(1307), 0u) << "no syndicate before and none now is no joining";
    // Now all conditions meet: m_bItemSet is 1, there was no syndicate before, and rank 1000 adds
    // the leadership command. Badge 5 is stored as 999005, while badge 0 further down is stored as
    // plain 0.
    Run(info(kOwnSynId, 1000, 5));
    EXPECT_EQ(CountCommands(1307), 1u);
    EXPECT_EQ(CountCommands(1322), 1u);
    EXPECT_EQ(Syndicate().GetSynId(), kOwnSynId);
    EXPECT_EQ(g_objHero.m_dwSynMark, 999005u);
    EXPECT_STREQ(Syndicate().GetLeaderName(), "Sub");

    // The values at their places: a value, the fund, the amount, the member
    // amount, a value, the badge, the rank, the level, a value, the type.
    Run(testkit::PacketWriter(1106)
            .U32(kOwnSynId).U32(11).U32(705032704u).U32(1).U32(22).U32(33).U32(44).U16(0).U16(990).U8(6).U8(7).U8(3)
            .Text("Lead", 16).Build());
    CSyndicateManager& syn = Syndicate();
    // The fund is 64 bits wide and sent low half first: 705032704 plus 1 times 4294967296 makes
    // 5000000000. Reading only the low half would lose anything above 32 bits.
    EXPECT_EQ(syn.GetFund(), 5000000000ull);
    EXPECT_EQ(syn.GetAmount(), 22);
    EXPECT_EQ(syn.GetMemberAmount(), 33);
    EXPECT_EQ(syn.GetInfoWord(0), 11u);
    EXPECT_EQ(syn.GetInfoWord(1), 44u);
    EXPECT_EQ(syn.GetInfoWord(2), 7u);
    EXPECT_EQ(syn.GetRank(), 990);
    EXPECT_EQ(syn.GetSynLevel(), 6) << "the guidance allowance reads it";
    EXPECT_EQ(syn.GetSynType(), 3);
    EXPECT_STREQ(syn.GetLeaderName(), "Lead");
    EXPECT_EQ(g_objHero.m_dwSynMark, 0u) << "badge value 0";

    // An inviter's syndicate still held when the syndicate goes: every cached
    // syndicate loses its relation.
    pSet->AddSynInfo(301, 0, "Alpha", "", 2);
    Run(info(0, 0, 0));
    EXPECT_EQ(pSet->GetSynState(301), 2) << "no inviter kept";
    syn.SetRequestSynId(301);
    // The hero already has no syndicate here, so the relations are dropped because of the held
    // request id and not because a syndicate was left.
    Run(info(0, 0, 0));
    EXPECT_EQ(pSet->GetSynState(301), 3);
    syn.SetRequestSynId(0);
    syn.SetLeaderName(nullptr);
    syn.SetSynLevel(0);
}

TEST_F(MsgSyndicateFamilyTest, RecordsOfSyndicateMessagesStayInsideThePacket) {
    CSyndicateManager& syn = Syndicate();
    // The own id must be known first: the totem flag and the card record's kind 2 are both decided
    // by comparing with it.
    syn.SetSynId(kOwnSynId);
    // 2056 claims 50 records and carries two; kind 7 of another player is skipped.
    Run(testkit::PacketWriter(2056).U32(kMemberId).U32(50).U16(3).U16(0).U32(33).U16(7).U16(0).U32(44).Build());
    EXPECT_EQ(syn.m_dwKindValue[1][3], 33u);
    EXPECT_EQ(syn.m_dwKindValue[1][7], 0u);
    // 2057 item list: only the records inside the packet.
    CPetTotemManager* pTotem = GetPetTotemManager();
    // The leading 1 chooses the item list. The header claims 16 records but only one follows, so
    // the packet length has to limit the loop.
    Run(testkit::PacketWriter(2057).U16(1).U16(0).U32(kMemberId).U32(0).U16(0).U16(16).U32(5).U32(kOwnSynId).U32(0)
            .U32(810011).Zeros(24).Build());
    ASSERT_NE(pTotem->GetPetRecord(static_cast<int>(kMemberId), 810011), nullptr);
    EXPECT_EQ(pTotem->GetTotemState(), 5);
    EXPECT_EQ(syn.GetSynFlag(), 1) << "the hero's own syndicate";
    // 2057 ranking: 60-byte rows from offset 32; a count of 0 empties it and still posts 1425.
    Run(testkit::PacketWriter(2057).U16(0).U16(0).U32(44).U32(900).U16(0).U16(2).U32(0).U32(9).U32(0).U32(1).U32(2)
            .U32(3).Zeros(12).U32(12345).Text("Ann", 16).Text("Sub", 16).Build());
    ASSERT_EQ(pTotem->GetRankAmount(), 1) << "only the row inside the packet";
    const CTotemRankInfo* pRow = pTotem->GetRankByIndex(0);
    EXPECT_EQ(pRow->dwValue[0], 1u);
    EXPECT_EQ(pRow->dwValue3, 3u);
    EXPECT_EQ(pRow->dwContribution, 123u);
    EXPECT_STREQ(pRow->szName, "Ann");
    EXPECT_STREQ(pRow->szSecondName, "Sub");
    EXPECT_EQ(pTotem->GetContribution(), 900);
    EXPECT_EQ(syn.GetSynFlag(), 2) << "another syndicate's totem";
    const size_t nPosted = CountCommands(1425);
    Run(testkit::PacketWriter(2057).U16(0).U16(0).U32(44).U32(0).U16(0).U16(0).U32(0).U32(kOwnSynId).Build());
    EXPECT_EQ(pTotem->GetRankAmount(), 0);
    EXPECT_EQ(CountCommands(1425), nPosted + 1);
    // The card record's view type by owner kind and owner.
    struct Case {
        WORD kind;
        DWORD owner;
        WORD type;
    };
    // Each row is kind, owner, expected type. Kinds 1 and 2 compare the owner with the hero and
    // the hero's syndicate, so both come twice, once with a match and once without. Kind 0 gives
    // 4, and the unknown kind 7 falls to 5.
    const Case cases[] = {{0, 0, 4}, {1, worldkit::kHeroId, 0}, {1, kMemberId, 1}, {2, kOwnSynId, 2}, {2, 9, 3}, {7, 0, 5}};
    for (const Case& c : cases) {
        Run(testkit::PacketWriter(1129).Zeros(24).U32(c.owner).U16(c.kind).U16(12).Strings({"Owner"}).Build());
        EXPECT_EQ(g_objHero.m_stallSite.usSiteType, c.type) << c.kind << " " << c.owner;
        EXPECT_STREQ(g_objHero.m_stallSite.szOwnerName, "Owner");
    }
}

TEST_F(MsgSyndicateFamilyTest, FamilyListsAnswersAndAlliances) {
    CHero& hero = g_objHero;
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_LIST, 0, 0, 0, {"5 1 2 Oak 3", "6 1 2 Elm 3"}));
    EXPECT_EQ(hero.GetFamilyRecordAmount(), 2);
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_LIST, 0, 0));
    EXPECT_EQ(hero.GetFamilyRecordAmount(), 2) << "no strings keep the list";
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_LIST, 0, 0, 0, {"7 1 2 Ash 3"}));
    EXPECT_EQ(hero.GetFamilyRecordAmount(), 1) << "strings replace it";
    EXPECT_EQ(hero.FindFamilyRecord(7)->nValue, 100);
    // A name longer than the field is cut by the scan's width.
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_LIST2, 0, 0, 0, {"8 1 2 AVeryLongFamilyNameIndeed 3"}));
    // Fifteen letters are kept, leaving the last of the 16 bytes for the terminator. The number
    // after the long name must not be mistaken for the rest of it.
    EXPECT_STREQ(hero.FindFamilyRecord(8)->szName, "AVeryLongFamily");
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_INVITE_ANSWER, kMemberId, 0));
    EXPECT_EQ(LastLine(), "invite refused");
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_APPLY_ANSWER, kMemberId, 0));
    EXPECT_EQ(LastLine(), "apply refused");
    // 2053 alliance lists: a shared id marks another family, never the hero's own.
    CSynRecord own{10, "Own", 1, {50, 0, 0, 0, 0}, {}};
    CSynRecord other{11, "Other", 0, {}, {}};
    hero.SetSynRecord(own);
    hero.SetSynRecord(other);
    // The hero's family id has to be set before the lists arrive, since it decides which record is
    // spared from the new mark.
    hero.GetFamily().idFamily = 10;
    auto lists = [](WORD action, DWORD id, DWORD first) {
        return testkit::PacketWriter(2053).U16(action).U16(0).U32(id).U32(first).Zeros(16).Build();
    };
    Run(lists(2, 11, 50));
    EXPECT_EQ(hero.FindSynRecord(11, 0)->nRelation, 2);
    Run(lists(2, 10, 50));
    EXPECT_EQ(hero.FindSynRecord(10, 0)->nRelation, 1) << "the hero's own family keeps its mark";
    hero.GetFamily().idFamily = 0;
}

// The family windows read the hero's family record: the family message that
// names the hero's family sets it, and a family left empties it.
TEST_F(MsgSyndicateFamilyTest, TheHerosFamilyMessageSetsTheFamilyRecordTheWindowsRead) {
    CHero& hero = g_objHero;
    CSynRecord family{31, "Reed", 0, {}, {}};
    hero.SetSynRecord(family);
    // The last value packs more than the rank: 0x10064 has 0x64, which is 100, in its low 16 bits,
    // and the bit above must not reach nRank.
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_SETINFO, hero.GetID(), 31, 0x10064));
    EXPECT_EQ(hero.GetFamily().idFamily, 31u);
    EXPECT_EQ(hero.GetSynInfo().idSyn, 31u);
    EXPECT_EQ(hero.GetSynInfo().nRank, 100) << "the low 16 bits";
    // The record is linked by pointer to the stored one, so the windows see its current content.
    // When the family is left, the pointer must become null together with the id.
    EXPECT_EQ(hero.GetSynInfo().pRecord, hero.FindSynRecord(31, 0));
    EXPECT_EQ(hero.FindSynRecord(31, 0)->nRelation, 1);
    // Another role's family message leaves the hero's record alone.
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_SETINFO, hero.GetID() + 1, 44, 10));
    EXPECT_EQ(hero.GetSynInfo().idSyn, 31u);
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_SETINFO, hero.GetID(), 0, 0));
    EXPECT_EQ(hero.GetSynInfo().idSyn, 0u);
    EXPECT_EQ(hero.GetSynInfo().pRecord, nullptr);
    EXPECT_EQ(hero.FindSynRecord(31, 0)->nRelation, 4) << "the family left";
}

TEST_F(MsgSyndicateFamilyTest, InvitationsAndApplicationsAreKeptApart) {
    CHero& hero = g_objHero;
    CPlayer* pRole = AddRole(kMemberId);
    ASSERT_NE(pRole, nullptr);
    pRole->SetName("Inviter");
    // The invitation packet carries no string, so its second name, Legion, can come only from
    // these cached syndicate names. The application brings its second text in string 0.
    GetPlayerSet().AddSynInfo(kOwnSynId, 0, "", "", 2);
    GetPlayerSet().SetSynNames(kOwnSynId, "Legion", "");
    Syndicate().SetSynId(kOwnSynId);
    ClearCommands();
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_INVITE, kMemberId, 0));
    EXPECT_STREQ(hero.GetFamilyInvite2Name(), "Inviter") << "an invitation, answered by action 3";
    EXPECT_STREQ(hero.m_inviteFamily2.szName2, "Legion");
    EXPECT_STREQ(hero.GetFamilyInviteName(), "");
    pRole->SetName("Applicant");
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_APPLY, kMemberId, 0, 0, {"let me in"}));
    EXPECT_STREQ(hero.GetFamilyInviteName(), "Applicant") << "an application, answered by action 5";
    EXPECT_STREQ(hero.m_inviteFamily.szName2, "let me in");
    EXPECT_STREQ(hero.GetFamilyInvite2Name(), "Inviter");
    // The order follows the messages: the invitation posts 1401 and the application 1400.
    EXPECT_EQ(CommandIds(), (std::vector<DWORD>{1401, 1400}));
    // The request manager holds both now: the same requests again change nothing.
    pRole->SetName("Again");
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_INVITE, kMemberId, 0));
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_APPLY, kMemberId, 0));
    EXPECT_STREQ(hero.GetFamilyInvite2Name(), "Inviter");
    EXPECT_STREQ(hero.GetFamilyInviteName(), "Applicant");
    EXPECT_EQ(CommandIds().size(), 2u);
    // Empties both invitation records, which the fixture's own TearDown does not touch.
    const CFamilyInvite none{};
    hero.SetFamilyInvite(&none);
    hero.SetFamilyInvite2(&none);
    Syndicate().SetSynId(0);
}

TEST_F(MsgSyndicateFamilyTest, TheFamilyItemsTakeTheTerritoryParameters) {
    CHero& hero = g_objHero;
    CHero::CFamilyTerritory territory;
    territory.ucParam[0] = 9;
    territory.ucParam[31] = 7;
    // The territory has to be stored before the items message, because the item takes its
    // parameter bytes from the hero while that message is handled.
    hero.SetFamilyTerritory(territory);
    // One message makes two items: the first from the type in the packet's value, the second from
    // the string. They get fixed ids counting down from 99999.
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_ITEMS, 42, itemkit::kSwordType, 1, {"1000005 1 2 3"}));
    CItem* pFirst = hero.GetFamilyItem(0);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetID(), 99999u);
    EXPECT_EQ(pFirst->GetTypeID(), itemkit::kSwordType);
    const CItem::CFamilyParams* pParams = pFirst->GetFamilyParams();
    ASSERT_NE(pParams, nullptr);
    EXPECT_EQ(pParams->ucTerritory[0], 9);
    EXPECT_EQ(pParams->ucTerritory[31], 7);
    EXPECT_TRUE(pParams->bFirst);
    EXPECT_EQ(pParams->dwValue, itemkit::kSwordType);
    EXPECT_EQ(pParams->idFamily, 42u);
    ASSERT_NE(hero.GetFamilyItem(1), nullptr);
    EXPECT_EQ(hero.GetFamilyItem(1)->GetID(), 99998u);
    EXPECT_EQ(hero.GetFamilyItem(1)->GetTypeID(), itemkit::kPotionType);
    // The same type keeps the first item; three numbers leave both as they were.
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_ITEMS, 43, itemkit::kSwordType, 0, {"410025 1 2"}));
    EXPECT_EQ(hero.GetFamilyItem(0), pFirst);
    EXPECT_TRUE(pFirst->GetFamilyParams()->bFirst);
    EXPECT_EQ(hero.GetFamilyItem(1)->GetTypeID(), itemkit::kPotionType);
    // An unknown type makes no item and ends the action.
    Run(testkit::FamilyPacket(CMsgFamily::FAMILYACT_ITEMS, 44, 123, 0, {"410025 1 2 3"}));
    EXPECT_EQ(hero.GetFamilyItem(0), pFirst);
    EXPECT_EQ(hero.GetFamilyItem(1)->GetTypeID(), itemkit::kPotionType);
    hero.m_bHasTerritory = FALSE;
}

TEST_F(MsgSyndicateFamilyTest, TheRankWindowsEquipmentIsKeptOrReleased) {
    CFamilyRankManager* pRank = GetFamilyRankManager();
    // Naming kMemberId as the shown owner leaves the position as the reason for refusal in three
    // of the packets below; only the second one, sent for the hero, has the wrong owner.
    pRank->SetShownRecord({1, kMemberId});
    // Builds a 1048 packet in which only the owner and the position vary, so the item itself,
    // 810011, cannot explain a different outcome.
    auto equip = [](OBJID owner, BYTE position) {
        return testkit::PacketWriter(1048).U32(0).U32(owner).U32(810011).U16(1).U16(1).U8(position).Zeros(19).Build();
    };
    ClearCommands();
    Run(equip(kMemberId, 50));
    Run(equip(worldkit::kHeroId, 1));
    Run(equip(kMemberId, 200));
    Run(equip(kMemberId, 17));
    EXPECT_EQ(CountCommands(3406), 0u) << "ignored, another owner, outside and unkept positions";
    // The rank manager is shared, so the shown record is emptied for later tests.
    pRank->SetShownRecord({0, 0});
}

}  // namespace
