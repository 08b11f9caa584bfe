// The day's refusals between the hero and other players: the answer each
// kind sends, pairs withdrawn together, other clients of this machine, and
// the hero's cache file across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "social/RelationRequestHelper.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;
using herokit::kHeroId;

constexpr OBJID kRoleId = 1000555;

// The helper and its cache are shared by the tests, so each starts and ends with an empty cache.
// Roles registered as the hero's own clients are cleared too, since refusals for them are skipped.
class RelationRequestHelperTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        GetRelationRequestHelper()->GetCache() = CNoBotherCache{};
    }
    void TearDown() override {
        GetRelationRequestHelper()->GetCache() = CNoBotherCache{};
        g_objHero.ClearOwnClientRoles();
        HeroTest::TearDown();
    }
    // Returns the types of the packets sent so far and then clears the received list, so a call
    // also serves to discard earlier traffic before a step under test.
    std::vector<uint16_t> SentTypes() {
        std::vector<uint16_t> out;
        for (const std::string& p : SentPackets()) out.push_back(static_cast<uint16_t>(testkit::PacketReader(p).Type()));
        m_received.clear();
        return out;
    }
};

TEST_F(RelationRequestHelperTest, EachKindSendsItsAnswerAndCountsTheRefusal) {
    CRelationRequestHelper* pHelper = GetRelationRequestHelper();
    // A row names the kind, the expected packet type and where its action code lies. Kind 5 is
    // read as two bytes at offset 8 and must give 18, kind 6 as one byte at offset 12 and must
    // give 21. With nActionBytes 0 only the type is compared.
    const struct {
        int nKind;
        uint16_t usType;  // 0: nothing sent
        unsigned nActionAt;
        unsigned nActionBytes;
        unsigned uAction;
    } kRows[] = {{1, 1107, 0, 0, 0},  {2, 1107, 0, 0, 0},  {3, 0, 0, 0, 0},    {5, 1056, 8, 2, 18},
                 {6, 1019, 12, 1, 21}, {8, 0, 0, 0, 0},     {9, 1010, 0, 0, 0}, {10, 1010, 0, 0, 0},
                 {11, 1022, 0, 0, 0},  {15, 0, 0, 0, 0},    {16, 0, 0, 0, 0}};
    OBJID id = kRoleId;
    for (const auto& row : kRows) {
        // Each row uses a new id, so a refusal left by one kind can't answer for the next, nor can
        // a pair withdraw it.
        ++id;
        SentTypes();
        pHelper->SendRefusal(id, row.nKind);
        const std::vector<std::string> sent = SentPackets();
        m_received.clear();
        ASSERT_EQ(sent.size(), row.usType ? 1u : 0u) << row.nKind;
        if (row.usType) {
            testkit::PacketReader r(sent[0]);
            EXPECT_EQ(r.Type(), row.usType) << row.nKind;
            if (row.nActionBytes) {
                r.Seek(row.nActionAt);
                EXPECT_EQ(row.nActionBytes == 1 ? r.U8() : r.U16(), row.uAction) << row.nKind;
            }
        }
        // Kinds that send nothing are recorded just the same, so this check stands outside the
        // branch for the packet.
        EXPECT_TRUE(pHelper->HasRefused(id, row.nKind)) << row.nKind << " is counted for the day";
        EXPECT_FALSE(pHelper->HasRefused(id + 1000, row.nKind)) << row.nKind;
    }
}

