/*
 * Switches the sample client from one operate mode to another and checks what leaving the old mode
 * does to posted commands, the main panel and the managers' flags. SetUp gives the shared objects
 * values that a step would visibly change. Switch then writes the old mode straight into the
 * dialog, sets the new one and pumps the messages. The tests read the results from the objects
 * themselves or, for posted commands, from the dialog's record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/FunctionHideMgr.h"
#include "base/PostCmd.h"
#include "platform/ui/Pump.h"
#include "creatures/PairActionManager.h"
#include "role/GameUI.h"
#include "social/GuideManager.h"
#include "tests/support/ShellKit.h"
#include "ui/main/DlgMain.h"

namespace {

class OperateModeTest : public ::testing::Test {
protected:
    // The numbers are only marks: nonzero values and full bit masks, so that a cleared flag stands
    // out from an untouched one. The table test at the end also calls this between its rows.
    void SetUp() override {
        dlg.received.clear();
        GetGuideManager()->SetFlags(0xFF, 0);
        GetGuideManager()->SetOperateFlag(7);
        GetPairActionManager()->SetCandidateFlags(0xFF, 0);
        GetFunctionHideMgr()->SetStateWord(5);
        GetFunctionHideMgr()->SetModeWord(6);
        CDlgMain& dlgMain = GetDlgMain();
        dlgMain.SetMineMark(FALSE, 0);
        dlgMain.SetButtonSelect(-1);
        GetGameUI()->SetPlayerOnlyMode(3);
    }
    // Sets the old mode without running any step, then switches.
    void Switch(int nOld, int nNew) {
        dlg.m_nOperateMode = nOld;
        dlg.SetOperateMode(nNew);
        // Posted commands reach the dialog's record only when the queue is pumped, so checks on
        // Commands have to come after this.
        platform::ui::Pump();
    }
    // Keeps only the main window's own commands and leaves the record as it is. A caller that
    // switches repeatedly has to clear the record in between.
    std::vector<testkit::WindowMessage> Commands() const {
        std::vector<testkit::WindowMessage> out;
        for (const auto& m : dlg.received)
            if (m.message == WM_MY_MESSAGE) out.push_back(m);
        return out;
    }

    testkit::ShellKit kit;
    testkit::RecordingShellDlg& dlg = kit.Dlg();
};

// For several of these modes leaving would have an effect: 21 would clear the use target and 18
// would change the button selection. All marks must survive when old and new mode are equal.
TEST_F(OperateModeTest, TheCurrentModeAgainRunsNothing) {
    for (int nMode : {0, 14, 18, 21, 30, 37, 45, 47, 48, 49}) {
        dlg.m_nUseTarget = 2;
        Switch(nMode, nMode);
        EXPECT_EQ(dlg.GetOperateMode(), nMode);
        EXPECT_TRUE(Commands().empty());
        EXPECT_EQ(GetGuideManager()->GetFlags(), 0xFFu);
        EXPECT_EQ(GetGuideManager()->GetOperateFlag(), 7);
        EXPECT_EQ(GetPairActionManager()->GetCandidateFlags(), 0xFFu);
        EXPECT_EQ(dlg.m_nUseTarget, 2u);
        EXPECT_EQ(GetDlgMain().GetButtonSelect(), -1);
    }
}

TEST_F(OperateModeTest, LeavingAModePostsItsCommandOnlyWhereItsRowSays) {
    struct Case {
        int nOld, nNew;
        std::vector<std::pair<DWORD, DWORD>> posted;
    };
    // The new mode can matter as much as the old one: 14 posts 191 with 198 wherever it goes, but
    // 45 posts 901 only on the way to 0 and nothing on the way to 3.
    const Case cases[] = {
        {14, 0, {{191, 198}}}, {14, 3, {{191, 198}}}, {45, 0, {{901, 0}}}, {46, 0, {{901, 0}}},
        {45, 3, {}},           {46, 14, {}},          {47, 0, {}},          {0, 14, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nOld << " -> " << c.nNew);
        dlg.received.clear();
        Switch(c.nOld, c.nNew);
        std::vector<std::pair<DWORD, DWORD>> posted;
        for (const auto& m : Commands()) posted.emplace_back(static_cast<DWORD>(m.wParam), static_cast<DWORD>(m.lParam));
        EXPECT_EQ(posted, c.posted);
        EXPECT_EQ(dlg.GetOperateMode(), c.nNew);
        // The guide's operate flag follows the new mode: 1 on entering 14 and 0 otherwise, so the
        // 7 from SetUp never stays after a real change.
        EXPECT_EQ(GetGuideManager()->GetOperateFlag(), c.nNew == 14 ? 1 : 0);
    }
}

TEST_F(OperateModeTest, ExitStepsOfTheMainPanelAndTheTargetedUse) {
    dlg.m_bUseOnRole = 1;
    dlg.m_nUseTarget = 2;
    // Leaving mode 21 clears both the flag and the target of the use.
    Switch(21, 0);
    EXPECT_EQ(dlg.m_bUseOnRole, 0u);
    EXPECT_EQ(dlg.m_nUseTarget, 0u);

    // Only a return to mode 0 puts the held quick-bar entry back.
    CDlgMain& dlgMain = GetDlgMain();
    dlgMain.m_bRestoreQuickSlot = TRUE;
    // The first switch goes to 3 and must keep the entry held, so that the second one, to 0, still
    // has something to put back.
    Switch(47, 3);
    EXPECT_TRUE(dlgMain.m_bRestoreQuickSlot);
    Switch(47, 0);
    EXPECT_FALSE(dlgMain.m_bRestoreQuickSlot);

    // Leaving the ground aim drops its mark.
    dlgMain.SetGroundMark(7);
    Switch(48, 5);
    EXPECT_EQ(dlgMain.m_dwGroundMarkKey, 0u);
    // Leaving the mine aim drops its mark.
    dlgMain.SetMineMark(TRUE, 3);
    Switch(49, 5);
    EXPECT_FALSE(dlgMain.m_bMineMark);
    EXPECT_EQ(dlgMain.m_nMineMagic, 0);

    // The selection goes from -1 to 0 and the player-only mode from 3 to 0, both starting from the
    // marks of SetUp.
    Switch(18, 0);
    EXPECT_EQ(dlgMain.GetButtonSelect(), 0);
    EXPECT_EQ(GetGameUI()->GetPlayerOnlyMode(), 0);
}

TEST_F(OperateModeTest, LeavingGuideCreatureAndHiddenFunctionModesClearsTheirFlags) {
    struct Case {
        int nOld;
        DWORD dwGuideCleared, dwSideCleared;
        int nStateWord, nModeWord;
    };
    // The second and third numbers are the bits that leaving takes out of the guide and the pair
    // flags: mode 31 clears 8, so 0xFF becomes 0xF7. The last two are the words expected
    // afterwards; only mode 4 zeroes the first and only 43 the second, while 42 changes none of
    // the four.
    const Case cases[] = {{30, 4, 0, 5, 6},  {31, 8, 0, 5, 6},  {37, 0, 2, 5, 6},  {38, 0, 4, 5, 6},
                          {41, 0, 8, 5, 6},  {39, 0, 16, 5, 6}, {40, 0, 32, 5, 6}, {4, 0, 0, 0, 6},
                          {43, 0, 0, 5, 0},  {42, 0, 0, 5, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nOld);
        // The marks are set again for each row, otherwise bits cleared by one mode would still be
        // missing in the next.
        SetUp();
        Switch(c.nOld, 0);
        EXPECT_EQ(GetGuideManager()->GetFlags(), 0xFFu & ~c.dwGuideCleared);
        EXPECT_EQ(GetPairActionManager()->GetCandidateFlags(), 0xFFu & ~c.dwSideCleared);
        EXPECT_EQ(GetFunctionHideMgr()->GetStateWord(), c.nStateWord);
        EXPECT_EQ(GetFunctionHideMgr()->GetModeWord(), c.nModeWord);
    }
}

}  // namespace
