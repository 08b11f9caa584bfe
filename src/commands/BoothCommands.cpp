// The main window's commands of the booths: the own booth closed (89), the
// item put into it (90), its price prompt shown or hidden (628), its worth warning (412) and
// the priced item put on sale (92); the own booth's panel closed (93), its
// advertising text (96) and sales record (513); the other booth's panel
// closed (97) and its purchase warnings and confirms (409, 410, 475, 479,
// 480, 27 with 1 and -1); the advertisement bar's (530 to 533, 27 with 8 and
// -8) and the bar opened (893); remote browsing asked (528); the booth target
// list toggled (527) and refreshed (1638); the syndicate announcement shown
// (562), hidden (564) and closed (563); the luck-area notice (3762); and the auction bid's
// warnings (413, 645); the bar and the quiz contest that shares its place
// brought back to the front (534, 535) and the bar closed (655).
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/LevelData.h"
#include "base/PostCmd.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "creatures/CounsellorManager.h"
#include "hero/Hero.h"
#include "items/BoothAssets.h"
#include "items/BoothBusiness.h"
#include "items/Item.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/character/CharacterDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/SystemDialogs.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgBoothPrice.h"
#include "ui/trade/DlgBoothSalesRecord.h"
#include "ui/trade/DlgBoothTargetList.h"
#include "ui/trade/DlgShopOwnership.h"
#include "ui/trade/DlgSynAnnouncement.h"
#include "ui/trade/DlgShopPurchase.h"
#include "ui/trade/GoodsHelpers.h"
#include "ui/trade/TradeDialogs.h"
#include "ui/trade/DlgLuckAreaNotice.h"

namespace {

constexpr int kDefaultCreatureSaleLevel = 10;
constexpr DWORD kTextYoungCreature = 141613, kTextBound = 160242, kTextInUse = 127317, kTextLowPrice = 143302,
                kTextLowBid = 143303, kTextCounsellor = 127425;
constexpr DWORD kTextBoothFull = 10692, kTextOwnCreature = 110019,
                kTextItemProperty = 127246, kTextStolen = 143350, kTextFarBelowWorth = 143301,
                kTextSpecialMount = 160489, kTextStonePrice = 140706;
constexpr int kBoxInUse = 446, kBoxLowPrice = 312, kBoxInform = 312;
constexpr DWORD kCmdBuySelected = 480, kCmdStonePrice = 27;
constexpr int kItemPropertyRefused = 64;
constexpr DWORD kTextKeyEquipment = 127636;
constexpr DWORD kTextItemBusy = 161430;

// The hero's best equipment of its sort for the own profession, of a type
// held once: the booth keeps it out as the key equipment.
BOOL IsBestEquipment(CHero& hero, const CItem& item) {
    if (!item.IsEquipment() || item.GetSort() == 110) return FALSE;
    if (item.GetInfo().ucReqProfession != hero.GetProfession()) return FALSE;
    return item.GetRoleDataInfo() >= hero.GetBestItemScore(item.GetSort()) &&
           hero.CountItemsOfType(item.GetTypeID()) <= 1;
}

// 90: the item put into the own booth asks its price, unless it may not be
// sold: a refused trade, a flag, a key equipment, a bound item, a counsellor,
// the refused property, a creature in use, the best equipment of its sort or
// a locked or unlocking equipment.
void OnPutIntoBooth(CMyShellDlg&, DWORD) {
    CHero& hero = g_objHero;
    const DWORD idItem = GetDlgShopOwnership().GetItemId();
    if (GetBoothBusiness()->GetItemAmount() >= CDlgShopOwnership::MAX_ITEMS) {
        RedLine(kTextBoothFull);
        return;
    }
    if (hero.FindPetId(idItem)) {
        RedLine(kTextOwnCreature);
        return;
    }
    CItem* pItem = hero.FindItem(idItem, false);
    if (!pItem) return;
    DWORD idRefusal = 0;
    IGameUI* pUI = GetGameUI();
    const CCounsellorRecord* pCounsellor = GetCounsellorManager()->FindCreature(idItem);
    if (!pItem->CheckAllowed(&idRefusal)) {
        PostCmd(1197, idRefusal);
    } else if (const char* pszFlag = pItem->GetFlagText(2); pszFlag && *pszFlag) {
        ShowMsgBox(pszFlag);
    } else if (pUI && pUI->IsBestOfKind(pItem)) {
        PostCmd(1197, kTextKeyEquipment);
        PostCmd(1003, 0);
    } else if (pItem->m_dwBound != 0) {
        ShowMsgBox(GameText(kTextBound));
    } else if (pCounsellor) {
        PostCmd(645, pCounsellor->nPosCode / 10);
    } else if (pItem->TestProperty(kItemPropertyRefused)) {
        PostCmd(1197, kTextItemProperty);
    } else if (hero.IsPetItemInUse(pItem)) {
        cmdreply::ShowTypedBox(kBoxInUse, GameText(kTextInUse));
    } else if (IsBestEquipment(hero, *pItem)) {
        ShowMsgBox(GameText(kTextKeyEquipment));
        PostCmd(1003, 0);
    } else if (pItem->IsEquipment() && pItem->QueryState(2 | 4)) {
        ShowMsgBox(GameText(kTextItemBusy));
    } else {
        GetDlgBoothPrice().Open(idItem);
    }
}

// 89: the own booth closed: its panel goes and its sales record shows once.
void OnOwnBoothEnded(CMyShellDlg&, DWORD) {
    if (GetDlgShopOwnership().IsWindowVisible()) {
        GetDlgShopOwnership().ShowWindow(SW_HIDE);
        GetDlgMain().SetPanelKind(0, -1);
    }
    cmdreply::HideIfShown(GetDlgTextInput());
    GetDlgMain().OpenBoothSalesRecord(2);
}

// 893: the advertisement bar asks for the next booth.
void OnBoothAdBar(CMyShellDlg&, DWORD) { GetDlgMain().OpenBoothAdBar(); }

// 562: a syndicate's announcement (data 0 the own, 1 the castle scene's); 564 hides it.
void OnSynAnnouncement(CMyShellDlg&, DWORD dwMode) {
    CDlgSynAnnouncement& dlg = GetDlgSynAnnouncement();
    if (dlg.IsWindowVisible()) return;
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(2);
    main.SetPanelKind(1, 192);
    dlg.ShowWindow(SW_SHOW);
    dlg.SetMode(static_cast<int>(dwMode));
    dlg.Refresh();
}
void OnSynAnnouncementHide(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgSynAnnouncement()); }
// 563: the announcement closed; the castle scene may open it again.
void OnSynAnnouncementClosed(CMyShellDlg&, DWORD) {
    CDlgCastleScene& scene = GetDlgCastleScene();
    if (scene.IsWindowVisible()) scene.SetNoticeHidden(FALSE);
}

