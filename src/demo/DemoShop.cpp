// The road's shop: a click on the merchant, the answer of its talk that opens
// its shop, one of its goods lifted from the shop's grid and let go in the
// bag (bought for gold), an item of the bag lifted and let go on the shop
// (sold), then the shop closed with Esc.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "demo/DemoSteps.h"
#include "gui/KvGrid.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgSellItems.h"

namespace demo {
namespace {

constexpr OBJID kMerchant = 2000003;
// The shop's goods grid; the goods the road buys and the item it sells.
constexpr int kShopGrid = 1125;
constexpr DWORD kBoughtType = 1060013;
constexpr DWORD kSoldType = 1060012;

struct ShopVisit {
    DWORD dwMoneyBefore = 0;
    int nBoughtBefore = 0;
    int nSoldBefore = 0;
    ChatMark lineBefore;
};

CKvGrid* ShopGrid() {
    CDlgSellItems& shop = GetDlgSellItems();
    return shop.IsWindowVisible() ? dynamic_cast<CKvGrid*>(shop.GetCtrl(kShopGrid)) : nullptr;
}

CKvGrid* BagGrid() {
    CDlgItemBag& bag = GetDlgItemBag();
    return bag.IsWindowVisible() ? &bag.Grid() : nullptr;
}

// The centre of a grid's cell on the screen: the grid gives it in its
// dialog's client space.
bool GridCellPoint(CJxBaseWindow& dialog, CKvGrid* pGrid, int nCell, POINT* pPoint) {
    POINT pt{};
    if (!pGrid || nCell < 0 || !pGrid->GetCellCenter(nCell, &pt)) return false;
    ::ClientToScreen(dialog.GetSafeHwnd(), &pt);
    *pPoint = pt;
    return true;
}

// The first cell of the grid that holds nothing; -1 without one.
int FreeGridCell(CKvGrid* pGrid) {
    for (int i = 0; pGrid && i < pGrid->GetGridAmount(); ++i)
        if (!pGrid->IsGridUsed(i)) return i;
    return -1;
}

// The first cell of the grid holding a hero's item of the type; -1 without one.
int GridCellOfType(CKvGrid* pGrid, DWORD idType) {
    for (int i = 0; pGrid && i < pGrid->GetGridAmount(); ++i) {
        if (!pGrid->IsGridUsed(i)) continue;
        const CItem* pItem = g_objHero.FindItem(pGrid->GetCellKey(i), false);
        if (pItem && pItem->GetTypeID() == idType) return i;
    }
    return -1;
}

bool HoldingAnItem() { return g_bHoldingIcon != 0; }

// Lifted from one grid, let go on a cell of the other once the game holds it.
void AddGridMove(std::vector<RoadStep>& steps, const char* pszLift, const char* pszDrop,
             std::function<bool(POINT*)> from, std::function<bool(POINT*)> to) {
    steps.push_back({pszLift, ClickAt(from), false});
    steps.push_back({pszDrop, ClickAt([to](POINT* pPoint) { return HoldingAnItem() && to(pPoint); }), false});
}

}  // namespace

void AddShopSteps(std::vector<RoadStep>& steps) {
    steps.push_back({"the merchant in view", [] { return RoleInView(kMerchant) != nullptr; }, true});
    steps.push_back({"the click on the merchant", ClickAt([](POINT* pPoint) { return RolePoint(kMerchant, pPoint); }),
                     true});
    auto talkShown = WaitFrames(kShowFrames);
    steps.push_back({"the merchant's talk", [talkShown] { return GetDlgNpcTalk().IsWindowVisible() && talkShown(); },
                     true});
    steps.push_back({"the wares answer", ClickAt(FirstAnswerPoint), false});
    auto pVisit = std::make_shared<ShopVisit>();
    auto shopShown = WaitFrames(kShowFrames);
    steps.push_back({"the merchant's shop", [shopShown] {
                         CKvGrid* pGrid = ShopGrid();
                         return pGrid && pGrid->IsGridUsed(0) && BagGrid() && shopShown();
                     },
                     true});
    // The pointer on the first goods: their tip names them and their price.
    steps.push_back({"the goods pointed at",
                     PointAt([](POINT* pPoint) { return GridCellPoint(GetDlgSellItems(), ShopGrid(), 0, pPoint); }),
                     false});
    steps.push_back({"the goods' tip", WaitFrames(kShowFrames), false});
    steps.push_back({"the shop saved", [pVisit] {
                         pVisit->dwMoneyBefore = g_objHero.GetMoneyAmount();
                         pVisit->nBoughtBefore = ItemsInBag(kBoughtType);
                         pVisit->nSoldBefore = ItemsInBag(kSoldType);
                         pVisit->lineBefore = NewestRefusal();
                         Say("the shop of Hesk shows %s goods", std::to_string(g_objShopList.GetAmount()));
                         Shoot("shop.png");
                         return true;
                     },
                     false});
    AddGridMove(steps, "the goods lifted", "the goods let go in the bag",
            [](POINT* pPoint) { return GridCellPoint(GetDlgSellItems(), ShopGrid(), 0, pPoint); },
            [](POINT* pPoint) { return GridCellPoint(GetDlgItemBag(), BagGrid(), FreeGridCell(BagGrid()), pPoint); });
    // Bought, or refused with the server's line: the road goes on either way.
    steps.push_back({"the goods bought", [pVisit] {
                         const ChatMark line = NewestRefusal();
                         if (line.IsAfter(pVisit->lineBefore)) {
                             Say("refused: %s", line.strText);
                             return true;
                         }
                         if (ItemsInBag(kBoughtType) <= pVisit->nBoughtBefore ||
                             g_objHero.GetMoneyAmount() >= pVisit->dwMoneyBefore)
                             return false;
                         Say("bought: %s", std::to_string(kBoughtType) + " for " +
                                               std::to_string(pVisit->dwMoneyBefore - g_objHero.GetMoneyAmount()) + " gold");
                         pVisit->dwMoneyBefore = g_objHero.GetMoneyAmount();
                         return true;
                     },
                     true});
    AddGridMove(steps, "the bag item lifted", "the bag item let go on the shop",
            [](POINT* pPoint) { return GridCellPoint(GetDlgItemBag(), BagGrid(), GridCellOfType(BagGrid(), kSoldType), pPoint); },
            [](POINT* pPoint) { return GridCellPoint(GetDlgSellItems(), ShopGrid(), FreeGridCell(ShopGrid()), pPoint); });
    steps.push_back({"the item sold", [pVisit] {
                         if (ItemsInBag(kSoldType) >= pVisit->nSoldBefore || g_objHero.GetMoneyAmount() <= pVisit->dwMoneyBefore)
                             return false;
                         Say("sold: %s", std::to_string(kSoldType) + " for " +
                                             std::to_string(g_objHero.GetMoneyAmount() - pVisit->dwMoneyBefore) + " gold");
                         return true;
                     },
                     true});
    steps.push_back({"the sale seen", WaitGainsShown(kShowFrames), false});
    steps.push_back({"the sale saved", [] {
                         Shoot("shop-sold.png");
                         return true;
                     },
                     false});
    // Esc closes the shop, then the bag it opened.
    auto esc = PressEsc();
    steps.push_back({"the shop closed", [esc] {
                         return esc() && !GetDlgSellItems().IsWindowVisible() && !GetDlgItemBag().IsWindowVisible();
                     },
                     false});
}

}  // namespace demo
