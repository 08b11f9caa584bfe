// What the mouse holds: the pick-up from a grid into the held record, the
// held icon drawn at the cursor, the drop on a grid's code, the effect marks
// of a skill dropped on the main bar, and the grid cell commands that use or
// buy what a cell shows.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "gui/GuiConfig.h"
#include "gui/KvGrid.h"
#include "gui/KvImage.h"
#include "hero/Hero.h"
#include "hero/Magic.h"
#include "views/HeroDepot.h"
#include "items/Item.h"
#include "items/ItemTypeData.h"
#include "items/ShopList.h"
#include "map/GameMap.h"
#include "role/GameUI.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gui/Gui3DEffect.h"
#include "platform/core/DebugOut.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/DlgPlayerTaskSet.h"
#include "ui/trade/DlgEquipCompose.h"
#include "ui/trade/DlgEquipImprove.h"
#include "ui/trade/DlgEquipLevelUp.h"
#include "ui/trade/DlgAlchemyRefine.h"
#include "ui/trade/DlgEquipSmelt.h"
#include "ui/trade/DlgGemInlay.h"
#include "ui/trade/DlgSoulStoneInlay.h"
#include "ui/trade/DlgSpecialRepair.h"
#include "ui/activities/DlgMarketRepair.h"
#include "ui/trade/DlgShopOwnership.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgChangeCoat.h"
#include "ui/creatures/DlgBestionSelect.h"
#include "ui/main/DlgMain.h"
#include "ui/character/DlgExpBallUse.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgStarProgressReward.h"
#include "ui/creatures/DlgBestionFeed.h"
#include "ui/creatures/DlgBestionObjectTip.h"
#include "ui/trade/DlgItemAmount.h"
#include "ui/trade/DlgItemMall.h"
#include "ui/trade/DlgSellItems.h"
#include "ui/trade/DlgShopBuyConfirm.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

// The refusals built with an item or hero name call AddMsg themselves and use the same channel and
// colour as HeldRefusal.
constexpr DWORD kHeldChannel = 2005;
// The confirm box asking whether precious equipment goes into the experience crystal.
constexpr int kConfirmPreciousCrystalItem = 1002;
constexpr DWORD kHeldRed = 0xff0000;

void HeldRefusal(DWORD idText) { g_objChatMsgManager.AddMsgById(idText, kHeldChannel, kHeldRed, 0, 0, 0); }

// Goods dragged from a shop grid and let go: the NPC shop shows its first
// page again, the mall its current page.
static void RefreshShopGrids(DWORD dwSource) {
    // Each window is refreshed only while it shows, and only when the goods came from its own grid
    // code.
    if (dwSource == GRID_SELL_LIST && GetDlgSellItems().IsWindowVisible()) GetDlgSellItems().RefillFirstPage();
    CDlgItemMall& mall = GetDlgItemMall();
    if (dwSource == static_cast<DWORD>(CDlgItemMall::PANEL_KIND) && mall.IsWindowVisible()) mall.RefreshPage(mall.GetTab());
}

// The growth level: half the growth value raised to 0.33333334, truncated.
int GrowthLevel(DWORD dwGrowth) {
    // The exponent lies slightly above one third, so exact cubes do not truncate one too low: 1458
    // halves to 729 and gives 9, while 1457 gives 8. A value of 0 gives level 0.
    return static_cast<int>(std::pow(static_cast<double>(dwGrowth) / 2.0, static_cast<double>(0.33333334f)));
}

// Monopoly flag 8, or an item of use class 0 of addition level 4 or more,
// growth level 9 or more, or a linked type.
bool IsValuableItem(const CItem& item) {
    // This flag decides before the use class is looked at, so it also covers items that are not of
    // class 0.
    if (item.TestMonopoly(8)) return true;
    if (item.GetUseClass() != 0) return false;
    // The growth part starts at a stored value of 1458, the first one that reaches level 9.
    // SellHeldItem asks for a confirmation when any of these marks is met.
    return item.m_ucAdditionLevel >= 4 || GrowthLevel(item.m_dwData2) >= 9 || item.m_dwData3 != 0;
}

// The item's own check: a refusal posts 1197 with its text.
bool PassesItemCheck(const CItem& item) {
    // CheckAllowed fills in the text id when it refuses. Callers must stop on FALSE and need not
    // show a message of their own.
    DWORD idText = 0;
    if (item.CheckAllowed(&idText)) return true;
    PostCmd(1197, idText);
    return false;
}

// The comparison uses >= so that a count above the capacity also reads as full, not as free room.
bool IsBagFull() { return g_objHero.GetPackageAmount(0) >= CHero::GetPackageCapacity(0); }

// A depot transfer of an item to or from the linked partner's lists
// (1 puts in, 3 takes out), with the role data's depot setting.
void DepotTransfer(BYTE ucKind, DWORD idItem) {
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    // Without role data the setting falls back to 0 and the transfer is still requested.
    const DWORD dwSetting = pRoleData ? static_cast<DWORD>(pRoleData->QueryInfo21(1)) : 0;
    CHeroDepot* pDepot = GetHeroDepot();
    // The same setting goes into both of the last two arguments.
    pDepot->Move(ucKind, idItem, pDepot->GetPartnerId(), 1, dwSetting, dwSetting);
}

// The depot list item a depot grid holds: 258 the first list, 259 the
// second, 253 the egg list, 254 the egg selection, 256 the egg detail.
CItem* DepotItemOfGrid(DWORD dwCode, DWORD idItem) {
    // The lists have different lookup functions, so the grid code must go with the id. The result
    // is null for an unknown code, and callers test it before use.
    CHeroDepot* pDepot = GetHeroDepot();
    switch (dwCode) {
    case 258: return pDepot->FindItemA(idItem);
    case 259: return pDepot->GetItem2(idItem);
    case 253: return pDepot->FindItemC(idItem);
    case 254: return pDepot->FindItemB(idItem);
    case 256: return pDepot->GetItem(idItem);
    default: return nullptr;
    }
}

// A pending item action (108 repair, another value the shop's service) on an
// item that cannot take it: its refusal line; TRUE when refused.
bool RefusedForPendingAction(CMyShellDlg& dlg, const CItem& item, DWORD dwAction) {
    // The order decides which refusal is shown: an item with property 1 gets that line even if its
    // durability is 0 as well.
    if (item.TestProperty(1)) {
        HeldRefusal(127645);
        return true;
    }
    if (item.m_nDurability == 0) {
        dlg.PlayUISound(10116);
        char szText[256];
        FormatGameText(szText, sizeof szText, GameText(110011), {item.GetName()});
        g_objChatMsgManager.AddMsg(szText, kHeldChannel, kHeldRed, 0, 0, 0);
        return true;
    }
    // Full durability is a reason only for action 108; any other pending action lets such an item
    // pass.
    if (dwAction == 108 && item.IsFullDurability()) {
        HeldRefusal(160010);
        return true;
    }
    return false;
}

// A sound named by a key of the main window's (dialog 102) layout section.
void PlayMainWindowSound(CMyShellDlg& dlg, const char* pszKey) {
    const char* pszSound = g_objGuiConfig.GetLayoutString(&dlg, 102, pszKey);
    // A key without a sound is allowed: a null or empty name plays nothing and is not reported.
    if (!pszSound || !pszSound[0]) return;
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->PlaySound(pszSound);
}

void OpenSellConfirm(DWORD idItem) {
    // Nothing is sold here. The item id travels under this key with the command, so the sale
    // depends on what the player answers.
    CMyData data;
    data["targetIDCFM"].SetInt(static_cast<int>(idItem));
    PostCmdData1128(data, 100052);
}

}  // namespace

// Gives other source files the level rule, because GrowthLevel itself is visible only in this one.
int HeldGrowthLevel(DWORD dwGrowth) { return GrowthLevel(dwGrowth); }

// The two quick bars are members of the main panel and are matched before the map, so an entry
// registered under their codes would not be found. Callers must expect null for a code without a
// grid.
CKvGrid* CMyShellDlg::GetGridOfCode(DWORD dwGridCode) {
    CDlgMain& dlgMain = GetDlgMain();
    if (dwGridCode == GRID_MAIN_QUICKBAR) return &dlgMain.m_gridQuick;
    if (dwGridCode == GRID_SECOND_QUICKBAR) return &dlgMain.m_gridQuick2;
    // A lookup through find adds nothing, while the index operator would insert a null entry for
    // each unknown code.
    auto it = m_mapGrid.find(dwGridCode);
    return it != m_mapGrid.end() ? it->second : nullptr;
}

// The map keeps plain pointers and does not own the grids. A window must pass null for its code
// before its grid is destroyed, or GetGridOfCode would hand out a dead pointer. Removing an absent
// code does nothing.
void CMyShellDlg::SetGridOfCode(DWORD dwGridCode, CKvGrid* pGrid) {
    if (pGrid)
        m_mapGrid[dwGridCode] = pGrid;
    else
        m_mapGrid.erase(dwGridCode);
}

