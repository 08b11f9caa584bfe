// The syndicate manager: its name from the player set's cache, the hero's
// rank change notice, the contribution total, the display list, the
// diplomacy, listed members and post tables, the bounded scans and the reset.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

// Works on the hero's own manager, which outlives a single test. Members, rank group, syndicate id
// and rank are put back at the end; tests that touch other fields clean those up themselves.
class SyndicateManagerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // This text is the name shown while the syndicate id is 0. It has to be loaded before any
        // test asks for the name.
        m_folder.Write("data/text/syn.txt", "100021\tNo guild\n");
        platform::data::ReloadDataLibraries();
        m_pSyn = g_objHero.GetSynMgr();
        m_pSyn->ClearMemberList();
        m_pSyn->SetRankGroup(0);
        m_pSyn->SetSynId(0);
    }
    void TearDown() override {
        m_pSyn->ClearMemberList();
        m_pSyn->SetRankGroup(0);
        m_pSyn->SetSynId(0);
        m_pSyn->SetRank(0);
        HeroTest::TearDown();
    }
    // A member page record with relations: name, rank, member id, partner,
    // superior and linked id.
    void Member(const char* pszName, int nRank, DWORD id, const char* pszPartner = "...", DWORD idSuperior = 0,
                DWORD idLinked = 0) {
        char szLine[128];
        // Member("Sec", 990, 2, "Pia", 0, 3) gives "70 Sec 990 1 2 Pia 0 3 5 0". The id comes
        // after the fixed 1, and the 5 and 0 at the end are the same for each member.
        std::snprintf(szLine, sizeof szLine, "70 %s %d 1 %u %s %u %u 5 0", pszName, nRank, id, pszPartner, idSuperior,
                      idLinked);
        // The call returns the leading number of the line, 70, when the whole record scans, and 0
        // when it doesn't.
        ASSERT_EQ(m_pSyn->AddMemberEx(szLine), 70u) << szLine;
    }
    std::vector<std::string> DisplayNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < m_pSyn->GetDisplayCount(); ++i) names.push_back(m_pSyn->GetDisplayMember(i)->szName);
        return names;
    }
    CSyndicateManager* m_pSyn = nullptr;
};

TEST_F(SyndicateManagerTest, TheNameComesFromThePlayerSetsCache) {
    EXPECT_STREQ(m_pSyn->GetSynName(), "No guild") << "no syndicate";
    // Empties the earlier packets, so the 1107 requests counted below stem from the name lookups.
    SentPackets();
    m_pSyn->SetSynId(123);
    // The first read of an unknown id sends the request and leaves an empty entry behind. That
    // entry stops the lookup from sending again each time the name is read, until SetSynNames
    // fills it.
    EXPECT_STREQ(m_pSyn->GetSynName(), "") << "an unknown id reads empty";
    EXPECT_EQ(SentOfType(1107).size(), 1u) << "and is asked for";
    EXPECT_STREQ(m_pSyn->GetSynName(), "");
    EXPECT_EQ(SentOfType(1107).size(), 1u) << "the kept empty entry is not asked again";
    GetPlayerSet().SetSynNames(123, "Lions", "Pride");
    EXPECT_STREQ(m_pSyn->GetSynName(), "Lions");
    EXPECT_STREQ(m_pSyn->GetSynSecondName(), "Pride");
}

TEST_F(SyndicateManagerTest, OnlyAChangeOfTheHerosRankIsAnnounced) {
    // Brings the rank to a known value before the count is taken, so the repeated 200 is truly no
    // change, whatever the rank was before.
    m_pSyn->SetRank(200);
    const size_t nBefore = CountCommands(1034);
    m_pSyn->SetRank(200);
    EXPECT_EQ(CountCommands(1034), nBefore);
    m_pSyn->SetRank(990);
    EXPECT_EQ(CountCommands(1034), nBefore + 1);
    EXPECT_EQ(m_pSyn->GetRank(), 990);
    // Another player's manager only stores the rank.
    CSyndicateManager other;
    // The owner id separates the hero's manager from another player's; with a different id the
    // change posts no command.
    other.SetOwnerId(kHeroId + 1);
    other.SetRank(1000);
    EXPECT_EQ(CountCommands(1034), nBefore + 1);
    EXPECT_EQ(other.GetRank(), 1000);
}

