/*
 * Checks that a throwing exit hook keeps the process alive and that it otherwise ends with the
 * given code.
 */
#include <gtest/gtest.h>

#include "platform/core/Exit.h"

namespace {

TEST(Exit, HookCatchesTheExit) {
    int seen = -1;
    platform::SetExitHook([&seen](int code) {
        seen = code;
        // The throw leaves ExitProcess before it can end the process.
        throw platform::ExitCalled{code};
    });
    try {
        platform::ExitProcess(5);
        ADD_FAILURE() << "ExitProcess returned";
    } catch (const platform::ExitCalled& exit) {
        EXPECT_EQ(exit.code, 5);
    }
    EXPECT_EQ(seen, 5);
    platform::SetExitHook(nullptr);
}

TEST(Exit, WithoutAHookTheProcessEnds) {
    platform::SetExitHook(nullptr);
    EXPECT_EXIT(platform::ExitProcess(3), ::testing::ExitedWithCode(3), "");
}

TEST(Exit, AHookThatReturnsStillEndsTheProcess) {
    // The statement runs in a child process, so its hook does not reach later tests.
    EXPECT_EXIT(
        {
            platform::SetExitHook([](int) {});
            platform::ExitProcess(7);
        },
        ::testing::ExitedWithCode(7), "");
}

}  // namespace
