// Numbered values, experience, level-up, the points preview, money texts and
// life stages; status changes, the status-effect table, icons and kick-backs.
#include <gtest/gtest.h>

#include <vector>

#include "hero/Hero.h"
#include "role/Player.h"
#include "tests/src/role/RoleTestKit.h"
#include "tests/support/LevelTable.h"
#include "views/OnlineTimeReminder.h"

namespace {

class PlayerAttributeTest : public rolekit::RoleTest {};

TEST_F(PlayerAttributeTest, MissingTableReadsZeroAndKeepsNothing) {
    CPlayer* p = new CPlayer;
    delete[] p->m_pData;
    p->m_pData = nullptr;
    p->SetLife(50);
    p->SetMaxMana(7);
    EXPECT_EQ(p->GetLife(), 0u);
    EXPECT_EQ(p->GetMaxMana(), 0u);
    EXPECT_EQ(p->GetData(3), 0u);
    p->Release();
}

TEST_F(PlayerAttributeTest, NamedValuesLiveInTheTable) {
    CPlayer* p = new CPlayer;
    p->SetMaxLife(900);
    p->SetLife(300);
    p->SetMana(40);
    EXPECT_EQ(p->GetData(1), 900u);
    EXPECT_EQ(p->GetData(3), 300u);
    EXPECT_EQ(p->GetData(9), 40u);
    p->Release();
}

TEST_F(PlayerAttributeTest, SetExpMarksTheLowerWithoutBaseline) {
    CPlayer* p = new CPlayer;
    p->SetExp(1000);
    p->SetExp(400);  // lower: the new value is the mark
    EXPECT_EQ(p->GetPrevExp(), 400);
    p->SetExp(5000000000LL);  // higher: the old value
    EXPECT_EQ(p->GetPrevExp(), 400);
    EXPECT_EQ(p->GetExp(), 5000000000LL);
    p->SetExpBaseline(1000);
    p->SetExp(5000000000LL + 12345);
    EXPECT_EQ(p->GetExpGain(), static_cast<int>((5000000000LL + 12345 - 1000) / 100));
    p->Release();
}

TEST_F(PlayerAttributeTest, LevelUpOfTheSpiritKeepsTheExperience) {
    CPlayer* p = new CPlayer;
    p->SetID(1000100);
    p->SetExp(777);
    p->OnLevUp(1);
    EXPECT_EQ(p->GetExp(), 777);
    EXPECT_TRUE(p->GetBodyEffect().Test("HsLevelup"));
    p->OnLevUp(0);
    EXPECT_EQ(p->GetExp(), 0);
    EXPECT_TRUE(p->GetBodyEffect().Test("Levelup"));
    p->Release();
}

TEST_F(PlayerAttributeTest, MoneyTextByAmount) {
    CPlayer* p = new CPlayer;
    p->ShowMoney(999);
    EXPECT_TRUE(p->GetBodyEffect().Test("money"));
    EXPECT_FALSE(p->GetBodyEffect().Test("muchmoney"));
    p->ShowMoney(1000);
    EXPECT_TRUE(p->GetBodyEffect().Test("muchmoney"));
    p->Release();
}

TEST_F(PlayerAttributeTest, FirstLifeStageAppliesAllButItsEffect) {
    WriteData("data/clientdata/06.tsv",
              "Type\tStage\tMinPercent\tMaxPercent\tEffectFlag\tEffect\tLook\tHeight\tFront\tSide\n"
              "700\t1\t51\t100\t1\tstage1fx\t5\t180\t1\t1\n"
              "700\t2\t0\t50\t1\tstage2fx\t6\t200\t2\t1\n");
    CPlayer* p = new CPlayer;
    p->SetID(400300);
    p->m_Info.idType = 700;
    p->m_Info.nRoleKind = 10;
    Place(*p, 20, 20);
    p->SetMaxLife(1000);
    p->SetLife(900);
    EXPECT_FALSE(p->GetBodyEffect().Test("stage1fx"));
    EXPECT_EQ(p->m_Info.usLook, 5);
    EXPECT_EQ(p->GetOverheadHeight(), 180);
    EXPECT_EQ(m_map.GetCellBlock(21, 21), 1);
    EXPECT_EQ(m_map.GetCellBlock(22, 22), 0);
    p->SetLife(800);  // the same stage applies nothing again
    EXPECT_FALSE(p->GetBodyEffect().Test("stage1fx"));
    p->SetLife(300);
    EXPECT_TRUE(p->GetBodyEffect().Test("stage2fx"));
    EXPECT_EQ(p->m_Info.usLook, 6);
    EXPECT_EQ(p->GetOverheadHeight(), 200);
    p->BlockCells(0, 0, 0, 0, 0);
    p->Release();
}

TEST_F(PlayerAttributeTest, LevelUpPointsPreview) {
    const OBJID idOld = g_objHero.GetRoleId();
    // 100 points a level; level 4 needs 10 experience for 10 points.
    testkit::WriteLevelTable(m_folder, {{0, 1, 1000, 10}, {0, 2, 2000, 20}, {0, 3, 0, 0}, {0, 4, 10, 1}});
    CPlayer* p = new CPlayer;
    p->SetLevel(1);
    p->SetExp(500);
    CPlayer::CLevelUpInfo info{};
    ASSERT_TRUE(p->CalcLevelUpPoints(50, &info));  // exactly the rest of level 1
    EXPECT_EQ(info.usLevels, 1);
    EXPECT_EQ(info.dwProgress, 0u);
    EXPECT_EQ(info.dwExpLow, 500u);
    ASSERT_TRUE(p->CalcLevelUpPoints(150, &info));  // level 1, then half of level 2
    EXPECT_EQ(info.usLevels, 1);
    EXPECT_EQ(info.dwProgress, 50000u);
    EXPECT_EQ(info.dwExpLow, 500u + 1000u);
    // A level that needs no experience ends the preview instead of dividing by zero.
    p->SetLevel(3);
    p->SetExp(0);
    EXPECT_TRUE(p->CalcLevelUpPoints(10, &info));
    EXPECT_EQ(info.usLevels, 0);
    // Half points at play-time level 1, none at level 2.
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    pReminder->SetEnabled(1);
    pReminder->SetOnlineTime(10800, 0);
    p->CalcLevelUpPoints(51, &info);
    EXPECT_EQ(info.dwPoints, 25u);
    pReminder->SetOnlineTime(18000, 0);
    p->CalcLevelUpPoints(51, &info);
    EXPECT_EQ(info.ucNoPoints, 1);
    pReminder->Reset();
    p->Release();
    g_objHero.SetID(idOld);
}

// Statuses.

class CountingPlayer : public CPlayer {
public:
    void OnStatusChange(const CStatusSet& mask, int nChange) override {
        for (int n = 0; n < 128; ++n)
            if (mask.dwData[n / 32] == (1u << (n % 32)) && (n / 32 == 0 || mask.dwData[0] == 0)) {
                bits.push_back(nChange == 1 ? n : -n - 1);
                break;
            }
    }
    std::vector<int> bits;
};

TEST_F(PlayerAttributeTest, EqualSetReactsNotButRunsTheEffectTable) {
    WriteData("data/roledata/22.tsv", "Status0\tStatus1\tStatus2\tStatus3\tEffect\tObject\n"
                                      "4\t0\t0\t0\tstatusfx\tNULL\n");
    CountingPlayer* p = new CountingPlayer;
    p->SetStatus(4, 0, 0, 0);
    EXPECT_EQ(p->bits, std::vector<int>{2});
    EXPECT_TRUE(p->GetBodyEffect().Test("statusfx"));
    p->bits.clear();
    p->GetBodyEffect().Del("statusfx");
    p->SetStatus(4, 0, 0, 0);
    EXPECT_TRUE(p->bits.empty());
    p->SetStatus(0, 0, 0, 0);
    EXPECT_EQ(p->bits, std::vector<int>{-3});
    p->Release();
}

TEST_F(PlayerAttributeTest, BitSixtyFourIsNeverVisitedAndTheOrderStartsAtSixtyFive) {
    CountingPlayer* p = new CountingPlayer;
    p->SetStatus(0, 0, 1, 0);  // bit 64 alone
    EXPECT_TRUE(p->bits.empty());
    p->SetStatus(0x3, 0x1, 0x3, 0x80000000u);  // bits 0, 1, 32, 64, 65, 127
    EXPECT_EQ(p->bits, (std::vector<int>{65, 127, 0, 1, 32}));
    p->Release();
}

TEST_F(PlayerAttributeTest, StatusIconOfABitNeedsTheHerosRecord) {
    CPlayer* p = new CPlayer;
    p->AddStatus(StatusMask(22));
    EXPECT_FALSE(p->HasStatusIcon(153, 0));
    g_objHero.SetStatusInfo(StatusMask(22).dwData[0], 0, 0, 0, CPlayer::CStatusInfo{0, 0, ""});
    EXPECT_TRUE(p->HasStatusIcon(153, 0));
    EXPECT_EQ(p->FindStatusInfo(StatusMask(3)), nullptr);
    g_objHero.m_mapStatusInfo.clear();
    p->Release();
}

TEST_F(PlayerAttributeTest, KickBackOnlyWithFlagTen) {
    CPlayer* p = new CPlayer;
    Place(*p, 10, 10);
    m_map.SetCellBlock(11, 10, 1);
    EXPECT_FALSE(p->KickBack(11, 10, 10, 10));
    EXPECT_FALSE(p->GetBodyEffect().Test("AstroctKickback"));
    p->AddFlag(10);
    EXPECT_TRUE(p->KickBack(11, 10, 10, 10));
    EXPECT_FALSE(p->KickBack(10, 10, 11, 10));
    m_map.SetCellBlock(11, 10, 0);
    p->Release();
}

TEST_F(PlayerAttributeTest, FlagTwentyOneCarriesTwentyTwo) {
    CPlayer* p = new CPlayer;
    p->AddFlag(21);
    EXPECT_TRUE(p->TestFlag(22));
    p->DelFlag(21);
    EXPECT_FALSE(p->TestFlag(22));
    p->Release();
}

}  // namespace