TEST_F(SyndicateManagerTest, TheContributionTotalStopsAtTheLargestInt) {
    // Five kinds of 1000000000 add up to 5000000000. That exceeds a signed int and even 32
    // unsigned bits, where the sum would wrap to 705032704, so the result must be capped and not
    // merely converted.
    for (int nKind = 2; nKind <= 6; ++nKind) m_pSyn->m_dwKindValue[0][nKind] = 1000000000;
    EXPECT_EQ(m_pSyn->GetContributionTotal(), 2147483647);
    // The values are written straight into the manager's array and the fixture doesn't clear them.
    for (int nKind = 2; nKind <= 8; ++nKind) m_pSyn->m_dwKindValue[0][nKind] = 0;
}

TEST_F(SyndicateManagerTest, RankGroupsCoverTheirSpecialForms) {
    struct Case {
        WORD usRank, usGroup;
        BOOL bIn;
    };
    // Membership runs one way: 980 belongs to group 990, but 990 doesn't belong to 980. A group
    // may take in a run of ranks, as 490 takes 497 but not 498, or chosen ones, as 690 takes 680
    // and 650 but not 620. Group 200 takes 200 but not 201.
    for (const Case& c : std::vector<Case>{{490, 490, TRUE}, {497, 490, TRUE}, {498, 490, FALSE}, {595, 590, TRUE},
                                           {680, 690, TRUE}, {650, 690, TRUE}, {620, 690, FALSE}, {840, 850, TRUE},
                                           {880, 890, TRUE}, {980, 990, TRUE}, {990, 980, FALSE}, {200, 200, TRUE},
                                           {201, 200, FALSE}})
        EXPECT_EQ(IsInRankGroup(c.usRank, c.usGroup), c.bIn) << c.usRank << " in " << c.usGroup;
}

TEST_F(SyndicateManagerTest, TheDisplayListFollowsPartnersAndLinks) {
    Member("Ada", 200, 1);
    // Sec has Pia as partner and member 3, Lin, as link. Pia in turn links to 5, Pil. That chain
    // gives the order Sec, Pia, Pil, Lin in the list below.
    Member("Sec", 990, 2, "Pia", 0, 3);
    Member("Lin", 200, 3);
    Member("Pia", 200, 4, "...", 0, 5);
    Member("Pil", 200, 5);
    Member("Spe", 980, 6);
    Member("Bob", 200, 7);
    m_pSyn->SetRankGroup(990);
    // The display list is built here and not by SetRankGroup, so the two calls belong together in
    // this order.
    m_pSyn->UpdateMemberList();
    EXPECT_EQ(DisplayNames(), (std::vector<std::string>{"Sec", "Pia", "Pil", "Lin", "Spe"}))
        << "each 990 or 980 member in list order, its partner, the partner's link, then its own link";
    EXPECT_EQ(m_pSyn->GetDisplayMember(-1), nullptr);
    // Five names are listed, so 5 is the first index past the end and gives null, as -1 does.
    EXPECT_EQ(m_pSyn->GetDisplayMember(5), nullptr);

    // The leader is followed by the members listed under the leader; a
    // member can so appear twice.
    Member("Lea", 1000, 8, "Nob", 0, 0);
    // The 8 is the superior id and points at Lea. This is what brings Sub and Su2 into the
    // leader's list, since Lea has no link to them.
    Member("Sub", 200, 9, "...", 8);
    Member("Su2", 200, 10, "...", 8);
    m_pSyn->SetRankGroup(1000);
    m_pSyn->UpdateMemberList();
    EXPECT_EQ(DisplayNames(), (std::vector<std::string>{"Lea", "Sub", "Su2"})) << "a partner not in the list adds nothing";
    m_pSyn->SetRankGroup(200);
    m_pSyn->UpdateMemberList();
    // Seven members have rank 200: Ada, Lin, Pia, Pil, Bob, Sub and Su2. Pil comes once more as
    // Pia's link, which makes eight; the list doesn't remove duplicates.
    EXPECT_EQ(m_pSyn->GetDisplayCount(), 8) << "Pia brings Pil twice";

    // Clearing the member list empties the display list too.
    m_pSyn->ClearMemberList();
    EXPECT_EQ(m_pSyn->GetDisplayCount(), 0);
    EXPECT_EQ(m_pSyn->GetMemberByIndex(0), nullptr);
}

