// The main window's commands of the shops: the NPC shop's close and repair
// button, the item mall's purchase steps (amount, pay choice, the buy) with
// the shop guide's version of them, the mall's buttons, and the openers of
// the NPC shop and the mall.
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmHandler.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgItemMall.h"
#include "ui/trade/DlgSellItems.h"
#include "ui/trade/DlgShopBuyConfirm.h"
#include "ui/trade/DlgShopGuide.h"
#include "ui/trade/GoodsHelpers.h"

namespace {

// Runs the shops' purchases as small step machines driven by posted commands, 27 for the mall and
// 786 for the shop guide. Steps 3 and 4 ask for the amount, 5 and 6 report too many, 2 offers the
// pay choice, and the negative of a step is its answer, so -2 buys. The mall or the guide keeps
// the item and the count between steps, while both flows share one confirm dialog. The other
// bodies open and close shop windows, and a closing shop also ends the hold of an icon taken from
// it.
constexpr DWORD kPurchaseCmd = 27;
constexpr DWORD kGuidePurchaseCmd = 786;
constexpr DWORD kMallKeeper = 1207;
constexpr DWORD kMallSellerRole = 1352;
constexpr int kRepairTarget = 20;

CDlgShopBuyConfirm& Confirm() { return GetDlgShopBuyConfirm(); }
CDlgItemMall& Mall() { return GetDlgItemMall(); }

BOOL BatchHatchShown() { return GetDlgBatchHatch().IsWindowVisible(); }

// The held icon that came from a grid goes back and the hold ends.
void EndHoldFrom(CMyShellDlg& dlg, DWORD dwGridCode) {
    // Only a hold from the given grid is dropped, so closing a shop doesn't cancel an icon picked
    // up somewhere else.
    if (!g_bHoldingIcon || dlg.GetHeld().dwGridCode != dwGridCode) return;
    dlg.DropHeld(60);
    g_bHoldingIcon = 0;
}

// 26: the NPC shop closed.
void OnShopClosed(CMyShellDlg& dlg, DWORD) {
    GetDlgMain().SetPanelKind(0, -1);
    dlg.m_dwPendingItemAction = 0;
    const int nMode = dlg.GetOperateMode();
    // Operate modes 33 and 34 keep the bag open when the shop closes.
    if (nMode != 33 && nMode != 34 && GetDlgItemBag().IsWindowVisible()) GetDlgItemBag().ShowWindow(SW_HIDE);
    EndHoldFrom(dlg, CDlgSellItems::GRID_CODE);
    GetDlgItemBag().Refresh();
}

// 28: the repair cursor (4 ends it; 108 keeps the bag open too).
void OnRepairCursor(CMyShellDlg& dlg, DWORD dwData) {
    CDlgMain& dlgMain = GetDlgMain();
    if (dwData == 4) {
        dlg.m_dwPendingItemAction = 0;
        if (CKvHoverButton* pRole = dlgMain.GetMainButton(1005)) pRole->SetChecked(FALSE);
        return;
    }
    // A held icon blocks the start of the repair cursor, but the value 4 above can still end it.
    if (g_bHoldingIcon) return;
    // Any value other than 108 and 4 counts as the plain repair action 1.
    dlg.m_dwPendingItemAction = dwData == 108 ? 108 : 1;
    dlg.m_dwPendingPickAction = 0;
    CDlgRoleFrame& role = GetDlgRoleFrame();
    // The role button's handler runs unless the role window is visible, enabled and already on
    // page 0.
    if (role.GetPage() != 0 || !role.IsWindowEnabled() || !role.IsWindowVisible()) dlgMain.OnBtnRole();
    if (g_objHero.GetVipInfo().dwLevel >= 4) dlgMain.OnBtnKitbag();
    // This is tested after the VIP step, so a bag which that step has opened isn't handled a
    // second time.
    if (dwData == 108 && !GetDlgItemBag().IsWindowVisible()) dlgMain.OnBtnKitbag();
}

// The purchase-count question of the flows: too many asks again, else the
// count is taken and the pay choice follows.
void CompareAmount(DWORD dwReply, int nKind, int& nCount) {
    // nCount comes in as the limit and goes out as the accepted count. With a limit of 12, typing
    // 15 keeps 12 and posts step 5 or 6 by the kind, while typing 7 sets 7 and posts step 2. The
    // callers must store the value afterwards.
    const int nTyped = std::atoi(Confirm().GetAmountText());
    if (nTyped > nCount) {
        PostCmd(dwReply, static_cast<DWORD>(nKind == CDlgShopBuyConfirm::KIND_ROOM ? 5 : 6));
        return;
    }
    nCount = nTyped;
    PostCmd(dwReply, 2);
}

// 5 and 6: the count is more than allowed; OK opens the amount again.
void AskTooMany(int nStep, int nCount, const CItem& item) {
    CDlgShopBuyConfirm& confirm = Confirm();
    // The amount dialog is disabled while the question is up, so no new amount can be sent from it
    // meanwhile.
    if (confirm.IsWindowVisible()) confirm.EnableWindow(FALSE);
    char szText[1024];
    FormatGameText(szText, sizeof szText, GameText(nStep == 5 ? 141509 : 141506), {nCount, item.GetName()});
    // The box carries the negative step as its answer: step 5 gives -5, which leads back to the
    // amount question of step 3, and step 6 gives -6, which leads to step 4.
    ShowConfirmBox(static_cast<int>(kPurchaseCmd), szText, -nStep, static_cast<int>(kPurchaseCmd), 96 + nStep);
}

// The buy of the mall flow: magic stones must cover the whole count.
BOOL PaysWithStones(const CItem& item, int nCount) {
    // The product is formed in 64 bits, since a price of 3000000 times 2000 is 6000000000 and
    // would not fit in 32. A cost equal to the hero's stones still passes.
    const unsigned long long ullCost = static_cast<unsigned long long>(item.GetInfo().dwPrice) * static_cast<unsigned>(nCount);
    if (ullCost <= g_objHero.GetMagicStone()) return TRUE;
    RedLine(170101);
    return FALSE;
}

// 27: the item mall's purchase steps.
void OnMallPurchase(CMyShellDlg&, DWORD dwData) {
    CDlgItemMall& mall = Mall();
    CDlgShopBuyConfirm& confirm = Confirm();
    // The item may be null here, so each step that needs it tests it first.
    CItem* pItem = mall.GetPurchaseItem();
    const int nStep = static_cast<int>(dwData);
    switch (nStep) {
    case 1:
    case -1:
    case 8:
    case -8: OnBoothStonePurchase(nStep); return;
    case 3:
    case 4:
        if (!pItem) return;
        confirm.SetItemType(pItem->GetTypeID());
        // The last argument packs the count into the low 16 bits and the step into the high 16:
        // count 12 at step 3 gives 0x0003000C. The count must fit in 16 bits. The hatch source
        // applies only to step 3 with the batch hatch window open.
        confirm.Open(nStep == 3 && BatchHatchShown() ? CDlgShopBuyConfirm::SOURCE_HATCH : CDlgShopBuyConfirm::SOURCE_BAG,
                     pItem->GetName(), (static_cast<DWORD>(mall.GetPurchaseCount()) & 0xFFFF) | (static_cast<DWORD>(nStep) << 16));
        return;
    case -3:
    case -4: {
        // CompareAmount works on a local copy, so the count is written back; after too large an
        // amount the old limit goes back unchanged.
        int nCount = mall.GetPurchaseCount();
        CompareAmount(kPurchaseCmd, -nStep, nCount);
        mall.SetPurchaseCount(nCount);
        return;
    }
    case 5:
    case 6:
        if (pItem) AskTooMany(nStep, mall.GetPurchaseCount(), *pItem);
        return;
    case -5: PostCmd(kPurchaseCmd, 3); return;
    case -6: PostCmd(kPurchaseCmd, 4); return;
    case 2:
        if (!pItem) return;
        confirm.SetCount(mall.GetPurchaseCount());
        confirm.ShowPayChoice();
        return;
    case -2: {
        const BOOL bMall = mall.IsWindowVisible();
        const BOOL bHatch = BatchHatchShown();
        // The sell window counts only while the hero deals with role 1352. When several windows
        // are open, the hatch wins over the mall and the mall over the seller.
        const BOOL bSeller = GetDlgSellItems().IsWindowVisible() && g_objHero.GetInteractRoleId() == kMallSellerRole;
        if (!bMall && !bHatch && !bSeller) return;
        if (!pItem) return;
        const DWORD idType = pItem->GetTypeID();
        const int nCount = mall.GetPurchaseCount();
        // The type and the count are read first, then the item is cleared, so a repeated -2 finds
        // no item and doesn't buy again. It stays cleared when the stones don't suffice, and the
        // purchase must start anew.
        mall.SetPurchaseItem(nullptr);
        CHero& hero = g_objHero;
        if (bHatch) {
            // The hatch buy names the role the hero deals with, while the two other ways pass 0.
            hero.BuyItemEx(idType, static_cast<DWORD>(nCount), hero.GetInteractRoleId(), CDlgShopBuyConfirm::PAY_STONES);
        } else if (bMall) {
            const int nPayment = confirm.GetPayment();
            // Only a payment in stones is compared with the hero's funds here; another payment
            // goes out without that test.
            if (nPayment == CDlgShopBuyConfirm::PAY_STONES && !PaysWithStones(*pItem, nCount)) return;
            hero.BuyItemEx(idType, static_cast<DWORD>(nCount), 0, nPayment);
        } else {
            hero.BuyItemEx(idType, static_cast<DWORD>(nCount), 0, CDlgShopBuyConfirm::PAY_STONES);
        }
        return;
    }
    default: return;
    }
}

// 785: a buy button of the shop guide.
void OnGuidePurchase(CMyShellDlg&, DWORD dwData) {
    CHero& hero = g_objHero;
    // The free places limit the amount offered below, and a full bag ends the purchase before the
    // item is looked at.
    const int nFree = CHero::GetPackageCapacity(0) - hero.GetPackageAmount(0);
    if (nFree <= 0) {
        RedLine(BatchHatchShown() ? 129254 : 141500);
        return;
    }
    CDlgShopGuide& guide = GetDlgShopGuide();
    CItem* pItem = guide.GetCurrentItem();
    // The button's item type must still match the guide's current item; otherwise the press does
    // nothing.
    if (!pItem || pItem->GetTypeID() != dwData) return;
    const BOOL bGift = !pItem->IsMoneyBag() && guide.IsWindowVisible() && !pItem->IsSynWarRebornItem();
    const DWORD dwPrice = pItem->GetInfo().dwPrice;
    // The result 0 means the hero can't pay, and 2 selects the gift money both for the dialog and
    // for the amount worked out below.
    const int nPays = hero.CheckMoney(dwPrice, bGift);
    if (nPays == 0) {
        RedLine(141104);
        return;
    }
    CDlgShopBuyConfirm& confirm = Confirm();
    confirm.SetGiftPay(nPays == 2);
    // A price of 0 must stop here, because the price is the divisor below.
    if (dwPrice == 0) return;
    confirm.SetReplyCommand(TRUE);
    Mall().SetPurchaseItem(pItem);
    // The smaller of what the hero can pay and what the bag can take is offered. With 2100 money
    // and a price of 250, 8 are affordable: with 5 free places the limit is 5 and step 3 follows,
    // with 20 free it is 8 and step 4 follows. Equal values take step 4.
    const DWORD dwAffordable = hero.GetMoney(nPays == 2) / dwPrice;
    if (dwAffordable > static_cast<DWORD>(nFree)) {
        guide.SetPurchaseCount(nFree);
        PostCmd(kGuidePurchaseCmd, 3);
    } else {
        guide.SetPurchaseCount(static_cast<int>(dwAffordable));
        PostCmd(kGuidePurchaseCmd, 4);
    }
}

// 786: the shop guide's purchase steps.
void OnGuidePurchaseStep(CMyShellDlg&, DWORD dwData) {
    CDlgShopGuide& guide = GetDlgShopGuide();
    CDlgShopBuyConfirm& confirm = Confirm();
    CItem* pItem = guide.GetCurrentItem();
    if (!pItem) return;
    const int nStep = static_cast<int>(dwData);
    switch (nStep) {
    case 3:
    case 4:
        // Step 3 needs the guide still on screen; step 4 opens the amount dialog without that
        // test.
        if (nStep == 3 && !guide.IsWindowVisible()) return;
        confirm.SetItemType(pItem->GetTypeID());
        confirm.SetReplyCommand(TRUE);
        // The count and the step are packed as in the mall's flow, and the source is the bag in
        // both steps.
        confirm.Open(CDlgShopBuyConfirm::SOURCE_BAG, pItem->GetName(),
                     (static_cast<DWORD>(guide.GetPurchaseCount()) & 0xFFFF) | (static_cast<DWORD>(nStep) << 16));
        return;
    case -3:
    case -4: {
        int nCount = guide.GetPurchaseCount();
        CompareAmount(kGuidePurchaseCmd, -nStep, nCount);
        guide.SetPurchaseCount(nCount);
        return;
    }
    case 5:
    case 6: AskTooMany(nStep, guide.GetPurchaseCount(), *pItem); return;
    case -5: PostCmd(kGuidePurchaseCmd, 3); return;
    case -6: PostCmd(kGuidePurchaseCmd, 4); return;
    case 2:
        confirm.SetCount(guide.GetPurchaseCount());
        confirm.ShowPayChoice();
        return;
    case -2: {
        if (!guide.IsWindowVisible()) return;
        CHero& hero = g_objHero;
        const int nCount = guide.GetPurchaseCount();
        // With the mall open as well, the stones must cover the cost whatever payment was chosen,
        // and the buy names the role the hero deals with. Otherwise the chosen payment goes out
        // with role 0.
        if (Mall().IsWindowVisible()) {
            if (!PaysWithStones(*pItem, nCount)) return;
            hero.BuyItemEx(pItem->GetTypeID(), static_cast<DWORD>(nCount), hero.GetInteractRoleId(), confirm.GetPayment());
        } else {
            hero.BuyItemEx(pItem->GetTypeID(), static_cast<DWORD>(nCount), 0, confirm.GetPayment());
        }
        return;
    }
    default: return;
    }
}

// 312: the mall or the NPC shop hid.
void OnShopHidden(CMyShellDlg&, DWORD) {
    Confirm().ShowWindow(SW_HIDE);
    CDlgConfirm& box = GetDlgConfirm();
    // The confirm box is shared, so only one of type 54 is closed and another question stays open.
    if (box.IsWindowVisible() && box.GetConfirmType() == 54) box.ShowWindow(SW_HIDE);
}

// 336: the mall's close button.
void OnMallClosed(CMyShellDlg& dlg, DWORD) {
    GetDlgMain().SetPanelKind(0, -1);
    CDlgItemBag& bag = GetDlgItemBag();
    if (bag.IsWindowVisible()) bag.ShowWindow(SW_HIDE);
    // Icons held from the mall carry its panel kind as their grid code, so that value is compared
    // here.
    EndHoldFrom(dlg, CDlgItemMall::PANEL_KIND);
    bag.Refresh();
}

// 338: the creature purchase-request platform.
void OnMallMarket(CMyShellDlg&, DWORD) {
    CDlgBestionMarketMenu& menu = GetDlgBestionMarketMenu();
    if (menu.IsWindowVisible()) menu.ShowWindow(SW_HIDE);
    CDlgMain& dlgMain = GetDlgMain();
    dlgMain.ClosePanel(0);
    dlgMain.SetPanelKind(0, 127);
    CDlgBestionBuyPlatform& platform = GetDlgBestionBuyPlatform();
    platform.ShowWindow(SW_SHOW);
    platform.SetMode(1);
    // The creature window is opened through its button's handler, and only while it isn't visible
    // yet.
    if (!GetDlgBestionMain().IsWindowVisible()) dlgMain.OnBtnPet();
}

// 339: the hero's purchase requests.
void OnMallRequests(CMyShellDlg&, DWORD) {
    if (Mall().IsWindowVisible()) Mall().ShowWindow(SW_HIDE);
    g_objHero.SendTitleAction(1, 0, 1);
}

// 340: the creature sale list.
void OnMallRequestList(CMyShellDlg&, DWORD) {
    // The element type is spelled out because the two dialogs are different classes, and a plain
    // braced list of their addresses would not compile.
    for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{&GetDlgBestionMarketMenu(), &GetDlgBestionBuyPlatform()})
        if (pWnd->IsWindowVisible()) pWnd->ShowWindow(SW_HIDE);
    GetDlgMain().OpenBestionSale();
}

