// The automatic attach order of the hero's pets: scores against the
// strongest monster in view, the order told to the server and the ranks.
#include <gtest/gtest.h>

#include <vector>

#include "items/Item.h"
#include "platform/data/DataLibraries.h"
#include "tests/src/hero/HeroTestKit.h"
#include "tests/support/HeroPackages.h"

namespace {

using herokit::HeroTest;

// Pets are items in the hero's bag plus an id in m_vecAttachedPet; ProcessAutoAttach scores them
// into m_vecAttach and reports a changed order. The hero is shared, so both lists and the switch
// are set in SetUp and cleared again in TearDown.
class HeroAttachTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // Level difference to factor: 10 or more gives 100, 0 gives 0. The expected scores fit
        // value / (100 + factor).
        m_folder.Write("data/roledata/leveldiff.tsv", "Key\tValue\n10\t100\n0\t0\n");
        platform::data::ReloadDataLibraries();
        CHero& hero = g_objHero;
        hero.SetLevel(40);
        hero.m_bAutoAttach = TRUE;
        hero.m_bAttachDirty = FALSE;
        hero.m_vecAttach.clear();
        hero.m_nAttachLevel = 0;
        hero.m_vecAttachedPet.clear();
        // Comes last, so messages caused by the setup are not taken for pet orders.
        Forget();
    }
    void TearDown() override {
        CGamePlayerSet* pSet = m_map.GetPlayerSet();
        while (pSet->GetPlayerAmount() > 0) pSet->DelPlayer(pSet->GetPlayerByIndex(0)->GetRoleId(), TRUE, TRUE);
        g_objHero.ClearPackages();
        g_objHero.m_vecAttachedPet.clear();
        g_objHero.m_vecAttach.clear();
        g_objHero.m_bAutoAttach = FALSE;
        HeroTest::TearDown();
    }
    // The item goes into the bag before its id is attached. The order of the calls is also the
    // starting order of the attached list.
    void Pet(DWORD idItem, short sValue) {
        CItem* pItem = new CItem;
        pItem->SetID(idItem);
        pItem->m_sAttachValue = sValue;
        testkit::PutInPackage(pItem);
        g_objHero.AddAttachedPet(idItem);
    }
    void Monster(OBJID id, int nLevel) {
        CPlayer* pRole = new CPlayer;
        pRole->SetID(id);
        pRole->SetLevel(nLevel);
        m_map.GetPlayerSet()->AddPlayer(pRole, 12, 10);
    }
    void Forget() {
        SentPackets();
        m_received.clear();
    }
    // The three ids of each pet order message sent since the last look.
    std::vector<std::vector<DWORD>> Orders() {
        std::vector<std::vector<DWORD>> out;
        for (const std::string& p : SentOfType(1009)) {
            testkit::PacketReader r(p);
            r.Seek(14);
            // Type 1009 carries other item actions too; the word at offset 14 tells a pet order,
            // 130, from those.
            if (r.U16() != 130) continue;
            r.Seek(4);
            const DWORD a = r.U32(), b = r.U32();
            // The third id does not follow the first two at 4 and 8 but sits at offset 16, behind
            // the action word.
            r.Seek(16);
            out.push_back({a, b, r.U32()});
        }
        m_received.clear();
        return out;
    }
};

using Orders_t = std::vector<std::vector<DWORD>>;

TEST_F(HeroAttachTest, OnePetIsScoredButNeverSent) {
    Pet(9001, 50);
    g_objHero.ProcessAutoAttach();
    EXPECT_EQ(g_objHero.m_vecAttach.size(), 1u);
    EXPECT_TRUE(Orders().empty());
}

// The lists run from worst to best while the message names the best first. Values 10 and 90 give
// the list 9001, 9002 and the message 9002, 9001, 0, with zero in the place of a third pet.
TEST_F(HeroAttachTest, WrongOrderSendsTheBestThenTheOtherThenZero) {
    Pet(9001, 10);
    Pet(9002, 90);  // scores ascending: 9001 then 9002; the list already matches
    g_objHero.ProcessAutoAttach();
    EXPECT_TRUE(Orders().empty());
    // The clock does not move in this test; the scores are emptied and the attached list is turned
    // round before the second call.
    g_objHero.m_vecAttach.clear();
    g_objHero.m_vecAttachedPet = {9002, 9001};
    g_objHero.ProcessAutoAttach();
    EXPECT_EQ(Orders(), (Orders_t{{9002, 9001, 0}}));
    EXPECT_EQ(g_objHero.m_vecAttachedPet, (std::vector<DWORD>{9001, 9002}));
    EXPECT_EQ(CountCommands(1131), 1u);
    // Ranks count from the best end of the list, starting at 1; 0 means the pet is not in it.
    EXPECT_EQ(g_objHero.GetAttachRank(9002), 1);
    EXPECT_EQ(g_objHero.GetAttachRank(9001), 2);
    EXPECT_EQ(g_objHero.GetAttachRank(7), 0);
}

TEST_F(HeroAttachTest, EqualScoresPutTheSmallerIdFirst) {
    Pet(9012, 50);
    Pet(9011, 50);
    g_objHero.ProcessAutoAttach();
    ASSERT_EQ(g_objHero.m_vecAttach.size(), 2u);
    // 9012 was added first, yet the smaller id sorts to the front. The attached order 9012, 9011
    // is therefore wrong and an order goes out, led by the last entry, 9012.
    EXPECT_EQ(g_objHero.m_vecAttach[0].idItem, 9011u);
    EXPECT_EQ(Orders(), (Orders_t{{9012, 9011, 0}}));
}

TEST_F(HeroAttachTest, ReferenceIsTheStrongestMonsterElseTheHero) {
    Pet(9021, 200);
    g_objHero.ProcessAutoAttach();
    EXPECT_EQ(g_objHero.m_nAttachLevel, 40);
    // The hero's own level is the reference without monsters, so the difference is 0: 200 / 100 =
    // 2.
    EXPECT_FLOAT_EQ(g_objHero.m_vecAttach[0].fScore, 2.0f);  // factor of 0 -> / 100
    Monster(400501, 45);
    Monster(400502, 50);  // d = 10: factor 100
    // The level 90 role must be ignored; counting it would make the reference 90 instead of 50.
    Monster(2000000701u, 90);  // not a monster id
    // More than five seconds pass, so the second call scores again although the list is already
    // filled.
    m_clock.Advance(5001);
    g_objHero.ProcessAutoAttach();
    EXPECT_EQ(g_objHero.m_nAttachLevel, 50);
    // The level 50 monster is 10 above the hero: 200 / (100 + 100) = 1.
    EXPECT_FLOAT_EQ(g_objHero.m_vecAttach[0].fScore, 1.0f);
}

TEST_F(HeroAttachTest, OffSwitchStopsEverything) {
    g_objHero.m_bAutoAttach = FALSE;
    Pet(9031, 1);
    Pet(9032, 2);
    // A wrong order for values 1 and 2, which would be sent if the switch were on.
    g_objHero.m_vecAttachedPet = {9032, 9031};
    g_objHero.ProcessAutoAttach();
    EXPECT_TRUE(g_objHero.m_vecAttach.empty());
    EXPECT_TRUE(Orders().empty());
}

}  // namespace
