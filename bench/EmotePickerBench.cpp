// The emote picker's frame: a full page of 45 animating emotes with the one
// under the cursor lit and named (goal: under 0.2 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "base/PostCmd.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Input.h"
#include "tests/support/GalleryKit.h"
#include "ui/system/SystemDialogs.h"

namespace {

// The emote table is written by the prepare callback and the cursor is placed before the first
// draw, so the timed frames all start from one hovered emote.
void BM_EmotePickerFrame45(benchmark::State& state) {
    testkit::GalleryKitSetup setup;
    setup.prepare = [](testkit::ClientFolder& folder) {
        std::string strRows = "Name\tTitle\n";
        for (int i = 0; i < 45; ++i) strRows += "e" + std::to_string(i) + (i % 2 ? "\tSmile\n" : "\tWave\n");
        folder.Write("data/roledata/78.tsv", strRows);
    };
    testkit::GalleryKit kit(setup);
    if (IRoleData* pData = RoleDataQuery()) pData->Reload();
    kit.Command(665, (300u << 16) | 200u);
    CDlgPageBar& bar = GetDlgPageBar();
    RECT rc{};
    bar.GetWindowRect(&rc);
    // Ten pixels into the 32-pixel cell at column 4, row 2, counted from 0; with nine cells to a
    // row that is index 2 * 9 + 4 = 22, as checked below.
    platform::ui::NoteCursor(rc.left + 4 * 32 + 10, rc.top + 2 * 32 + 10);
    bar.Show();
    // After this error the loop runs no iterations, but the clean-up below it still runs.
    if (!bar.IsWindowVisible() || bar.GetHovered() != 22) state.SkipWithError("the picker is not shown or not hovered");
    for (auto _ : state) {
        bar.Show();
        benchmark::DoNotOptimize(bar.GetHovered());
    }
    bar.ShowWindow(SW_HIDE);
    platform::ui::ResetInput();
}
BENCHMARK(BM_EmotePickerFrame45)->Unit(benchmark::kMicrosecond);

}  // namespace