TEST_F(SyndicateManagerTest, MemberLookupsAndBoundedNames) {
    Member("Ada", 200, 1);
    Member("Ada", 490, 2);
    // Sixteen letters are one too many for the name field, which holds 15 and the terminator. The
    // whole name is replaced and not cut.
    Member("ABCDEFGHIJKLMNOP", 200, 3, "ABCDEFGHIJKLMNOP");
    ASSERT_NE(m_pSyn->GetMember(2), nullptr);
    EXPECT_EQ(m_pSyn->GetMember(2)->usRank, 490);
    EXPECT_EQ(m_pSyn->GetMember(99), nullptr);
    EXPECT_EQ(m_pSyn->FindMemberByName("Ada")->idMember, 1u) << "the first with the name";
    EXPECT_FALSE(m_pSyn->HasMemberName("Bob"));
    // A null name is answered with false, like a name that isn't in the list.
    EXPECT_FALSE(m_pSyn->HasMemberName(nullptr));
    EXPECT_STREQ(m_pSyn->GetMember(3)->szName, "overflow") << "a 16-byte name";
    EXPECT_STREQ(m_pSyn->GetMember(3)->szPartnerName, "overflow");
    EXPECT_EQ(m_pSyn->GetMemberByIndex(1)->idMember, 2u);
    EXPECT_EQ(m_pSyn->AddMemberEx("70 Short 200 1 4"), 0u) << "a record missing its numbers is dropped";
    // Three members were added before; the incomplete record has left no half-filled entry behind.
    EXPECT_EQ(m_pSyn->GetMemberList(0).size(), 3u);
    // A member page record: 16 bytes overflow, 15 fit.
    ASSERT_TRUE(m_pSyn->AddMember("70 PQRSTUVWXYZABCDE 200 1 5 30"));
    ASSERT_TRUE(m_pSyn->AddMember("70 PQRSTUVWXYZABCD 200 1 6 30"));
    EXPECT_STREQ(m_pSyn->GetMember(5)->szName, "overflow");
    EXPECT_EQ(m_pSyn->GetMember(5)->nLevel, 30) << "the numbers after the name still scan";
    EXPECT_STREQ(m_pSyn->GetMember(6)->szName, "PQRSTUVWXYZABCD");
    // This shorter record has no partner field, so the partner gets "...", the same mark the
    // longer record uses for none.
    EXPECT_STREQ(m_pSyn->GetMember(6)->szPartnerName, "...");
}

