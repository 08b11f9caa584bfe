// The hero's item use, drop, pick-up and purchase requests: each checks the
// hero and the item first and sends its message only when every check holds.
#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "map/GameMap.h"
#include "messages/MsgItem.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"
#include "social/GuideManager.h"
#include "views/CorpsWarManager.h"
#include "views/MissionManager.h"

namespace {

// Turns what the player does with an item into an item message, a role command or a posted
// interface command. UseItem finds the item, works through the refusals in order, chooses a data
// word by item sort and sends it. The DropItem overloads narrow a screen point to a map cell and
// that cell to a direction, so the item lands beside the hero. PickUpItem queues a command instead
// of sending, and BuyItemEx fills its message by shop. A result of 0 means refused or not sent,
// often after a text or posted command.
constexpr DWORD kReturnScroll = 1020010;
constexpr DWORD kReturnScrollB = 1020020;
constexpr DWORD kReturnScrollC = 1020030;
constexpr DWORD kReturnScrollD = 1020040;
constexpr DWORD kSpecialShop = 99999;
// Payment kind 2: the magic stones.
constexpr BYTE kStonePayment = 2;
// UseItem sends a ball below this stored value directly; from this value on it opens the exp ball
// window.
constexpr int kFullExpBall = 100000;
// DropItem tests this bit in the flags of the whole map, not of one cell.
constexpr int kNoDropCellFlag = 0x400;

void UseText(DWORD idText) { g_objChatMsgManager.AddMsgById(idText, 2005, 0xff0000, 0, 0, 0); }

// Negative seconds mean the item's time is over; else what is left of it.
int ItemSecondsLeft(const CItem& item) { return item.m_nSecondsLeft < 0 ? item.m_nSecondsLeft : item.GetSecondsLeft(); }

// Only items of sort 0 that restore life or mana count; UseItem lets them pass a check that stops
// other items.
bool IsPotion(const CItem& item) {
    return item.GetSort() == 0 && (item.GetInfo().dwLife >= 1 || item.GetInfo().usMana >= 1);
}

// Both ends belong to the range.
bool InRange(OBJID id, OBJID idLow, OBJID idHigh) { return id >= idLow && id <= idHigh; }

// Cells the ground may take an item on: nothing of the interactive layer and
// no block.
bool IsOpenCell(CGameMap& map, int x, int y) { return !map.FindLayerObjAt(x, y) && map.GetCellBlock(x, y) == 0; }

}  // namespace

// The target bits (column 35) of a consumable against a role id; 0 is the hero.
BOOL CHero::CanUseOnTarget(const CItem& item, OBJID idTarget) {
    // No bits at all means no restriction, while 512 refuses every target. With only bit 1 set,
    // another player's id 1000005 passes; with only bit 2 set, the same id is refused.
    const WORD usBits = item.GetInfo().usTarget;
    if (usBits == 0) return TRUE;
    if (usBits & 512) return FALSE;
    const OBJID id = idTarget != 0 ? idTarget : GetID();
    const bool bHero = id == GetID();
    CPlayer* pCreature = bHero ? nullptr : FindPetRole(id, 0);
    // The hero's own creatures are looked up before the general player set, so bOwn below can tell
    // them from other roles.
    CPlayer* pRole = bHero ? this : pCreature ? pCreature : ::GetPlayerSet().GetPlayer(id, FALSE);
    if (!pRole) return FALSE;
    const bool bOwn = bHero || pCreature != nullptr;
    // Bits 16 and 32 are opposites: own roles only, and foreign roles only. An item with both set
    // fits nobody.
    if ((usBits & 16) && !bOwn) return FALSE;
    if ((usBits & 32) && bOwn) return FALSE;
    if ((usBits & 64) && !pRole->TestStatusBit65()) return FALSE;
    // The id ranges judge the other roles; the hero is no stranger to itself.
    if (bHero) return TRUE;
    const bool bPlayer = InRange(id, 1000000, 1999999999) || pRole->HasPlayerFlag();
    if (!(usBits & 1) && bPlayer) return FALSE;
    if (!(usBits & 2) && (InRange(id, 400001, 599999) || InRange(id, 801001, 829999))) return FALSE;
    // Bit 4 admits the last id range as well; without it, an id from 2000000000 to 3999999999 is
    // refused.
    if (usBits & 4) return TRUE;
    return !InRange(id, 2000000000, 3999999999u);
}

