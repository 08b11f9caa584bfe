// The VIP windows drawn in one frame of the game (the gallery kit's sample
// client): the award wheel spinning a reel of length factor 50 (202 icons),
// and the VIP shop with the tooltip of a goods under the cursor. Goal: each
// under 1 ms on one core.
#include <benchmark/benchmark.h>

#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "role/GameUI.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/ShopKit.h"
#include "tests/support/VipKit.h"
#include "ui/trade/DlgVipAward.h"
#include "ui/trade/DlgVipShop.h"

namespace {

void BM_VipAwardReelFrame(benchmark::State& state) {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "161663\t50\n";
    testkit::GalleryKit kit(setup);
    CDlgVipAward& award = testkit::DrawAtVipWheel(kit, 4);
    for (int n = 0; n < 100 && award.GetState() != CDlgVipAward::STATE_SPINNING; ++n) kit.RunFrames(1);
    // Halfway through the spin the reel is at its busiest.
    kit.RunFrames(50);
    if (award.GetState() != CDlgVipAward::STATE_SPINNING || award.GetMotions().size() != 202)
        state.SkipWithError("the reel of 202 icons is not spinning");
    for (auto _ : state) {
        award.Show();
        benchmark::DoNotOptimize(award.GetLastReelX());
    }
}
BENCHMARK(BM_VipAwardReelFrame)->Unit(benchmark::kMicrosecond);

void BM_VipShopTooltipFrame(benchmark::State& state) {
    testkit::GalleryKit kit;
    for (DWORD idType : {813000u, 813001u, 813002u, 729032u}) testkit::EnsureItemType(idType, "goods", 300);
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(120);
    g_objHero.SetVipLevel(2);
    GetKeyedDataMgr()->SetMainClient(1);
    kit.Command(1495);
    kit.RunFrames(1);
    CDlgVipShop& shop = GetDlgVipShop();
    kit.MoveToCtrl(shop, CDlgVipShop::GOODS_TABLE[CDlgVipShop::FindGoods(2, 3)].idIcon);
    kit.RunFrames(1);
    if (shop.GetTipGoods() < 0) state.SkipWithError("no tooltip is asked for");
    for (auto _ : state) {
        shop.Show();
        benchmark::DoNotOptimize(shop.GetTipLines().size());
    }
    shop.ShowWindow(SW_HIDE);
    g_objHero.SetLevel(nLevel);
    g_objHero.SetVipLevel(0);
    GetKeyedDataMgr()->SetMainClient(0);
}
BENCHMARK(BM_VipShopTooltipFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