TEST_F(SyndicateManagerTest, RankTitlesComeFromTheTypeSectionsOfTheRoleData) {
    // Each section is "type" and the syndicate type's number. Its keys are either ranks such as
    // 990 or small labels and group numbers such as 1 and 900, which hold the group names.
    m_folder.Write("data/roledataex/20.tsv",
                   "Section\tKey\tText\ntype3\t1\tLeaders\ntype3\t2\tElders\ntype3\t3\tGuards\n"
                   "type3\t4\tMembers\ntype3\t900\tSeconds\ntype3\t600\tAides\ntype3\t400\tJuniors\n"
                   "type3\t990\tSecond leader\ntype3\t9999\tAll\ntype4\t990\tVice\n"
                   "type12\t990\tTwelfth\ntype-1\t990\tBelow\ntype2147483647\t990\tLast\n");
    platform::data::ReloadDataLibraries();
    EXPECT_STREQ(QueryRankName(990, 12), "Twelfth") << "a type of two digits";
    EXPECT_STREQ(QueryRankName(990, -1), "Below");
    EXPECT_STREQ(QueryRankName(990, 2147483647), "Last");
    // The section name must match in full: a comparison by prefix would find "Twelfth" here.
    EXPECT_EQ(QueryRankName(990, 1), nullptr) << "type1 is not type12";
    EXPECT_STREQ(QueryRankName(990, 3), "Second leader");
    EXPECT_STREQ(QueryRankName(990, 4), "Vice") << "the type picks the section";
    EXPECT_STREQ(QueryRankName(9999, 3), "All") << "labels that are no rank";
    EXPECT_EQ(QueryRankName(980, 3), nullptr);
    // The rank is first turned into the key of its group: 890 and 880 read key 2, 990 and 980 key
    // 900, 611 key 600 and 497 key 400. So 990 has the title "Second leader" but the group name
    // "Seconds".
    const std::pair<int, const char*> groups[] = {
        {1000, "Leaders"}, {890, "Elders"}, {880, "Elders"},  {850, "Guards"}, {840, "Guards"},  {100, "Members"},
        {201, "Members"},  {250, "Members"}, {990, "Seconds"}, {980, "Seconds"}, {611, "Aides"}, {497, "Juniors"},
    };
    for (const auto& g : groups) EXPECT_STREQ(QueryRankGroupName(g.first, 3), g.second) << g.first;
    // Rank 300 belongs to no group and gives null.
    EXPECT_EQ(QueryRankGroupName(300, 3), nullptr);
    m_pSyn->SetSynType(3, FALSE);
    m_pSyn->SetRank(990);
    EXPECT_STREQ(m_pSyn->GetRankName(), "Second leader");
    m_pSyn->SetRank(980);
    // The query returns null for 980 in type 3, and the manager turns that into an empty string,
    // so its result can be printed directly.
    EXPECT_STREQ(m_pSyn->GetRankName(), "") << "no title reads empty";
    // Puts the type back and reloads a table without rows, so the titles made here don't stay in
    // the loaded data.
    m_pSyn->SetSynType(0, FALSE);
    m_folder.Write("data/roledataex/20.tsv", "Section\tKey\tText\n");
    platform::data::ReloadDataLibraries();
}

TEST_F(SyndicateManagerTest, SpecialRankLimitsAndQuotas) {
    // Each special rank has its own text id, 160413 for 980 and 160416 for 680. Only the leading
    // number of the text counts, so "12 holders" reads as 12.
    m_folder.Write("data/text/synlimit.txt", "160413\t3\n160416\t12 holders\n");
    platform::data::ReloadDataLibraries();
    EXPECT_EQ(GetSpecialRankLimit(980), 3);
    EXPECT_EQ(GetSpecialRankLimit(680), 12);
    EXPECT_EQ(GetSpecialRankLimit(990), 0) << "not a special rank: logged, text 0";
    // One quota serves the counted ranks together: 602 reads its limit of 5 from it, and 603 is
    // full with five of five.
    m_pSyn->SetCountedRankQuota(5, 5);
    m_pSyn->AddRankQuota(840, 1, 4);  // rank, holders, limit
    m_pSyn->AddRankQuota(840, 2, 9);
    int nLimit = -1, nHolders = -1;
    m_pSyn->GetRankQuota(840, nLimit, nHolders);
    EXPECT_EQ(nLimit, 9) << "the last entry of the rank";
    EXPECT_EQ(nHolders, 2);
    EXPECT_FALSE(m_pSyn->IsRankFull(840)) << "the first entry decides";
    m_pSyn->GetRankQuota(602, nLimit, nHolders);
    EXPECT_EQ(nLimit, 5);
    EXPECT_TRUE(m_pSyn->IsRankFull(603));
    // A value no quota would have, to show that a rank without an entry leaves the caller's
    // variable untouched. Callers must therefore set the outputs beforehand.
    nLimit = -1;
    m_pSyn->GetRankQuota(880, nLimit, nHolders);
    EXPECT_EQ(nLimit, -1) << "no entry leaves the outputs";
    EXPECT_FALSE(m_pSyn->IsRankFull(880));
    EXPECT_TRUE(IsCountedRank(602));
    EXPECT_FALSE(IsCountedRank(601));
    // The fixture leaves the counted quota alone, so it is emptied here.
    m_pSyn->SetCountedRankQuota(0, 0);
}

