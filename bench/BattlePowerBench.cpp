// The battle power breakdown in the hero's own mode, which refills its lines
// from the hero every frame: one drawn frame with 50 bestions in the bestion
// package, three of them out (goal: at most 0.1 ms).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "tests/support/GalleryKit.h"
#include "ui/character/DlgBattlePowerDetail.h"
#include "ui/main/DlgMain.h"

namespace battle_power_bench {

// The first kOut of the kBestions items are the ones attached as pets, so kOut must not exceed
// kBestions.
constexpr int kBestions = 50, kOut = 3;
constexpr DWORD kFirstBestion = 880001, kBestionType = 10700001;

class BattlePowerScene {
public:
    BattlePowerScene() {
        g_objHero.SetLevel(42);
        ItemTypeInfo info{};
        std::snprintf(info.szName, sizeof info.szName, "Lynx");
        GetItemTypeData()->SetItemType(kBestionType, info);
        for (int i = 0; i < kBestions; ++i) {
            CItem* pItem = new CItem;
            pItem->Create(kFirstBestion + static_cast<DWORD>(i), kBestionType);
            // Grades run from 1000 for the first bestion to 5900 for the fiftieth, so no two are
            // equal.
            pItem->SetGrade(1000 + 100 * i);
            g_objHero.AddPackageItem(pItem, false, false);
            if (i < kOut) g_objHero.AddAttachedPet(pItem->GetID());
        }
        // The breakdown is opened by a click in the main dialog, after the hero is filled, and the
        // frames let it appear. A constructor cannot skip a benchmark, so the outcome is kept for
        // IsReady().
        m_kit.ClickCtrl(GetDlgMain(), 1615);
        m_kit.RunFrames(2);
        m_bReady = GetDlgBattlePowerDetail().IsWindowVisible();
    }
    // This body runs before m_kit is destroyed, so the dialog is hidden and the hero emptied while
    // the kit still exists. The ids are worked out as in the constructor, and a pet is detached
    // before its item is deleted.
    ~BattlePowerScene() {
        GetDlgBattlePowerDetail().ShowWindow(SW_HIDE);
        for (int i = 0; i < kBestions; ++i) {
            const DWORD id = kFirstBestion + static_cast<DWORD>(i);
            if (i < kOut) g_objHero.RemoveAttachedPet(id);
            g_objHero.DelPackageItem(id, true);
        }
    }
    // A copy would run the cleanup of the global hero a second time.
    BattlePowerScene(const BattlePowerScene&) = delete;
    BattlePowerScene& operator=(const BattlePowerScene&) = delete;
    bool IsReady() const { return m_bReady; }

private:
    testkit::GalleryKit m_kit;
    bool m_bReady = false;
};

void BM_BattlePowerBreakdownFrame(benchmark::State& state) {
    BattlePowerScene scene;
    if (!scene.IsReady()) {
        state.SkipWithError("the battle power breakdown did not open");
        return;
    }
    CDlgBattlePowerDetail& dlg = GetDlgBattlePowerDetail();
    // Ten untimed draws first, so that one-time work of the early frames stays out of the result.
    for (int i = 0; i < 10; ++i) dlg.Show();
    for (auto _ : state) {
        dlg.Show();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BattlePowerBreakdownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace battle_power_bench
