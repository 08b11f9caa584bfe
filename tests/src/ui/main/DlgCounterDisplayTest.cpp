// The counter display: every counter event (posted after the hero's counter
// steps) writes the count, and a scene change's close event leaves it shown.
#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgCounterDisplay.h"

namespace {

TEST(CounterDisplay, EachCounterEventWritesTheCountAndTheCloseEventChangesNothing) {
    testkit::GalleryKit kit;
    CDlgCounterDisplay& counter = GetDlgCounterDisplay();
    const int nBefore = g_objHero.m_nKillCounter;
    g_objHero.m_nKillCounter = 6;
    counter.ShowWindow(SW_SHOW);
    g_objHero.StepKillCounter();
    kit.Command(4031, CDlgCounterDisplay::GUI_EVENT_COUNTER);
    EXPECT_EQ(counter.m_staCount.GetWindowTextString(), "Defeated: 7");
    g_objHero.StepKillCounter();
    kit.Command(4031, 22);
    EXPECT_TRUE(counter.IsWindowVisible());
    EXPECT_EQ(counter.m_staCount.GetWindowTextString(), "Defeated: 7");
    kit.Command(4031, CDlgCounterDisplay::GUI_EVENT_COUNTER);
    EXPECT_EQ(counter.m_staCount.GetWindowTextString(), "Defeated: 8");
    counter.ShowWindow(SW_HIDE);
    g_objHero.m_nKillCounter = nBefore;
}

}  // namespace