// 93: the own booth's panel closes.
void OnOwnBoothClosed(CMyShellDlg&, DWORD) {
    if (!GetDlgShopOwnership().IsWindowVisible()) return;
    GetDlgShopOwnership().ShowWindow(SW_HIDE);
    GetDlgMain().SetPanelKind(0, -1);
}

// 96: the advertising text in place of the sales record.
void OnBoothAdvertising(CMyShellDlg&, DWORD) {
    cmdreply::HideIfShown(GetDlgBoothSalesRecord());
    cmdreply::ShowIfHidden(GetDlgTextInput());
}

// 513: the sales record in place of the advertising text.
void OnBoothSalesRecord(CMyShellDlg&, DWORD dwMode) {
    cmdreply::HideIfShown(GetDlgTextInput());
    GetDlgMain().OpenBoothSalesRecord(static_cast<int>(dwMode));
}

// 97: the other booth's panel closed: its items are forgotten.
void OnViewedBoothClosed(CMyShellDlg&, DWORD) { GetBoothAssets()->Clear(); }

// 524: the visited booth's creature appraisal: the creature panel's page 4.
void OnCreatureAppraisal(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionPage(4, FALSE); }

// 528: remote browsing is asked for.
void OnRemoteBrowseAsk(CMyShellDlg&, DWORD) {
    CDlgRemoteBrowseConfirm& confirm = GetDlgRemoteBrowseConfirm();
    if (confirm.IsWindowVisible()) return;
    confirm.ShowWindow(SW_SHOW);
    confirm.Open(0, 0);
}

// 409: the chosen item is priced far below its worth; OK buys it.
void OnFarBelowWorth(CMyShellDlg&, DWORD) {
    const DWORD idItem = GetDlgShopPurchase().GetSelectedItemId();
    if (!GetBoothAssets()->GetItem(idItem)) return;
    CMyData data;
    data["STextColorCFM"].SetInt(0xFF0000);
    FillConfirmBox(data, kCmdBuySelected, GameText(kTextFarBelowWorth), static_cast<int>(idItem));
}

// 410: the chosen item is stolen goods (the next press buys it).
void OnStolenGoods(CMyShellDlg&, DWORD) { cmdreply::ShowTypedBox(kBoxInform, GameText(kTextStolen)); }

// 479: a special mount asks before it is bought.
void OnSpecialMount(CMyShellDlg&, DWORD) { ShowConfirmBox(kCmdBuySelected, GameText(kTextSpecialMount)); }

