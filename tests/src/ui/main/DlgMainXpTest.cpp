// The XP gauge and the XP cell: the stage animation by the charge, the phase
// countdown and the profession; the gauge hidden on maps that forbid it; the
// XP skill offered into cell 8 with its earlier occupant kept aside and put
// back; the XP skill bar placed at the bottom right of the screen.
#include <gtest/gtest.h>

#include <string>

#include "hero/Hero.h"
#include "hero/Magic.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgXpBar.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainMembers.h"

namespace {

HotkeyInfo Entry(int nSlot, int nType, DWORD idObject) {
    HotkeyInfo e;
    e.nSlot = nSlot;
    e.nType = nType;
    e.idObject = idObject;
    e.nKey = static_cast<DWORD>(nSlot + 1);
    return e;
}

class XpGaugeTest : public ::testing::Test {
protected:
    XpGaugeTest() {
        Panel().ResetXpGauge();
        Panel().ClearQueuedItems();
    }
    ~XpGaugeTest() override {
        Panel().ResetXpGauge();
        Panel().RestoreQuickSlot(TRUE);
        Panel().ClearQueuedItems();
        g_objHero.SetUserAttrib(35, 0);
        g_objHero.ClearMagic();
    }
    CDlgMain& Panel() { return GetDlgMain(); }
    // Whether the gauge carries the animation.
    bool Shows(const std::string& strName) { return Panel().m_imgBar.TestFgEffect(strName.c_str()) != FALSE; }
    // The stage animations of the charge on the gauge.
    int ChargeStagesShown(const char* pszName) {
        int n = 0;
        for (int nStage = 1; nStage <= 5; ++nStage) n += Shows(std::string(pszName) + "_" + std::to_string(nStage));
        return n;
    }

