// The creature orders of the message handler between 311 and 643: the feeding
// offers and their answers (314 to 319, 449, 450, 438, 439), the item actions
// on a called-out creature (322, 323), the star query and ranking (329, 330,
// 360, 361), the creature package's sale and release questions (341 to 344),
// batch hatching (347 to 351, 457, 458, 557 to 561), the transformation (352
// to 357), the creature book's level-up (363 to 365, 394), binding and
// unbinding (366, 367, 403 to 405, 616, 642), the totem register (395, 541),
// the creature depot (425, 428), the creature pages (525, 526, 553), the
// creature bar's toggle (583) and the counsellors (637 to 639, 641, 643).
#include <cstdlib>

#include "base/BaseFunc.h"
#include "base/LevelData.h"
#include "base/MyData.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "creatures/CounsellorManager.h"
#include "creatures/PetTotemManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemBestionAttr.h"
#include "role/GameUI.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/BestionValues.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/system/DlgConfirm.h"
#include "ui/trade/DlgShopBuyConfirm.h"
#include "views/OnlineTimeReminder.h"

namespace {

constexpr int kNameSize = 64;

// The item's name cut to a buffer of that size (empty for no item).
void ItemName(const CItem* pItem, char* pszName, int nSize) {
    SafeStrCopy(pszName, nSize, pItem ? pItem->GetName() : "");
}

CItem* HeroItem(DWORD idItem) { return g_objHero.FindItem(idItem, false); }

// The creature bound to an item: flag 8 of the creature's flag byte and its
// binding value.
bool HasBindFlag(const CItem* pItem) { return pItem && bestion::HasSoulPact(*pItem); }
bool HoldsBinding(const CItem* pItem) { return pItem && bestion::IsPactReleasing(*pItem); }

// 314, 315, 449 and 317, 318, 450: the feeding offers of the two kinds; their
// OK comes back as 316 or 319 with the target.
void AskFeeding(DWORD idItem, DWORD dwKind, int nTarget, int nNameSize) {
    const CItem* pItem = HeroItem(idItem);
    if (!pItem) return;
    char szName[kNameSize] = "";
    ItemName(pItem, szName, nNameSize);
    CMyData data;
    data["targetIDCFM"].SetInt(nTarget);
    cmdreply::PostConfirmRequest(data, szName, dwKind);
}
template <int nTarget, int nNameSize>
void OnFeedOfferA(CMyShellDlg&, DWORD idItem) {
    AskFeeding(idItem, 100063, nTarget, nNameSize);
}
template <int nTarget, int nNameSize>
void OnFeedOfferB(CMyShellDlg&, DWORD idItem) {
    AskFeeding(idItem, 100064, nTarget, nNameSize);
}

template <int nFirst, int nSecond, int nThird>
void OnFeedAnswer(CMyShellDlg&, DWORD dwData) {
    static constexpr int kType[] = {nFirst, nSecond, nThird};
    if (dwData < 3) GetDlgBestionMain().FeedAction(kType[dwData]);
}

// 322, 323: an item action on the creature called out for the item.
template <int nAction>
void OnCreatureItemAction(CMyShellDlg&, DWORD idItem) {
    CHero& hero = g_objHero;
    if (!hero.FindPetRoleByItemId(idItem, 0)) return cmdreply::SystemText(GameText(160144));
    hero.SendCreatureItemAction(idItem, GetDlgBestionMain().GetSelectedItemId(), nAction, "", FALSE);
}

void OnStarQueryOpen(CMyShellDlg&, DWORD idItem) {
    GetDlgMain().ClosePanel(1);
    CDlgBestionMain& pets = GetDlgBestionMain();
    CDlgBestionStarQuery& query = GetDlgBestionStarQuery();
    query.ShowWindow(SW_SHOW);
    // The data is the creature's list index, used when its item id finds nothing.
    query.SetItem(pets.GetSelectedItemId(), pets.GetSource(), static_cast<int>(idItem));
}

// 330: 0 asks; its OK (1) or 2 sends the query of the window's list kind.
void OnStarQuery(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) return ShowConfirmBox(330, GameText(160141), 1);
    if (dwData == 1 || dwData == 2) GetDlgBestionStarQuery().SendOutsideQuery();
}