void CMyShellDlg::ResetConvertMark() {}

// Turns a press on a grid into a held object. A case that breaks goes on to compute the held
// offsets at the end; a case that returns has put the icon back, acted at once or refused.
// Breaking does not prove that something is held, since some cases break without calling hold.
void CMyShellDlg::PickUpToCursor(DWORD dwGridCode) {
    // A window that drags through the drag manager starts its own drag.
    if (IDragSource* pSource = m_objDragMgr.FindSource(static_cast<int>(dwGridCode))) {
        pSource->BeginDrag();
        return;
    }
    ResetConvertMark();
    m_objHeld.dwGridCode = dwGridCode;
    CKvGrid* pGrid = GetGridOfCode(dwGridCode);
    // Hold: the grid's lifted cell goes into the record.
    auto hold = [&](int nKind) {
        // Without a grid nothing is written and FALSE comes back. The creature and skill panels
        // use that result to fill the record by hand.
        if (!pGrid) return false;
        const POINT pt = pGrid->GetDragCellPoint();
        m_objHeld.nPointX = pt.x;
        m_objHeld.nPointY = pt.y;
        m_objHeld.idHeld = pGrid->GetDragId();
        m_objHeld.dwDragState = pGrid->GetDragState();
        m_objHeld.dwKey = pGrid->GetDragIndex();
        // A kind of 0 or more overrides the cell's own, and a negative one keeps it. The kind
        // later tells DrawHeldIcon where to look the object up.
        m_objHeld.ucKind = static_cast<BYTE>(nKind < 0 ? pGrid->GetDragKind() : nKind);
        g_bHoldingIcon = 1;
        return true;
    };
    auto putBack = [&]() {
        if (pGrid) pGrid->RestoreDragCell();
    };
    switch (dwGridCode) {
    case GRID_SECOND_QUICKBAR: hold(0); break;
    case GRID_SELL_LIST: hold(-1); break;
    case GRID_ITEM_BAG:
        // In operate mode 21 a bag item cannot be lifted while no item action waits; its icon goes
        // straight back to the cell.
        if (m_dwPendingItemAction == 0 && m_nOperateMode == 21) {
            putBack();
            return;
        }
        if (m_dwPendingItemAction == 0 && m_dwPendingPickAction == 0) {
            // This must come before the dialogs below, because they are handed the key that hold
            // has just written.
            hold(-1);
            // The windows that take a dropped item learn which one is carried.
            if (GetDlgItemAmount().IsWindowVisible()) GetDlgItemAmount().SetItem(m_objHeld.dwKey);
            GetDlgShopOwnership().SetHeldItem(1, m_objHeld.dwKey);
            GetDlgEquipCompose().SetHeldItem(m_objHeld.dwKey);
            GetDlgEquipImprove().SetHeldItem(m_objHeld.dwKey);
            GetDlgEquipLevelUp().SetHeldItem(m_objHeld.dwKey);
            GetDlgEquipSmelt().SetHeldItem(m_objHeld.dwKey);
            GetDlgGemInlay().SetHeldItem(m_objHeld.dwKey);
            GetDlgSoulStoneInlay().SetHeldItem(m_objHeld.dwKey);
            GetDlgAlchemyRefine().SetHeldItem(m_objHeld.dwKey);
            GetDlgSpecialRepair().SetHeldItem(m_objHeld.dwKey);
            GetDlgMarketRepair().SetHeldItem(m_objHeld.dwKey);
            GetDlgBestionRevive().SetStoneCandidate(m_objHeld.dwKey);
            // The item is looked up again by its key, and a failed lookup only skips these two
            // extra steps; the hold itself stays.
            if (CItem* pItem = g_objHero.FindItem(m_objHeld.dwKey, 1)) {
                // A coat may be dropped onto the coat exchange.
                if (pItem->GetSort() == CDlgChangeCoat::COAT_SORT) GetDlgChangeCoat().SetHeldItem(pItem->GetID());
                // Lifting an item of status flag 8 is a beginner task step.
                if (pItem->TestStatus(8)) GetBeginnerTaskManager().OnEvent(1214, 0);
            }
            break;
        }
        // From here on an action is waiting for a click on an item, so the press selects a target
        // and does not lift it.
        putBack();
        if (m_dwPendingItemAction == 0) {
            // The pending pick action offers the item to the current target.
            m_dwPendingPickAction = 0;
            return;
        }
        // The id is read from the grid and not from m_objHeld, since hold was not called on this
        // path and the record may still describe an earlier object.
        if (CItem* pItem = pGrid ? g_objHero.FindItem(pGrid->GetDragIndex(), 1) : nullptr)
            RefusedForPendingAction(*this, *pItem, m_dwPendingItemAction);
        // The pending action lasts for one press, whatever came of it.
        m_dwPendingItemAction = 0;
        return;
    case GRID_EQUIPMENT:
        // The equipment slot: a pending item action works on the worn item;
        // otherwise the worn item is held with its position as drag state.
        if (m_nOperateMode == 21) return;
        // A worn item goes through the same refusals as a bag item, but is found by its position
        // and not by an id.
        if (m_dwPendingItemAction != 0) {
            putBack();
            // The slot's drag state counts positions from 0.
            if (CItem* pItem = pGrid ? g_objHero.GetEquipment(static_cast<int>(pGrid->GetDragState()) + 1) : nullptr)
                RefusedForPendingAction(*this, *pItem, m_dwPendingItemAction);
            m_dwPendingItemAction = 0;
            return;
        }
        // Kind 7 makes DrawHeldIcon find the item by drag state. State 0 stands for equipment
        // position 1, so both the drawing and the drop into the bag add 1.
        hold(7);
        break;
    case GRID_DEPOT:
    case 74:
        // A press on these grids cancels a waiting action without testing the item.
        if (m_dwPendingItemAction != 0) {
            putBack();
            m_dwPendingItemAction = 0;
            return;
        }
        hold(-1);
        break;
    case GRID_SKILL_PICTURE:
        // Only the kind and the flag are written here; the picture's id and point must already be
        // in the record.
        m_objHeld.ucKind = 1;
        g_bHoldingIcon = 1;
        break;
    case GRID_CREATURE_PACKAGE: hold(-1); break;
    case 63: {
        // The creature panel's selected creature, keyed by its item id.
        if (m_nOperateMode == 21) break;
        // The panel's selection is an index into package 1, not an id. If no creature stands
        // there, nothing is held.
        CItem* pCreature = g_objHero.GetPackageItem(GetDlgBestionMain().m_nSelIndex, 1);
        if (!pCreature) break;
        // When the panel has no registered grid, the type id and kind are filled in here, so the
        // icon can still be drawn.
        if (!hold(0)) {
            m_objHeld.idHeld = pCreature->GetTypeID();
            m_objHeld.ucKind = 0;
            g_bHoldingIcon = 1;
        }
        // This must follow hold, which writes the grid's drag index into the key. The dialogs
        // below and DropHeld need the item id.
        m_objHeld.dwKey = pCreature->GetID();
        GetDlgShopOwnership().SetHeldItem(1, m_objHeld.dwKey);
        GetDlgBestionFeed().SetHeldBestion(m_objHeld.dwKey);
        GetDlgBestionEvolve().SetCandidate(m_objHeld.dwKey);
        GetDlgBestionRevive().SetCandidate(m_objHeld.dwKey);
        GetDlgBestionConvert().SetCandidate(m_objHeld.dwKey);
        GetDlgBestionRebuild().SetItem(m_objHeld.dwKey);
        GetDlgBestionCalcine().SetItem(m_objHeld.dwKey);
        break;
    }
    case CDlgBestionCalcine::TALENT_GRID:
    case CDlgBestionCalcine::SKILL_GRID:
        // A talent or skill cell of the calcine marks or unmarks it; nothing is carried.
        if (!pGrid) break;
        // The grid's drag id names the talent or skill. Leaving with return keeps the flag unset,
        // so no icon appears at the cursor.
        if (dwGridCode == CDlgBestionCalcine::TALENT_GRID)
            GetDlgBestionCalcine().ToggleTalent(pGrid->GetDragId());
        else
            GetDlgBestionCalcine().ToggleSkill(pGrid->GetDragId());
        return;
    case 68: {
        // The creature panel's skill under the cursor.
        CDlgBestionSkill& dlgSkill = GetDlgBestionSkill();
        // A skill id of 0 means that no usable skill is under the cursor, and nothing is held.
        const DWORD idSkill = dlgSkill.GetSkillMagic(dlgSkill.GetHoveredSkill(nullptr));
        if (idSkill == 0) break;
        if (!hold(2)) {
            m_objHeld.ucKind = 2;
            g_bHoldingIcon = 1;
        }
        // Set after hold for the same reason as the creature key: the grid's own drag id would
        // otherwise stay in the record.
        m_objHeld.idHeld = idSkill;
        break;
    }
    case 64:
    case 69: {
        // The second store (64) and the face panel's storage (69): taken out
        // at once, never held.
        const int nSlot = pGrid ? static_cast<int>(pGrid->GetDragState()) : -1;
        // The slot is an index into the store that matches the code. A missing grid and an empty
        // slot both end in null and share one exit.
        CItem* pItem = !pGrid                ? nullptr
                       : dwGridCode == 64 ? g_objHero.GetStore2ItemByIndex(nSlot)
                                          : g_objHero.GetStorageItemByIndex(nSlot, -1);
        if (!pItem) {
            putBack();
            return;
        }
        // Items of use class 1 go to package 1, so its room is tested before the store is asked to
        // give one out.
        if (pItem->GetUseClass() == 1 && g_objHero.GetPackageAmount(1) >= CHero::GetPackageCapacity(1)) {
            HeldRefusal(10698);
            putBack();
            return;
        }
        // Class 2 needs the player's consent first. The message carries the slot and not the item
        // id, and its number tells the two stores apart.
        if (pItem->GetUseClass() == 2) {
            putBack();
            CMyData data;
            data["targetIDCFM"].SetInt(nSlot);
            PostCmdData1128(data, dwGridCode == 64 ? 100087 : 100086);
            return;
        }
        // The move is requested on the press itself, so there is no drop to wait for and no icon
        // to restore.
        PlayUISound(10007);
        if (dwGridCode == 64)
            g_objHero.CheckOutOwnStoreItem(pItem->GetID());
        else
            g_objHero.MoveStoreItemToPackage(pItem->GetID(), -1, 0);
        return;
    }
    case 65: {
        IRoleData* pRoleData = RoleDataQuery();
        const platform::data::CMagicTypeInfo* pRecord =
            pRoleData && pGrid ? pRoleData->QueryInfo56(pGrid->GetDragId()) : nullptr;
        // Only a record of kind 1 can be carried from this grid; any other leaves the cursor
        // empty.
        if (pRecord && pRecord->nKind == 1) hold(12);
        break;
    }
    case GRID_MAIN_QUICKBAR:
        // Something already at the cursor is not replaced by another skill from the bar.
        if (g_bHoldingIcon) return;
        PlayMainWindowSound(*this, "SoundPickMainSkill");
        hold(-1);
        break;
    case 253: case 258: case 259:
        // While an item action waits, nothing is lifted from the depot lists.
        if (m_dwPendingItemAction == 0) hold(-1);
        break;
    default: break;
    }
    // The held point relative to the main window (16 further for code 28).
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    // A point at x 500 with the window's left edge at 100 gives an offset of 400.
    m_objHeld.nOffsetX = m_objHeld.nPointX - rcWindow.left;
    m_objHeld.nOffsetY = m_objHeld.nPointY - rcWindow.top;
    // The skill picture is moved by the same 16 pixels that DrawHeldIcon uses, so the example
    // above becomes 384.
    if (dwGridCode == GRID_SKILL_PICTURE) {
        m_objHeld.nOffsetX -= 16;
        m_objHeld.nOffsetY -= 16;
    }
}