TEST_F(SyndicateManagerTest, TheHeroLeavingTheOfficersReleasesItsLinkedMember) {
    Member("Hero", 990, kHeroId);
    Member("Aid", 611, 2);
    // The link is kept by name. When the hero steps down, this name has to lead to the member Aid
    // in the list.
    m_pSyn->SetLinkedName("Aid");
    m_pSyn->UpdateMemberRank(kHeroId, 980);
    EXPECT_EQ(m_pSyn->GetMember(kHeroId)->usRank, 980);
    EXPECT_STREQ(m_pSyn->GetLinkedName(), "Aid") << "still an officer";
    // With rank 200 the hero is no longer an officer. Its linked member falls from 611 to 200 in
    // the same call and the name is cleared, so no aide is left without an officer.
    m_pSyn->UpdateMemberRank(kHeroId, 200);
    EXPECT_EQ(m_pSyn->GetMember(2)->usRank, 200);
    EXPECT_STREQ(m_pSyn->GetLinkedName(), "");
    m_pSyn->SetRank(611);
    EXPECT_TRUE(m_pSyn->HasPersonalPost());
    // A holder of a personal post can appoint nobody, which reads as rank 0. The leader is the
    // reverse: no personal post, but 602 to give.
    EXPECT_EQ(m_pSyn->GetAppointableRank(), 0);
    m_pSyn->SetRank(1000);
    EXPECT_FALSE(m_pSyn->HasPersonalPost());
    EXPECT_EQ(m_pSyn->GetAppointableRank(), 602);
}