template <DWORD idOkCmd, DWORD idText>
void OnPackageQuestion(CMyShellDlg&, DWORD idItem) {
    char szText[512] = "";
    SafeStrCopy(szText, sizeof szText, GameText(idText));
    ShowConfirmBox(static_cast<int>(idOkCmd), szText, static_cast<int>(idItem));
}
void OnPackageAction13(CMyShellDlg&, DWORD idItem) { g_objHero.SendPackage4(idItem, 13); }

// 347: a count in the low word asks (the creature package may grant one egg);
// the answer carries it in the high word and submits.
void OnBatchHatchStep1(CMyShellDlg&, DWORD dwData) {
    CHero& hero = g_objHero;
    const DWORD dwCount = dwData & 0xFFFF;
    char szText[1024] = "";
    if (dwCount != 0) {
        cmdreply::Format(szText, sizeof szText, hero.QueryHatchFreeRight(FALSE) ? 129998 : 129241, {static_cast<int>(dwCount)});
        return ShowConfirmBox(347, szText, static_cast<int>(dwCount << 16));
    }
    int nLeft = static_cast<int>(dwData >> 16);
    if (hero.QueryHatchFreeRight(FALSE)) --nLeft;
    if (nLeft > 0) {
        cmdreply::Format(szText, sizeof szText, 129239, {nLeft});
        cmdreply::SystemText(szText);
    }
    GetDlgBatchHatch().SendIdentify();
}

void OnBatchHatchStep2(CMyShellDlg&, DWORD dwData) {
    const DWORD dwCount = dwData & 0xFFFF;
    char szText[512] = "";
    if (dwCount != 0) {
        cmdreply::Format(szText, sizeof szText, 129242, {static_cast<int>(dwCount)});
        return ShowConfirmBox(348, szText, static_cast<int>(dwCount << 16));
    }
    cmdreply::Format(szText, sizeof szText, 129240, {static_cast<int>(dwData >> 16)});
    cmdreply::SystemText(szText);
    GetDlgBatchHatch().SendIdentify();
}

void OnBatchHatchEgg(CMyShellDlg&, DWORD idEgg) {
    if (idEgg == 0) return GetDlgBatchHatch().SendIdentify();
    cmdreply::ShowTypedBox(406, "", static_cast<int>(idEgg));
}

void OnEggListDone(CMyShellDlg&, DWORD) {
    CDlgBestionMain& pets = GetDlgBestionMain();
    pets.RebuildEggList(FALSE);
    CDlgShopBuyConfirm& buy = GetDlgShopBuyConfirm();
    if (buy.IsWindowVisible()) buy.ShowWindow(SW_HIDE);
    else cmdreply::HideIfShown(GetDlgConfirm());
    if (!pets.IsWindowVisible()) return;
    GetDlgMain().SetPanelKind(1, 63);
    pets.SetPage(0);
    pets.EnableWindow(TRUE);
    pets.SelectBestion(pets.m_nSelIndex);
}

void OnBatchHatchItem(CMyShellDlg&, DWORD idItem) {
    CDlgBatchHatch& hatch = GetDlgBatchHatch();
    hatch.SetPickMode(idItem, 1);
    hatch.OnItemDropped(idItem);
}

// 558: up to four eggs ask with the count and its half rounded up, more with
// the plain text; the answer (0) submits.
void OnBatchHatchConfirm(CMyShellDlg&, DWORD dwData) {
    const int nCount = static_cast<int>(dwData);
    if (nCount == 0) return GetDlgBatchHatch().SendIdentify();
    if (nCount > 4) return ShowConfirmBox(558, GameText(127281), 0);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 127286, {nCount, nCount / 2 + nCount % 2});
    ShowConfirmBox(558, szText, 0);
}