    testkit::GalleryKit kit;
};

TEST_F(XpGaugeTest, TheChargeShowsItsStageInTheProfessionsAnimation) {
    struct Case {
        int nProfession;
        int nPoints;
        const char* pszShown;  // null: nothing
    };
    const Case cases[] = {
        {10, 19, nullptr},          {10, 20, "ssxp_chit_1"},   {10, 59, "ssxp_chit_2"},
        {10, 99, "ssxp_chit_4"},    {10, 100, "ssxp_chit_5"},  {20, 100, "fldxp_chit_5"},
        {30, 40, "ymlxp_chit_2"},   {40, 60, "ymgxp_chit_3"},  {15, 80, "ssxp_chit_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nProfession) + " " + std::to_string(c.nPoints));
        Panel().ResetXpGauge();
        g_objHero.SetProfession(c.nProfession);
        g_objHero.SetUserAttrib(35, static_cast<DWORD>(c.nPoints));
        kit.RunFrames(1);
        int nShown = 0;
        for (const char* pszName : {"ssxp_chit", "fldxp_chit", "ymlxp_chit", "ymgxp_chit"})
            nShown += ChargeStagesShown(pszName);
        EXPECT_EQ(nShown, c.pszShown ? 1 : 0);
        if (c.pszShown) {
            EXPECT_TRUE(Shows(c.pszShown));
        }
    }
    // A new stage takes the place of the last one.
    g_objHero.SetProfession(10);
    g_objHero.SetUserAttrib(35, 20);
    kit.RunFrames(1);
    g_objHero.SetUserAttrib(35, 45);
    kit.RunFrames(1);
    EXPECT_FALSE(Shows("ssxp_chit_1"));
    EXPECT_TRUE(Shows("ssxp_chit_2"));
}

TEST_F(XpGaugeTest, AMapThatForbidsTheGaugeHidesItAndLeavingItRedrawsTheStage) {
    g_objHero.SetProfession(10);
    g_objHero.SetUserAttrib(35, 60);
    kit.RunFrames(1);
    ASSERT_TRUE(Shows("ssxp_chit_3"));
    Panel().SetXpState(5);
    const unsigned long long u64Flags = GetGameMap()->GetFlag();
    GetGameMap()->SetFlag(static_cast<DWORD>(u64Flags), static_cast<DWORD>(u64Flags >> 32) | 0x2000);
    kit.RunFrames(1);
    EXPECT_FALSE(Panel().m_imgBar.IsWindowVisible());
    EXPECT_EQ(Panel().GetXpState(), 0);
    EXPECT_EQ(Panel().m_nXpLastStage, -1);
    // The stage the map hid is drawn again: gone first, then back.
    Panel().m_imgBar.DeleteFgEffect("ssxp_chit_3");
    GetGameMap()->SetFlag(static_cast<DWORD>(u64Flags), static_cast<DWORD>(u64Flags >> 32));
    kit.RunFrames(1);
    EXPECT_TRUE(Panel().m_imgBar.IsWindowVisible());
    EXPECT_TRUE(Shows("ssxp_chit_3"));
}

TEST_F(XpGaugeTest, ThePhaseCountsDownInFiveSecondStagesForTwentyFiveSeconds) {
    g_objHero.SetProfession(40);
    Panel().PlayXpBurst(FALSE);
    EXPECT_TRUE(Shows("ymgxp_chit_clew"));
    const DWORD dwStart = timeGetTime();
    Panel().SetXpGaugeMode(dwStart, 1);
    struct Step {
        DWORD dwAt;
        int nStage;
    };
    const Step steps[] = {{0, 1}, {4999, 1}, {5000, 2}, {19999, 4}, {20000, 5}, {24999, 5}, {25000, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.dwAt);
        kit.Shell().Clock().AdvanceTo(dwStart + s.dwAt - 20);
        kit.RunFrames(1);
        ASSERT_EQ(timeGetTime(), dwStart + s.dwAt);
        EXPECT_EQ(Panel().m_nXpLastStage, s.nStage);
        // One stage at a time; from 25 s on the last one goes and none follows.
        EXPECT_EQ(ChargeStagesShown("ymgxp_slip"), s.nStage > 0 ? 1 : 0);
        if (s.nStage > 0) {
            EXPECT_TRUE(Shows("ymgxp_slip_" + std::to_string(s.nStage)));
        }
    }
    // The burst stays; the reset takes everything away.
    EXPECT_TRUE(Shows("ymgxp_chit_clew"));
    Panel().ResetXpGauge();
    EXPECT_FALSE(Shows("ymgxp_chit_clew"));
    EXPECT_EQ(Panel().m_nXpGaugeMode, 0);
}

TEST_F(XpGaugeTest, TwoOffersKeepTheFirstOccupantAndACancelPutsItBack) {
    CDlgMain& panel = Panel();
    panel.m_vecQuickSlot = {Entry(8, 2, 1100)};
    panel.m_gridQuick.AddItem(0, 8, 1100, 8, 2, FALSE);
    const HotkeyInfo first = Entry(3, 2, 5001);
    const HotkeyInfo second = Entry(4, 2, 5002);
    EXPECT_FALSE(panel.PutXpSkill(nullptr));
    ASSERT_TRUE(panel.PutXpSkill(&first));
    EXPECT_EQ(panel.m_gridQuick.GetCellId(8), 5001u);
    ASSERT_TRUE(panel.PutXpSkill(&second));
    EXPECT_EQ(panel.m_gridQuick.GetCellId(8), 5002u);
    ASSERT_NE(panel.FindQuickEntryBySlot(8), nullptr);
    EXPECT_EQ(panel.FindQuickEntryBySlot(8)->idObject, 5002u);
    EXPECT_EQ(panel.FindQuickEntryBySlot(8)->nKey, 9u);
    EXPECT_EQ(panel.m_vecQuickSlot.size(), 1u);

    ASSERT_TRUE(panel.RestoreQuickSlot(TRUE));
    ASSERT_NE(panel.FindQuickEntryBySlot(8), nullptr);
    EXPECT_EQ(panel.FindQuickEntryBySlot(8)->idObject, 1100u);
    EXPECT_EQ(panel.m_gridQuick.GetCellId(8), 1100u);
    EXPECT_FALSE(panel.m_bRestoreQuickSlot);
    // Nothing placed: nothing more to restore.
    EXPECT_FALSE(panel.RestoreQuickSlot(TRUE));
    EXPECT_EQ(panel.m_gridQuick.GetCellId(8), 1100u);
}

TEST_F(XpGaugeTest, AnEmptyCellIsEmptyAgainAfterTheXpSkillWasCast) {
    CDlgMain& panel = Panel();
    EXPECT_FALSE(panel.UseXpSkill(0));
    const HotkeyInfo offer = Entry(2, 2, 5001);
    ASSERT_TRUE(panel.PutXpSkill(&offer));
    EXPECT_TRUE(panel.m_gridQuick.IsGridUsed(8));
    EXPECT_TRUE(panel.UseXpSkill(0));
    EXPECT_FALSE(panel.m_gridQuick.IsGridUsed(8));
    const HotkeyInfo* pCell = panel.FindQuickEntryBySlot(8);
    if (pCell) {
        EXPECT_EQ(pCell->idObject, 0u);
        EXPECT_EQ(pCell->nType, 0);
    }
    EXPECT_TRUE(panel.m_bXpSlotUsed);
    EXPECT_FALSE(panel.m_bRestoreQuickSlot);
}

TEST_F(XpGaugeTest, TheXpSkillBarStandsAtTheBottomRightByItsSkills) {
    CDlgXpBar& bar = Panel().Members().m_dlgXpBar;
    auto addSkills = [](int nCount, DWORD dwKind, DWORD idFirst) {
        for (int i = 0; i < nCount; ++i) {
            MagicTypeRecord info{};
            info.idMagicType = idFirst + static_cast<DWORD>(i);
            info.dwLevel = 1;
            info.dwKind = dwKind;
            g_objHero.InsertMagic(new CMagic(info), 0);
        }
    };
    const int nWidth = CMyBitmap::GetScreenWidth();
    const int nHeight = CMyBitmap::GetScreenHeight();
    struct Case {
        int nXpSkills;
        int nFullSkills;
        DWORD dwPoints;
        int nX;
        int nCells;
        int nListKind;
    };
    const Case cases[] = {
        {3, 2, 50, nWidth - 55 - 3 * 50, 3, 0},
        {3, 2, 100, nWidth - 55 - 5 * 50, 5, 3},
        {7, 2, 100, nWidth - 405, 9, 3},
        {9, 0, 100, nWidth - 405, 9, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nXpSkills);
        g_objHero.ClearMagic();
        addSkills(c.nXpSkills, 1, 7000);
        addSkills(c.nFullSkills, 3, 7100);
        g_objHero.SetUserAttrib(35, c.dwPoints);
        bar.m_bXpActive = FALSE;
        Panel().ShowXpBar();
        RECT rc{0, 0, 0, 0};
        bar.GetWindowRect(&rc);
        EXPECT_EQ(rc.left, c.nX);
        EXPECT_EQ(rc.top, bar.GetYOffset() + nHeight - 165);
        EXPECT_EQ(rc.right - rc.left, c.nCells * 50);
        EXPECT_EQ(rc.bottom - rc.top, 100);
        EXPECT_EQ(bar.GetMode(), CDlgXpBar::MODE_XP);
        EXPECT_EQ(bar.m_ucListKind, c.nListKind);
        // Every cell holds a skill, the second list's first on a full charge.
        for (int i = 0; i < c.nCells; ++i) EXPECT_NE(bar.GetSlotType(i), 0u) << i;
        EXPECT_EQ(bar.GetSlotType(0), c.nListKind == 3 && c.nFullSkills > 0 ? 7100u : 7000u);
        EXPECT_TRUE(bar.IsWindowVisible());
        EXPECT_TRUE(bar.m_bXpActive);
    }
    // Placed once: a second call moves nothing.
    bar.MoveWindow(0, 0, 50, 100, FALSE);
    Panel().ShowXpBar();
    RECT rc{0, 0, 0, 0};
    bar.GetWindowRect(&rc);
    EXPECT_EQ(rc.left, 0);
    bar.m_bXpActive = FALSE;
    bar.ShowWindow(SW_HIDE);
}

// The main window's road: command 1037 when the XP points are full, 1038
// when the phase ends.
TEST_F(XpGaugeTest, AFullChargeStartsThePhaseAndItsEndClearsTheGauge) {
    CDlgXpBar& bar = Panel().Members().m_dlgXpBar;
    bar.m_bXpActive = FALSE;
    bar.ShowWindow(SW_HIDE);
    g_objHero.SetProfession(20);
    for (DWORD i = 0; i < 3; ++i) {
        MagicTypeRecord info{};
        info.idMagicType = 7000 + i;
        info.dwLevel = 1;
        info.dwKind = 1;
        g_objHero.InsertMagic(new CMagic(info), 0);
    }
    g_objHero.SetUserAttrib(35, 100);
    const int nWidth = CMyBitmap::GetScreenWidth();
    for (int nPhase = 0; nPhase < 2; ++nPhase) {
        SCOPED_TRACE(nPhase);
        bar.ShowWindow(SW_HIDE);
        const DWORD dwStart = timeGetTime();
        kit.Command(1037);
        // The skill bar stands at the bottom right, placed again each phase.
        EXPECT_TRUE(bar.IsWindowVisible());
        RECT rc{0, 0, 0, 0};
        bar.GetWindowRect(&rc);
        EXPECT_EQ(rc.left, nWidth - 55 - 3 * 50);
        EXPECT_EQ(Panel().GetXpState(), 5);
        EXPECT_TRUE(Shows("fldxp_chit_clew"));
        kit.RunFrames(1);
        EXPECT_TRUE(Shows("fldxp_slip_1"));
        EXPECT_FALSE(Shows("fldxp_chit_5"));
        // The countdown runs from the command, not from the last charge.
        kit.Shell().Clock().AdvanceTo(dwStart + 10000);
        kit.RunFrames(1);
        EXPECT_TRUE(Shows("fldxp_slip_3"));

        g_objHero.SetUserAttrib(35, 0);
        kit.Command(1038);
        EXPECT_EQ(Panel().GetXpState(), 0);
        EXPECT_EQ(Panel().m_nXpGaugeMode, 0);
        EXPECT_FALSE(Shows("fldxp_slip_3"));
        EXPECT_FALSE(Shows("fldxp_chit_clew"));
        EXPECT_FALSE(bar.m_bXpActive);
        g_objHero.SetUserAttrib(35, 100);
    }
    bar.ShowWindow(SW_HIDE);
}

// A skill that found no target (4303) waits in the XP cell; a click on a
// role in that cursor mode casts it there and puts the cell back.
TEST_F(XpGaugeTest, ASkillWaitingForItsTargetIsCastByTheClickOnARole) {
    CDlgMain& panel = Panel();
    CMyShellDlg& shell = *g_pShellDlg;
    panel.m_vecQuickSlot = {Entry(2, 2, 5001), Entry(8, 2, 1100)};
    panel.m_gridQuick.AddItem(0, 2, 5001, 2, 2, FALSE);
    panel.m_gridQuick.AddItem(0, 8, 1100, 8, 2, FALSE);
    kit.Command(4303, 5001);
    EXPECT_EQ(shell.GetOperateMode(), 47);
    EXPECT_TRUE(panel.m_bRestoreQuickSlot);
    EXPECT_EQ(panel.m_gridQuick.GetCellId(8), 5001u);
    ASSERT_NE(panel.FindQuickEntryBySlot(8), nullptr);
    EXPECT_EQ(panel.FindQuickEntryBySlot(8)->nKey, 9u);

    CPlayer* pRole = kit.AddPlayer(1000123, "Rook");
    shell.m_idCurMagicType = 0;
    shell.ClickRoleDefault(pRole, 8);
    // Cast through the XP cell's key, then the cell holds its occupant again.
    EXPECT_EQ(shell.m_idCurMagicType, 5001u);
    EXPECT_TRUE(panel.m_bXpSlotUsed);
    EXPECT_FALSE(panel.m_bRestoreQuickSlot);
    EXPECT_EQ(panel.m_gridQuick.GetCellId(8), 1100u);
    ASSERT_NE(panel.FindQuickEntryBySlot(8), nullptr);
    EXPECT_EQ(panel.FindQuickEntryBySlot(8)->idObject, 1100u);

    // A second skill while one waits drops the cursor and restores the cell.
    kit.Command(4303, 5001);
    ASSERT_TRUE(panel.m_bRestoreQuickSlot);
    kit.Command(4303, 5001);
    EXPECT_EQ(shell.GetOperateMode(), 0);
    EXPECT_FALSE(panel.m_bRestoreQuickSlot);
    EXPECT_EQ(panel.m_gridQuick.GetCellId(8), 1100u);
}

}  // namespace
