// The syndicate manager: its name from the player set's cache, the hero's
// rank change notice, the contribution total and the display list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/DataLibraries.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

class SyndicateManagerTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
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
        std::snprintf(szLine, sizeof szLine, "70 %s %d 1 %u %s %u %u 5 0", pszName, nRank, id, pszPartner, idSuperior,
                      idLinked);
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
    SentPackets();
    m_pSyn->SetSynId(123);
    EXPECT_STREQ(m_pSyn->GetSynName(), "") << "an unknown id reads empty";
    EXPECT_EQ(SentOfType(1107).size(), 1u) << "and is asked for";
    EXPECT_STREQ(m_pSyn->GetSynName(), "");
    EXPECT_EQ(SentOfType(1107).size(), 1u) << "the kept empty entry is not asked again";
    GetPlayerSet().SetSynNames(123, "Lions", "Pride");
    EXPECT_STREQ(m_pSyn->GetSynName(), "Lions");
    EXPECT_STREQ(m_pSyn->GetSynSecondName(), "Pride");
}

TEST_F(SyndicateManagerTest, OnlyAChangeOfTheHerosRankIsAnnounced) {
    m_pSyn->SetRank(200);
    const size_t nBefore = CountCommands(1034);
    m_pSyn->SetRank(200);
    EXPECT_EQ(CountCommands(1034), nBefore);
    m_pSyn->SetRank(990);
    EXPECT_EQ(CountCommands(1034), nBefore + 1);
    EXPECT_EQ(m_pSyn->GetRank(), 990);
    // Another player's manager only stores the rank.
    CSyndicateManager other;
    other.SetOwnerId(kHeroId + 1);
    other.SetRank(1000);
    EXPECT_EQ(CountCommands(1034), nBefore + 1);
    EXPECT_EQ(other.GetRank(), 1000);
}

TEST_F(SyndicateManagerTest, TheContributionTotalStopsAtTheLargestInt) {
    for (int nKind = 2; nKind <= 6; ++nKind) m_pSyn->m_dwKindValue[0][nKind] = 1000000000;
    EXPECT_EQ(m_pSyn->GetTotalContribution(), 2147483647);
    for (int nKind = 2; nKind <= 8; ++nKind) m_pSyn->m_dwKindValue[0][nKind] = 0;
}

TEST_F(SyndicateManagerTest, RankGroupsCoverTheirSpecialForms) {
    struct Case {
        WORD usRank, usGroup;
        BOOL bIn;
    };
    for (const Case& c : std::vector<Case>{{490, 490, TRUE}, {497, 490, TRUE}, {498, 490, FALSE}, {595, 590, TRUE},
                                           {680, 690, TRUE}, {650, 690, TRUE}, {620, 690, FALSE}, {840, 850, TRUE},
                                           {880, 890, TRUE}, {980, 990, TRUE}, {990, 980, FALSE}, {200, 200, TRUE},
                                           {201, 200, FALSE}})
        EXPECT_EQ(IsInRankGroup(c.usRank, c.usGroup), c.bIn) << c.usRank << " in " << c.usGroup;
}

TEST_F(SyndicateManagerTest, TheDisplayListFollowsPartnersAndLinks) {
    Member("Ada", 200, 1);
    Member("Sec", 990, 2, "Pia", 0, 3);
    Member("Lin", 200, 3);
    Member("Pia", 200, 4, "...", 0, 5);
    Member("Pil", 200, 5);
    Member("Spe", 980, 6);
    Member("Bob", 200, 7);
    m_pSyn->SetRankGroup(990);
    m_pSyn->RebuildDisplayList();
    EXPECT_EQ(DisplayNames(), (std::vector<std::string>{"Sec", "Pia", "Pil", "Lin", "Spe"}))
        << "each 990 or 980 member in list order, its partner, the partner's link, then its own link";
    EXPECT_EQ(m_pSyn->GetDisplayMember(-1), nullptr);
    EXPECT_EQ(m_pSyn->GetDisplayMember(5), nullptr);

    // The leader is followed by the members listed under the leader; a
    // member can so appear twice.
    Member("Lea", 1000, 8, "Nob", 0, 0);
    Member("Sub", 200, 9, "...", 8);
    Member("Su2", 200, 10, "...", 8);
    m_pSyn->SetRankGroup(1000);
    m_pSyn->RebuildDisplayList();
    EXPECT_EQ(DisplayNames(), (std::vector<std::string>{"Lea", "Sub", "Su2"})) << "a partner not in the list adds nothing";
    m_pSyn->SetRankGroup(200);
    m_pSyn->RebuildDisplayList();
    EXPECT_EQ(m_pSyn->GetDisplayCount(), 8) << "Pia brings Pil twice";

    // Clearing the member list empties the display list too.
    m_pSyn->ClearMemberList();
    EXPECT_EQ(m_pSyn->GetDisplayCount(), 0);
    EXPECT_EQ(m_pSyn->GetMemberByIndex(0), nullptr);
}