// Finds the object anew on each call, by the key, id or slot in the record, and keeps no pointer
// between calls. An item that has gone in the meantime is therefore not touched.
void CMyShellDlg::DrawHeldIcon() {
    if (!g_bHoldingIcon) return;
    POINT pt{0, 0};
    GetCursorPos(&pt);
    ScreenToClient(&pt);
    // The icon is drawn 16 pixels left of and above the cursor: a cursor at 300, 200 gives 284,
    // 184.
    const int x = pt.x - 16, y = pt.y - 16;
    IGameDataSet* pData = GameDataSetQuery();
    IRoleData* pRoleData = RoleDataQuery();
    CHero& hero = g_objHero;
    const DWORD dwCode = m_objHeld.dwGridCode;
    switch (m_objHeld.ucKind) {
    case 0: {
        CItem* pItem = nullptr;
        // The source grid decides which depot list is searched; any other source means an item of
        // the hero.
        if (dwCode == 258)
            pItem = GetHeroDepot()->FindItemA(m_objHeld.dwKey);
        else if (dwCode == 253)
            pItem = GetHeroDepot()->FindItemC(m_objHeld.dwKey);
        else if (dwCode == 254)
            pItem = GetHeroDepot()->FindItemB(m_objHeld.dwKey);
        else
            pItem = hero.FindItem(m_objHeld.dwKey, 0);
        // An item that no longer exists ends the hold here. The other kinds just draw nothing and
        // leave the flag set.
        if (!pItem) {
            g_bHoldingIcon = 0;
            return;
        }
        // The two special kinds draw a picture of their own in a 64 by 64 area, so they are tested
        // before the plain icon.
        if (pItem->IsExpBall())
            pItem->ShowExpBallFill(x, y, 64, 64);
        else if (pItem->IsKind("PlantBstSminar"))
            pItem->ShowSeminarMark(x, y, 64, 64);
        else
            pItem->ShowIcon(x, y, FALSE, -1, 50);
        return;
    }
    case 1:
    case 12: {
        platform::data::IDataAni* pAni = nullptr;
        // Both kinds use the held id, but each has its own query. Without role data the pointer
        // stays null and nothing is drawn.
        if (pRoleData)
            pAni = m_objHeld.ucKind == 1 ? pRoleData->QueryAni80(m_objHeld.idHeld, 0)
                                         : pRoleData->QueryAni84(m_objHeld.idHeld, 0);
        if (pAni) pAni->Show(0, x, y, 0, 0);
        return;
    }
    case 2:
    case 4: {
        // An id of 0 is ignored for kind 2 only; kind 4 still tries the lookup with it.
        if (m_objHeld.ucKind == 2 && m_objHeld.idHeld == 0) return;
        char szTitle[48];
        // The id becomes part of the animation's title: 1045 gives MagicSkillType1045. The largest
        // unsigned id needs 25 bytes with the terminator, so 48 are enough.
        snprintf(szTitle, sizeof szTitle, "MagicSkillType%u", m_objHeld.idHeld);
        if (platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szMagicIconAni, szTitle, 1, 30000) : nullptr)
            pAni->Show(0, x, y, 0, 0);
        return;
    }
    case 3: {
        if (m_objHeld.idHeld == 0 || !pRoleData) return;
        char szTitle[16];
        snprintf(szTitle, sizeof szTitle, "%d", static_cast<int>(m_objHeld.idHeld));
        if (platform::data::IDataAni* pAni = pRoleData->QueryInfo99(szTitle)) pAni->Show(0, x, y, 0, 0);
        return;
    }
    case 5: {
        // The goods are drawn through the current shop list, so nothing appears once the list no
        // longer holds that type.
        if (const CItem* pShopItem = g_objShopList.GetItemByType(m_objHeld.idHeld))
            ShowItemTypeIcon(pShopItem->GetTypeID(), x, y, FALSE, -1, 50);
        return;
    }
    case 6: {
        CItem* pItem = nullptr;
        // The storages are searched by slot, while the depot lists are searched by key, so this
        // kind needs both fields of the record.
        const int nSlot = static_cast<int>(m_objHeld.dwDragState);
        if (dwCode == 259)
            pItem = GetHeroDepot()->GetItem2(m_objHeld.dwKey);
        else if (dwCode == 256)
            pItem = GetHeroDepot()->GetItem2(m_objHeld.dwKey);
        else if (dwCode == GRID_DEPOT)
            pItem = hero.GetStorageItemByIndex(nSlot, 10);
        else
            pItem = hero.GetStorageItemByIndex(nSlot, -1);
        if (pItem) pItem->ShowIcon(x, y, FALSE, -1, 50);
        return;
    }
    case 7: {
        // The stored state counts from 0 and equipment positions count from 1.
        if (CItem* pItem = hero.GetEquipment(static_cast<int>(m_objHeld.dwDragState) + 1)) pItem->ShowIcon(x, y, FALSE, -1, 50);
        return;
    }
    default: return;
    }
}

void CMyShellDlg::ShowEffectMarks() {
    CGameMap* pMap = GetGameMap();
    for (CEffectMark& mark : m_aEffectMark) {
        // Marks without an effect, or with an empty one, are passed over before any use of the
        // pointer.
        if (!mark.pEffect || mark.pEffect->IsEmpty()) continue;
        int nWorldX = 0, nWorldY = 0, nBgX = 0, nBgY = 0;
        pMap->Screen2World(mark.ptMap.x, mark.ptMap.y, &nWorldX, &nWorldY);
        pMap->World2Bg(nWorldX, nWorldY, &nBgX, &nBgY);
        mark.pEffect->Process();
        mark.pEffect->Show(mark.ptMap.x, mark.ptMap.y);
    }
}

