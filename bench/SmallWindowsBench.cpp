// The main interface's small windows drawn in one frame of the game (the
// gallery kit's sample client on the sample map): the mini-map with its
// picture, the hero's mark and an auto-run target, the chat strip, a timed
// notice with its two values and the card popup with three cards. Goal:
// within 0.5 ms together.
#include <benchmark/benchmark.h>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgCardPopup.h"
#include "ui/main/DlgChatAreaButtons.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/main/DlgTimedNotice.h"

namespace {

void BM_SmallWindowsFrame(benchmark::State& state) {
    testkit::GalleryKit kit;
    kit.RunFrames(2);
    g_objHero.SetAutoRunTarget(1, 25, 22);
    CDlgMiniMap& map = GetDlgMiniMap();
    CDlgChatAreaButtons& strip = GetDlgChatAreaButtons();
    CDlgTimedNotice& notice = GetDlgTimedNotice();
    notice.AddNoticeValue(7, (12 << 16) | 3);
    CDlgCardPopup& popup = GetDlgCardPopup();
    popup.AddCard(7, {"3", "12"});
    popup.AddCard(77, {"5"});
    popup.AddCard(107, {});
    kit.RunFrames(2);
    if (!map.IsWindowVisible() || !strip.IsWindowVisible() || !notice.IsWindowVisible() || !popup.IsWindowVisible())
        state.SkipWithError("a window is not shown");
    for (auto _ : state) {
        map.Show();
        strip.Show();
        notice.Show();
        popup.Show();
        benchmark::DoNotOptimize(map.GetZoom());
    }
    state.counters["cards"] = static_cast<double>(popup.GetCards().size());
    popup.ShowWindow(SW_HIDE);
    notice.ShowWindow(SW_HIDE);
    g_objHero.ClearAutoRunTarget();
}
BENCHMARK(BM_SmallWindowsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