TEST_F(SyndicateManagerTest, MemberLookupsAndBoundedNames) {
    Member("Ada", 200, 1);
    Member("Ada", 490, 2);
    Member("ABCDEFGHIJKLMNOP", 200, 3, "ABCDEFGHIJKLMNOP");
    ASSERT_NE(m_pSyn->GetMember(2), nullptr);
    EXPECT_EQ(m_pSyn->GetMember(2)->usRank, 490);
    EXPECT_EQ(m_pSyn->GetMember(99), nullptr);
    EXPECT_EQ(m_pSyn->FindMemberByName("Ada")->idMember, 1u) << "the first with the name";
    EXPECT_FALSE(m_pSyn->HasMemberName("Bob"));
    EXPECT_FALSE(m_pSyn->HasMemberName(nullptr));
    EXPECT_STREQ(m_pSyn->GetMember(3)->szName, "overflow") << "a 16-byte name";
    EXPECT_STREQ(m_pSyn->GetMember(3)->szPartnerName, "overflow");
    EXPECT_EQ(m_pSyn->GetMemberByIndex(1)->idMember, 2u);
    EXPECT_EQ(m_pSyn->AddMemberEx("70 Short 200 1 4"), 0u) << "a record missing its numbers is dropped";
    EXPECT_EQ(m_pSyn->GetMemberList(0).size(), 3u);
}

TEST_F(SyndicateManagerTest, SpecialRankLimitsAndQuotas) {
    m_folder.Write("data/text/synlimit.txt", "160413\t3\n160416\t12 holders\n");
    platform::data::ReloadDataLibraries();
    EXPECT_EQ(GetSpecialRankLimit(980), 3);
    EXPECT_EQ(GetSpecialRankLimit(680), 12);
    EXPECT_EQ(GetSpecialRankLimit(990), 0) << "not a special rank: logged, text 0";
    m_pSyn->SetInfoValues(5, 5);
    m_pSyn->AddRankEntry(840, 1, 4);  // rank, holders, limit
    m_pSyn->AddRankEntry(840, 2, 9);
    int nLimit = -1, nHolders = -1;
    m_pSyn->GetRankQuota(840, nLimit, nHolders);
    EXPECT_EQ(nLimit, 9) << "the last entry of the rank";
    EXPECT_EQ(nHolders, 2);
    EXPECT_FALSE(m_pSyn->IsRankFull(840)) << "the first entry decides";
    m_pSyn->GetRankQuota(602, nLimit, nHolders);
    EXPECT_EQ(nLimit, 5);
    EXPECT_TRUE(m_pSyn->IsRankFull(603));
    nLimit = -1;
    m_pSyn->GetRankQuota(880, nLimit, nHolders);
    EXPECT_EQ(nLimit, -1) << "no entry leaves the outputs";
    EXPECT_FALSE(m_pSyn->IsRankFull(880));
    EXPECT_TRUE(IsCountedRank(602));
    EXPECT_FALSE(IsCountedRank(601));
    m_pSyn->SetInfoValues(0, 0);
}

TEST_F(SyndicateManagerTest, TheHeroLeavingTheOfficersReleasesItsLinkedMember) {
    Member("Hero", 990, kHeroId);
    Member("Aid", 611, 2);
    m_pSyn->SetText16("Aid");
    m_pSyn->UpdateMemberRank(kHeroId, 980);
    EXPECT_EQ(m_pSyn->GetMember(kHeroId)->usRank, 980);
    EXPECT_STREQ(m_pSyn->GetText16(), "Aid") << "still an officer";
    m_pSyn->UpdateMemberRank(kHeroId, 200);
    EXPECT_EQ(m_pSyn->GetMember(2)->usRank, 200);
    EXPECT_STREQ(m_pSyn->GetText16(), "");
    m_pSyn->SetRank(611);
    EXPECT_TRUE(m_pSyn->HasPersonalPost());
    EXPECT_EQ(m_pSyn->GetAppointableRank(), 0);
    m_pSyn->SetRank(1000);
    EXPECT_FALSE(m_pSyn->HasPersonalPost());
    EXPECT_EQ(m_pSyn->GetAppointableRank(), 602);
}

}  // namespace