// Walks a chain of refusals in which the first match decides, and only an item that passes all of
// them is sold at the end. Several tests apply to the shop alone, so moving a branch changes both
// the message and what the mall accepts.
void CMyShellDlg::SellHeldItem(CItem& item, BOOL bMall) {
    // Both refusal helpers post 1003 after their text. The item check and the account lock use
    // their own commands, and the shop type refusals restore the bag cell.
    auto refuseWithBox = [](const char* pszText) {
        ShowMsgBox(pszText);
        PostCmd(1003, 0);
    };
    auto refuseWithLine = [](DWORD idText) {
        HeldRefusal(idText);
        PostCmd(1003, 0);
    };
    // Bit 1 of the shop type refuses a mall sale and bit 4 refuses a shop sale. A type of 5 would
    // refuse both.
    const DWORD dwShopFlags = g_objShopList.GetType();
    DWORD idCheckText = 0;
    if (!bMall && !item.CheckAllowed(&idCheckText)) {
        PostCmd(1197, idCheckText);
    } else if (item.TestProperty(64)) {
        refuseWithBox(GameText(127246));
    } else if (bMall && (dwShopFlags & 1)) {
        HeldRefusal(141105);
        // Only an item lifted from the bag has a cell to restore; SellHeldItem is also reached
        // from source 66.
        if (m_objHeld.dwGridCode == GRID_ITEM_BAG)
            if (CKvGrid* pBag = GetGridOfCode(GRID_ITEM_BAG)) pBag->RestoreDragCell();
    } else if (g_objHero.IsAccountLocked()) {
        PostCmd(3204, 0);
    } else if (!bMall && item.IsEquipment() && !item.QueryLock(1)) {
        refuseWithBox(GameText(161429));
    } else if (!bMall && GetGameUI()->IsItemUnsellable(item.GetID())) {
        PostCmd(1197, 250004);
        PostCmd(1003, 0);
    } else if (!bMall && (dwShopFlags & 4)) {
        HeldRefusal(141105);
        if (m_objHeld.dwGridCode == GRID_ITEM_BAG)
            if (CKvGrid* pBag = GetGridOfCode(GRID_ITEM_BAG)) pBag->RestoreDragCell();
    } else if (item.m_dwBound != 0) {
        refuseWithBox(item.GetFlagText(1));
    } else if (IsValuableItem(item)) {
        // This test stands before the last two, so a valuable item with monopoly flag 32 or 1
        // opens the confirmation and does not get their lines.
        OpenSellConfirm(item.GetID());
    } else if (item.TestMonopoly(32)) {
        refuseWithLine(141105);
    } else if (item.TestMonopoly(1)) {
        refuseWithLine(10671);
    } else {
        g_objHero.SellItem(item.GetID());
    }
}

