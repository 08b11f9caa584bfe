// Commands of the second dispatcher for the slot machine table, the report
// answer and the XP bar, posted to the sample client as the game posts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "items/RoleRecordMap.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/GalleryKit.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

constexpr OBJID kTableOwner = 2000000401u;

class SlotPromptCommandsTest : public ::testing::Test {
protected:
    SlotPromptCommandsTest() : dlg(kit.Shell().Dlg()) { GetRoleRecordMap()->Clear(); }
    ~SlotPromptCommandsTest() override {
        GetRoleRecordMap()->Clear();
        GetDlgSlotMachine().ShowWindow(SW_HIDE);
    }
    // The command at once, and what it posted to the main window.
    std::vector<std::pair<DWORD, DWORD>> Send(DWORD dwCmd, DWORD dwData) { return kit.Shell().SendCommand(dwCmd, dwData); }
    RoleRecord* OpenTable() {
        kit.AddPlayer(kTableOwner, "Teller");
        CRoleRecordMap* pMap = GetRoleRecordMap();
        pMap->AddRecord(kTableOwner);
        pMap->SetCurrentId(kTableOwner);
        return pMap->GetRecord(kTableOwner);
    }
    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
};

bool Posted(const std::vector<std::pair<DWORD, DWORD>>& posted, DWORD dwCmd, DWORD dwData) {
    for (const auto& p : posted)
        if (p.first == dwCmd && p.second == dwData) return true;
    return false;
}

TEST_F(SlotPromptCommandsTest, WithoutARecordOnlyTheCloseEventPostsNothing) {
    CDlgSlotMachine& slot = GetDlgSlotMachine();
    slot.ShowWindow(SW_SHOW);
    GetRoleRecordMap()->SetCurrentId(kTableOwner);
    EXPECT_FALSE(Posted(Send(3015, 1), 3015, 0));
    EXPECT_FALSE(slot.IsWindowVisible());
    for (DWORD dwEvent : {2u, 4u, 6u}) EXPECT_TRUE(Posted(Send(3015, dwEvent), 3015, 0)) << dwEvent;
    // The machine opens only for the one in use with its record; else it asks to close.
    EXPECT_TRUE(Posted(Send(3014, kTableOwner), 3015, 0));
    EXPECT_TRUE(Posted(Send(3014, kTableOwner + 1), 3015, 0));
}

TEST_F(SlotPromptCommandsTest, TheSpinAnswerBrakesEachReelToItsSymbolWithoutTheSharedGenerator) {
    RoleRecord* pRecord = OpenTable();
    ASSERT_NE(pRecord, nullptr);
    pRecord->nValue[RoleRecord::SLOT_JACKPOT] = 1500;
    pRecord->nValue[RoleRecord::SLOT_RATE] = 0;  // rate 0 reads as 1
    pRecord->ucDigit[0] = 9;
    pRecord->ucDigit[1] = 3;
    pRecord->ucDigit[2] = 14;
    Send(3014, kTableOwner);
    CDlgSlotMachine& slot = GetDlgSlotMachine();
    ASSERT_TRUE(slot.IsWindowVisible());
    EXPECT_EQ(slot.GetCoinRate(), 1);

    srand(31);
    const int nNext = rand();
    srand(31);
    Send(3015, 4);
    EXPECT_EQ(rand(), nNext) << "the braking times come from the window's own generator";
    const int anSymbol[3] = {2, 3, 0};  // each reel keeps its symbol modulo 7
    for (int nReel = 0; nReel < 3; ++nReel) {
        SCOPED_TRACE(nReel);
        const CDlgSlotMachine::Reel& reel = slot.GetReel(nReel);
        EXPECT_EQ(reel.nTarget, anSymbol[nReel]);
        EXPECT_GE(reel.dwBrakeTime, 3000u);
        EXPECT_LE(reel.dwBrakeTime, 7999u);
    }
    // The result takes the coins bet from the bet-and-class value.
    pRecord->nValue[RoleRecord::SLOT_BET_CLASS] = 125;
    Send(3015, 5);
    EXPECT_EQ(slot.GetCoinsBet(), 12);
    Send(3134, 0);
    EXPECT_FALSE(slot.IsWindowVisible());
}

TEST_F(SlotPromptCommandsTest, TheReportAnswerAndTheIdleXpBarClearTheirWords) {
    GetDlgChatReport().m_bReportPending = TRUE;
    GetDlgMain().m_bXpBarBusy = TRUE;
    Send(3117, 0);
    EXPECT_FALSE(GetDlgChatReport().m_bReportPending);
    EXPECT_TRUE(GetDlgMain().m_bXpBarBusy);
    Send(3417, 0);
    EXPECT_FALSE(GetDlgMain().m_bXpBarBusy);
}

// A given task is traced at once; the tutorial's three own tasks start no beginner task.
TEST_F(SlotPromptCommandsTest, AGivenTaskIsTracedAndOnlyOtherTasksStartABeginnerTask) {
    const struct {
        DWORD dwTask;
        bool bStarts;
    } kCases[] = {{1001, true}, {20159, false}, {20160, false}, {20880, false}, {20161, true}};
    std::vector<testkit::BeginnerCells> rows;
    std::vector<testkit::BeginnerStepRow> steps;
    for (const auto& c : kCases) {
        rows.push_back({{"Task", std::to_string(c.dwTask)}, {"NoAutoStart", "1"}});
        steps.push_back({c.dwTask, {{"Type", "3"}}});
    }
    testkit::WriteBeginnerTasks(rows, steps);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwTask);
        CBeginnerTaskManager& tasks = GetBeginnerTaskManager();
        tasks.Reset();
        EXPECT_TRUE(Posted(Send(3753, c.dwTask), 887, c.dwTask));
        EXPECT_EQ(tasks.IsTaskRunning(c.dwTask) != FALSE, c.bStarts);
    }
    GetBeginnerTaskManager().Reset();
}

}  // namespace
