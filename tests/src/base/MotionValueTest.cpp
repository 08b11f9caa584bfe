/*
 * Drives CMotionValue through timed moves, accelerations, free drift and queued steps, on a
 * VirtualClock that stands still until Advance is called, so each expected position can be worked
 * out by hand. The clock is set up before the value in each test. Reading is part of the behaviour
 * under test: GetValue ends a move that is due, starts and finishes queued steps and runs their
 * callbacks, so the order and timing of the readings matter. The step callbacks report through
 * globals in namespace steps, which the tests reset before use.
 */
#include "base/MotionValue.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/support/VirtualClock.h"

namespace {

// Absolute slack for interpolated positions. Speeds and accelerations need tighter bounds of their
// own, since 1e-3 would already be 1% of a speed of 0.1.
constexpr float kTolerance = 1e-3f;

TEST(MotionValueTest, UnmovedValueStays) {
    testkit::VirtualClock clock(1000);
    CMotionValue value(10.0f);
    EXPECT_FLOAT_EQ(value.GetValue(), 10.0f);
    clock.Advance(123456);
    EXPECT_FLOAT_EQ(value.GetValue(), 10.0f);
    EXPECT_FLOAT_EQ(value.GetSpeed(), 0.0f);
    EXPECT_TRUE(value.IsFinished());
}

TEST(MotionValueTest, MoveToRunsAtConstantSpeedAndEndsAtTheTarget) {
    testkit::VirtualClock clock(1000);
    CMotionValue value(0.0f);
    value.MoveTo(1000, 100.0f, true);
    EXPECT_FALSE(value.IsFinished());
    clock.Advance(500);
    EXPECT_NEAR(value.GetValue(), 50.0f, kTolerance);
    // Speed is in units per millisecond: 100 units / 1000 ms = 0.1.
    EXPECT_NEAR(value.GetSpeed(), 0.1f, 1e-6f);
    // Now 1200 ms after the start. Carrying on at 0.1 per ms would give 120, so reading 100 shows
    // that the move stops at its target.
    clock.Advance(700);
    EXPECT_FLOAT_EQ(value.GetValue(), 100.0f);
    EXPECT_EQ(value.GetMode(), CMotionValue::MODE_STILL);
    EXPECT_TRUE(value.IsFinished());
    clock.Advance(5000);
    EXPECT_FLOAT_EQ(value.GetValue(), 100.0f);
}

TEST(MotionValueTest, MoveToEndsOnceTheIntegerPartReachesTheTarget) {
    testkit::VirtualClock clock(1000);
    CMotionValue value(0.0f);
    value.MoveTo(1000, 10.5f, true);
    clock.Advance(900);
    EXPECT_NEAR(value.GetValue(), 9.45f, kTolerance);
    clock.Advance(60);  // 10.08: integer part 10, the target's too
    EXPECT_FLOAT_EQ(value.GetValue(), 10.5f);
    EXPECT_EQ(value.GetMode(), CMotionValue::MODE_STILL);
}

TEST(MotionValueTest, MoveToWithoutTimeFixesTheTarget) {
    testkit::VirtualClock clock(1000);
    CMotionValue value(3.0f);
    value.MoveTo(0, 42.0f, true);
    EXPECT_FLOAT_EQ(value.GetValue(), 42.0f);
    EXPECT_EQ(value.GetMode(), CMotionValue::MODE_STILL);
}

// One reading: the fromRest argument handed to AccelerateTo, the milliseconds since the start, and
// the position expected then.
struct AccelCase {
    bool fromRest;
    DWORD at;
    float expected;
};

TEST(MotionValueTest, AccelerateToFromRestOrComingToRest) {
    const AccelCase cases[] = {
        {true, 500, 25.0f},    {false, 500, 75.0f},   {true, 1000, 100.0f},
        {false, 1000, 100.0f}, {true, 1500, 100.0f}, {false, 4000, 100.0f},
    };
    for (const AccelCase& c : cases) {
        testkit::VirtualClock clock(1000);
        CMotionValue value(0.0f);
        value.AccelerateTo(1000, 100.0f, c.fromRest, true);
        clock.Advance(c.at);
        EXPECT_NEAR(value.GetValue(), c.expected, kTolerance) << "from rest " << c.fromRest << " at " << c.at;
    }
}

TEST(MotionValueTest, AccelerationSpeedAndAccelAfterTheDuration) {
    testkit::VirtualClock clock(1000);
    CMotionValue value(0.0f);
    value.AccelerateTo(1000, 100.0f, true, true);
    EXPECT_NEAR(value.GetAccel(), 2e-4f, 1e-8f);
    clock.Advance(500);
    EXPECT_NEAR(value.GetSpeed(), 0.1f, 1e-5f);
    // 1001 ms, just past the duration. Speed and acceleration are read before the value, so they
    // must report 0 without a GetValue having ended the motion first.
    clock.Advance(501);
    EXPECT_FLOAT_EQ(value.GetSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(value.GetAccel(), 0.0f);
    EXPECT_NEAR(value.GetValue(), 100.0f, kTolerance);
    EXPECT_EQ(value.GetMode(), CMotionValue::MODE_STILL);
}

TEST(MotionValueTest, AccelerateToWithoutTimeFixesTheTarget) {
    testkit::VirtualClock clock(1000);
    CMotionValue value(1.0f);
    value.AccelerateTo(0, 9.0f, true, true);
    EXPECT_FLOAT_EQ(value.GetValue(), 9.0f);
}

// 50000² is 2.5e9, more than a signed 32-bit integer holds, and 100000² exceeds an unsigned one
// too, so the squared time can't be kept in 32 bits. Half the time from rest covers a quarter of
// the way: 250.
TEST(MotionValueTest, LongAccelerationsDoNotOverflow) {
    testkit::VirtualClock clock(1000);
    CMotionValue value(0.0f);
    value.AccelerateTo(100000, 1000.0f, true, true);
    clock.Advance(50000);
    EXPECT_NEAR(value.GetValue(), 250.0f, 0.01f);
    clock.Advance(50000);
    EXPECT_NEAR(value.GetValue(), 1000.0f, 0.01f);
}

// SetValue keeps the current speed of 0.1 but drops the end of the move: 50 + 0.1 * 1000 = 150,
// then another 0.1 * 10000 gives 1150.
TEST(MotionValueTest, SetValueDuringAMoveRunsOnPastTheTarget) {
    testkit::VirtualClock clock(1000);
    CMotionValue value(0.0f);
    value.MoveTo(1000, 100.0f, true);
    clock.Advance(500);
    value.SetValue(50.0f);
    EXPECT_EQ(value.GetMode(), CMotionValue::MODE_FREE);
    clock.Advance(1000);
    EXPECT_NEAR(value.GetValue(), 150.0f, kTolerance);
    clock.Advance(10000);
    EXPECT_NEAR(value.GetValue(), 1150.0f, 0.01f);
}

TEST(MotionValueTest, SetSpeedDriftsFromTheCurrentValue) {
    testkit::VirtualClock clock(1000);
    CMotionValue value(5.0f);
    value.SetSpeed(0.01f);
    clock.Advance(1000);
    EXPECT_NEAR(value.GetValue(), 15.0f, kTolerance);
    EXPECT_NEAR(value.GetSpeed(), 0.01f, 1e-6f);
}

TEST(MotionValueTest, SetFixedEndsAtTheFirstReading) {
    testkit::VirtualClock clock(1000);
    CMotionValue value(0.0f);
    value.SetFixed(7.0f);
    // Asking IsFinished does not end the motion; the GetValue below does.
    EXPECT_FALSE(value.IsFinished());
    EXPECT_FLOAT_EQ(value.GetValue(), 7.0f);
    EXPECT_TRUE(value.IsFinished());
    EXPECT_EQ(value.GetMode(), CMotionValue::MODE_STILL);
}

namespace steps {

// Log of callback calls: the id and the value seen on entry. It outlives a test, so tests that use
// it clear it first.
std::vector<std::pair<DWORD, float>> g_calls;
float g_rewrite = 0.0f;

// Answers 0, which tells the caller to keep the value the step arrived at.
int Record(DWORD idData, float* pTarget) {
    g_calls.emplace_back(idData, *pTarget);
    return 0;
}
// Logs the incoming value before overwriting it; answering 1 makes the caller take over what was
// written to *pTarget.
int Rewrite(DWORD idData, float* pTarget) {
    g_calls.emplace_back(idData, *pTarget);
    *pTarget = g_rewrite;
    return 1;
}

}  // namespace steps

// Timeline from the start: 0 to 100 ms rise to 50, 100 to 500 ms hold, 500 to 600 ms fall to 10.
// The hold's own 0.0f target has no effect, as the value stays at 50.
TEST(MotionValueTest, StepsRunInTurnAsTheValueIsRead) {
    testkit::VirtualClock clock(1000);
    steps::g_calls.clear();
    CMotionValue value(0.0f);
    value.AddStep(CMotionValue::STEP_REACH, 100, 50.0f, 0, 1, 1, 7, steps::Record);
    value.AddStep(CMotionValue::STEP_HOLD, 400, 0.0f, 0, 1, 1, 0, nullptr);
    value.AddStep(CMotionValue::STEP_REACH, 100, 10.0f, 0, 1, 1, 0, nullptr);
    EXPECT_FLOAT_EQ(value.GetValue(), 0.0f);
    clock.Advance(50);
    EXPECT_FLOAT_EQ(value.GetValue(), 25.0f);
    EXPECT_TRUE(steps::g_calls.empty());
    clock.Advance(50);
    EXPECT_FLOAT_EQ(value.GetValue(), 50.0f);
    ASSERT_EQ(steps::g_calls.size(), 1u);
    // The callback gets the id given to AddStep and the value at the end of the step.
    EXPECT_EQ(steps::g_calls[0], std::make_pair(DWORD{7}, 50.0f));
    clock.Advance(399);
    EXPECT_FLOAT_EQ(value.GetValue(), 50.0f);  // the hold
    // A long frame completes the hold and half of the last step, timed from
    // the hold's end rather than from the reading.
    clock.Advance(51);
    EXPECT_FLOAT_EQ(value.GetValue(), 30.0f);
    clock.Advance(1000);
    EXPECT_FLOAT_EQ(value.GetValue(), 10.0f);
    EXPECT_EQ(value.GetQueuedSteps(), 0u);
    EXPECT_FALSE(value.IsStepRunning());
    EXPECT_EQ(value.GetMode(), CMotionValue::MODE_STILL);
}

TEST(MotionValueTest, ACallbackRewritesTheValueAndACallStepTakesNoTime) {
    testkit::VirtualClock clock(1000);
    steps::g_calls.clear();
    steps::g_rewrite = 123.0f;
    CMotionValue value(5.0f);
    value.AddStep(CMotionValue::STEP_CALL, 0, 0.0f, 0, 1, 1, 3, steps::Rewrite);
    // The clock has not moved since AddStep, so a single reading both starts and completes the
    // call step.
    EXPECT_FLOAT_EQ(value.GetValue(), 123.0f);
    ASSERT_EQ(steps::g_calls.size(), 1u);
    EXPECT_EQ(steps::g_calls[0].first, 3u);
    // A callback that answers 0 leaves the value where the step put it.
    value.AddStep(CMotionValue::STEP_REACH, 10, 40.0f, 0, 1, 1, 4, steps::Record);
    // The step counts its 10 ms from no later than AddStep, not from the reading below, which
    // already shows the end.
    clock.Advance(10);
    EXPECT_FLOAT_EQ(value.GetValue(), 40.0f);
}

TEST(MotionValueTest, StepsWaitForATimedMotionAndAnEmptyingMoveDropsThem) {
    testkit::VirtualClock clock(1000);
    CMotionValue value(0.0f);
    value.MoveTo(100, 20.0f, false);
    value.AddStep(CMotionValue::STEP_REACH, 100, 0.0f, 0, 1, 1, 0, nullptr);
    clock.Advance(50);
    EXPECT_NEAR(value.GetValue(), 10.0f, kTolerance);
    // The move ended at 100 ms but is noticed at 110. Unlike a step that follows another step,
    // this one does not make up the 10 ms, so it is halfway from 20 to 0 after 50 more.
    clock.Advance(60);
    EXPECT_FLOAT_EQ(value.GetValue(), 20.0f);  // the step starts at this reading
    clock.Advance(50);
    EXPECT_NEAR(value.GetValue(), 10.0f, kTolerance);

    // Passing true empties the queue and also drops the step that is halfway through.
    value.MoveTo(100, 30.0f, true);
    EXPECT_EQ(value.GetQueuedSteps(), 0u);
    EXPECT_FALSE(value.IsStepRunning());
    clock.Advance(200);
    EXPECT_FLOAT_EQ(value.GetValue(), 30.0f);
    EXPECT_EQ(value.GetMode(), CMotionValue::MODE_STILL);
}

// The clock starts 512 ms before the 32-bit counter wraps and ends at 0x100. The unsigned
// difference 0x100 - 0xFFFFFE00 is still 768, and at 1 unit per ms that is the expected value.
TEST(MotionValueTest, MoveAcrossTheClockWrap) {
    testkit::VirtualClock clock(0xFFFFFE00u);
    CMotionValue value(0.0f);
    value.MoveTo(1024, 1024.0f, true);
    clock.Advance(768);  // 256 ms after the wrap
    EXPECT_NEAR(value.GetValue(), 768.0f, kTolerance);
}

}  // namespace