// 662: the exchange price of the batch hatching window, or of the egg
// exchange window while its OK waits for the answer: 1 too dear, 2 every egg
// (OK 457), 3 the eggs marked worse (OK 458). The egg exchange's boxes carry
// data 1 so that their OK goes back to it.
void OnEggExchangePrice(CMyShellDlg&, DWORD dwData) {
    CDlgBestionEggExchange& eggExchange = GetDlgBestionEggExchange();
    const bool bEggExchange = eggExchange.TakePricePending() && eggExchange.IsWindowVisible();
    const CDlgBatchHatch::PriceInfo price =
        bEggExchange ? CDlgBatchHatch::PriceInfo{eggExchange.GetPriceInfo().nTotalPrice, eggExchange.GetPriceInfo().nEggCount}
                     : GetDlgBatchHatch().GetPriceInfo();
    const int nOkData = bEggExchange ? 1 : 0;
    char szText[512] = "";
    switch (dwData) {
    case 1:
        cmdreply::Format(szText, sizeof szText, 161375, {price.nTotalPrice});
        g_objHero.FormatName(szText);
        cmdreply::PostToSelf(1086, 0);
        break;
    case 2:
        cmdreply::Format(szText, sizeof szText, 129411, {price.nEggCount, price.nTotalPrice});
        ShowConfirmBox(457, szText, nOkData);
        break;
    case 3:
        cmdreply::Format(szText, sizeof szText, 129412, {price.nEggCount});
        ShowConfirmBox(458, szText, nOkData);
        break;
    default: break;
    }
}

template <DWORD idCmd, DWORD idText>
void OnBatchHatchAsk(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) return GetDlgBatchHatch().SendIdentify();
    char szText[512] = "";
    cmdreply::Format(szText, sizeof szText, idText, {static_cast<int>(dwData)});
    ShowConfirmBox(static_cast<int>(idCmd), szText, 0);
}

template <int nMode>
void OnBatchSubmit(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) return GetDlgBestionEggExchange().OnExchangeAccepted();
    GetDlgBatchHatch().DoExchange(nMode);
}

void OnBatchHatchClose(CMyShellDlg&, DWORD) {
    CDlgBatchHatch& hatch = GetDlgBatchHatch();
    if (hatch.IsWindowVisible()) {
        cmdreply::PostToSelf(350, 0);
        hatch.ShowWindow(SW_HIDE);
        return;
    }
    CHero& hero = g_objHero;
    hero.SetInteractRoleId(99999, 0);
    hero.RequestHatchStore();
}

// 352 to 357: the transformation asks whether the item goes back to the
// package (OK) or the transformation is requested (cancel).
void OnTransformQuestion(CMyShellDlg&, DWORD) { ShowConfirmBoxEx(GameText(160182), 100036, 0, 354, 0); }

void OnTransformItemBack(CMyShellDlg&, DWORD) {
    const DWORD idItem = GetDlgBestionTransform().m_idItem;
    if (idItem) g_objHero.MoveStoreItemToPackage(idItem, -1, 0);
}

void OnTransformRequest(CMyShellDlg&, DWORD) {
    CDlgBestionTransform& transform = GetDlgBestionTransform();
    g_objHero.SendTransformRequest(transform.m_idItem);
    GetDlgMain().SetPanelKind(0, 146);
    transform.ShowWindow(SW_SHOW);
    transform.Refresh();
}

void OnTransformView(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionView(g_objHero.GetInteractRoleId(), 90); }

void OnTransformViewed(CMyShellDlg&, DWORD) {
    CDlgBestionView& view = GetDlgBestionView();
    g_objHero.SendTransformRequest(view.m_idSelect);
    GetDlgBestionTransform().m_idCreature = view.m_idSelect;
}

void OnTransformViewedOnly(CMyShellDlg&, DWORD) { g_objHero.SendTransformRequest(GetDlgBestionView().m_idSelect); }

