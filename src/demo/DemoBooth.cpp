// The road's booth: a player's stall site clicked as a player visits it, its
// wares shown in the purchase panel, the first one bought for gold into the
// bag, then the panel closed with Esc.
#include <memory>
#include <string>
#include <vector>

#include "demo/DemoInput.h"
#include "demo/DemoSteps.h"
#include "hero/Hero.h"
#include "items/BoothAssets.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "ui/trade/DlgShopPurchase.h"

namespace demo {
namespace {

// A stall site's role kind; the purchase panel's first buy button.
constexpr int kStallSiteKind = 34;
constexpr int kFirstBuyButton = 1114;

// Shared by the steps below: the booth found first, then the state just before the buy click,
// against which the purchase is judged.
struct Visit {
    OBJID idBooth = 0;
    DWORD idWareType = 0;
    DWORD dwPrice = 0;
    DWORD dwMoneyBefore = 0;
    int nInBagBefore = 0;
    ChatMark lineBefore;
};

// Takes the first stall site in the player set's order, not the nearest; null without a map or
// player set, as the loop's test on pSet then fails at once.
CPlayer* FirstBoothInView() {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    for (int i = 0; pSet && i < pSet->GetPlayerAmount(); ++i)
        if (CPlayer* pRole = pSet->GetPlayerByIndex(i); pRole && pRole->m_Info.nRoleKind == kStallSiteKind) return pRole;
    return nullptr;
}

// A booth is clicked on its cell, where the game hit-tests it.
bool CellPoint(OBJID idRole, POINT* pPoint) {
    // Looked up afresh by id, so a booth that has left the view gives false rather than a stale
    // pointer.
    CPlayer* pRole = RoleInView(idRole);
    if (!pRole) return false;
    CMyPos cell{0, 0};
    pRole->GetPos(cell);
    int nX = 0, nY = 0;
    // Cell2Screen's result counts from the frame's corner; DemoScreenPoint adds the frame's place
    // on the screen.
    GetGameMap()->Cell2Screen(cell.x, cell.y, &nX, &nY);
    *pPoint = DemoScreenPoint(nX, nY);
    return true;
}

CJxBaseWindow& PurchasePanel() { return GetDlgShopPurchase(); }

}  // namespace

// The steps run after this function has returned, so their lambdas hold the visit by shared
// pointer. A tick that returns false runs again next frame, until the step's frame limit ends the
// road.
void AddBoothSteps(std::vector<RoadStep>& steps) {
    auto pVisit = std::make_shared<Visit>();
    steps.push_back({"the booth in view", [pVisit] {
                         CPlayer* pBooth = FirstBoothInView();
                         if (!pBooth) return false;
                         pVisit->idBooth = pBooth->GetID();
                         return true;
                     },
                     true});
    // The id is read when the point is asked for; while the steps are being built it is still 0.
    steps.push_back({"the click on the booth", ClickAt([pVisit](POINT* pPoint) { return CellPoint(pVisit->idBooth, pPoint); }),
                     false});
    auto shown = WaitGainsShown(kShowFrames);
    steps.push_back({"the booth's wares", [pVisit, shown] {
                         CBoothAssets* pWares = GetBoothAssets();
                         // The id must match too: a visible panel alone does not show that the
                         // wares belong to the booth that was clicked.
                         if (!GetDlgShopPurchase().IsWindowVisible() || pWares->GetId() != pVisit->idBooth ||
                             pWares->GetItemAmount() == 0)
                             return false;
                         // Called only once the tests above pass, so its frame count starts with
                         // the wares on show, not with the click.
                         return shown();
                     },
                     true});
    steps.push_back({"the booth saved", [pVisit] {
                         CItem* pFirst = GetBoothAssets()->GetItemByIndex(0);
                         pVisit->idWareType = pFirst ? pFirst->GetTypeID() : 0;
                         pVisit->dwPrice = pFirst ? pFirst->GetBoothPrice() : 0;
                         pVisit->dwMoneyBefore = g_objHero.GetMoneyAmount();
                         pVisit->nInBagBefore = ItemsInBag(pVisit->idWareType);
                         // Marked before the buy click, so that an older refusal is not taken for
                         // the answer to this one.
                         pVisit->lineBefore = NewestRefusal();
                         Say("%s", std::string(GetBoothAssets()->GetTitle()) + " shows " +
                                       std::to_string(GetBoothAssets()->GetItemAmount()) + " wares");
                         Shoot("booth.png");
                         return true;
                     },
                     false});
    steps.push_back({"the first ware's buy button", ClickCtrl(PurchasePanel, kFirstBuyButton), false});
    // Bought, or refused with the server's line: the road goes on either way.
    steps.push_back({"the ware bought", [pVisit] {
                         const ChatMark line = NewestRefusal();
                         if (line.IsAfter(pVisit->lineBefore)) {
                             Say("refused: %s", line.strText);
                             return true;
                         }
                         // Both signs are needed, more of the type in the bag and less gold. With
                         // 1000 gold and 2 such items before, 800 and 3 pass and report 200 gold;
                         // 1000 and 3 wait another frame.
                         if (ItemsInBag(pVisit->idWareType) <= pVisit->nInBagBefore ||
                             g_objHero.GetMoneyAmount() >= pVisit->dwMoneyBefore)
                             return false;
                         Say("bought: %s", std::to_string(pVisit->idWareType) + " for " +
                                               std::to_string(pVisit->dwMoneyBefore - g_objHero.GetMoneyAmount()) +
                                               " gold");
                         return true;
                     },
                     true});
    steps.push_back({"the purchase seen", WaitGainsShown(kShowFrames), false});
    steps.push_back({"the purchase saved", [] {
                         Shoot("booth-bought.png");
                         return true;
                     },
                     false});
    auto esc = PressEsc();
    // The panel is looked at only after esc() reports the key press done.
    steps.push_back({"the booth closed", [esc] { return esc() && !GetDlgShopPurchase().IsWindowVisible(); }, false});
}

}  // namespace demo
