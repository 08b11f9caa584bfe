// The purchase request detail's frame and the booth target list's message in
// the sample client with the game started.
// - One frame of the detail opened for a kind whose look has no purchase
//   threshold (the 60 numbers 60 to 119 are all looked up): the lookups are
//   made once by Open, so a frame costs the same as for any other kind.
//   Reference: the 60 lookups alone, which a frame made before the threshold
//   was kept per Open. Goal: under 0.1 ms a frame.
// - One booth-place message (type 2062) of 126 upserts, half of them new,
//   into a bridge list of 1,000 places, taken in with the refresh it posts of
//   the shown target list (the posted command carried out, no frame drawn).
//   Goal: under 1 ms a message.
#include <benchmark/benchmark.h>

#include <string>

#include "messages/MsgUIOpen2062.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RoleData.h"
#include "role/GameUI.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/character/DlgIntroMoviePrompt.h"
#include "ui/trade/DlgBoothTargetList.h"
#include "ui/trade/DlgBuyRequestInfo.h"

namespace {

constexpr DWORD kKindWithoutThreshold = 1;  // Frost Wolf, look 2102
constexpr DWORD kCmdOpenDetail = 1251;
constexpr DWORD kCmdToggleTargets = 527;
constexpr int kTargets = 1000;
constexpr int kUpserts = 126;

void BM_BuyRequestDetailFrame(benchmark::State& state) {
    testkit::GalleryKit kit;
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    GetGameUI()->SetPurchaseFlag(1);
    kit.Command(kCmdOpenDetail);
    CDlgBuyRequestInfo& dlg = GetDlgBuyRequestInfo(1);
    if (!dlg.IsWindowVisible()) {
        state.SkipWithError("the purchase request detail did not open");
        return;
    }
    dlg.SetKind(kKindWithoutThreshold);
    dlg.Open(2, "60");
    for (auto _ : state) {
        dlg.ShowDialog();
        benchmark::ClobberMemory();
    }
    dlg.ShowWindow(SW_HIDE);
    GetGameUI()->SetPurchaseFlag(0);
}
BENCHMARK(BM_BuyRequestDetailFrame)->Unit(benchmark::kMicrosecond);

void BM_BuyRequestThresholdLookups(benchmark::State& state) {
    testkit::GalleryKit kit;
    IRoleData* pRole = RoleDataQuery();
    if (!pRole) {
        state.SkipWithError("no role data");
        return;
    }
    for (auto _ : state) {
        const void* pFound = nullptr;
        for (DWORD n = 60; n < 120 && !pFound; ++n) pFound = pRole->QueryBuyRequestThreshold(n, 2102);
        benchmark::DoNotOptimize(pFound);
    }
}
BENCHMARK(BM_BuyRequestThresholdLookups)->Unit(benchmark::kMicrosecond);

// Mode 0 sets each key's kind; keys from the first one given.
std::string PlacesMessage(DWORD dwFirstKey) {
    testkit::PacketWriter w(2062);
    w.U16(0).U16(kUpserts).U32(0);
    for (int i = 0; i < kUpserts; ++i) w.U32(dwFirstKey + static_cast<DWORD>(i)).U8(1 + i % 3).Zeros(3);
    return w.Build();
}

void BM_BoothTargetsMessage(benchmark::State& state) {
    testkit::GalleryKit kit;
    GetDlgIntroMoviePrompt().ShowWindow(SW_HIDE);
    IGameUI* pUI = GetGameUI();
    pUI->RemoveMarkedWndValues();
    for (int i = 0; i < kTargets; ++i) pUI->SetWndValue(1 + static_cast<DWORD>(i), 1, 0);
    if (!GetDlgBoothTargetList().IsWindowVisible()) kit.Command(kCmdToggleTargets);
    if (!GetDlgBoothTargetList().IsWindowVisible()) {
        state.SkipWithError("the booth target list did not open");
        return;
    }
    // Half the keys are in the list, half are new (and removed again off the clock).
    const std::string packet = PlacesMessage(kTargets - kUpserts / 2 + 1);
    for (auto _ : state) {
        CMsgUIOpen2062 msg;
        if (msg.Create(packet.data(), static_cast<unsigned short>(packet.size()))) msg.Process(nullptr);
        kit.Shell().Pump();
        state.PauseTiming();
        for (int i = kUpserts / 2; i < kUpserts; ++i) pUI->RemoveWndValue(kTargets - kUpserts / 2 + 1 + static_cast<DWORD>(i));
        state.ResumeTiming();
    }
    GetDlgBoothTargetList().ShowWindow(SW_HIDE);
}
BENCHMARK(BM_BoothTargetsMessage)->Unit(benchmark::kMicrosecond);

}  // namespace
