// The left press and release on the world: each step of the press's order,
// from the ground walk to the gates that end it early.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/LeaveMsg.h"
#include "tests/src/shell/ShellInputKit.h"
#include "ui/main/DlgMain.h"

namespace {

using shellinput::kCtrl;
using shellinput::kShift;
using ShellLeftClickTest = shellinput::ShellInputTest;

TEST_F(ShellLeftClickTest, AGroundClickWalksMarksTheCellAndHoldsTheButton) {
    PressCell(10, 16);
    EXPECT_EQ(g_objHero.GetCommand().iType, 4);
    EXPECT_EQ(g_objHero.GetCommand().posTarget.x, 10);
    EXPECT_EQ(g_objHero.GetCommand().posTarget.y, 16);
    ASSERT_EQ(m_sounds.size(), 1u);
    EXPECT_EQ(m_sounds[0], "sound/click.wav");
    EXPECT_EQ(CountMarks(), 1);
    EXPECT_EQ(m_dlg.m_bLeftHeld, 1u);

    m_dlg.OnLButtonUp(0, CPoint(5, 5));
    EXPECT_EQ(m_dlg.m_bLeftHeld, 0u);
}

TEST_F(ShellLeftClickTest, ABlockedCellGetsNoMark) {
    GetGameMap()->SetMask(12, 12, 1);
    PressCell(12, 12);
    EXPECT_EQ(CountMarks(), 0);
    EXPECT_EQ(m_dlg.m_bLeftHeld, 1u);
}

TEST_F(ShellLeftClickTest, CtrlRunsUnlessTheMapOrTheRunLockForbids) {
    GetGameMap()->SetFlag(0x80000000u, 0);
    PressCell(10, 16, kCtrl);
    EXPECT_EQ(CountChat("no running here"), 1u);
    EXPECT_NE(g_objHero.GetCommand().iType, 4);

    GetGameMap()->SetFlag(0, 0);
    g_objHero.m_bRunLock = TRUE;
    PressCell(10, 16, kCtrl);
    EXPECT_EQ(CountChat("run locked"), 1u);
    EXPECT_NE(g_objHero.GetCommand().iType, 4);

    g_objHero.m_bRunLock = FALSE;
    PressCell(10, 16, kCtrl);
    EXPECT_EQ(g_objHero.GetCommand().iType, 4);
    EXPECT_TRUE(m_sounds.empty());  // a run plays no click sound
}

TEST_F(ShellLeftClickTest, ShiftJumpsToTheCell) {
    PressCell(10, 13, kShift);
    EXPECT_EQ(g_objHero.GetCommand().iType, 5);
    EXPECT_EQ(CountMarks(), 0);
}

TEST_F(ShellLeftClickTest, AWaitingClientDoesNothingAfterTheFocusStep) {
    g_nStatus = _STATUS_WAITING;
    PressCell(10, 16);
    EXPECT_TRUE(m_sounds.empty());
    EXPECT_EQ(CountMarks(), 0);
    EXPECT_EQ(m_dlg.m_bLeftHeld, 0u);
}

TEST_F(ShellLeftClickTest, APendingActionIsOnlyCleared) {
    for (DWORD* pPending : {&m_dlg.m_dwPendingItemAction, &m_dlg.m_dwPendingPickAction}) {
        *pPending = 108;
        PressCell(10, 16);
        EXPECT_EQ(*pPending, 0u);
        EXPECT_TRUE(m_sounds.empty());
        EXPECT_EQ(CountMarks(), 0);
    }
}

TEST_F(ShellLeftClickTest, TheWalkLockKeepsTheHeroButMarksTheCell) {
    g_objHero.m_bWalkLock = TRUE;
    PressCell(10, 16);
    EXPECT_NE(g_objHero.GetCommand().iType, 4);
    EXPECT_EQ(CountMarks(), 1);
    EXPECT_EQ(m_sounds.size(), 1u);
}

TEST_F(ShellLeftClickTest, ChatNamesAndLinks) {
    CChatClickState& click = GetChatClickState();
    // "SYSTEM" does nothing, not even a walk.
    click.strName = "SYSTEM";
    PressCell(10, 16);
    EXPECT_TRUE(m_sounds.empty());
    EXPECT_TRUE(GetDlgChatBar().GetTarget().empty());

    // A speaker becomes the private target; the line's channel picks the bar's.
    click.strName = "Ann";
    click.dwLineChannel = 2003;
    PressCell(10, 16);
    EXPECT_EQ(GetDlgChatBar().GetTarget(), "Ann");
    EXPECT_EQ(GetDlgChatBar().GetTargetKey(), 5000);
    EXPECT_EQ(GetDlgChatBar().GetChannel(), 5004);
    EXPECT_TRUE(m_sounds.empty());

    // Links of kinds 2 and 3 go to the one opener, which takes web addresses only.
    click.nLinkKind = 3;
    click.strLinkText = "file:///etc/passwd";
    PressCell(10, 16);
    EXPECT_EQ(click.nLinkKind, 0);
    EXPECT_TRUE(m_sounds.empty());
    EXPECT_EQ(m_dlg.OpenLinkText(""), 0);
    EXPECT_EQ(m_dlg.OpenLinkText(nullptr), 0);
    EXPECT_EQ(m_dlg.OpenLinkText("file:///etc/passwd"), 0);
}

TEST_F(ShellLeftClickTest, TheReleaseAsksForTheLastLeaveMessage) {
    m_dlg.m_bRightHeld = 1;
    m_dlg.m_dwPressValue = 7;
    m_dlg.OnLButtonUp(0, CPoint(10, 10));
    EXPECT_EQ(CountDataCommands(86), 0u);
    EXPECT_EQ(m_dlg.m_bRightHeld, 0u);
    EXPECT_EQ(m_dlg.m_dwPressValue, 0u);

    CLeaveMsg* pMsg = CreateLeaveMsg();
    pMsg->SetSender("Bob");
    GetLeaveMsgManager()->AddMsg(pMsg);
    m_dlg.OnLButtonUp(0, CPoint(2000, 10));  // outside the window
    EXPECT_EQ(CountDataCommands(86), 0u);
    m_dlg.OnLButtonUp(0, CPoint(10, 10));
    EXPECT_EQ(CountDataCommands(86), 1u);
}

TEST_F(ShellLeftClickTest, AHeldMainBarSkillIsRemovedWhenReleasedOffTheBar) {
    // The skill was lifted from the bar's first cell, whose entry it is.
    CDlgMain& dlgMain = GetDlgMain();
    CQuickSlotEntry entry;
    entry.nKind = 2;
    entry.dwValueB = 7000;
    entry.dwKey = 1;
    dlgMain.m_vecQuickSlot.assign(1, entry);
    g_bHoldingIcon = 1;
    m_dlg.GetHeld().dwGridCode = GRID_MAIN_QUICKBAR;
    m_dlg.OnLButtonUp(0, CPoint(10, 10));
    EXPECT_EQ(g_bHoldingIcon, 0);
    EXPECT_EQ(dlgMain.m_vecQuickSlot[0].nKind, 0);
    dlgMain.m_vecQuickSlot.clear();
}

}  // namespace
