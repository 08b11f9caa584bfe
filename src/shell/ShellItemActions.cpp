// Item actions the mouse starts on the world: the held item used at a cell
// (risky items ask through the confirm box first), experience balls, the item
// bar's counts, the web page popup, and offering items to a trade.
#include <algorithm>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/LevelData.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "creatures/CounsellorManager.h"
#include "creatures/Pet.h"
#include "creatures/XiuzhenManager.h"
#include "gui/KvGrid.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/DebugOut.h"
#include "platform/ui/Messages.h"
#include "role/GameUI.h"
#include "role/GamePlayerSet.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/DlgWebPopup.h"

int HeldGrowthLevel(DWORD dwGrowth);

namespace {

constexpr DWORD kItemChannel = 2005;
constexpr DWORD kItemRed = 0xff0000;
constexpr DWORD kCmdRefreshItems = 1003;
constexpr DWORD kCmdMessageBox = 1197;
constexpr int kMaxTradeItems = 48;
// Works together with the margin of 30 for bag equipment: for a partner of level 40 an item that
// requires 70 is refused and one that requires 69 passes. From partner level 70 on the test no
// longer applies.
constexpr int kPartnerLevelLimit = 70;
constexpr int kRequiredLevelMargin = 30;
constexpr DWORD kStarsRefused = 20;
constexpr int kCreatureTradeLevel = 70;

void ItemRefusal(DWORD idText) { g_objChatMsgManager.AddMsgById(idText, kItemChannel, kItemRed, 0, 0, 0); }

// Valuable items ask before they are used or given away.
bool IsValuableToUse(const CItem& item) {
    if (item.GetSort() == 1 && item.GetTypeCode() == 10000) return true;
    if (item.m_ucMonopoly == 2 || item.m_ucMonopoly == 3 || item.TestMonopoly(4)) return true;
    // Growth, addition level and linked type are weighed for use class 0 alone. Items of other
    // classes with values in these fields do not ask because of them.
    if (item.GetUseClass() == 0 &&
        (HeldGrowthLevel(item.m_dwData2) >= 9 || item.m_ucAdditionLevel >= 4 || item.m_dwData3 != 0))
        return true;
    return item.IsExpBall() || item.IsExpCrystal();
}

// A confirm request of a kind about an item, with the question text.
void PostItemConfirm(DWORD dwKind, const char* pszText, DWORD idItem) {
    // The item id travels with the request, so whoever handles the answer can tell which item was
    // meant.
    CMyData data;
    data["targetIDCFM"].SetInt(static_cast<int>(idItem));
    PostConfirmBox(data, pszText, dwKind, kCmdRefreshItems);
}

// The partner passes when the hero's friend record of it has state 0.
bool PassesFriendTest(OBJID idPartner) {
    // No record at all fails the test, as does any state other than 0.
    const CFriendInfo* pRecord = g_objHero.GetFriend(idPartner, 1);
    return pRecord && pRecord->partnerGrade == 0;
}

bool HeroHasStaffMark() {
    const char* pszName = g_objHero.GetName();
    return pszName && (std::strstr(pszName, "[GM]") || std::strstr(pszName, "[PM]"));
}

}  // namespace

