// The bestion bar and the bestion window in the sample client with a package
// of 50 bestions: one frame of both (the bar's twelve ids on four slots, the
// window's list page with its marks and tips), goal 0.5 ms; the window's
// list rebuild with its sort of the 50, goal 0.2 ms. Baselines in the same
// run: the window's background picture drawn alone, the least any frame of
// the window costs, and a plain stable sort of 50 item pointers by the same
// keys read from the items.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"

namespace {

constexpr int kBestions = 50;
constexpr int kBarIds = 12;

class BestionScene {
public:
    BestionScene() {
        for (int i = 0; i < kBestions; ++i) {
            const DWORD id = 5000 + static_cast<DWORD>(i);
            CItem* pItem = testkit::PutBestion(id, i % 3 ? 10700010 : 10700011, "Bestion", 1);
            pItem->SetBstAttr(6, 700);
            pItem->SetBstAttr(7, 1000);
            pItem->SetBstAttr(8, 40 + i * 2);
            pItem->SetBstAttr(10, 1 + i % 30);
            pItem->SetBstAttr(23, static_cast<unsigned>(i % 4));
            // Many equal star scores, so that the sort's later keys count.
            pItem->SetBstAttr(25, static_cast<unsigned>(1000 * (i % 7)));
            pItem->m_dwTypeFlags = 1 | 4;
        }
        CDlgBestionBar& bar = GetDlgBestionBar();
        bar.ShowWindow(SW_HIDE);
        bar.ShowWindow(SW_SHOW);
        m_kit.RunFrames(1);
        GetDlgMain().OnBtnPet();
        m_kit.RunFrames(2);
        m_bReady = bar.IsWindowVisible() && GetDlgBestionMain().IsWindowVisible() &&
                   static_cast<int>(bar.GetRoster().size()) == kBarIds && bar.GetSlotAmount() == 4;
    }
    ~BestionScene() {
        GetDlgBestionMain().ShowWindow(SW_HIDE);
        GetDlgBestionBar().ShowWindow(SW_HIDE);
        g_objHero.ClearPackages();
    }
    BestionScene(const BestionScene&) = delete;
    BestionScene& operator=(const BestionScene&) = delete;
    bool IsReady() const { return m_bReady; }

private:
    testkit::GalleryKit m_kit;
    bool m_bReady = false;
};

void BM_BestionBarAndWindowFrame(benchmark::State& state) {
    BestionScene scene;
    if (!scene.IsReady()) return state.SkipWithError("the bar or the window did not open with 12 ids on 4 slots");
    CDlgBestionBar& bar = GetDlgBestionBar();
    CDlgBestionMain& window = GetDlgBestionMain();
    for (auto _ : state) {
        bar.Show();
        window.Show();
        static_cast<CJxDialog&>(window).ShowFlyTip();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BestionBarAndWindowFrame)->Unit(benchmark::kMicrosecond);

// Baseline: the window's 836 x 522 background alone.
void BM_BestionWindowBackgroundOnly(benchmark::State& state) {
    BestionScene scene;
    if (!scene.IsReady()) return state.SkipWithError("the window did not open");
    RECT rc;
    GetDlgBestionMain().GetWindowRect(&rc);
    platform::data::IDataAni* pAni = GameDataSetQuery()->GetDataAni("ani/Control.Ani", "PetMainBG1", 1, 30000);
    if (!pAni) return state.SkipWithError("no background picture");
    for (auto _ : state) {
        pAni->Show(0, rc.left, rc.top, 0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BestionWindowBackgroundOnly)->Unit(benchmark::kMicrosecond);

void BM_BestionRefreshList(benchmark::State& state) {
    BestionScene scene;
    if (!scene.IsReady()) return state.SkipWithError("the window did not open");
    CDlgBestionMain& window = GetDlgBestionMain();
    for (auto _ : state) {
        window.RefreshList();
        benchmark::DoNotOptimize(window.GetPageCount());
    }
}
BENCHMARK(BM_BestionRefreshList)->Unit(benchmark::kMicrosecond);

// Baseline: a stable sort of the 50 items by star score, identity (non-zero
// first, smaller first), level and item id, each key read from the item.
void BM_BestionPlainStableSort(benchmark::State& state) {
    BestionScene scene;
    if (!scene.IsReady()) return state.SkipWithError("the window did not open");
    std::vector<CItem*> items;
    for (int i = 0; i < g_objHero.GetPackageAmount(1); ++i) items.push_back(g_objHero.GetPackageItem(i, 1));
    for (auto _ : state) {
        std::vector<CItem*> sorted = items;
        std::stable_sort(sorted.begin(), sorted.end(), [](const CItem* a, const CItem* b) {
            const unsigned long long sa = a->GetBstAttr(25), sb = b->GetBstAttr(25);
            if (sa != sb) return sa > sb;
            const unsigned long long ia = a->GetBstAttr(23), ib = b->GetBstAttr(23);
            if ((ia == 0) != (ib == 0)) return ia != 0;
            if (ia != ib) return ia < ib;
            const unsigned long long la = a->GetBstAttr(10), lb = b->GetBstAttr(10);
            if (la != lb) return la > lb;
            return a->GetID() > b->GetID();
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_BestionPlainStableSort)->Unit(benchmark::kMicrosecond);

}  // namespace