void OnStarRankQuestion(CMyShellDlg&, DWORD) {
    char szText[256] = "";
    int nRank = 0, nKind = 0;
    const char *pszLabel = "", *pszSecond = "";
    GetDlgBestionRankQuery().GetPendingQuery(nRank, nKind, pszLabel, pszSecond);
    cmdreply::Format(szText, sizeof szText, 160222, {pszLabel});
    ShowConfirmBox(361, szText, 0);
}

// 361: the ranking of the queried creature, once it is called out.
void OnStarRankAnswer(CMyShellDlg&, DWORD) {
    CHero& hero = g_objHero;
    CDlgBestionRankQuery& query = GetDlgBestionRankQuery();
    const CItem* pItem = query.GetItem();
    CPlayer* pPet = pItem ? hero.FindPetRoleByItemId(pItem->GetID(), 0) : nullptr;
    if (!pPet) return;
    int nCount = 0, nValue = 0;
    const char *pszFirst = "", *pszSecond = "";
    query.GetPendingQuery(nCount, nValue, pszFirst, pszSecond);
    CDlgBestionStarRank& rank = GetDlgBestionStarRank();
    if (*pszFirst) rank.Open(nCount, nValue, pszFirst, pszSecond);
    hero.QueryBestionRank(pPet->GetID(), static_cast<DWORD>(nValue), nCount > 100 ? 10 : 0);
    rank.m_idBestion = pPet->GetID();
}

// 363: the book's level-up offer; its buy button comes back as 364.
void OnBookLevelUpOffer(CMyShellDlg&, DWORD dwData) {
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 129284, {GetDlgBestionBook().GetFeedKindName()});
    CMyData data;
    data["confirmTypeCFM"].SetInt(10);
    data["targetIDCFM"].SetInt(static_cast<int>(dwData));
    cmdreply::PostConfirmRequest(data, szText, 100073);
}

void OnBookLevelUpPay(CMyShellDlg&, DWORD) {
    CHero& hero = g_objHero;
    if (!hero.CheckMoney(27, TRUE)) {
        hero.FormatName(GameText(270067));
        return cmdreply::PostToSelf(1086, 0);
    }
    CDlgBestionBook& book = GetDlgBestionBook();
    if (!book.GetSafeHwnd()) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 129283, {book.GetFeedKindName()});
    ShowConfirmBox(365, szText, book.GetFeedKind());
}

void OnBookLevelUp(CMyShellDlg&, DWORD dwValue) {
    g_objHero.SendBookLevelUp(6000, dwValue);
    CDlgBestionBook& book = GetDlgBestionBook();
    if (book.GetSafeHwnd() && book.IsWindowVisible()) book.PlayUpgradeEffect(static_cast<int>(dwValue), 1);
}

// 394: the book's question for a record, in the book's mode.
void OnBookRecordQuestion(CMyShellDlg& dlg, DWORD dwRecord) {
    dlg.SetOperateMode(0);
    CDlgBestionBook& book = GetDlgBestionBook();
    if (!book.GetSafeHwnd()) return;
    char szText[256] = "";
    int nOk = 289;
    if (book.GetFeedBookKind() == 0) {
        cmdreply::Format(szText, sizeof szText, 142305, {book.GetFeedItemName(), book.GetFeedKindName()});
        nOk = 291;
    } else {
        cmdreply::Format(szText, sizeof szText, book.GetFeedBookKind() == 1 ? 142301 : 142302, {book.GetFeedKindName()});
    }
    CMyData data;
    data["confirmTypeCFM"].SetInt(9);
    data["targetIDCFM"].SetInt(static_cast<int>(dwRecord));
    PostConfirmBox(data, szText, 100073, nOk, 0, static_cast<int>(dwRecord));
}