// 475 and 27 with 1 (a price in magic stones at the booth), 533 and 27 with 8
// (from afar): the price asks, OK buys.
void AskStonePrice(DWORD dwPrice, int nOkData) {
    char szText[256];
    cmdreply::Format(szText, sizeof szText, kTextStonePrice, {static_cast<unsigned>(dwPrice)});
    ShowConfirmBox(kCmdStonePrice, szText, nOkData);
}
void AskBoothStonePrice() { AskStonePrice(GetDlgShopPurchase().GetPendingPrice(), -1); }
void AskBarStonePrice() { AskStonePrice(GetDlgBoothAdBar().GetSelectedStonePrice(), -8); }
void OnSpecialMountStones(CMyShellDlg&, DWORD) { AskBoothStonePrice(); }
void OnBarSpecialMountStones(CMyShellDlg&, DWORD) { AskBarStonePrice(); }

// 530: the bar's chosen item is priced far below its worth; 532: it is a
// special mount. OK buys it from afar (531).
constexpr DWORD kCmdBarBuySelected = 531;
void OnBarFarBelowWorth(CMyShellDlg&, DWORD) {
    if (!GetRemoteBoothAssets()->GetItem(GetDlgBoothAdBar().GetSelectedItemId())) return;
    ShowConfirmBox(kCmdBarBuySelected, GameText(kTextFarBelowWorth));
}
void OnBarSpecialMount(CMyShellDlg&, DWORD) { ShowConfirmBox(kCmdBarBuySelected, GameText(kTextSpecialMount)); }
void OnBarBuySelected(CMyShellDlg&, DWORD) {
    GetRemoteBoothAssets()->BuyItem(GetDlgBoothAdBar().GetSelectedItemId(), TRUE);
}

// 480: the chosen item is bought.
void OnBuySelected(CMyShellDlg&, DWORD) { GetBoothAssets()->BuyItem(GetDlgShopPurchase().GetSelectedItemId(), FALSE); }

// 628: the price prompt on (data not 0) or off.
void OnShowBoothPrice(CMyShellDlg&, DWORD dwShow) { GetDlgBoothPrice().ShowWindow(dwShow ? SW_SHOW : SW_HIDE); }

// 412: a price far below the item's worth asks before it is kept; 413: a bid likewise.
void OnLowPriceWarning(CMyShellDlg&, DWORD) { cmdreply::ShowTypedBox(kBoxLowPrice, GameText(kTextLowPrice)); }
void OnLowBidWarning(CMyShellDlg&, DWORD) { cmdreply::ShowTypedBox(kBoxLowPrice, GameText(kTextLowBid)); }

// 645: a counsellor is not for sale: its rank names it.
void OnCounsellorNotForSale(CMyShellDlg&, DWORD dwRank) {
    char szText[256];
    cmdreply::Format(szText, sizeof szText, kTextCounsellor,
                     {GetCounsellorManager()->GetRankText(static_cast<int>(dwRank))});
    ShowMsgBox(szText);
}

// 92: the priced item goes on sale unless it may not be sold.
void OnBoothPrice(CMyShellDlg&, DWORD dwPrice) {
    const CDlgBoothPrice& prompt = GetDlgBoothPrice();
    CHero& hero = g_objHero;
    CItem* pItem = hero.FindItem(prompt.GetItemId(), false);
    if (!pItem) return;
    int nLeast = kDefaultCreatureSaleLevel;
    GetLevelData().GetLevel("PET", "GetFromSystemCanTrade_MinLevel", &nLeast);
    if (pItem->m_ucBindState / 10 % 10 == 2 && pItem->m_usLevel < nLeast) {
        PostCmd(1197, kTextYoungCreature);
    } else if (pItem->m_dwBound != 0) {
        ShowMsgBox(GameText(kTextBound));
    } else if (hero.IsPetItemInUse(pItem)) {
        cmdreply::ShowTypedBox(kBoxInUse, GameText(kTextInUse));
    } else {
        GetBoothBusiness()->AddItem(pItem->GetID(), dwPrice, TRUE, prompt.IsMagicStonePrice());
    }
}

// 527: the booth target list on or off.
void OnToggleBoothTargets(CMyShellDlg&, DWORD) { GetDlgMain().ToggleBoothTargetList(); }

// 1638: the bridge's booth places changed.
void OnBoothTargetsChanged(CMyShellDlg&, DWORD) {
    CDlgBoothTargetList& list = GetDlgBoothTargetList();
    if (list.IsWindowVisible()) list.Refresh();
}

// 534: the quiz contest, which shares the bar's place, comes back to the
// front: with 1 it takes no input while the bar slides shut, else it takes
// input again and the bar goes.
void OnContestBack(CMyShellDlg&, DWORD dwData) {
    CDlgMindCompete* pContest = GetDlgMindCompete();
    if (!pContest) return;
    pContest->ShowWindow(SW_SHOW);
    pContest->EnableWindow(TRUE);
    pContest->BringToTop();
    if (dwData == 1) {
        pContest->EnableBrowser(FALSE);
        GetDlgBoothAdBar().StartClose(1);
    } else {
        pContest->EnableBrowser(TRUE);
        GetDlgBoothAdBar().ShowWindow(SW_HIDE);
    }
}

