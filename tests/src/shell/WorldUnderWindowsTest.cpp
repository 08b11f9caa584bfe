// The world lies under the interface: a ring of a role or of the map drawn
// where an open window stands leaves the window's pixels as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/gui/JxBaseWindow.h"
#include "tests/support/GalleryKit.h"
#include "ui/tasks/DlgAutoRunMap.h"
#include "ui/tasks/DlgIntroPro.h"

namespace {

// Effect names without a section of the sample's effect data: drawn as rings.
constexpr const char* kRoleRing = "WorldRingOfTheHero";
constexpr const char* kMapRing = "WorldRingOfTheMap";

struct WindowCase {
    const char* pszName;
    // Opens the window over the screen point; answers it.
    std::function<CJxBaseWindow&(testkit::GalleryKit&, POINT)> open;
    std::function<void()> close;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.pszName; }

int Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i] ? 1 : 0;
    return n;
}

class WorldUnderWindowsTest : public ::testing::TestWithParam<WindowCase> {
protected:
    std::vector<uint32_t> Pixels(const RECT& rc) {
        const platform::gfx::Surface& screen = kit.Shell().Screen();
        std::vector<uint32_t> v;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) v.push_back(screen.At(x, y));
        return v;
    }
    // The hero's feet on the screen, where its ring and the map's one are drawn.
    POINT HeroOnScreen() {
        CMyPos pos{0, 0};
        g_objHero.GetCurPos(&pos);
        POINT pt{0, 0};
        GetGameMap()->World2Screen(pos.x, pos.y, reinterpret_cast<int*>(&pt.x), reinterpret_cast<int*>(&pt.y));
        return pt;
    }
    void AddRings() {
        g_objHero.GetBodyEffect().Add(kRoleRing);
        CMyPos pos{0, 0};
        g_objHero.GetCurPos(&pos);
        GetGameMap()->AddMapEffect(pos, kMapRing, FALSE, TRUE, 0);
    }
    void RemoveRings() {
        g_objHero.GetBodyEffect().Del(kRoleRing);
        GetGameMap()->DelMapEffect(kMapRing, nullptr);
    }

    testkit::GalleryKit kit;
};

TEST_P(WorldUnderWindowsTest, ARingUnderTheWindowLeavesItsPixelsAsTheyWere) {
    const WindowCase& c = GetParam();
    const POINT ptHero = HeroOnScreen();
    CJxBaseWindow& wnd = c.open(kit, ptHero);
    kit.RunFrames(2);
    RECT rc{};
    wnd.GetWindowRect(&rc);
    ASSERT_TRUE(wnd.IsWindowVisible());
    ASSERT_TRUE(ptHero.x >= rc.left && ptHero.x < rc.right && ptHero.y >= rc.top && ptHero.y < rc.bottom)
        << "the window stands over the hero";

    // Without the window the rings show where it stands.
    wnd.ShowWindow(SW_HIDE);
    kit.RunFrames(1);
    const std::vector<uint32_t> bare = Pixels(rc);
    AddRings();
    kit.RunFrames(2);
    EXPECT_GT(Changed(Pixels(rc), bare), 0) << "the rings are drawn there";
    RemoveRings();

    wnd.ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    const std::vector<uint32_t> shown = Pixels(rc);
    AddRings();
    for (int i = 0; i < 3; ++i) {
        kit.RunFrames(1);
        EXPECT_EQ(Changed(Pixels(rc), shown), 0) << "pixels changed in frame " << i << " with the rings under " << c.pszName;
    }
    RemoveRings();
    c.close();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WorldUnderWindowsTest,
    ::testing::Values(
        WindowCase{"the beginner note",
                   [](testkit::GalleryKit&, POINT pt) -> CJxBaseWindow& {
                       CDlgIntroProNote& note = GetDlgIntroProNote();
                       note.ShowWindow(SW_SHOW);
                       note.SetText(pt.x - 120, pt.y - 30, "Press the bag button on the main bar.\nThen drag the gem.");
                       return note;
                   },
                   [] { GetDlgIntroProNote().ShowWindow(SW_HIDE); }},
        // The radar's map fills the hole of the window's frame.
        WindowCase{"the auto-run map",
                   [](testkit::GalleryKit& kit, POINT) -> CJxBaseWindow& {
                       kit.Command(142);
                       return GetDlgAutoRunMap();
                   },
                   [] { GetDlgAutoRunMap().ShowWindow(SW_HIDE); }}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return info.index == 0 ? "Note" : "AutoRunMap"; });

}  // namespace