// 366: binding the chosen creature asks; a creature bound already asks
// through 405 (which posts 367), a suspicious item is refused.
void OnBindChoice(CMyShellDlg&, DWORD) {
    const CItem* pItem = HeroItem(GetDlgBestionSelect().GetSelected());
    if (!pItem) return;
    if (pItem->TestProperty(0x40)) return cmdreply::PostToSelf(1197, 127309);
    if (HasBindFlag(pItem) && HoldsBinding(pItem)) {
        char szName[kNameSize] = "";
        ItemName(pItem, szName, sizeof szName);
        char szText[256] = "";
        cmdreply::Format(szText, sizeof szText, 160311, {szName});
        return ShowConfirmBox(405, szText, 0);
    }
    ShowConfirmBox(367, GameText(160239), 0);
}

// 367: the chosen creature is bound with the hero's binder item.
void OnBindWithBinder(CMyShellDlg&, DWORD) {
    CHero& hero = g_objHero;
    OBJID idBinder = hero.FindItemOfKind("BstBinder");
    if (!HeroItem(idBinder)) {
        idBinder = 0;
        for (int i = 0; i < hero.GetPackageAmount(0) && !idBinder; ++i)
            if (const CItem* pItem = hero.GetPackageItem(i, 0); pItem && pItem->IsBstBinder()) idBinder = pItem->GetID();
    }
    if (!idBinder) return cmdreply::SystemText(GameText(160247));
    CDlgBestionSelect& select = GetDlgBestionSelect();
    const DWORD idChosen = select.GetSelected();
    hero.SendBindRequest(idChosen, idBinder);
    cmdreply::HideIfShown(select);
    char szName[kNameSize] = "";
    ItemName(HeroItem(idChosen), szName, sizeof szName);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 160249, {szName});
    cmdreply::SystemText(szText);
}

void ShowNamedBox(DWORD idText, const CItem* pItem) {
    char szName[kNameSize] = "";
    ItemName(pItem, szName, sizeof szName);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, idText, {szName});
    ShowMsgBox(szText);
}

// 403: unbinding the chosen creature asks unless a binding holds it.
void OnUnbindChoice(CMyShellDlg&, DWORD) {
    const CItem* pItem = HeroItem(GetDlgBestionSelect().GetSelected());
    if (!pItem) return;
    if (HoldsBinding(pItem)) return ShowNamedBox(160309, pItem);
    ShowConfirmBox(404, GameText(160308), static_cast<int>(pItem->GetID()));
}

void OnUnbind(CMyShellDlg&, DWORD idItem) {
    g_objHero.SendUnbindRequest(idItem);
    cmdreply::HideIfShown(GetDlgBestionSelect());
    ShowNamedBox(160316, HeroItem(idItem));
}

void OnBindAgain(CMyShellDlg&, DWORD) { cmdreply::PostToSelf(367, 0); }

// 616: a bound creature asks to break the binding (642); a locked account
// asks for the unlock first; otherwise as 403.
void OnUnbindItem(CMyShellDlg&, DWORD idItem) {
    const CItem* pItem = HeroItem(idItem);
    if (!pItem) return;
    if (HoldsBinding(pItem)) {
        char szName[kNameSize] = "";
        ItemName(pItem, szName, sizeof szName);
        char szText[256] = "";
        cmdreply::Format(szText, sizeof szText, 127482, {szName});
        return ShowConfirmBox(642, szText, static_cast<int>(idItem));
    }
    if (g_objHero.IsAccountLocked()) return cmdreply::PostToSelf(3204, 0);
    ShowConfirmBox(404, GameText(160308), static_cast<int>(idItem));
}

void OnUnbindCreature(CMyShellDlg&, DWORD idItem) {
    const CItem* pItem = HeroItem(idItem);
    if (HasBindFlag(pItem) && HoldsBinding(pItem)) g_objHero.SendUnbindCreature(pItem->GetID());
    cmdreply::HideIfShown(GetDlgBestionSelect());
}

void OnTotemQuery(CMyShellDlg&, DWORD dwTotem) {
    GetPetTotemManager()->SendTotemQuery(dwTotem);
    CDlgTotemRegister& reg = GetDlgTotemRegister();
    if (reg.GetSafeHwnd() && reg.IsWindowVisible()) reg.Reset();
}