// 535: the bar comes back to the front over the contest.
void OnAdBarBack(CMyShellDlg& dlg, DWORD dwData) {
    CDlgBoothAdBar& bar = GetDlgBoothAdBar();
    bar.ShowWindow(SW_SHOW);
    bar.Fill();
    CDlgMindCompete* pContest = GetDlgMindCompete();
    if (pContest) {
        pContest->ShowWindow(SW_HIDE);
        pContest->EnableWindow(FALSE);
    }
    bar.SetOpenedFlag(pContest && pContest->GetCurHeight() > 0 ? TRUE : FALSE);
    if (dwData == 1) dlg.EnableCtrlButton(1617, TRUE);
}

// 655: the bar closed; a shown contest looks for its question again.
void OnAdBarClosed(CMyShellDlg&, DWORD) {
    CDlgMindCompete* pContest = GetDlgMindCompete();
    if (pContest && pContest->IsWindowVisible()) pContest->ShowPendingAdvert();
}

// 3762: the luck-area notice.
void OnLuckAreaNotice(CMyShellDlg&, DWORD) { GetDlgLuckAreaNotice().ShowWindow(SW_SHOW); }

}  // namespace

void OnBoothStonePurchase(int nStep) {
    switch (nStep) {
    case -1: GetDlgShopPurchase().ConfirmBuy(); return;
    case -8: GetDlgBoothAdBar().BuySelected(); return;
    case 1:
        if (GetDlgShopPurchase().IsPendingSpecialMount())
            ShowConfirmBox(475, GameText(kTextSpecialMount));
        else
            AskBoothStonePrice();
        return;
    case 8:
        if (GetDlgBoothAdBar().IsSelectedSpecialMount())
            ShowConfirmBox(533, GameText(kTextSpecialMount));
        else
            AskBarStonePrice();
        return;
    default: return;
    }
}

void RegisterBoothCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgBoothPrice::CMD_PRICE, OnBoothPrice);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgBoothPrice::CMD_WORTH_WARNING, OnLowPriceWarning);
    table.SetBody(CMD_STAGE_MYMESSAGE, 413, OnLowBidWarning);
    table.SetBody(CMD_STAGE_MYMESSAGE, 645, OnCounsellorNotForSale);
    table.SetBody(CMD_STAGE_MYMESSAGE, 628, OnShowBoothPrice);
    table.SetBody(CMD_STAGE_DISPATCH2, CDlgLuckAreaNotice::CMD_SHOW, OnLuckAreaNotice);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 527, OnToggleBoothTargets);
    table.SetBody(CMD_STAGE_MYMESSAGE, 89, OnOwnBoothEnded);
    table.SetBody(CMD_STAGE_MYMESSAGE, 90, OnPutIntoBooth);
    table.SetBody(CMD_STAGE_MYMESSAGE, 93, OnOwnBoothClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 96, OnBoothAdvertising);
    table.SetBody(CMD_STAGE_MYMESSAGE, 97, OnViewedBoothClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 409, OnFarBelowWorth);
    table.SetBody(CMD_STAGE_MYMESSAGE, 410, OnStolenGoods);
    table.SetBody(CMD_STAGE_MYMESSAGE, 475, OnSpecialMountStones);
    table.SetBody(CMD_STAGE_MYMESSAGE, 479, OnSpecialMount);
    table.SetBody(CMD_STAGE_MYMESSAGE, 480, OnBuySelected);
    table.SetBody(CMD_STAGE_MYMESSAGE, 513, OnBoothSalesRecord);
    table.SetBody(CMD_STAGE_MYMESSAGE, 524, OnCreatureAppraisal);
    table.SetBody(CMD_STAGE_MYMESSAGE, 528, OnRemoteBrowseAsk);
    table.SetBody(CMD_STAGE_MYMESSAGE, 893, OnBoothAdBar);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 562, OnSynAnnouncement);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 564, OnSynAnnouncementHide);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 563, OnSynAnnouncementClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 534, OnContestBack);
    table.SetBody(CMD_STAGE_MYMESSAGE, 535, OnAdBarBack);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 655, OnAdBarClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 530, OnBarFarBelowWorth);
    table.SetBody(CMD_STAGE_MYMESSAGE, 531, OnBarBuySelected);
    table.SetBody(CMD_STAGE_MYMESSAGE, 532, OnBarSpecialMount);
    table.SetBody(CMD_STAGE_MYMESSAGE, 533, OnBarSpecialMountStones);
    table.SetBody(CMD_STAGE_DISPATCH2, 1638, OnBoothTargetsChanged);
}