int CHero::UseItem(OBJID idItem, OBJID idTarget) {
    CItem* pItem = FindItem(idItem, true);
    if (!pItem) {
        UseText(100044);
        return 0;
    }
    if (TestStatusBit(32 + 8)) {
        UseText(300324);
        return 0;
    }
    if (TestStatusBit(31)) {
        UseText(290217);
        return 0;
    }
    // Under this status only the SynWarReborn item goes on. The exp ball kind is refused with a
    // text naming the item, everything else silently.
    if (TestStatusBit(64 + 1) && !pItem->IsSynWarRebornItem()) {
        if (pItem->IsExpBallKind()) {
            char szText[256];
            FormatGameText(szText, sizeof szText, GameText(120127), {pItem->GetName()});
            g_objChatMsgManager.AddMsg(szText, 2005, 0xff0000, 0, 0, 0);
        }
        return 0;
    }
    const DWORD idType = pItem->GetTypeID();
    const bool bReturnScroll = idType == kReturnScroll || idType == kReturnScrollC;
    // This pair differs from bReturnScroll: status 96 stops 1020010 and 1020020, while the mission
    // and cell checks below concern 1020010 and 1020030.
    if ((idType == kReturnScroll || idType == kReturnScrollB) && TestStatusBit(96)) {
        UseText(127011);
        return 0;
    }
    if (bReturnScroll) {
        if (TestStatusBit(28)) return 0;
        CMissionManager* pMission = GetMissionManager();
        CGameMap* pMap = GetGameMap();
        const bool bMission = pMission && (pMission->IsRunning() || pMission->IsFinished());
        const bool bCell = pMap && pMap->TestCellFlag(m_Info.posCell.x, m_Info.posCell.y, 0x8000000);
        if (bMission || bCell || (pMap && pMap->TestMapFlags(0, 0x200))) {
            UseText(260128);
            return 0;
        }
    }
    // Posted for any type id from 1020010 to 1020040, and before the remaining checks, so it goes
    // out even when the use is refused further down.
    if (idType >= kReturnScroll && idType <= kReturnScrollD) PostCmd(3608, 0);
    if (!CanWear(pItem, 0)) return 0;
    if (pItem->IsEquipment() && m_nAccountLock == 1) {
        PostCmd(2002, 0);
        return 0;
    }
    // Potions stay usable in these states; any other item is refused without a text.
    if (!IsPotion(*pItem) && (TestStatusBit(64 + 10) || GetGuideManager()->IsMapChanging() || TestFlag(7))) return 0;
    if ((pItem->IsEquipment() || pItem->IsExpBall() || pItem->IsExpBallKind()) && pItem->m_nData8 > 0) {
        // Zero and negative are kept apart: 0 left posts 3901, while a stored -1 comes back as -1
        // and posts 3902.
        const int nLeft = ItemSecondsLeft(*pItem);
        if (nLeft <= 0) {
            PostCmd(nLeft == 0 ? 3901 : 3902, idItem);
            return 0;
        }
    }
    const WORD usAction = GetHolySpiritType() == 1 ? ITEMACT_CODE_123 : ITEMACT_USE;
    // All item messages of UseItem go out through this helper, which adds the action chosen above
    // and gives 0 when the message cannot be built.
    auto send = [&](DWORD dwData) {
        CMsgItem msg;
        return msg.Create(idItem, dwData, usAction, idTarget) ? msg.Send() : 0;
    };
    if (pItem->IsExpBall()) {
        // With 99999 stored the ball is sent at once with data 12; with 100000 the code goes on to
        // the level check and the window.
        if (pItem->m_nStoredExp < kFullExpBall) return send(12);
        // 50 is the minimum level unless GetLevel writes another value into it.
        int nMinLevel = 50;
        GetLevelData().GetLevel("ROLE", "UseExpBall_MinLevel", &nMinLevel);
        if (GetLevel() < nMinLevel) {
            PostCmd(1197, 142264);
            return 0;
        }
        const bool bVirtual = pItem->IsVirtualMTExpball() != FALSE;
        // The special kind is asked first, so a ball that is both special and virtual opens as 1,
        // not 2.
        PostCmd(1323, pItem->IsSpecialExpBall() ? 1 : bVirtual ? 2 : 0);
        PostCmd(1202, 0x10000 + (bVirtual ? 0 : 1));
        // The opened exp ball window takes the ball.
        PostCmd(1324, pItem->GetID());
        return 1;
    }
    if (pItem->IsExpBallKind()) return send(0);
    // The data word depends on the sort: 0 for consumables, 9 for a placed object, the equipment
    // position for gear.
    DWORD dwData = 0;
    const int nSort = pItem->GetSort();
    if (nSort == 0) {
        if (!CanUseOnTarget(*pItem, idTarget)) {
            UseText(100060);
            return 0;
        }
        if (pItem->GetInfo().dwLife > 0) {
            m_dwLifeRestoreTick = timeGetTime();
            // Life adds up over several potions: two of 500 leave 1000 more pending. An item with
            // both life and mana takes this branch and leaves the mana tick alone.
            m_dwPendingLife += pItem->GetInfo().dwLife;
        } else if (pItem->GetInfo().usMana > 0) {
            m_dwManaRestoreTick = timeGetTime();
        }
    } else if (nSort == 2) {
        if (!CanPlaceNearHero(*pItem)) return 0;
        dwData = 9;
    } else if (pItem->IsEquipment()) {
        // Sort 106 needs an item already worn at position 4, and that item must not be of sort
        // 105.
        if (nSort == 106) {
            const CItem* pWeapon = GetEquipment(4);
            if (!pWeapon) return 0;
            if (pWeapon->GetSort() == 105) {
                UseText(100048);
                return 0;
            }
        }
        dwData = static_cast<DWORD>(EquipPositionOf(nSort, 0));
        // Position 0 stands for no place to wear the item, so nothing is sent.
        if (dwData == 0) return 0;
    }
    // This item becomes a revive request to the corps war manager and never reaches the item
    // message below.
    if (pItem->IsSynWarRebornItem()) return GetCorpsWarManager()->RequestRevive();
    const BYTE ucSpiritLevel = pItem->GetInfo().ucReqSpiritLevel;
    if (ucSpiritLevel != 0) {
        CPlayer* pSpirit = GetHolySpirit();
        if (!pSpirit || pSpirit->GetLevel() < ucSpiritLevel) {
            UseText(300285);
            return 0;
        }
    }
    const int nSent = send(dwData);
    // The hero is told to stand only once the scroll's message has gone out; a failed send leaves
    // the current command alone.
    if (nSent && bReturnScroll) {
        CommandInfo cmd = MakeCommand(_COMMAND_STAND);
        SetCommand(&cmd, 0);
    }
    return nSent;
}