// 362: the auction depot of the role the mall set.
void OnMallAuctionDepot(CMyShellDlg&, DWORD) {
    if (Mall().IsWindowVisible()) Mall().ShowWindow(SW_HIDE);
    CDlgMain& dlgMain = GetDlgMain();
    // The depot belongs to the role the hero is dealing with, so that role must be set before this
    // command comes.
    dlgMain.OpenAuctionDepot(static_cast<int>(g_objHero.GetInteractRoleId()), 1);
    if (!GetDlgBestionMain().IsWindowVisible()) dlgMain.OnBtnPet();
}

// 407: the web shop, after the player agreed.
void OnMallWebShop(CMyShellDlg&, DWORD dwData) {
    // Data 0 only asks. The box carries command 407 with the value 1, so agreeing comes back here
    // and takes the path below.
    if (dwData == 0) {
        ShowConfirmBox(407, GameText(129317), 1);
        return;
    }
    char szUrl[256] = {};
    IRoleDataEx* pRoleData = RoleDataQueryEx();
    // The size passed is one less than the buffer, which starts zeroed, so the last byte stays a
    // terminator. An empty address opens nothing.
    if (pRoleData && pRoleData->QueryInfo38("20000", szUrl, sizeof szUrl - 1) && szUrl[0]) OpenWebPage(szUrl);
}