// Ends a carry on the given target. The quick bars are handled first, then one case for each
// target code, where the source code decides what is allowed. The hold ends only where a branch
// clears g_bHoldingIcon; a branch that returns without doing so leaves the object at the cursor
// for another try.
void CMyShellDlg::DropHeld(int nTargetCode) {
    const DWORD dwSource = m_objHeld.dwGridCode;
    const DWORD dwTarget = static_cast<DWORD>(nTargetCode);
    // The grid can be missing, which is why the two lambdas below test it before they restore a
    // cell.
    CKvGrid* pSourceGrid = GetGridOfCode(dwSource);
    // Restores the cell only for the bag, whereas iconBack does it for whatever grid the object
    // came from.
    auto bagIconBack = [&]() {
        if (dwSource == GRID_ITEM_BAG && pSourceGrid) pSourceGrid->RestoreDragCell();
    };
    auto iconBack = [&]() {
        if (pSourceGrid) pSourceGrid->RestoreDragCell();
    };
    CDlgMain& dlgMain = GetDlgMain();
    CHero& hero = g_objHero;
    // The key is copied before the switch, so a branch that calls into a dialog or clears the
    // record still works with the object that was dropped.
    const DWORD dwKey = m_objHeld.dwKey;
    const int nDragState = static_cast<int>(m_objHeld.dwDragState);
    // The egg list's own handling, which the egg detail follows too.
    auto dropOnEggList = [&]() {
        // A creature dropped back on its own list returns to its cell. Of the other sources only
        // the creature package leads to a transfer.
        if (dwSource == 253) {
            iconBack();
            return;
        }
        if (dwSource != GRID_CREATURE_PACKAGE) return;
        CItem* pItem = hero.FindItem(dwKey, 0);
        if (pItem && PassesItemCheck(*pItem)) DepotTransfer(3, pItem->GetID());
    };
    // A creature of the hero or of the creature storage to the depot's egg
    // lists: 872 for a restricted creature (the hold stays), else 873.
    auto offerToEggList = [&](CItem* pItem) {
        if (!pItem) {
            g_bHoldingIcon = 0;
            return false;
        }
        // TRUE comes back only after 873 was posted. The caller uses it to decide whether to go on
        // with the drop.
        if (pItem->GetRestrictionValue() > 0) {
            PostCmd(872, pItem->GetID());
            return false;
        }
        PostCmd(873, pItem->GetID());
        g_bHoldingIcon = 0;
        return true;
    };
    // The bag or the depot into a depot list that may be full.
    auto putInDepotList = [&](BOOL bFull, DWORD dwReason) {
        if (dwSource == GRID_ITEM_BAG) {
            // A full list is refused before anything is requested, and the reason number passed in
            // tells which list it was: 11 for the first and 12 for the second.
            if (bFull) {
                bagIconBack();
                PostCmd(4212, dwReason);
                return;
            }
            DepotTransfer(1, dwKey);
        } else if (dwSource == GRID_DEPOT) {
            if (bFull) {
                iconBack();
                PostCmd(4212, dwReason);
                return;
            }
            // An object from the depot is found by its slot and must be of use class 0. Anything
            // else goes back to its cell.
            CItem* pItem = hero.GetStorageItemByIndex(nDragState, 10);
            if (pItem && pItem->GetUseClass() == 0)
                DepotTransfer(1, pItem->GetID());
            else
                iconBack();
        }
    };

    // The quick bars.
    if (dwTarget == GRID_SECOND_QUICKBAR || dwTarget == GRID_MAIN_QUICKBAR) {
        // The sources fall into items and skills. Each bar takes one group, and a mismatch returns
        // with the hold still active.
        const bool bItem = dwSource == GRID_ITEM_BAG || dwSource == 66 || dwSource == GRID_SECOND_QUICKBAR;
        const bool bSkill = dwSource == 28 || dwSource == 29 || dwSource == 65 || dwSource == 68 || dwSource == 79 ||
                            dwSource == GRID_MAIN_QUICKBAR;
        if (bItem) {
            if (dwTarget != GRID_SECOND_QUICKBAR) return;
            CKvGrid& bar = dlgMain.m_gridQuick2;
            const POINT ptDrop = bar.GetDragPos();
            bar.SetCell(ptDrop.x, ptDrop.y, m_objHeld.idHeld, 0, 8);
            // The cell index runs along rows of nine: column 3 in row 1 is 3 + 1 * 9 = 12. SetCell
            // stores the item type and this key the single item, which UseQuickBarCell needs for
            // memory stones.
            bar.SetCellKey(ptDrop.x + ptDrop.y * 9, m_objHeld.dwKey);
            g_bHoldingIcon = 0;
            // The bar only refers to the item, which stays in the bag, so its lifted cell must
            // show it again.
            bagIconBack();
            dlgMain.SetItemBarDirty();
            return;
        }
        if (!bSkill || dwTarget != GRID_MAIN_QUICKBAR) return;
        CKvGrid& bar = dlgMain.m_gridQuick;
        PlayMainWindowSound(*this, "SoundDropMainSkill");
        dlgMain.SetQuickBarDirty();
        // The hold ends before the reserved cell is checked, so a refused skill is also gone from
        // the cursor.
        g_bHoldingIcon = 0;
        const POINT ptDrop = bar.GetDragPos();
        const int nCell = ptDrop.x + ptDrop.y * 9;
        // Cell 8 is column 8 of row 0. While a reserved skill is set, that cell accepts no other
        // id; with a reserved id of 0 it behaves like the rest.
        if (dlgMain.m_idReservedSkill != 0 && nCell == 8 && m_objHeld.idHeld != dlgMain.m_idReservedSkill) {
            HeldRefusal(290245);
            return;
        }
        // The held kind is tested along with the source, so a skill moved from one cell of the bar
        // to another keeps its type 1 or 12 and does not become a 2.
        BYTE ucType = 2;
        if (dwSource == 65 || m_objHeld.ucKind == 12)
            ucType = 12;
        else if (dwSource == GRID_SKILL_PICTURE || m_objHeld.ucKind == 1)
            ucType = 1;
        bar.SetCell(ptDrop.x, ptDrop.y, m_objHeld.idHeld, 0, ucType);
        if (ucType == 2) {
            // A skill of sort 75 or 76 on the bar is a step of the beginner tasks.
            const CMagic* pMagic = hero.GetMagic(m_objHeld.idHeld);
            if (pMagic && (pMagic->IsSort(75) || pMagic->IsSort(76))) GetBeginnerTaskManager().OnEvent(3012, 0);
        }
        // The quick slot is updated last, once the cell holds the new skill.
        UpdateQuickSlot(nCell, 0);
        return;
    }

    switch (dwTarget) {
    case GRID_SELL_LIST:
    case 139:
        // The sell list and the item mall buy the hero's items.
        if (dwSource == dwTarget) {
            // Goods let go over the shop they came from are not bought; the refresh fills the grid
            // again.
            g_bHoldingIcon = 0;
            RefreshShopGrids(dwSource);
            return;
        }
        if (dwSource != GRID_ITEM_BAG && dwSource != 66) return;
        // Ended before the sale is judged, so a refused item is no longer at the cursor either.
        g_bHoldingIcon = 0;
        PlayUISound(10117);
        // The item is looked up again, and one that has gone is silently skipped. The second
        // argument turns on the mall's rules.
        if (CItem* pItem = g_objHero.FindItem(m_objHeld.dwKey, 1)) SellHeldItem(*pItem, dwTarget == 139);
        return;
    case 28:
    case 49: {
        // A skill target of the second quick bar.
        CKvGrid& bar = dlgMain.m_gridQuick2;
        // The object goes into the second quick bar's cell with type 1 for target 28 and type 4
        // for target 49, not with the 8 that marks usable items.
        const POINT ptDrop = bar.GetDragPos();
        bar.SetCell(ptDrop.x, ptDrop.y, m_objHeld.idHeld, 0, dwTarget == 28 ? 1 : 4);
        g_bHoldingIcon = 0;
        return;
    }
    case GRID_EQUIPMENT:
        g_bHoldingIcon = 0;  // the panel equips a bag item
        return;
    case 140:
    case 141:
    case 142:
        if (dwSource == dwTarget) g_bHoldingIcon = 0;
        return;
    case GRID_CREATURE_PACKAGE:
        // The second creature package takes the storage's and the egg list's creatures.
        g_bHoldingIcon = 0;
        if (dwSource == GRID_CREATURE_PACKAGE) {
            iconBack();
            return;
        }
        if (dwSource != 70 && dwSource != 253) return;
        // Room in package 2 is tested once for both accepted sources, before either request is
        // made.
        if (hero.GetPackageAmount(2) >= CHero::GetPackageCapacity(2)) {
            HeldRefusal(10699);
            return;
        }
        if (dwSource == 70) {
            if (CItem* pItem = hero.GetStorageItemByIndex(nDragState, -1))
                hero.MoveStoreItemToPackage(pItem->GetID(), -1, 0);
        } else if (CItem* pItem = DepotItemOfGrid(253, dwKey)) {
            // A storage creature is moved by slot without this check; one from the egg list must
            // pass it first, and the check posts its own refusal.
            if (PassesItemCheck(*pItem)) DepotTransfer(3, pItem->GetID());
        }
        return;
    case 63:
        // The creature panel takes the storage's and the depot's creatures.
        g_bHoldingIcon = 0;
        if (dwSource == 63) {
            PostCmd(1003, 0);
            return;
        }
        // Package 1 is the one that receives creatures here, so its room counts, not that of
        // package 2.
        if (hero.GetPackageAmount(1) >= CHero::GetPackageCapacity(1)) {
            PostCmd(1197, 10699);
            return;
        }
        if (dwSource == 70) {
            if (CItem* pItem = hero.GetStorageItemByIndex(nDragState, -1))
                hero.MoveStoreItemToPackage(pItem->GetID(), -1, 0);
        } else if (dwSource == 254 || dwSource == 256) {
            CItem* pItem = DepotItemOfGrid(dwSource, dwKey);
            // Only a creature from the egg selection is checked here; one from the egg detail goes
            // straight on to the command below.
            if (!pItem || (dwSource == 254 && !PassesItemCheck(*pItem))) return;
            // A restriction value above 0 selects 751, and 0 or less selects 752.
            PostCmd(pItem->GetRestrictionValue() > 0 ? 751 : 752, pItem->GetID());
        }
        return;
    case 64:
        if (dwSource == 64) {
            iconBack();
            g_bHoldingIcon = 0;
        } else if (dwSource == GRID_CREATURE_PACKAGE) {
            CItem* pItem = g_objHero.FindItem(m_objHeld.dwKey, 0);
            g_bHoldingIcon = 0;
            // A full store refuses before the level is compared, and the page is refreshed because
            // nothing was stored.
            if (hero.IsOwnStoreFull()) {
                HeldRefusal(10860);
                GetDlgBestionMain().RefreshStorePage();
                return;
            }
            if (pItem && g_objHero.GetLevel() < pItem->m_ucReqLevel) {
                HeldRefusal(10808);
                PostCmd(1003, 0);
                return;
            }
            CMyData data;
            // The creature is not stored yet: the command carries its id, and the next step
            // follows from message 100029.
            data["targetIDCFM"].SetInt(static_cast<int>(m_objHeld.dwKey));
            PostCmdData1128(data, 100029);
        }
        return;
    case 69: {
        // The face panel's storage takes at most five creatures the hero may keep there.
        g_bHoldingIcon = 0;
        if (dwSource == 69) {
            iconBack();
            return;
        }
        if (dwSource != GRID_CREATURE_PACKAGE) {
            HeldRefusal(110003);
            return;
        }
        // The limit is tested before the creature's requirements, so the fifth one stored makes
        // further drops end with this line.
        if (hero.GetStorageAmount(-1) >= 5) {
            HeldRefusal(10860);
            return;
        }
        CItem* pItem = hero.FindItem(dwKey, 0);
        // A required profession of 0 means none is required. A level 40 hero is refused a creature
        // that needs level 50, whatever the profession.
        if (pItem && (hero.GetLevel() < pItem->m_ucReqLevel ||
                      (pItem->m_ucReqProfession != 0 && pItem->m_ucReqProfession != hero.GetProfession()))) {
            HeldRefusal(10808);
            PostCmd(1003, 0);
            return;
        }
        GetDlgStoreCheckIn().DropItem(dwKey);
        return;
    }
    case 70: {
        // The creature storage, up to its places.
        if (dwSource == 70) {
            g_bHoldingIcon = 0;
            return;
        }
        // The limit is read once for all sources. Both refusals below return before the flag is
        // cleared, so the creature stays at the cursor.
        const BOOL bAtLimit = !hero.HasStoreRoom(-1);
        if (dwSource == GRID_CREATURE_PACKAGE) {
            if (bAtLimit) {
                HeldRefusal(10107);
                return;
            }
            g_bHoldingIcon = 0;
            hero.CheckInItem(dwKey, -1);
            return;
        }
        if (bAtLimit) {
            PostCmd(1197, 160493);
            return;
        }
        if (dwSource == 63) {
            g_bHoldingIcon = 0;
            hero.CheckInItem(dwKey, -1);
        } else if (dwSource == 254 || dwSource == 256) {
            if (CItem* pItem = DepotItemOfGrid(dwSource, dwKey)) {
                // A restricted creature sends 751 and remains held; an unrestricted one sends 752
                // and ends the hold.
                const BOOL bRestricted = pItem->GetRestrictionValue() > 0;
                PostCmd(bRestricted ? 751 : 752, pItem->GetID());
                if (!bRestricted) g_bHoldingIcon = 0;
            }
        }
        return;
    }
    case 144:
        if (dwSource == GRID_CREATURE_PACKAGE || dwSource == 63)
            PostCmd(1003, 0);
        else if (dwSource != 144)
            HeldRefusal(110003);
        g_bHoldingIcon = 0;
        return;
    case 145:
    case 149: {
        // Only the creature panel can supply a candidate; from other sources the pointer is null
        // and leads to the refusal. An item type passes when its first digits match: 10712345 /
        // 100000 is 107.
        CItem* pItem = dwSource == 63 ? g_objHero.FindItem(m_objHeld.dwKey, 0) : nullptr;
        if (dwTarget == 149 && pItem && pItem->TestProperty(64))
            PostCmd(1197, 127310);
        else if (!pItem || pItem->GetTypeID() / 100000 != 107)
            HeldRefusal(140002);
        g_bHoldingIcon = 0;
        return;
    }
    case 253:
        g_bHoldingIcon = 0;
        dropOnEggList();
        return;
    case 254:
        // The egg selection takes up to 12 creatures.
        if (dwSource == 254) {
            g_bHoldingIcon = 0;
            return;
        }
        // A full selection leaves the creature at the cursor, as the return comes before the flag
        // is touched.
        if (GetHeroDepot()->IsPackageBFull()) {
            PostCmd(4212, 8);
            return;
        }
        if (dwSource == 63) {
            CItem* pItem = hero.FindItem(dwKey, 0);
            // A creature from the panel must pass the item check before it is offered; one from
            // the storage below is offered without it.
            if (pItem && !PassesItemCheck(*pItem)) {
                PostCmd(1003, 0);
                return;
            }
            offerToEggList(pItem);
        } else if (dwSource == 70) {
            // The storage is searched by the item's id here, not by its slot as in the other
            // storage branches.
            offerToEggList(hero.GetStorageItem(dwKey, -1));
        } else {
            g_bHoldingIcon = 0;
        }
        return;
    case 256:
        // The egg detail takes up to 10 creatures, then acts as the egg list.
        if (dwSource == 256) {
            g_bHoldingIcon = 0;
            dropOnEggList();
            return;
        }
        if (GetHeroDepot()->IsFull()) {
            PostCmd(4212, 10);
            return;
        }
        if (dwSource == 63 || dwSource == 70) {
            // The two sources keep their creatures in different places, but the key is an item id
            // in both lookups.
            CItem* pItem = dwSource == 63 ? hero.FindItem(dwKey, 0) : hero.GetStorageItem(dwKey, -1);
            if (offerToEggList(pItem)) dropOnEggList();
            return;
        }
        g_bHoldingIcon = 0;
        dropOnEggList();
        return;
    case 258:
        g_bHoldingIcon = 0;
        if (dwSource == 258) {
            if (pSourceGrid) {
                // A drop inside the same list only moves the icon: id, state and key are written
                // to the cell under the cursor and no transfer is requested.
                const POINT ptDrop = pSourceGrid->GetDragPos();
                pSourceGrid->SetCell(ptDrop.x, ptDrop.y, m_objHeld.idHeld, m_objHeld.dwDragState, 0);
                pSourceGrid->SetCellKey(pSourceGrid->GetGridIndex(ptDrop.x, ptDrop.y), m_objHeld.dwKey);
            }
            return;
        }
        // The fullness is read before the source is known; the lambda uses it only for the bag and
        // the depot.
        putInDepotList(GetHeroDepot()->IsPackageAFull(), 11);
        return;
    case 259:
        g_bHoldingIcon = 0;
        if (dwSource == 259) {
            iconBack();
            return;
        }
        putInDepotList(GetHeroDepot()->IsFull2(), 12);
        return;
    case GRID_DEPOT:
        // The depot stores a bag item or a depot list's item while it has room.
        g_bHoldingIcon = 0;
        if (dwSource == GRID_ITEM_BAG) {
            CItem* pItem = hero.FindItem(dwKey, 1);
            // The bag item must still exist; if it has gone, nothing is requested or restored.
            if (!pItem) return;
            // Room is tested before the item's own mark, so a full depot is the reason shown when
            // both apply.
            if (!hero.HasStoreRoom(10)) {
                HeldRefusal(10107);
                bagIconBack();
            } else if (pItem->TestMonopoly(2)) {
                HeldRefusal(10674);
                bagIconBack();
            } else {
                hero.CheckInItem(pItem->GetID(), 10);
            }
        } else if (dwSource == GRID_DEPOT) {
            iconBack();
        } else if (dwSource == 258 || dwSource == 259) {
            if (!hero.HasStoreRoom(10)) {
                PostCmd(1197, 10107);
                // The refused item goes back to the list it came from, whichever of the two that
                // was.
                iconBack();
                return;
            }
            DepotTransfer(1, dwKey);
        }
        return;
    case 223:
    case 268:
        // Feature grids that take an item of the bag or a creature.
        if (dwSource == GRID_ITEM_BAG && g_bHoldingIcon) {
            PostCmd(1003, 0);
            // The command depends on both ends: target 223 sends 669 for a bag item and 670 for a
            // creature, target 268 sends 817 and 818. For bag items the held flag is tested first,
            // so a repeated drop sends nothing.
            PostCmd(dwTarget == 223 ? 669 : 817, m_objHeld.dwKey);
        } else if (dwSource == 63) {
            PostCmd(dwTarget == 223 ? 670 : 818, m_objHeld.dwKey);
        }
        g_bHoldingIcon = 0;
        return;
    case GRID_TRADE:
        OfferHeldToTrade();
        return;
    case CDlgPlayerTaskSet::GRID_REWARDS: {
        // A reward of the player task being published: the item stays in
        // the bag, the cell shows it.
        g_bHoldingIcon = 0;
        CDlgPlayerTaskSet& publish = GetDlgPlayerTaskSet();
        if (dwSource != GRID_ITEM_BAG && dwSource != 66) return;
        if (publish.IsWindowVisible()) {
            const CItem* pItem = hero.FindItem(dwKey, true);
            // The publishing window decides whether the item may be a reward, and only an accepted
            // one is put into the cell.
            if (publish.CanPutRewardItem(dwKey))
                publish.PutRewardItem(dwKey);
            else if (!pItem || pItem->TestMonopoly(0))
                HeldRefusal(10676);  // a monopoly item has its own line
        }
        PostCmd(1003, 0);
        return;
    }
    case 102:
        // The luck compose of the fusion window takes whatever is held.
        g_bHoldingIcon = 0;
        GetDlgBestionFusion().PickCompose(dwKey);
        return;
    case 99:
        // The experience ball use takes the held object on its pending slot
        // (once: its slot's press and click both ask for the drop).
        if (!g_bHoldingIcon) return;
        g_bHoldingIcon = 0;
        GetDlgExpBallUse().OnDropItem(dwKey);
        // The use window gets only the item's key, so the icon lifted from the bag returns to its
        // cell.
        bagIconBack();
        return;
    case 118:
        // The award claim takes the key, and checks it itself.
        g_bHoldingIcon = 0;
        GetDlgAwardClaim().SetItem(dwKey);
        return;
    case 110: {
        // The placing prompt takes a called-out creature from anywhere, a
        // creature of the package only outside its conversion mode.
        g_bHoldingIcon = 0;
        CDlgBestionObjectTip& tip = GetDlgBestionObjectTip();
        // The called-out test comes first, so a creature that is both called out and in the
        // package counts as called out. In mode 1 a creature that is only in the package is
        // ignored.
        if (hero.FindPetRoleByItemId(dwKey, 0))
            tip.SetBestion(dwKey, CDlgBestionObjectTip::SOURCE_CALLED);
        else if (tip.GetMode() != 1 && hero.FindItem(dwKey, true))
            tip.SetBestion(dwKey, CDlgBestionObjectTip::SOURCE_PACKAGE);
        return;
    }
    case 236:
    case 237:
        // The rebirth window's card strip and candidate list: a creature
        // carried from either is let go.
        g_bHoldingIcon = 0;
        // The rebirth window drags through the drag manager, so its own drag has to be cancelled
        // too; clearing the flag does not reach it.
        if (IDragSource* pSource = m_objDragMgr.FindSource(static_cast<int>(dwTarget))) pSource->CancelRebornDrag();
        return;
    case 94:
    case 96:
    case 98:
    case 222: {
        // The fusion, star query, fusion result and sacrifice dialogs take a creature of the hero.
        g_bHoldingIcon = 0;
        if (dwSource != 63) return;
        // The sacrifice dialog gets the key at once, before the use class test that the three
        // others share.
        if (dwTarget == 222) {
            GetDlgStarProgressReward().OnDropBestion(dwKey);
            return;
        }
        CItem* pItem = hero.FindItem(dwKey, 0);
        if (!pItem || pItem->GetUseClass() != 1) {
            HeldRefusal(140002);
            return;
        }
        if (dwTarget == 98) {
            GetDlgBestionStarRaise().SetItem(dwKey);
            return;
        }
        if (dwTarget == 94) {
            // The fusion needs the creature's role, not only its item. One that is not called out
            // is let go without a message.
            const CPlayer* pRole = hero.FindPetRoleByItemId(dwKey, 0);
            if (pRole && pRole->IsCreature()) GetDlgBestionFusion().Pick(dwKey);
            return;
        }
        // The star query in its first state costs 10,000 magic stones; the
        // creature then shows in it.
        if (dwTarget == 96) {
            CDlgBestionStarQuery& query = GetDlgBestionStarQuery();
            // The stones are only compared here, not taken: 9,999 are refused and 10,000 pass. In
            // other modes the amount does not matter.
            if (query.GetMode() == 0 && hero.GetMagicStone() < 10000) return HeldRefusal(140150);
            query.SetItem(dwKey, 0, 0);
        }
        return;
    }
    case 100: {
        // The experience crystal takes sound equipment of the hero.
        g_bHoldingIcon = 0;
        CItem* pItem = hero.FindItem(dwKey, 0);
        if (!pItem) return;
        // The account lock is tested before any property of the item and also reports a beginner
        // task event.
        if (hero.IsAccountLocked()) {
            PostCmd(3204, 0);
            GetBeginnerTaskManager().OnEvent(32, 0);
        } else if (pItem->IsExpBall()) {
            // The order matters for the message: experience balls are sorted out before the
            // general equipment test, which would give them another line.
            HeldRefusal(260052);
        } else if (!pItem->IsEquipment()) {
            HeldRefusal(260053);
        } else if (pItem->TestProperty(1)) {
            HeldRefusal(140869);
        } else if (pItem->m_nDurability == 0) {
            HeldRefusal(140866);
        } else if (ItemTypeQuality(pItem->GetTypeID()) == 5) {
            // Precious equipment is placed only once the player agrees (707);
            // declining (708) gives the icon back.
            m_idPendingCrystalItem = pItem->GetID();
            // The item's id is stored before the box opens, since the answer arrives in a later
            // call that no longer knows what was dropped.
            GetDlgConfirm().ShowByType(kConfirmPreciousCrystalItem, GameText(260055), 0, 0, 0, 0);
        } else {
            GetDlgExpCrystal().PlaceItem(pItem->GetID());
        }
        return;
    }
    case 126:
    case 127:
    case 133: {
        // The creature sale, the purchase platform and the request publishing
        // window take a creature of the creature panel.
        g_bHoldingIcon = 0;
        if (dwSource != 63) {
            HeldRefusal(140002);
            return;
        }
        CItem* pItem = hero.FindItem(dwKey, 0);
        // A missing creature ends here silently; one that fails the check has already posted its
        // reason.
        if (!pItem || !PassesItemCheck(*pItem)) return;
        if (pItem->TestProperty(64)) {
            PostCmd(1197, 127246);
            return;
        }
        // The account lock and the bound state matter only for the sale, target 126.
        if (dwTarget == 126) {
            if (hero.IsAccountLocked()) {
                PostCmd(3204, 0);
                return;
            }
            if (pItem->m_dwBound != 0) {
                ShowMsgBox(pItem->GetFlagText(1));
                PostCmd(1003, 0);
                return;
            }
        }
        // The sale and the purchase platform need a creature that is called out; the request
        // window also takes one that is only carried.
        if (dwTarget != 133) {
            const CPlayer* pRole = hero.FindPetRoleByItemId(dwKey, 0);
            if (!pRole || !pRole->IsCreature()) return HeldRefusal(140002);
        }
        if (dwTarget == 126) {
            // Reads the tens digit of the bind state: 123 / 10 is 12, and 12 % 10 is 2, so that
            // value is refused.
            if (pItem->m_ucBindState / 10 % 10 == 2) return HeldRefusal(129204);
            GetDlgBestionSale().SetSaleItem(dwKey);
            return;
        }
        // A type id ending in 0 whose attributes are not there yet gets a message and command
        // 1086, and is not placed.
        if (pItem->GetTypeID() % 10 == 0 && !pItem->GetBestionAttr()) {
            char szText[256];
            FormatGameText(szText, sizeof szText, GameText(129114), {hero.GetName()});
            g_objChatMsgManager.AddMsg(szText, kHeldChannel, kHeldRed, 0, 0, 0);
            PostCmd(1086, 0);
        } else if (dwTarget == 127) {
            GetDlgBestionBuyPlatform().SetBuyItem(dwKey);
        }
        return;
    }
    case 29:
    case 32:
    case 66:
    case 74:
        return;  // grids that take no drop: the hold stays
    case GRID_CANCEL:
        g_bHoldingIcon = 0;
        m_objHeld.dwKey = 0;
        // SendMessage runs both handlers before the next line, so the cell is restored only after
        // they are done. A posted message would reverse that order.
        SendMessage(WM_MY_MESSAGE, 1015, 0);
        SendMessage(WM_MY_MESSAGE, 1003, 0);
        if (pSourceGrid && (dwSource == 258 || dwSource == 259 || dwSource == 253)) pSourceGrid->RestoreDragCell();
        return;
    case GRID_ITEM_BAG:
        if (dwSource == GRID_SECOND_QUICKBAR) {
            g_bHoldingIcon = 0;
        } else if (dwSource == GRID_ITEM_BAG) {
            g_bHoldingIcon = 0;
            if (CKvGrid* pBag = GetGridOfCode(GRID_ITEM_BAG)) {
                const POINT ptDrop = pBag->GetDragPos();
                // The bag is rearranged on the screen only: the icon, its state and its key move
                // to the new cell, and the hero's package is not changed.
                pBag->SetCell(ptDrop.x, ptDrop.y, m_objHeld.idHeld, m_objHeld.dwDragState, 0);
                pBag->SetCellKey(pBag->GetGridIndex(ptDrop.x, ptDrop.y), m_objHeld.dwKey);
            }
        } else if (dwSource == GRID_SELL_LIST) {
            g_bHoldingIcon = 0;
            // The special shops 1997 and 1998 sell through their own command.
            const OBJID idShop = g_objHero.GetInteractRoleId();
            if (idShop == 1997 || idShop == 1998)
                PostCmd(22, m_objHeld.idHeld);
            else
                BuyShopItem(m_objHeld.idHeld);
            // Buying does not use up the shop's cell, so the goods appear there again whether or
            // not the purchase succeeds.
            if (pSourceGrid) pSourceGrid->RestoreDragCell();
            RefreshShopGrids(dwSource);
        } else if (dwSource >= 139 && dwSource <= 142) {
            g_bHoldingIcon = 0;
            BuyShopItem(m_objHeld.idHeld);
            RefreshShopGrids(dwSource);
        } else if (dwSource == GRID_EQUIPMENT) {
            g_bHoldingIcon = 0;
            // Drag state 0 is position 1, as in the pick-up from the equipment.
            hero.UnequipItem(nDragState + 1);
        } else if (dwSource == GRID_DEPOT || dwSource == 74) {
            // The depot (storage 10) and the auction warehouse (the first store).
            g_bHoldingIcon = 0;
            // Room is tested before the store is searched, and a refusal returns the icon to its
            // own grid.
            if (IsBagFull()) {
                HeldRefusal(10106);
                iconBack();
                return;
            }
            const int nStore = dwSource == GRID_DEPOT ? 10 : -1;
            CItem* pItem = hero.GetStorageItemByIndex(nDragState, nStore);
            // Only the depot is limited to use class 0. A refused depot item returns to its cell.
            if (pItem && (dwSource == 74 || pItem->GetUseClass() == 0))
                hero.MoveStoreItemToPackage(pItem->GetID(), nStore, 0);
            else if (dwSource == GRID_DEPOT)
                iconBack();
        } else if (dwSource == 258 || dwSource == 259) {
            g_bHoldingIcon = 0;
            if (IsBagFull()) {
                iconBack();
                PostCmd(1197, 161313);
                return;
            }
            // Kind 3 takes the item out, the counterpart of the kind 1 that putInDepotList uses
            // for a bag item.
            DepotTransfer(3, dwKey);
        }
        return;
    default:
        if (dwSource == GRID_ITEM_BAG) {
            // A target without a case of its own drops a bag item on the ground. The item is found
            // by its package index, and the hold ends only if one is there.
            CItem* pItem = g_objHero.GetPackageItem(static_cast<int>(m_objHeld.dwDragState), 0);
            if (pItem) {
                g_bHoldingIcon = 0;
                int nX = 0, nY = 0;
                GetMousePos(&nX, &nY);
                // The drop point is the mouse position at this moment, not the point where the
                // item was lifted.
                g_objHero.DropItem(pItem->GetID(), POINT{nX, nY});
            }
        } else if (dwSource == GRID_DEPOT) {
            if (pSourceGrid) pSourceGrid->RestoreDragCell();
            g_bHoldingIcon = 0;
        } else if (dwSource == 70) {
            g_bHoldingIcon = 0;
        }
        return;
    }
}