// An object placed by an item of sort 2 needs a standing hero, a map that
// allows placing, the role-data key of its grade and three free cells: the
// hero's, the one in front and the one behind.
BOOL CHero::CanPlaceNearHero(const CItem& item) {
    if (!IsStatusEqual(8) && !IsStatusEqual(95) && !IsStatusEqual(96)) return FALSE;
    CGameMap* pMap = GetGameMap();
    // A missing map passes here and is caught by the cell loop, which refuses with text 100192.
    if (pMap && !pMap->NotRegion64NorFlag()) {
        UseText(100191);
        return FALSE;
    }
    // The grade is the last decimal digit of the type id: an id ending in 3 needs a key of at
    // least 3.
    if (GetRoleDataKey() < item.GetTypeID() % 10) {
        UseText(100190);
        return FALSE;
    }
    const CMyPos pos = m_Info.posCell;
    // Directions run from 0 to 7 and wrap: facing 6 gives (6 + 4) & 7 = 2 for the cell behind.
    const int nDir = m_Info.nDir & 7, nBack = (nDir + 4) & 7;
    const CMyPos cells[3] = {pos, {pos.x + _MAP_DELTA_X[nDir], pos.y + _MAP_DELTA_Y[nDir]},
                             {pos.x + _MAP_DELTA_X[nBack], pos.y + _MAP_DELTA_Y[nBack]}};
    for (const CMyPos& cell : cells) {
        if (!pMap || !pMap->GetCell(cell.x, cell.y) || pMap->GetCellBlock(cell.x, cell.y) == 1) {
            UseText(100192);
            return FALSE;
        }
    }
    return TRUE;
}

int CHero::DropItem(OBJID idItem, POINT ptScreen) {
    CGameMap* pMap = GetGameMap();
    if (!pMap) return 0;
    int nCellX = 0, nCellY = 0;
    pMap->Screen2CellClamped(ptScreen.x, ptScreen.y, &nCellX, &nCellY);
    return DropItem(idItem, nCellX, nCellY);
}