// Commands 477 and 478 only lead into steps 3 and 4 of the mall's flow, so the mall must already
// hold the item and the count.
void OnRoomQuestion(CMyShellDlg&, DWORD) { PostCmd(kPurchaseCmd, 3); }
void OnMoneyQuestion(CMyShellDlg&, DWORD) { PostCmd(kPurchaseCmd, 4); }
// Takes back the reply setting that the guide's purchase turned on in the shared confirm dialog,
// so it doesn't carry over to the mall's flow.
void OnGuideHidden(CMyShellDlg&, DWORD) { Confirm().SetReplyCommand(FALSE); }

// 1101: the shop of the role talked to (0) or the item mall (1).
void OnOpenShop(CMyShellDlg&, DWORD dwData) {
    CHero& hero = g_objHero;
    if (dwData == 0) {
        GetDlgMain().OpenNpcShop(1, static_cast<int>(hero.GetInteractRoleId()));
    } else if (dwData == 1) {
        // In the English client a hero of level 39 gets the message and level 40 enters; other
        // languages have no level limit here.
        if (IsGameLanguage("English") && hero.GetLevel() < 40) {
            ShowMsgBox(GameText(110083));
            return;
        }
        // The keeper becomes the role the hero deals with before the shop opens, since the depot
        // and purchase bodies read that id later.
        hero.SetInteractRoleId(kMallKeeper, 0);
        GetDlgMain().OpenNpcShop(1, static_cast<int>(kMallKeeper));
    }
}

