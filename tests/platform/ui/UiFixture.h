// Shared set-up for the window, queue and timer tests: a clean table and the
// virtual clock for every case.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Window.h"
#include "tests/support/VirtualClock.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ui::Reset(); }
    void TearDown() override { platform::ui::Reset(); }

    // A window on the calling thread that records what reaches its procedure
    // (time of arrival in `time`) and answers `answer`.
    HWND RecordingWindow(std::vector<MSG>* seen, LRESULT answer = 0) {
        return platform::ui::CreateWindowHandle([seen, answer](HWND h, UINT m, WPARAM w, LPARAM l) {
            seen->push_back(MSG{h, m, w, l, timeGetTime(), {0, 0}});
            return answer;
        });
    }

    testkit::VirtualClock clock_{1000};
};
