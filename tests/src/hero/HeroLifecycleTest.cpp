// The hero's login cycle: the state after Reset, the exit wait of the client
// texts and the role drawing settings.
#include <gtest/gtest.h>

#include <algorithm>

#include "chat/GameUtilMgr.h"
#include "platform/partners/PartnerCalls.h"
#include "tests/src/hero/HeroTestKit.h"

namespace {

using herokit::HeroTest;

// The fields are first given values that differ from the login state, so that the checks show the
// work of Reset and not values that were there already.
TEST_F(HeroTest, ResetGivesTheLoginScreenState) {
    CHero& hero = g_objHero;
    g_nPkMode = 3;
    hero.m_nLastExitIndex = 4;
    hero.SetCellPos(5, 6, FALSE);
    hero.m_bHidden = TRUE;
    hero.m_vecShadowPos.push_back(CMyPos{1, 1});
    hero.m_idPendingTrigger = 7;
    hero.Hold(500);
    hero.m_bExitWaiting = TRUE;
    // Emptied just before Reset, so the exact count of 1 covers the calls Reset makes.
    platform::partners::ResetForTest();
    hero.Reset();
    const auto calls = platform::partners::PartnerCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Chater Reset"), 1);  // the chat partner's per-login state
    EXPECT_EQ(g_nPkMode, 1);
    EXPECT_EQ(hero.m_nLastExitIndex, -1);
    EXPECT_EQ(hero.m_posHero.x, -1);
    EXPECT_EQ(hero.m_posHero.y, -1);
    EXPECT_FALSE(hero.m_bHidden);
    EXPECT_TRUE(hero.m_vecShadowPos.empty());
    EXPECT_EQ(hero.m_idPendingTrigger, 0u);
    EXPECT_EQ(hero.m_dwHoldBegin, 0u);
    EXPECT_FALSE(hero.m_bExitWaiting);
    EXPECT_EQ(hero.m_dwExitWaitTime, 1000u);
    EXPECT_EQ(hero.GetObjType(), MAPOBJ_HERO);
    EXPECT_EQ(hero.m_nEnergyLimit, 100);
    EXPECT_NE(hero.m_pCurItem, nullptr);
    EXPECT_GE(CountCommands(1895), 1u);  // the guide manager's reset
}

TEST_F(HeroTest, ResetStopsTheGuideHintsOfTheLastLogin) {
    // Half a minute after the start a hero of level 16 to 20 gets hint 2.
    CHero& hero = g_objHero;
    hero.SetLevel(18);
    GetGameUtilMgr()->SetStartTime(timeGetTime());
    // One millisecond past the half minute, counted from the start time set just before.
    m_clock.Advance(30001);
    GetGameUtilMgr()->Process();
    EXPECT_EQ(CountNotices(2), 1u);
    // Clears the first hint, so that a card still open cannot be why the second round shows none.
    GetGameUtilMgr()->ClearCards();
    GetGameUtilMgr()->SetStartTime(timeGetTime());
    hero.Reset();
    // The level is set again after the reset, so the missing hint cannot be put down to a level
    // outside 16 to 20. Notices are counted over the whole test, hence still 1.
    hero.SetLevel(18);
    m_clock.Advance(30001);
    GetGameUtilMgr()->Process();
    EXPECT_EQ(CountNotices(2), 1u) << "the reset cleared the start time";
}

// A walk of the last session ends with the reset: after the next login's
// place the hero stands there, whatever frames follow.
TEST_F(HeroTest, ResetEndsTheWalkInHandAndStandsTheHero) {
    CHero& hero = g_objHero;
    hero.CreateRoleView(1, 1);
    // Ten frames of 20 ms let the hero leave column 10 without reaching column 40. The two
    // assertions after the loop make sure of this, since a walk that had ended or not begun would
    // prove nothing about the reset.
    ASSERT_GT(hero.GoTo(40, 10), 0);
    for (int i = 0; i < 10; ++i) {
        m_clock.Advance(20);
        hero.Process(0);
    }
    ASSERT_NE(hero.GetCommand().iStatus, _CMDSTATUS_DONE) << hero.GetCommand().iType << " at " << hero.m_Info.posCell.x << "," << hero.m_Info.posCell.y;
    ASSERT_NE(hero.m_Info.posCell.x, 10) << "the walk is under way";

    hero.Reset();
    EXPECT_EQ(hero.GetCommand().iType, _COMMAND_STAND);
    EXPECT_EQ(hero.GetCommand().iStatus, _CMDSTATUS_DONE);
    EXPECT_EQ(hero.GetMotion(), _COMMAND_STAND);
    // The hero is put on a layer and a cell again, as a login would do. Sixty more frames, 1200
    // ms, would carry it off (20, 20) if any of the old walk were left.
    hero.SetLayer(&m_layer);
    hero.CRole::SetCellPos(20, 20);
    for (int i = 0; i < 60; ++i) {
        m_clock.Advance(20);
        hero.Process(0);
    }
    EXPECT_EQ(hero.m_Info.posCell.x, 20);
    EXPECT_EQ(hero.m_Info.posCell.y, 20);
    EXPECT_EQ(hero.GetCommand().iStatus, _CMDSTATUS_DONE);
}

// The values are copied after the first reset and compared after the second. The size of the
// trigger list would grow if Reset appended to it without emptying it first.
TEST_F(HeroTest, TwoResetsEqualOne) {
    CHero& hero = g_objHero;
    hero.Reset();
    const int nPk = g_nPkMode;
    const DWORD dwWait = hero.m_dwExitWaitTime;
    const CMyPos pos = hero.m_posHero;
    const size_t nCds = hero.m_vecTriggerCD.size();
    hero.Reset();
    EXPECT_EQ(g_nPkMode, nPk);
    EXPECT_EQ(hero.m_dwExitWaitTime, dwWait);
    EXPECT_EQ(hero.m_posHero.x, pos.x);
    EXPECT_EQ(hero.m_posHero.y, pos.y);
    EXPECT_EQ(hero.m_vecTriggerCD.size(), nCds);
    EXPECT_NE(hero.m_pCurItem, nullptr);
}

TEST_F(HeroTest, ExitWaitComesFromClientText340015) {
    struct Case {
        const char* text;
        DWORD wait;
    };
    // A text counts only if it reads as a number above 0: 1500 is taken as it is, while zero, a
    // word and a negative number all give 1000.
    for (const Case& c : {Case{"0", 1000}, Case{"soon", 1000}, Case{"1500", 1500}, Case{"-3", 1000}}) {
        m_folder.Write("data/clientdata/57.tsv", std::string("Number\tText\n340015\t") + c.text + "\n");
        platform::data::ReloadDataLibraries();
        // The wait is taken over by Reset, so it has to follow the reload of the written text.
        g_objHero.Reset();
        EXPECT_EQ(g_objHero.m_dwExitWaitTime, c.wait) << c.text;
    }
    // An empty table has no such text at all, and the wait falls back to the same 1000.
    m_folder.Write("data/clientdata/57.tsv", "");
    platform::data::ReloadDataLibraries();
    g_objHero.Reset();
    EXPECT_EQ(g_objHero.m_dwExitWaitTime, 1000u);
}

TEST_F(HeroTest, RoleOptionsKeepTheDefaultsOfMissingKeys) {
    m_folder.Write("ini/common.ini", "[RoleOption]\nFlyOffset=33\n");
    CHero::ReadRoleOptions();
    EXPECT_EQ(CHero::GetNameOffset(), 120);
    EXPECT_EQ(CHero::GetFlyOffset(), 33);
    EXPECT_EQ(CHero::GetFlyOffsetAdjust(), 70);
    // The key stands in another section and is not read. FlyOffset goes from 33 back to 50, so
    // each reading starts from the defaults and not from the values of the last one.
    m_folder.Write("ini/common.ini", "[Other]\nNameOffset=5\n");
    CHero::ReadRoleOptions();
    EXPECT_EQ(CHero::GetNameOffset(), 120);
    EXPECT_EQ(CHero::GetFlyOffset(), 50);
    EXPECT_EQ(CHero::GetFlyOffsetAdjust(), 70);
}

}  // namespace
