// The Tab key's target in the game: it takes the nearest monster that the
// player sees on the screen, never one beyond the window's edge.
#include <gtest/gtest.h>

#include "hero/Hero.h"
#include "hero/TargetSelector.h"
#include "map/GameMap.h"
#include "platform/ui/Input.h"
#include "tests/support/GalleryKit.h"

namespace {

constexpr DWORD kWideMap = 1077;

class TabTargetTest : public ::testing::Test {
protected:
    static testkit::GalleryKitSetup WideMap() {
        testkit::GalleryKitSetup setup;
        setup.idMapDoc = kWideMap;
        setup.nHeroX = 40;
        setup.nHeroY = 40;
        setup.prepare = [](testkit::ClientFolder& folder) {
            testkit::AddTestMap(folder, kWideMap, "wide", 96, 96, [](int, int) { return false; });
        };
        return setup;
    }
    TabTargetTest() : kit(WideMap()) {
        kit.DeclineStartOffer();
        m_nPkMode = g_nPkMode;
        g_nPkMode = 1;  // monsters only
        GetTargetSelector().Reset();
    }
    ~TabTargetTest() override {
        GetTargetSelector().Reset();
        g_nPkMode = m_nPkMode;
        platform::ui::ResetInput();
    }
    void PressTab() {
        platform::ui::NoteKey(VK_TAB, true);
        kit.Shell().Dlg().PostMessage(WM_KEYDOWN, VK_TAB, 0);
        kit.Shell().Pump();
        platform::ui::NoteKey(VK_TAB, false);
        kit.RunFrames(1);
    }
    testkit::GalleryKit kit;
    int m_nPkMode = 0;
};

TEST_F(TabTargetTest, TheNearestMonsterOnTheScreenIsTakenAndOneBeyondTheEdgeIsNot) {
    // Twelve cells towards the screen's right edge lie beyond it; thirteen
    // cells along the map's x axis still show.
    int nOffX = 0, nOffY = 0, nOnX = 0, nOnY = 0;
    GetGameMap()->Cell2Screen(52, 28, &nOffX, &nOffY);
    GetGameMap()->Cell2Screen(53, 40, &nOnX, &nOnY);
    RECT rc{};
    ASSERT_TRUE(::GetClientRect(kit.Shell().Dlg().GetSafeHwnd(), &rc));
    ASSERT_GT(nOffX, rc.right) << "the far monster stands beyond the window's edge";
    ASSERT_TRUE(nOnX > 0 && nOnX < rc.right && nOnY > 0 && nOnY < rc.bottom);
    kit.AddPlayer(400301, "Beyond", 52, 28)->m_Info.nRoleKind = 0;  // 12 cells away
    kit.AddPlayer(400302, "Seen", 53, 40)->m_Info.nRoleKind = 0;    // 13 cells away, but seen

    PressTab();
    EXPECT_EQ(GetTargetSelector().GetTargetId(), 400302u);
    PressTab();
    EXPECT_EQ(GetTargetSelector().GetTargetId(), 400302u) << "the monster beyond the edge is never the next";
}

}  // namespace