TEST_F(SyndicateManagerTest, ListedMembersAndPostValuesWithTheirPositions) {
    m_pSyn->AddListedMember(31, "Ann", 4);
    m_pSyn->AddListedMember(32, "Bo", 5);
    // The duplicate id is accepted and not merged, so the search has to settle which entry counts.
    m_pSyn->AddListedMember(31, "Again", 6);
    ASSERT_NE(m_pSyn->FindListedMember(31), nullptr);
    EXPECT_STREQ(m_pSyn->FindListedMember(31)->szName, "Ann") << "the first of the id";
    EXPECT_EQ(m_pSyn->FindListedMember(33), nullptr);
    m_pSyn->ClearListedMembers();
    EXPECT_EQ(m_pSyn->FindListedMember(32), nullptr);

    m_pSyn->AddRankPost(0, 890, 11);
    // The value is stored as 32 unsigned bits and returned as int, so 0xFFFFFFFF reads -1.
    m_pSyn->AddRankPost(0, 690, 0xFFFFFFFFu);
    m_pSyn->AddKindPost(1, 2, 21);
    m_pSyn->AddKindPost(1, 3, 22);
    struct Case {
        bool bKind;
        DWORD dwKey;
        int nWhich;
        int nValue;
        int nPosition;
    };
    // The position is the index of the entry in its table. A key that isn't found gives value 0
    // and the number of entries as position: 590 gives 2 after two entries, and an empty table
    // gives 0.
    const Case cases[] = {
        {false, 890, 0, 11, 0}, {false, 690, 0, -1, 1}, {false, 590, 0, 0, 2}, {false, 890, 1, 0, 0},
        {true, 3, 1, 22, 1},    {true, 4, 1, 0, 2},     {true, 2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // No table position is negative, so a -7 left over would show that the call didn't write
        // the output.
        int nPosition = -7;
        const int nValue = c.bKind ? m_pSyn->GetPostValueById(c.dwKey, c.nWhich, &nPosition)
                                   : m_pSyn->GetPostValue(static_cast<WORD>(c.dwKey), c.nWhich, &nPosition);
        EXPECT_EQ(nValue, c.nValue) << c.dwKey << " of " << c.nWhich;
        EXPECT_EQ(nPosition, c.nPosition) << c.dwKey << " of " << c.nWhich;
    }
    int nPosition = -7;
    EXPECT_EQ(m_pSyn->GetPostValue(890, 2, &nPosition), 0) << "no third table";
    // Tables are numbered 0 and 1; a number on either side of that range gives 0 and reads no
    // table.
    EXPECT_EQ(m_pSyn->GetPostValueById(2, -1, &nPosition), 0);
    m_pSyn->ClearPostTables(0);
    m_pSyn->ClearPostTables(1);
}

TEST_F(SyndicateManagerTest, DiplomacyTotemAndInformationScansKeepLongNamesAsOverflow) {
    CSyndicateManager::SynRelationInfo entry{};
    ASSERT_TRUE(CSyndicateManager::ScanRelation("301 ABCDEFGHIJKLMNOP 4 -2", entry));
    EXPECT_EQ(entry.idSyn, 301u);
    EXPECT_STREQ(entry.szName, "overflow");
    EXPECT_EQ(entry.dwValue, 4u);
    EXPECT_EQ(entry.nValue, -2) << "the values after a long name still scan";
    ASSERT_TRUE(CSyndicateManager::ScanRelation("302 ABCDEFGHIJKLMNO 1 2", entry));
    EXPECT_STREQ(entry.szName, "ABCDEFGHIJKLMNO") << "15 bytes fit";
    // One number is missing after the name, so the scan as a whole fails.
    EXPECT_FALSE(CSyndicateManager::ScanRelation("303 Short 1", entry));
    EXPECT_FALSE(CSyndicateManager::ScanRelation(nullptr, entry));

    // The amounts before adding are also the indexes of the new entries, so the test doesn't
    // depend on the lists being empty.
    const int nInfo = m_pSyn->GetInfoAmount(), nTotem = m_pSyn->GetTotemAmount();
    // The name is 26 letters long. It must be consumed whole, or its tail would be taken for the
    // rank and shift the numbers 200, 3 and 1.
    ASSERT_TRUE(m_pSyn->AddRosterEntry("ABCDEFGHIJKLMNOPQRSTUVWXYZ 200 3 1"));
    const CSyndicateManager::SynMemberInfo* pInfo = m_pSyn->GetInfoByIndex(nInfo);
    ASSERT_NE(pInfo, nullptr);
    EXPECT_STREQ(pInfo->szName, "overflow");
    EXPECT_EQ(pInfo->usRank, 200);
    EXPECT_EQ(pInfo->nData, 3);
    EXPECT_EQ(pInfo->nStatus, 1);
    EXPECT_STREQ(pInfo->szPartnerName, "...");
    // The last number doesn't fit a signed int, so it must be scanned as unsigned, while the -2
    // before it needs a signed scan.
    ASSERT_TRUE(m_pSyn->AddRosterEntry2("ABCDEFGHIJKLMNOP 1 -2 4000000000"));
    const CSyndicateManager::SynTotemEntry* pTotem = m_pSyn->GetTotemByIndex(nTotem);
    ASSERT_NE(pTotem, nullptr);
    EXPECT_STREQ(pTotem->szName, "overflow");
    EXPECT_EQ(pTotem->nValue1, 1);
    EXPECT_EQ(pTotem->nValue2, -2);
    EXPECT_EQ(pTotem->dwValue, 4000000000u);
    EXPECT_EQ(m_pSyn->GetInfoAmount(), nInfo + 1);
    EXPECT_EQ(m_pSyn->GetTotemAmount(), nTotem + 1);
    // Exactly one entry was added, so this index is one past the end and gives null.
    EXPECT_EQ(m_pSyn->GetInfoByIndex(nInfo + 1), nullptr);
    EXPECT_EQ(m_pSyn->GetTotemByIndex(-1), nullptr);
    EXPECT_FALSE(m_pSyn->AddRosterEntry("Short 1 2"));
    m_pSyn->ClearInfoList();
    m_pSyn->ClearTotemList();
    EXPECT_EQ(m_pSyn->GetInfoAmount(), 0);
    EXPECT_EQ(m_pSyn->GetTotemAmount(), 0);
}

// Fills nearly each part of the manager with a value that differs from its empty state, calls
// Reset once, and checks first what has gone and then what remains. A new session field belongs in
// both halves.
TEST_F(SyndicateManagerTest, TheResetClearsTheSessionStateAndKeepsTheSyndicate) {
    m_pSyn->SetSynId(70);
    m_pSyn->SetRank(990);
    Member("Ann", 990, 5);
    m_pSyn->SetRankGroup(990);
    m_pSyn->UpdateMemberList();
    m_pSyn->SetLinkedName("Ann");
    m_pSyn->SetLeaderName("Lead");
    m_pSyn->AddWarReport("line");
    // Puts 50 seconds between the war report and the reset, which the last clock check depends on.
    m_clock.Advance(50000);
    m_pSyn->SetRequest("ask", 9, 3);
    m_pSyn->SetViewId(71);
    m_pSyn->SetCountedRankQuota(4, 2);
    m_pSyn->AddRankQuota(840, 1, 4);
    m_pSyn->m_nMemberPage = 3;
    // The first index is 0 for the own syndicate and 1 for the viewed one; the second is 0 for
    // allies and 1 for enemies. Reset empties only the own pair.
    m_pSyn->GetRelationList(0, 0).push_back({301, "A", 0, 0});
    m_pSyn->GetRelationList(0, 1).push_back({302, "B", 0, 0});
    m_pSyn->GetRelationList(1, 0).push_back({303, "C", 0, 0});
    m_pSyn->AddRankPost(0, 890, 1);
    m_pSyn->AddRankPost(1, 890, 2);
    m_pSyn->AddName("Named");
    m_pSyn->AddListedMember(5, "Ann", 1);
    m_pSyn->SetSynNotice("notice");
    m_pSyn->SetOwnDate(20261218);
    m_pSyn->SetViewedNotice("theirs");
    m_pSyn->m_dwKindValue[0][3] = 7;
    // The reset sets this global to -1, so it starts from another value here.
    g_nSynNoticeMode = 1;

    m_pSyn->Reset();
    EXPECT_EQ(m_pSyn->GetRequestValue(), 0u);
    EXPECT_STREQ(m_pSyn->GetRequestText(), "");
    EXPECT_EQ(m_pSyn->GetViewId(), 0u);
    // Starting from -1 shows that the zeros below were written by the call and are not leftovers.
    int nLimit = -1, nHolders = -1;
    m_pSyn->GetRankQuota(602, nLimit, nHolders);
    EXPECT_EQ(nLimit, 0);
    EXPECT_EQ(nHolders, 0);
    EXPECT_TRUE(m_pSyn->GetRankQuotas().empty());
    EXPECT_EQ(m_pSyn->m_nMemberPage, 0);
    EXPECT_FALSE(m_pSyn->IsAllySyn(301));
    EXPECT_FALSE(m_pSyn->IsEnemySyn(302));
    EXPECT_EQ(m_pSyn->GetRelationList(1, 0).size(), 1u) << "a viewed syndicate's lists stay";
    EXPECT_TRUE(m_pSyn->GetRankPosts(0).empty());
    // Post table 0 is emptied while table 1 stays, the same split as with the relation lists.
    EXPECT_EQ(m_pSyn->GetRankPosts(1).size(), 1u);
    EXPECT_TRUE(m_pSyn->GetNames().empty());
    EXPECT_EQ(m_pSyn->FindListedMember(5), nullptr);
    EXPECT_EQ(m_pSyn->GetDisplayCount(), 0);
    EXPECT_STREQ(m_pSyn->GetSynNotice(), "");
    EXPECT_STREQ(m_pSyn->GetOwnDate(), "");
    EXPECT_STREQ(m_pSyn->GetViewedNotice(), "");
    EXPECT_EQ(m_pSyn->GetContribution(1), 0);
    EXPECT_EQ(g_nSynNoticeMode, -1);
    // What survives.
    EXPECT_EQ(m_pSyn->GetSynId(), 70u);
    EXPECT_EQ(m_pSyn->GetRank(), 990);
    EXPECT_NE(m_pSyn->GetMember(5), nullptr);
    EXPECT_STREQ(m_pSyn->GetLinkedName(), "Ann");
    EXPECT_STREQ(m_pSyn->GetLeaderName(), "Lead");
    EXPECT_EQ(m_pSyn->GetWarReport(), std::deque<std::string>{"line"});
    // By now 59 seconds have passed since the reset but 109 since the line was added. The report
    // still shows because its time was renewed by the reset.
    m_clock.Advance(59000);
    EXPECT_TRUE(m_pSyn->IsWarReportShown()) << "the reset stamps the report's time";
    // From here on the test removes what Reset keeps on purpose, because the same manager serves
    // the next test.
    m_pSyn->ClearPostTables(1);
    m_pSyn->GetRelationList(1, 0).clear();
    m_pSyn->SetLinkedName(nullptr);
    m_pSyn->SetLeaderName(nullptr);
    m_pSyn->ClearWarReport();
    g_nSynNoticeMode = 0;
}

}  // namespace