void OnMallGoods(CMyShellDlg& dlg, DWORD dwData) { dlg.BuyShopItem(dwData); }

}  // namespace

void RegisterShopCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 26, OnShopClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 27, OnMallPurchase);
    table.SetBody(CMD_STAGE_MYMESSAGE, 28, OnRepairCursor);
    table.SetBody(CMD_STAGE_MYMESSAGE, 312, OnShopHidden);
    table.SetBody(CMD_STAGE_MYMESSAGE, 336, OnMallClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 338, OnMallMarket);
    table.SetBody(CMD_STAGE_MYMESSAGE, 339, OnMallRequests);
    table.SetBody(CMD_STAGE_MYMESSAGE, 340, OnMallRequestList);
    table.SetBody(CMD_STAGE_MYMESSAGE, 362, OnMallAuctionDepot);
    table.SetBody(CMD_STAGE_MYMESSAGE, 407, OnMallWebShop);
    table.SetBody(CMD_STAGE_MYMESSAGE, 477, OnRoomQuestion);
    table.SetBody(CMD_STAGE_MYMESSAGE, 478, OnMoneyQuestion);
    table.SetBody(CMD_STAGE_MYMESSAGE, 755, OnGuideHidden);
    table.SetBody(CMD_STAGE_MYMESSAGE, 785, OnGuidePurchase);
    table.SetBody(CMD_STAGE_MYMESSAGE, 786, OnGuidePurchaseStep);
    // These last two belong to the window procedure's stage, unlike the rows above; a body set
    // under the wrong stage would not be found for its command.
    table.SetBody(CMD_STAGE_WINDOWPROC, 1101, OnOpenShop);
    table.SetBody(CMD_STAGE_WINDOWPROC, 4308, OnMallGoods);
}