TEST_F(RelationRequestHelperTest, PairsAreWithdrawnTogether) {
    CRelationRequestHelper* pHelper = GetRelationRequestHelper();
    CNoBotherCache& cache = pHelper->GetCache();
    pHelper->SendRefusal(kRoleId, 3);
    EXPECT_TRUE(pHelper->HasRefused(kRoleId, 3));
    EXPECT_FALSE(pHelper->HasRefused(kRoleId, 4)) << "a kind-4 request still arrives";
    // The role refused the hero for both kinds of the pair; a request of
    // either kind from the role withdraws both.
    pHelper->NoteRefusalBy(kRoleId, 3);
    pHelper->NoteRefusalBy(kRoleId, 4);
    // In the cache, side A holds what the hero refused and side B what the role refused the hero.
    EXPECT_TRUE(cache.IsBlockedB(kRoleId, 4));
    // This query has a side effect: asking about an incoming request of kind 4 also removes the
    // role's own refusals of kinds 3 and 4. The result isn't needed here, only that effect.
    pHelper->HasRefused(kRoleId, 4);
    EXPECT_FALSE(cache.IsBlockedB(kRoleId, 3));
    EXPECT_FALSE(cache.IsBlockedB(kRoleId, 4));
    // Asking before sending withdraws the hero's own refusals of the pair.
    pHelper->SendRefusal(kRoleId, 9);
    pHelper->SendRefusal(kRoleId, 10);
    pHelper->NoteRefusalBy(kRoleId, 9);
    // The mirrored side effect: the call answers from side B and clears the hero's refusals of 9
    // and 10 from side A. The B entry itself stays until ForgetRefusalBy.
    EXPECT_TRUE(pHelper->WasRefusedBy(kRoleId, 9));
    EXPECT_FALSE(cache.IsBlockedA(kRoleId, 9));
    EXPECT_FALSE(cache.IsBlockedA(kRoleId, 10));
    EXPECT_FALSE(pHelper->WasRefusedBy(kRoleId, 10));
    // Kinds outside a pair stand alone.
    EXPECT_EQ(CRelationRequestHelper::PairedKind(5), 5);
    // Pairs map both ways, so 13 leads back to 12, while a kind without a partner such as 5 maps
    // to itself.
    EXPECT_EQ(CRelationRequestHelper::PairedKind(13), 12);
    pHelper->ForgetRefusalBy(kRoleId, 9);
    EXPECT_FALSE(pHelper->WasRefusedBy(kRoleId, 9));
}

TEST_F(RelationRequestHelperTest, AnotherClientOfThisMachineIsNeverRefused) {
    CRelationRequestHelper* pHelper = GetRelationRequestHelper();
    g_objHero.AddOwnClientRole(kRoleId);
    SentTypes();
    pHelper->SendRefusal(kRoleId, 5);
    EXPECT_TRUE(SentTypes().empty());
    EXPECT_FALSE(pHelper->HasRefused(kRoleId, 5));
    // The call reports success although nothing is stored, as the next line shows.
    EXPECT_TRUE(pHelper->NoteRefusalBy(kRoleId, 5));
    EXPECT_FALSE(pHelper->WasRefusedBy(kRoleId, 5));
}

TEST_F(RelationRequestHelperTest, RefusalsOutliveARestartInTheHerosFile) {
    CRelationRequestHelper* pHelper = GetRelationRequestHelper();
    pHelper->SetOwner(0);
    EXPECT_TRUE(pHelper->GetCache().GetFile().empty()) << "no owner for id 0";
    pHelper->SetOwner(kHeroId);
    ASSERT_FALSE(pHelper->GetCache().GetFile().empty());
    pHelper->SendRefusal(kRoleId, 15);
    // A different role for the other direction, so the two sides of the cache can't be confused
    // after loading.
    pHelper->NoteRefusalBy(kRoleId + 1, 16);
    // Plays the restart by dropping the entries and the file name from memory. SetOwner must
    // therefore name the file again before Load can read it. No save is called here: the two
    // refusals above have already reached the file.
    pHelper->GetCache() = CNoBotherCache{};
    pHelper->SetOwner(kHeroId);
    pHelper->Load();
    EXPECT_TRUE(pHelper->GetCache().IsBlockedA(kRoleId, 15));
    EXPECT_TRUE(pHelper->WasRefusedBy(kRoleId + 1, 16));
}

}  // namespace