// The branches are tried in order and the first that fits decides. Each one then falls through to
// DropHeld at the end, except the account lock, which puts the drag back itself and returns.
void CMyShellDlg::UseHeldItemAt(int nCellX, int nCellY) {
    CHero& hero = g_objHero;
    CDlgMain& dlgMain = GetDlgMain();
    CKvGrid* pBag = GetGridOfCode(GRID_ITEM_BAG);
    // The confirm box is answered after this method has dropped the hold, so the item and the cell
    // are saved here first. Call it before posting the request.
    auto keepPending = [&](DWORD idItem) {
        m_idPendingUseItem = idItem;
        m_ptPendingUse = POINT{nCellX, nCellY};
    };
    auto refuseSpecial = [&]() {
        g_bHoldingIcon = 0;
        if (pBag) pBag->RestoreDragCell();
        ShowMsgBox(GameText(161431));
    };
    // Stays null when the first branch is taken; the second assigns it inside its condition. All
    // later branches can rely on a found item.
    CItem* pItem = nullptr;
    if (dlgMain.m_bXpBarBusy) {
        ItemRefusal(10727);
    } else if ((pItem = hero.FindItem(m_objHeld.dwKey, 1)) == nullptr) {
        // nothing held to use
    } else if (hero.IsXiuzhenOpen() && pItem->GetXiuzhenFlag() == 0) {
        GetXiuzhenManager()->OpenDialog();
    } else if (GetGameUI()->IsItemLocked(pItem->GetID())) {
        ShowMsgBox(GameText(127638));
    } else if (hero.IsAccountLocked()) {
        g_bHoldingIcon = 0;
        if (pBag) pBag->RestoreDragCell();
        keepPending(pItem->GetID());
        PostCmd(3204, 0);
        return;
    } else if (IsValuableToUse(*pItem)) {
        const DWORD idItem = pItem->GetID();
        // A valuable item is not dropped directly: it is refused for its lock or waits for an
        // answer, with its own flag text if it has flags and the general question otherwise.
        if (pItem->IsEquipment() && !pItem->QueryLock(1)) {
            refuseSpecial();
        } else if (pItem->m_dwFlags != 0) {
            keepPending(idItem);
            PostItemConfirm(100024, pItem->GetFlagText(4), idItem);
        } else {
            keepPending(idItem);
            PostItemConfirm(100022, GameText(10372), idItem);
        }
    } else {
        const DWORD idItem = pItem->GetID();
        // For ordinary items this question comes before the lock test, but only while no flags are
        // set. A flagged item goes on to the lock test and then to the question with its flag
        // text.
        if (pItem->TestMonopoly(1) && pItem->m_dwFlags == 0) {
            keepPending(idItem);
            PostItemConfirm(100023, "", idItem);
        } else if (pItem->IsEquipment() && !pItem->QueryLock(1)) {
            refuseSpecial();
        } else if (pItem->m_dwFlags != 0) {
            keepPending(idItem);
            PostItemConfirm(100024, pItem->GetFlagText(4), idItem);
        } else if (!hero.DropItem(idItem, nCellX, nCellY)) {
            // A drop that was turned down changes nothing in the bag, so the item windows are told
            // to refresh.
            SendMessage(WM_MY_MESSAGE, kCmdRefreshItems, 0);
        }
    }
    DropHeld(GRID_CANCEL);
}

void CMyShellDlg::UseExpBall(DWORD idItem) {
    CItem* pItem = g_objHero.FindItem(idItem, 0);
    if (!pItem) return;
    // These balls are used at once with target 0. All others wait in mode 21 until a creature is
    // picked.
    if (pItem->m_usKind == 0 || (pItem->TestKind(16) && pItem->TestKind(1))) {
        g_objHero.UseItem(idItem, 0);
        return;
    }
    SetOperateMode(21);
    // Read back by UseExpBallOnPet, which pairs it with the creature chosen later.
    m_idExpBall = idItem;
}

void CMyShellDlg::UseExpBallOnPet(DWORD idCreatureItem) {
    if (m_nOperateMode != 21) return;
    CPet* pPet = g_objHero.GetPetByItemId(idCreatureItem);
    // The ball is looked up again because time has passed since it was picked. If the creature or
    // the ball is not found, mode 21 stays on and another creature can be picked.
    if (!pPet || !g_objHero.FindItem(m_idExpBall, 0)) return;
    g_objHero.UseItem(m_idExpBall, pPet->GetRoleId());
    SetOperateMode(0);
}

void CMyShellDlg::GetCurItemPage() {
    CDlgMain& dlgMain = GetDlgMain();
    if (!dlgMain.m_bHasQuickGrid2) {
        OutputDebugStringA("物品当前页错误\t");
        return;
    }
    CKvGrid& bar = dlgMain.m_gridQuick2;
    for (int nCell = 0; nCell < 4; ++nCell) {
        // Cells that are disabled, empty or of another kind than 8 keep their number and key.
        if (!bar.GetGridAble(nCell) || !bar.IsGridUsed(nCell) || bar.CheckIndex(nCell) != 8) continue;
        const DWORD idItem = bar.GetCellKey(nCell);
        const DWORD idType = bar.GetCellId(nCell);
        int nCount = 0;
        DWORD idShown = idItem;
        if (CItem* pItem = g_objHero.FindItem(idItem, 1)) {
            nCount = pItem->IsStackable() ? pItem->GetAmount() : 1;
        } else {
            idShown = 0;
            // The item of the cell is gone, so the bag is searched for its type. Stacks of 5 and 2
            // give the count 7, and the first of them becomes the cell's new key. While the
            // original item exists, just its own amount is shown.
            for (int i = 0; i < g_objHero.GetPackageAmount(0); ++i) {
                CItem* pSame = g_objHero.GetPackageItem(i, 0);
                if (!pSame || pSame->GetTypeID() != idType) continue;
                if (idShown == 0) idShown = pSame->GetID();
                nCount += pSame->IsStackable() ? pSame->GetAmount() : 1;
            }
        }
        if (nCount > 0) {
            bar.SetCellNumber(nCell, nCount);
            bar.SetCellKey(nCell, idShown);
        } else {
            bar.RemoveItem(0, nCell, FALSE);
        }
    }
}