void OnTotemRegisterToggle(CMyShellDlg&, DWORD) {
    CDlgTotemRegister& reg = GetDlgTotemRegister();
    if (!reg.IsWindowVisible()) {
        GetDlgMain().OpenTotemRegister(0);
        return;
    }
    reg.ShowWindow(SW_HIDE);
    GetDlgBestionMain().ShowWindow(SW_HIDE);
}

// 425: a piece of equipment goes into the creature depot while it has room.
void OnDepositEquipment(CMyShellDlg&, DWORD idItem) {
    CHero& hero = g_objHero;
    CDlgBestionData& data = GetDlgBestionData();
    if (data.IsWindowVisible() && data.m_bRemote == 1 && hero.GetVipInfo().dwLevel < 5) ShowMsgBox(GameText(160366));
    // A capacity never told (0) refuses nothing.
    const int nCapacity = hero.m_nBstDepotCapacity;
    if (nCapacity > 0 && hero.GetItemAmountIn(2) >= nCapacity) return cmdreply::SystemLine(160493);
    hero.CheckInItem(idItem, -1);
}

void OnShowCreatureData(CMyShellDlg&, DWORD) { GetDlgMain().OpenBestionData(g_objHero.GetInteractRoleId(), TRUE); }

// 438: the paid feeding question, with the play-time notice while the
// reminder is on; its OK comes back as 439.
void OnPaidFeedQuestion(CMyShellDlg&, DWORD idItem) {
    const CItem* pItem = HeroItem(idItem);
    CDlgBestionMain& pets = GetDlgBestionMain();
    if (!pItem || !pets.CheckFeedLevel()) return;
    const int nMode = pets.GetFeedConfirmKind();
    if (nMode != 5 && nMode != 6) return;
    char szName[kNameSize] = "";
    ItemName(pItem, szName, sizeof szName);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, nMode == 5 ? 160419 : 160427, {szName});
    CMyData data;
    data["strTitleCFM"].SetString("PublicInfoBG03");
    data["targetIDCFM"].SetInt(nMode == 6 ? 1 : 0);
    data["uTypeCFM"].SetInt(439);
    data["confirmTypeCFM"].SetInt(18);
    COnlineTimeReminder* pReminder = GetOnlineTimeReminder();
    if (pReminder && pReminder->IsEnabled()) {
        const int nLevel = pReminder->GetPlayTimeLevel();
        char szExtra[512] = "";
        SafeStrCopy(szExtra, sizeof szExtra, GameText(nLevel == 0 ? 160881 : nLevel == 1 ? 160882 : 160883));
        data["strTitleCFM"].SetString("Avoid_AvoidEnthralmentBG");
        data["szTextEXCFM"].SetString(szExtra);
        data["confirmTypeCFM"].SetInt(14);
        data["bPreventWallowCFM"].SetInt(1);
    }
    PostConfirmBox(data, szText, 100069, 0, 0, 0);
}

// 439: the paid feeding once the hero can pay (less for a VIP hero).
void OnPaidFeed(CMyShellDlg&, DWORD) {
    CHero& hero = g_objHero;
    CDlgBestionMain& pets = GetDlgBestionMain();
    const int nMode = pets.GetFeedConfirmKind();
    if (nMode != 5 && nMode != 6) return;
    const DWORD dwVipCost = nMode == 5 ? 29 : 19;
    const DWORD dwCost = hero.GetVipInfo().dwLevel > 0 && hero.CheckMoney(dwVipCost, TRUE) ? dwVipCost : 500;
    if (hero.CheckMoney(dwCost, TRUE)) pets.FeedAction(nMode);
}

template <int nPage>
void OnCreaturePage(CMyShellDlg&, DWORD) {
    GetDlgMain().OpenBestionPage(nPage, FALSE);
}

void OnEggListRebuilt(CMyShellDlg&, DWORD dwFlag) {
    CDlgBestionMain& pets = GetDlgBestionMain();
    if (!pets.IsWindowVisible()) return;
    pets.RebuildEggList(dwFlag != 0);
    pets.RefreshDetails();
}

