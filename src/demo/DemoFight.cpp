// The road's fight: the monster by the hero clicked as a player attacks it,
// the hero's swings until it dies, then the item it left clicked, named
// under the pointer while the hero goes for it, and picked up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "demo/DemoInput.h"
#include "demo/DemoSteps.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace demo {
namespace {

// Frames from the first blow to its picture: a number rises over the
// monster's name and its battle level line in about 0.8 s.
constexpr int kBlowRiseFrames = 40;
// An item dropped on the ground shows after half a second; the pointer
// names it from the next frame on.
constexpr int kDropShownFrames = 35;
constexpr int kDropNamedFrames = 2;
// A press within 32 pixels of an item's cell point picks it.
constexpr int kDropClickOffset = 14;

struct Fight {
    OBJID idMonster = 0;
    std::string strName;
    DWORD dwLifeAtStart = 0;
    // The life when the last click was made, and a click under way.
    DWORD dwLifeAtClick = 0;
    bool bClicking = false;
    CMyPos cell{0, 0};
    DWORD idDropType = 0;
    int nDropsInBag = 0;
};

CPlayer* FirstMonsterInView() {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    for (int i = 0; pSet && i < pSet->GetPlayerAmount(); ++i)
        if (CPlayer* pRole = pSet->GetPlayerByIndex(i); pRole && IsMonsterId(pRole->GetID())) return pRole;
    return nullptr;
}

OBJID DropOnTheGround(const Fight& fight) {
    CGameMap* pMap = GetGameMap();
    return pMap ? pMap->GetMapItemAt(fight.cell.x, fight.cell.y) : 0;
}

}  // namespace

int ItemsInBag(DWORD idType) {
    int n = 0;
    for (int i = 0; i < CHero::GetPackageCapacity(0); ++i)
        if (CItem* pItem = g_objHero.GetPackageItem(i, 0); pItem && pItem->GetTypeID() == idType) ++n;
    return n;
}

void AddFightSteps(std::vector<RoadStep>& steps) {
    auto pFight = std::make_shared<Fight>();
    steps.push_back({"the monster in view", [pFight] {
                         CPlayer* pMonster = FirstMonsterInView();
                         if (!pMonster) return false;
                         pFight->idMonster = pMonster->GetID();
                         pFight->strName = pMonster->GetName();
                         pFight->dwLifeAtStart = pMonster->GetLife();
                         pMonster->GetPos(pFight->cell);
                         return true;
                     },
                     true});
    auto clickOnMonster = [pFight] {
        return ClickAt([pFight](POINT* pPoint) { return RolePoint(pFight->idMonster, pPoint); });
    };
    steps.push_back({"the click on the monster", clickOnMonster(), false});
    steps.push_back({"the first blow", [pFight] {
                         CPlayer* pMonster = RoleInView(pFight->idMonster);
                         if (!pMonster || pMonster->GetLife() >= pFight->dwLifeAtStart) return false;
                         pFight->dwLifeAtClick = pFight->dwLifeAtStart;
                         return true;
                     },
                     true});
    // The blow's number pops up on the monster and rises over its name.
    steps.push_back({"the blow seen", WaitFrames(kBlowRiseFrames), false});
    steps.push_back({"the fight saved", [pFight] {
                         Say("the hero fights %s", pFight->strName);
                         Shoot("fight.png");
                         return true;
                     },
                     false});
    // Each click is one swing: the hero clicks again once the last swing's
    // blow has landed, until the monster falls.
    auto click = clickOnMonster();
    steps.push_back({"the monster's death", [pFight, click] {
                         CPlayer* pMonster = RoleInView(pFight->idMonster);
                         if ((!pMonster || pMonster->GetLife() == 0) && DropOnTheGround(*pFight) != 0) return true;
                         if (!pMonster || pMonster->GetLife() == 0) return false;
                         if (pFight->bClicking || pMonster->GetLife() < pFight->dwLifeAtClick) {
                             pFight->bClicking = !click();
                             if (!pFight->bClicking) pFight->dwLifeAtClick = pMonster->GetLife();
                         }
                         return false;
                     },
                     true});
    steps.push_back({"the drop seen", WaitFrames(kDropShownFrames), false});
    steps.push_back({"the drop noted", [pFight] {
                         CGameMap* pMap = GetGameMap();
                         const MapItemInfo* pDrop = pMap->GetMapItemManager().Find(DropOnTheGround(*pFight));
                         pFight->idDropType = pDrop ? pDrop->idType : 0;
                         pFight->nDropsInBag = ItemsInBag(pFight->idDropType);
                         Say("%s", pFight->strName + " is dead and left an item of type " +
                                       std::to_string(pFight->idDropType));
                         return true;
                     },
                     false});
    steps.push_back({"the click on the drop", ClickAt([pFight](POINT* pPoint) {
                         CGameMap* pMap = GetGameMap();
                         if (!pMap || DropOnTheGround(*pFight) == 0) return false;
                         int nX = 0, nY = 0;
                         pMap->Cell2Screen(pFight->cell.x, pFight->cell.y, &nX, &nY);
                         // Below and right of the icon, within its reach, so
                         // that the pointer leaves its name in view.
                         *pPoint = DemoScreenPoint(nX + kDropClickOffset, nY + kDropClickOffset);
                         return true;
                     }),
                     false});
    // The pointer by the item names it while the hero goes to pick it up.
    steps.push_back({"the drop named", WaitFrames(kDropNamedFrames), false});
    steps.push_back({"the loot saved", [] {
                         Shoot("loot.png");
                         return true;
                     },
                     false});
    steps.push_back({"the drop picked up", [pFight] {
                         if (DropOnTheGround(*pFight) != 0 ||
                             ItemsInBag(pFight->idDropType) <= pFight->nDropsInBag)
                             return false;
                         Say("picked up: %s", std::to_string(pFight->idDropType));
                         return true;
                     },
                     true});
}

}  // namespace demo