void CMyShellDlg::OpenWebPopup(int nIndex, DWORD dwFlags, const char* pszAddress) {
    CDlgWebPopup& popup = GetDlgWebPopup();
    if (!popup.GetSafeHwnd()) {
        popup.RegisterDialog(CDlgWebPopup::IDD, this, 0);
        // The window is made on first use. If that fails there is nothing to place or open.
        if (!popup.GetSafeHwnd()) return;
        popup.ShowWindow(SW_HIDE);
    }
    RECT rcOwn{0, 0, 0, 0}, rcPopup{0, 0, 0, 0};
    GetClientRect(&rcOwn);
    popup.GetWindowRect(&rcPopup);
    const int nWidth = rcPopup.right - rcPopup.left, nHeight = rcPopup.bottom - rcPopup.top;
    // 150 below the top, but below the mini-map at the same edge, which the
    // game draws over the pop-up's band.
    int nTop = rcOwn.top + 150;
    CDlgMiniMap& miniMap = GetDlgMiniMap();
    if (miniMap.IsWindowVisible()) {
        RECT rcMap{0, 0, 0, 0};
        miniMap.GetWindowRect(&rcMap);
        // The map matters just when it overlaps the pop-up's columns. With a right edge of 1024
        // and a 200 pixel pop-up that is 824 to 1024: a map there ending at 180 moves the top to
        // 180, one ending at 120 leaves it at 150.
        if (rcMap.left < rcOwn.right && rcMap.right > rcOwn.right - nWidth) nTop = std::max(nTop, static_cast<int>(rcMap.bottom));
    }
    popup.MoveWindow(rcOwn.right - nWidth, nTop, nWidth, nHeight, TRUE);
    popup.Open(nIndex, (dwFlags & 0xFF) != 0 ? nullptr : pszAddress);
}

