// The second dispatcher's report of a targeted monster to the beginner task:
// a step waiting for it moves on and the monster gets the guidance mark.
#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/GalleryKit.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

// Sends command 3948 with a role id while a beginner task waits for an event, and checks that the
// step moves on and the monster is marked only when the task waits for event 1206 and the id
// belongs to a role that is there.
constexpr const char* kGuideMark = "newintro_awdchoose";

TEST(BeginnerTaskCommands, ATargetedMonsterMovesTheWaitingStepOnAndTakesTheGuidanceMark) {
    testkit::GalleryKit kit;
    CPlayer* pMonster = kit.AddPlayer(500123, "Boar");
    ASSERT_NE(pMonster, nullptr);
    const struct {
        const char* pszName;
        int nWaitFor;
        DWORD dwData;
        int nStepsTaken;
        bool bMarked;
    } kCases[] = {
        {"the step waits for it", 1206, 500123, 1, true},
        {"another event is awaited", 1207, 500123, 0, false},
        {"no such role", 1206, 500999, 0, false},
        {"no role", 1206, 0, 0, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        // The monster serves all the cases, so a mark left by the one before would hide a missing
        // or a wrong one.
        pMonster->GetBodyEffect().Del(kGuideMark);
        const testkit::WaitingTask task = testkit::WaitingTask::ForEvent(c.nWaitFor);
        ASSERT_TRUE(task.Started());
        kit.Command(3948, c.dwData);
        EXPECT_EQ(task.Advanced(), c.nStepsTaken);
        EXPECT_EQ(pMonster->GetBodyEffect().Test(kGuideMark) != FALSE, c.bMarked);
    }
    pMonster->GetBodyEffect().Del(kGuideMark);
    // The task manager and the player set outlive the test, so both are emptied for the next one.
    GetBeginnerTaskManager().Reset();
    GetPlayerSet().DelPlayer(500123, TRUE, TRUE);
}

}  // namespace