// Handles the second quick bar itself and passes any other target to DropHeld.
void CMyShellDlg::DropOnCell(DWORD dwTargetCode) {
    if (dwTargetCode == GRID_SECOND_QUICKBAR) {
        CKvGrid& bar = GetDlgMain().m_gridQuick2;
        if (!GetDlgMain().m_bHasQuickGrid2) {
            OutputDebugStringA("物品当前页错误\t");
            return;
        }
        const POINT ptDrop = bar.GetDragPos();
        if (m_objHeld.dwGridCode == GRID_ITEM_BAG) {
            // The lifted bag cell is restored because the bar shows the item without taking it out
            // of the bag.
            if (CKvGrid* pBag = GetGridOfCode(GRID_ITEM_BAG)) pBag->RestoreDragCell();
        }
        bar.SetCell(ptDrop.x, ptDrop.y, m_objHeld.idHeld, 0, 8);
        g_bHoldingIcon = 0;
        return;
    }
    DropHeld(static_cast<int>(dwTargetCode));
}

// The argument packs two values: code 28 and cell 5 arrive as 28 * 65536 + 5 = 1835013. The code
// is cut to 8 bits, so codes above 255 cannot be passed this way. Cells of grids other than the
// bag are ignored.
void CMyShellDlg::UseGridCell(DWORD dwCodeAndCell) {
    const DWORD dwCode = (dwCodeAndCell >> 16) & 0xff;
    const int nCell = static_cast<int>(dwCodeAndCell & 0xffff);
    if (dwCode == GRID_ITEM_BAG) {
        if (g_objHero.m_bDepotLock) {
            HeldRefusal(300173);
            return;
        }
        if (CItem* pItem = g_objHero.GetPackageItem(nCell, 0)) UseBagItem(pItem);
    }
}