// 553: the creature window for a page, with the bag for the pages that use it.
void OnCreaturePanelForPage(CMyShellDlg&, DWORD dwPage) {
    const bool bWithBag = dwPage == 0 || dwPage == 1 || dwPage == 4 || dwPage == 7;
    if (!bWithBag && dwPage != 2 && dwPage != 3) return;
    if (!GetDlgBestionMain().IsWindowVisible()) GetDlgMain().OnBtnPet();
    if (bWithBag) cmdreply::ShowIfHidden(GetDlgItemBag());
}

void OnBarToggle(CMyShellDlg& dlg, DWORD) { dlg.ToggleCreatureBar(); }

// 637: a candidate row asks (naming what it holds or who holds the post);
// the answer (row + 1000) appoints the creature of the row that asked, whose
// item id the question carries, whatever row was clicked since.
void OnAppointCounsellor(CMyShellDlg&, DWORD dwData) {
    CDlgCandidate& candidate = GetDlgCandidate();
    CCounsellorManager* pManager = GetCounsellorManager();
    if (dwData >= 1000) {
        const DWORD idItem = static_cast<DWORD>(GetDlgConfirm().GetTarget());
        IGameUI* pUI = GetGameUI();
        if (idItem != 0 && pUI) pUI->SendCounsellorAction2(idItem, static_cast<DWORD>(candidate.GetPost()));
        return;
    }
    const int nPost = candidate.GetPost();
    const CCounsellorRecord* pRecord = pManager->GetCounsellorByIndex(static_cast<int>(dwData));
    if (!pRecord) return;
    const int nAnswer = static_cast<int>(dwData + 1000);
    const int idItem = static_cast<int>(pRecord->idItem);
    char szText[256] = "";
    if (pRecord->nPosCode != 0)
        cmdreply::Format(szText, sizeof szText, 127414,
                         {pRecord->strName.c_str(), pManager->GetRankText(static_cast<int>(pRecord->nPosCode / 10)),
                          pManager->GetRankText(nPost)});
    else if (const CCounsellorRecord* pHolder = pManager->GetCounsellor(nPost))
        cmdreply::Format(szText, sizeof szText, 127415,
                         {pRecord->strName.c_str(), pManager->GetRankText(static_cast<int>(pHolder->nPosCode / 10)),
                          pHolder->strName.c_str()});
    else
        cmdreply::Format(szText, sizeof szText, 127416, {pRecord->strName.c_str(), pManager->GetRankText(nPost)});
    ShowConfirmBox(637, szText, nAnswer, 0, 0, idItem);
}

// 638: a slot asks; the answer (slot + 1000) dismisses its counsellor.
void OnDismissCounsellor(CMyShellDlg&, DWORD dwData) {
    CCounsellorManager* pManager = GetCounsellorManager();
    if (dwData >= 1000) {
        const CCounsellorRecord* pRecord = pManager->GetCounsellor(static_cast<int>(dwData - 1000));
        IGameUI* pUI = GetGameUI();
        if (pRecord && pUI) pUI->SendCounsellorAction3(pRecord->idItem);
        return;
    }
    const CCounsellorRecord* pRecord = pManager->GetCounsellor(static_cast<int>(dwData));
    if (!pRecord) return;
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 127423, {pRecord->strName.c_str(), pManager->GetRankText(static_cast<int>(dwData))});
    ShowConfirmBox(638, szText, static_cast<int>(dwData + 1000));
}

// 639: a post selected for appointing (-1 the selection goes, 0 the query flag clears).
void OnCandidateList(CMyShellDlg&, DWORD dwData) {
    CDlgCandidate& candidate = GetDlgCandidate();
    if (static_cast<int>(dwData) == -1) {
        GetCounsellorManager()->ClearCreatures();
        if (candidate.IsWindowVisible()) {
            candidate.SetPage(1);
            candidate.ResetRows();
        }
        cmdreply::HideIfShown(GetDlgConfirm());
        return;
    }
    if (dwData == 0) {
        candidate.SetQueryFlag(FALSE);
        return;
    }
    candidate.SetPage(1);
    candidate.SetPost(static_cast<int>(dwData));
    candidate.SetQueryFlag(TRUE);
}

