// The goods windows in the sample client with the game started: 100 trade
// messages of a partner's money offer, each taken in and followed by the
// items-changed command it posts (the trade window and a bag of 40 items
// refilled), then one page of the item mall filled from a shop of 1,000
// goods. Goal: under 2 ms on one core. The two halves are measured apart too.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "messages/MsgTrade.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/ShopKit.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgItemMall.h"
#include "ui/trade/DlgTrade.h"

namespace {

constexpr int kTradeOffers = 100;
constexpr int kBagItems = 40;
constexpr int kMallGoods = 1000;
constexpr OBJID kPartner = 1000500;
constexpr WORD kActionPartnerMoney = 8;
constexpr DWORD kCountedShop = 4;
constexpr DWORD kCmdOpenMall = 1101;

class GoodsWindowsScene {
public:
    GoodsWindowsScene() {
        for (int i = 0; i < kBagItems; ++i)
            testkit::PutInPackage(8000000 + static_cast<DWORD>(i), i % 2 ? 1050001 : 1090001);
        std::vector<testkit::MallGoods> goods;
        static const char* const kCategories[] = {"item", "egg", "special", "gem", "fashion"};
        for (int i = 0; i < kMallGoods; ++i)
            goods.push_back({1000001 + static_cast<DWORD>(i), 10 + static_cast<DWORD>(i % 90), kCategories[i % 5]});
        g_objHero.SetLevel(40);
        const bool bMall = testkit::OpenMall(m_kit.Shell().Folder(), kCountedShop, goods);
        m_kit.Command(kCmdOpenMall, 1);
        const bool bMallShown = GetDlgItemMall().IsWindowVisible();
        m_kit.AddPlayer(kPartner, "Tamsin");
        CMsgTrade open;
        open.Create(kPartner, 3);
        open.Process(nullptr);
        // The trade window, the creature window and the bag come after their delays.
        m_kit.RunFrames(25);
        // The trade closed the mall's panel: it is shown again beside the trade.
        GetDlgItemMall().ShowWindow(SW_SHOW);
        m_bReady = bMall && bMallShown && GetDlgTrade().IsWindowVisible() && GetDlgItemBag().IsWindowVisible();
    }
    ~GoodsWindowsScene() {
        GetDlgItemMall().ShowWindow(SW_HIDE);
        g_objHero.EndTrade(FALSE);
        m_kit.Shell().Pump();
        g_objHero.ClearPackages();
    }
    GoodsWindowsScene(const GoodsWindowsScene&) = delete;
    GoodsWindowsScene& operator=(const GoodsWindowsScene&) = delete;

    bool IsReady() const { return m_bReady; }
    void TradeOffers() {
        for (int i = 0; i < kTradeOffers; ++i) {
            CMsgTrade msg;
            msg.Create(1000 + static_cast<DWORD>(i), kActionPartnerMoney);
            msg.Process(nullptr);
            m_kit.Shell().Pump();
        }
    }
    void MallPage() { GetDlgItemMall().RefreshPage(CDlgItemMall::TAB_ALL); }

private:
    testkit::GalleryKit m_kit;
    bool m_bReady = false;
};

template <class Step>
void RunScene(benchmark::State& state, Step step) {
    GoodsWindowsScene scene;
    if (!scene.IsReady()) {
        state.SkipWithError("the trade, the bag or the mall did not open");
        return;
    }
    for (auto _ : state) {
        step(scene);
        benchmark::ClobberMemory();
    }
}

void BM_GoodsTradeOffersAndMallPage(benchmark::State& state) {
    RunScene(state, [](GoodsWindowsScene& scene) {
        scene.TradeOffers();
        scene.MallPage();
    });
}
BENCHMARK(BM_GoodsTradeOffersAndMallPage)->Unit(benchmark::kMillisecond);

void BM_GoodsTradeOffers(benchmark::State& state) {
    RunScene(state, [](GoodsWindowsScene& scene) { scene.TradeOffers(); });
}
BENCHMARK(BM_GoodsTradeOffers)->Unit(benchmark::kMillisecond);

void BM_GoodsMallPage(benchmark::State& state) {
    RunScene(state, [](GoodsWindowsScene& scene) { scene.MallPage(); });
}
BENCHMARK(BM_GoodsMallPage)->Unit(benchmark::kMicrosecond);

}  // namespace