// A shop type without bit 4 buys at once. With it, the function only works out the largest
// possible count and opens a confirmation, so nothing is bought here.
void CMyShellDlg::BuyShopItem(DWORD idItemType) {
    const CShopList& shop = g_objShopList;
    CHero& hero = g_objHero;
    if (!(shop.GetType() & 4)) {
        hero.BuyItem(idItemType);
        return;
    }
    // The counted purchase: room in the bag (or the batch hatching's list).
    const BOOL bHatch = GetDlgBatchHatch().IsWindowVisible();
    // While the batch hatching shows, the storage's free places count, otherwise the bag's. A
    // capacity of 40 with 38 in use leaves 2.
    const int nRoom = bHatch ? hero.GetStoreCapacity(-1) - hero.GetStorageAmount(-1)
                             : CHero::GetPackageCapacity(0) - hero.GetPackageAmount(0);
    if (nRoom <= 0) {
        HeldRefusal(bHatch ? 129254 : 141500);
        return;
    }
    CDlgItemMall& mall = GetDlgItemMall();
    CDlgShopBuyConfirm& confirm = GetDlgShopBuyConfirm();
    // The previous choice is cleared before the checks, so an early return cannot leave an old
    // item ready for purchase.
    mall.SetPurchaseItem(nullptr);
    confirm.ShowWindow(SW_HIDE);
    for (int i = 0; i < shop.GetAmount(); ++i) {
        const CItem* pItem = shop.GetItem(i);
        // The first entry of the wanted type is the one used; if none matches, the loop ends and
        // nothing opens.
        if (!pItem || pItem->GetTypeID() != idItemType) continue;
        const BOOL bGift = !pItem->IsMoneyBag() && mall.IsWindowVisible() && !pItem->IsSynWarRebornItem();
        const DWORD dwPrice = pItem->GetInfo().dwPrice;
        // A result of 0 means the price cannot be paid, and 2 marks payment with gift money, which
        // the confirmation window is told.
        const int nPays = hero.CheckMoney(dwPrice, bGift);
        if (nPays == 0) {
            HeldRefusal(141104);
            return;
        }
        confirm.SetGiftPay(nPays == 2);
        // A price of 0 stops here because the count below divides by it.
        if (dwPrice == 0) return;
        mall.SetPurchaseItem(pItem);
        const DWORD dwAffordable = hero.GetMoney(bGift) / dwPrice;
        // The smaller of money and room wins. With 1000 money, a price of 300 and room for 5, 3 is
        // the count and money is the limit; with room for 2, the room is. The cast is sound
        // because nRoom is above 0 here.
        const BOOL bMoneyLimits = dwAffordable < static_cast<DWORD>(nRoom);
        mall.SetPurchaseCount(bMoneyLimits ? static_cast<int>(dwAffordable) : nRoom);
        if (pItem->IsSpecialMount())
            ShowConfirmBox(bMoneyLimits ? 478 : 477, GameText(160489));
        else
            PostCmd(27, bMoneyLimits ? 4 : 3);
        return;
    }
}