// Every refusal returns before AddTradeItem, so an item is offered only after all tests of its
// source have passed. The tests differ per source, and their order decides which message an item
// with several obstacles shows.
void CMyShellDlg::OfferHeldToTrade() {
    CHero& hero = g_objHero;
    const DWORD dwSource = m_objHeld.dwGridCode;
    if (dwSource != GRID_ITEM_BAG && dwSource != GRID_CREATURE_PACKAGE && dwSource != 63) return;
    // 1: at most 48 offered items; the hold ends once the item is found.
    if (hero.GetMyTradeItemAmount() >= kMaxTradeItems) return;
    // For the bag the drag state is the package index; the other two sources are found by the held
    // key.
    CItem* pItem = dwSource == GRID_ITEM_BAG ? hero.GetPackageItem(static_cast<int>(m_objHeld.dwDragState), 0)
                                             : hero.FindItem(m_objHeld.dwKey, 0);
    if (!pItem) return;
    g_bHoldingIcon = 0;
    const OBJID idPartner = hero.GetInteractRoleId();
    CGameMap* pMap = GetGameMap();
    // May be null. Plain bag items and the second creature package do not need the partner, while
    // equipment and source 63 test for it before reading its level.
    CPlayer* pPartner = pMap && idPartner ? pMap->GetPlayerSet()->GetPlayer(idPartner, FALSE) : nullptr;
    const bool bBound = pItem->m_dwBound != 0;
    auto refuseBound = [&]() {
        ShowMsgBox(pItem->GetFlagText(5));
        PostCmd(kCmdRefreshItems, 0);
    };
    auto partnerGone = [&]() {
        hero.CancelTrade();
        if (hero.GetTradeStatus() == 0) hero.SetTradeOpen(FALSE);
    };
    // A bound item shows its own flag text in place of the given message. Either way the item
    // windows are refreshed.
    auto refuseUntradable = [&](DWORD idText) {
        if (bBound)
            ShowMsgBox(pItem->GetFlagText(5));
        else
            ItemRefusal(idText);
        PostCmd(kCmdRefreshItems, 0);
    };
    DWORD idCheckText = 0;
    switch (dwSource) {
    case GRID_ITEM_BAG: {
        // 2: a bag item.
        if (pItem->TestMonopoly(1) && pItem->m_ucMonopoly != 0) {
            refuseUntradable(10671);
            return;
        }
        // Items that are no equipment skip the partner, level and lock tests below.
        if (!pItem->IsEquipment()) {
            if (bBound) {
                refuseBound();
                return;
            }
            PlayItemSound(6, pItem->GetID(), 0);
            hero.AddTradeItem(pItem);
            return;
        }
        if (!pPartner) {
            partnerGone();
            return;
        }
        const bool bFriend = PassesFriendTest(idPartner);
        const int nPartnerLevel = pPartner->GetLevel();
        if (pItem->m_ucReqLevel >= nPartnerLevel + kRequiredLevelMargin && nPartnerLevel < kPartnerLevelLimit &&
            !bFriend) {
            ShowMsgBox(GameText(160515));
            if (CKvGrid* pBag = GetGridOfCode(GRID_ITEM_BAG)) pBag->RestoreDragCell();
            return;
        }
        if (bBound) {
            refuseBound();
            return;
        }
        // A staff mark in the hero's name or a passed friend test waives the lock test.
        if (!pItem->QueryLock(1) && !HeroHasStaffMark() && !bFriend) {
            if (CKvGrid* pBag = GetGridOfCode(GRID_ITEM_BAG)) pBag->RestoreDragCell();
            PostCmd(kCmdRefreshItems, 0);
            ShowMsgBox(GameText(161428));
            return;
        }
        PlayItemSound(6, pItem->GetID(), 0);
        hero.AddTradeItem(pItem);
        return;
    }
    case 63: {
        // 3: a creature.
        if (pItem->m_ucMonopoly != 0 && (pItem->TestMonopoly(1) || pItem->TestMonopoly(32))) {
            refuseUntradable(10673);
            return;
        }
        if (!pItem->CheckAllowed(&idCheckText)) {
            PostCmd(kCmdMessageBox, idCheckText);
            return;
        }
        if (bBound) {
            refuseBound();
            return;
        }
        const CFriendInfo* pRecord = hero.GetFriend(idPartner, 1);
        if (hero.IsPetItemInUse(pItem) && (!pRecord || pRecord->partnerGrade > 0)) {
            // A creature in use goes to a confirm dialog when the partner has no friend record or
            // one above state 0. The partner's id is passed just when there is no record;
            // otherwise 0.
            GetDlgConfirm().ShowByType(446, GameText(127316), pRecord ? 0 : static_cast<int>(idPartner), 0, 0, 0);
            PostCmd(kCmdRefreshItems, 0);
            return;
        }
        if (hero.FindPetId(pItem->GetID())) {
            ItemRefusal(110018);
            PostCmd(kCmdRefreshItems, 0);
            return;
        }
        const bool bFriend = PassesFriendTest(idPartner);
        const CItemBestionAttr* pAttr = pItem->GetBestionAttr();
        if (pAttr && (pAttr->ucF18 & 8) && !bFriend) {
            ShowMsgBox(GameText(160241));
            return;
        }
        if (pItem->GetRestrictionValue() > 0) {
            PostCmd(kCmdMessageBox, 143200);
            return;
        }
        if (const CCounsellorRecord* pCounsellor = GetCounsellorManager()->FindCounsellorByItem(pItem->GetID())) {
            PostCmd(645, pCounsellor->nPosCode / 10);
            return;
        }
        if (!pPartner) {
            partnerGone();
            return;
        }
        // The default, which holds unless the level data writes another limit.
        int nLimit = kCreatureTradeLevel;
        CLevelData levels;
        levels.GetLevel("ROLE", "CanGive20StarPetTo_MinLevel", &nLimit);
        // Whole thousands count as stars: 19999 gives 19 and passes, 20500 gives 20 and is refused
        // for a partner below the limit who fails the friend test. A creature without attributes
        // has 0.
        const DWORD dwStars = pAttr ? pAttr->dwF5 / 1000 : 0;
        if (dwStars >= kStarsRefused && pPartner->GetLevel() < nLimit && !bFriend) {
            char szText[256] = "";
            FormatGameText(szText, sizeof szText, GameText(160514), {static_cast<unsigned>(dwStars)});
            ShowMsgBox(szText);
            return;
        }
        hero.AddTradeItem(pItem);
        return;
    }
    default:
        // 4: the second creature package.
        if (pItem->m_ucMonopoly != 0 && (pItem->TestMonopoly(1) || pItem->TestMonopoly(32))) {
            refuseUntradable(10673);
            return;
        }
        if (bBound) {
            refuseBound();
            return;
        }
        // Here the bound test comes before CheckAllowed, the other way round than for source 63.
        if (!pItem->CheckAllowed(&idCheckText)) {
            PostCmd(kCmdMessageBox, idCheckText);
            PostCmd(kCmdRefreshItems, 0);
            return;
        }
        hero.AddTradeItem(pItem);
        return;
    }
}