int CHero::DropItem(OBJID idItem, int nCellX, int nCellY) {
    CItem* pItem = FindItem(idItem, true);
    // An item whose time is over has negative seconds and skips the four refusals in this block. A
    // null item also falls through, to the text below.
    if (pItem && ItemSecondsLeft(*pItem) >= 0) {
        if (GetGameUI()->IsBestOfKind(pItem)) {
            PostCmd(1197, 127638);
            return 0;
        }
        if (pItem->IsEquipment() && pItem->QueryLock(2)) {
            PostCmd(1197, 161431);
            return 0;
        }
        if (pItem->GetPetInfo() && pItem->GetPetInfo()->nGrade >= 20000) {
            PostCmd(1197, 160516);
            return 0;
        }
        CGameMap* pMap = GetGameMap();
        if (pMap && (pMap->GetFlag() & kNoDropCellFlag)) {
            UseText(100146);
            return 0;
        }
    }
    if (!pItem) {
        UseText(100044);
        return 0;
    }
    CGameMap* pMap = GetGameMap();
    if (!pMap) return 0;
    const CMyPos posHero = m_Info.posCell;
    // The map counts directions one step behind the roles.
    const int nDir = (pMap->GetDirection(posHero.x, posHero.y, nCellX, nCellY) + 1) & 7;
    // The requested cell gives only the direction; the item falls on the hero's neighbour on that
    // side. A map direction of 7 becomes (7 + 1) & 7 = 0.
    CMyPos cell{posHero.x + _MAP_DELTA_X[nDir], posHero.y + _MAP_DELTA_Y[nDir]};
    if (!IsOpenCell(*pMap, cell.x, cell.y)) {
        // The order is the order of preference: from (100, 100) the search tries (101, 101), then
        // (99, 99). These cells must also exist and hold no map item, which the first choice is
        // not asked.
        static const int kNeighbour[8][2] = {{1, 1}, {-1, -1}, {0, 1}, {1, 0}, {1, -1}, {-1, 1}, {-1, 0}, {0, -1}};
        bool bFound = false;
        for (const auto& step : kNeighbour) {
            const int x = posHero.x + step[0], y = posHero.y + step[1];
            if (pMap->GetCell(x, y) && IsOpenCell(*pMap, x, y) && pMap->GetMapItemAt(x, y) == 0) {
                cell = CMyPos{x, y};
                bFound = true;
                break;
            }
        }
        if (!bFound) return 0;
    }
    if (m_nAccountLock == 1) {
        PostCmd(2002, 0);
        return 0;
    }
    CMsgItem msg;
    if (!msg.Create(idItem, static_cast<WORD>(cell.x), static_cast<WORD>(cell.y), ITEMACT_DROP) || !msg.Send())
        return 0;
    // Posted only after a successful send, so a refused drop does not reach the interface as done.
    PostCmd(1313, idItem);
    return 1;
}

int CHero::PickUpItem(OBJID idMapItem, int nCellX, int nCellY) {
    if (!CanAct() || idMapItem == 0) return 0;
    if (GetPairActionManager()->IsHeld()) {
        PostCmd(1970, 1);
        return 0;
    }
    // Nothing is sent here: the pick-up becomes a role command carrying the map item and its cell,
    // and the result tells whether SetCommand took it.
    CommandInfo cmd = MakeCommand(_COMMAND_PICKUP);
    cmd.idTarget = idMapItem;
    cmd.posTarget = CMyPos{nCellX, nCellY};
    return SetCommand(&cmd, 0) != 0 ? 1 : 0;
}

int CHero::UseMemoryStone(OBJID idItem) { return SendAction9766(idItem); }

int CHero::BuyItemEx(DWORD idType, DWORD dwAmount, DWORD idShop, int nMode) {
    if (nMode == kStonePayment && OpenXiuzhen()) return 0;
    // The message carries 16 bits, so callers must keep the amount at 65535 or below; 65537 would
    // arrive as 1.
    const WORD usAmount = static_cast<WORD>(dwAmount);
    const BYTE ucMode = static_cast<BYTE>(nMode);
    CMsgItem msg;
    BOOL bBuilt = FALSE;
    if (idShop == kSpecialShop) {
        bBuilt = msg.Create(0, idType, ITEMACT_BUY, usAmount, 1, ucMode);
    } else if (idShop != 0) {
        // A shop given by id is paid with kind 2 whatever nMode says. The lock and stone checks
        // belong to the open shop list below.
        bBuilt = msg.Create(idShop, idType, ITEMACT_BUY, usAmount, 0, kStonePayment);
    } else {
        if ((g_objShopList.GetType() & 4) && m_nAccountLock == 1) {
            PostCmd(2002, 0);
            return 0;
        }
        // This catches only an empty purse; the price is not compared here.
        if (nMode == kStonePayment && GetMagicStone() == 0) {
            UseText(170101);
            return 0;
        }
        bBuilt = msg.Create(g_objShopList.GetShopId(), idType, ITEMACT_BUY, usAmount, 0, ucMode);
    }
    return bBuilt ? msg.Send() : 0;
}