// The low 8 bits are the cell and the rest is the item type: 256003 means cell 3 and type 1000.
// The item itself is searched for in the bag, so an entry whose items are used up does nothing.
void CMyShellDlg::UseQuickBarCell(DWORD dwCell) {
    CDlgMain& dlgMain = GetDlgMain();
    if (!dlgMain.m_bHasQuickGrid2) {
        OutputDebugStringA("物品当前页错误\t");
        return;
    }
    const int nCell = static_cast<int>(dwCell & 0xff);
    const DWORD dwKey = dwCell >> 8;
    CKvGrid& bar = dlgMain.m_gridQuick2;
    // Type 8 is what a dropped item writes into its cell; cells of other types are not used here.
    if (bar.CheckIndex(nCell) != 8) return;
    for (int i = 0; i < g_objHero.GetPackageAmount(0); ++i) {
        CItem* pItem = g_objHero.GetPackageItem(i, 0);
        if (!pItem || pItem->GetTypeID() != dwKey) continue;
        if (pItem->IsMemoryStone()) {
            // Memory stones of one type differ from each other, so the id must match the key
            // stored at the drop. For other items the first one of the type will do.
            if (pItem->GetID() != bar.GetCellKey(nCell)) continue;
            g_objHero.UseMemoryStone(pItem->GetID());
        } else {
            UseBagItem(pItem);
        }
        // Leaving after the first hit keeps one press from using several items of the same type.
        return;
    }
}

// Takes the special items out first, each with its own command or window, then applies two
// refusals. What is left goes to the general use call, so a new special kind must be tested above
// it.
void CMyShellDlg::UseBagItem(CItem* pItem) {
    if (!pItem) return;
    if (pItem->IsDistillate()) {
        // A stack with an amount of 0 is refused here before the command is posted.
        if (pItem->GetAmount() < 1)
            HeldRefusal(240268);
        else
            PostCmd(3744, pItem->GetID());
        return;
    }
    // A soul pact binder opens the creature choice: to sign, or to release.
    if (pItem->IsBstBinder() || pItem->IsReleaseBstBinder()) {
        // The binder is not used up at this point; only the choice window opens, in the mode that
        // fits its kind.
        GetDlgMain().OpenBestionSelect(pItem->IsBstBinder() ? CDlgBestionSelect::MODE_SIGN : CDlgBestionSelect::MODE_RELEASE);
        return;
    }
    // Equipment with property 64 passes this test and can still be used.
    if (pItem->TestProperty(64) && !pItem->IsEquipment()) {
        ShowMsgBox(GameText(127302));
        return;
    }
    // Both conditions are needed: the flag alone does not stop the use while the depot lock is
    // off.
    if (pItem->TestMonopoly(64) && g_objHero.m_bDepotLock) {
        char szText[256];
        FormatGameText(szText, sizeof szText, GameText(141912), {pItem->GetName()});
        g_objChatMsgManager.AddMsg(szText, kHeldChannel, kHeldRed, 0, 0, 0);
        return;
    }
    g_objHero.UseItem(pItem->GetID(), 0);
}

// Checks the bag and the funds, then opens a box that carries the item type; the purchase depends
// on the answer. Pay kind 1 uses points and 2 money, and another value opens nothing.
void CMyShellDlg::BuyItemTypeWithConfirm(DWORD idItemType, int nPayKind) {
    if (g_objHero.GetPackageAmount(0) >= CHero::GetPackageCapacity(0)) {
        HeldRefusal(141500);
        return;
    }
    const ItemTypeInfo* pRecord = GetItemTypeData()->GetItemType(idItemType);
    // An unknown type returns without a message, before its price or name is read.
    if (!pRecord) return;
    char szText[512];
    if (nPayKind == 1) {
        // Exactly the price is enough: with a price of 50, 49 points are refused and 50 pass.
        if (g_objHero.GetPoints() < pRecord->dwPointPrice) {
            HeldRefusal(10024);
            return;
        }
        FormatGameText(szText, sizeof szText, GameText(160871), {static_cast<unsigned>(pRecord->dwPointPrice),
                                                                  pRecord->szName});
        // Box 582 belongs to points and 581 to money, so the handler can tell the payments apart
        // while both pass only the type id.
        ShowConfirmBox(582, szText, static_cast<int>(idItemType));
    } else if (nPayKind == 2) {
        // The second argument is 0, so unlike in BuyShopItem, payment with gift money is not asked
        // for.
        if (g_objHero.CheckMoney(pRecord->dwPrice, 0) == 0) {
            HeldRefusal(120111);
            return;
        }
        FormatGameText(szText, sizeof szText, GameText(160826), {static_cast<unsigned>(pRecord->dwPrice),
                                                                  pRecord->szName});
        ShowConfirmBox(581, szText, static_cast<int>(idItemType));
    }
}