// 641: the candidate window was hidden; its post is no longer selected.
void OnCounsellorSlotEffect(CMyShellDlg&, DWORD dwPost) {
    CDlgCounsellor& counsellor = GetDlgCounsellor();
    counsellor.ClearSelection(static_cast<int>(dwPost));
    counsellor.RefreshPosts();
}

// 643: the counsellor of a slot is asked about, and the reward question opens.
void OnCounsellorReward(CMyShellDlg&, DWORD dwSlot) {
    if (static_cast<int>(dwSlot) <= 0) return;
    CCounsellorManager* pManager = GetCounsellorManager();
    if (const CCounsellorRecord* pRecord = pManager->GetCounsellor(static_cast<int>(dwSlot)))
        g_objHero.SendCounsellorQuery(pRecord->idItem);
    char szText[255] = "";
    cmdreply::Format(szText, sizeof szText, 160222, {pManager->GetRankText(static_cast<int>(dwSlot))});
    ShowConfirmBox(644, szText, static_cast<int>(dwSlot));
}

}  // namespace

void RegisterCreatureItemCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {314, OnFeedOfferA<0, 64>},
        {315, OnFeedOfferA<1, 64>},
        {316, OnFeedAnswer<1, 2, 7>},
        {317, OnFeedOfferB<0, 64>},
        {318, OnFeedOfferB<1, 64>},
        {319, OnFeedAnswer<3, 4, 8>},
        {322, OnCreatureItemAction<105>},
        {323, OnCreatureItemAction<106>},
        {329, OnStarQueryOpen},
        {330, OnStarQuery},
        {341, OnPackageQuestion<342, 129247>},
        {342, OnPackageAction13},
        {343, OnPackageQuestion<344, 129246>},
        {344, OnPackageAction13},
        {347, OnBatchHatchStep1},
        {348, OnBatchHatchStep2},
        {349, OnBatchHatchEgg},
        {350, OnEggListDone},
        {351, OnBatchHatchItem},
        {352, OnTransformQuestion},
        {353, OnTransformItemBack},
        {354, OnTransformRequest},
        {355, OnTransformView},
        {356, OnTransformViewed},
        {357, OnTransformViewedOnly},
        {360, OnStarRankQuestion},
        {361, OnStarRankAnswer},
        {363, OnBookLevelUpOffer},
        {364, OnBookLevelUpPay},
        {365, OnBookLevelUp},
        {366, OnBindChoice},
        {367, OnBindWithBinder},
        {394, OnBookRecordQuestion},
        {395, OnTotemQuery},
        {403, OnUnbindChoice},
        {404, OnUnbind},
        {405, OnBindAgain},
        {425, OnDepositEquipment},
        {428, OnShowCreatureData},
        {438, OnPaidFeedQuestion},
        {439, OnPaidFeed},
        {449, OnFeedOfferA<2, 16>},
        {450, OnFeedOfferB<2, 16>},
        {457, OnBatchSubmit<2>},
        {458, OnBatchSubmit<3>},
        {525, OnCreaturePage<5>},
        {526, OnEggListRebuilt},
        {541, OnTotemRegisterToggle},
        {553, OnCreaturePanelForPage},
        {557, OnBatchHatchClose},
        {558, OnBatchHatchConfirm},
        {559, OnBatchHatchAsk<559, 127282>},
        {560, OnBatchHatchAsk<560, 127285>},
        {561, OnBatchHatchAsk<561, 127284>},
        {583, OnBarToggle},
        {616, OnUnbindItem},
        {637, OnAppointCounsellor},
        {638, OnDismissCounsellor},
        {639, OnCandidateList},
        {641, OnCounsellorSlotEffect},
        {642, OnUnbindCreature},
        {643, OnCounsellorReward},
    };
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 662, OnEggExchangePrice);
}
