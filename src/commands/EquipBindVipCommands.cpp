// Last-dispatcher commands of the equipment binding and unbinding checks and
// their requests (678, 679, 685, 686), the character window opened on its
// equipment page beside the bag (649), the card-history button's tip (687),
// the nobility donation's gold question and window steps (714, 715), the VIP
// shop's operate mode (726), the VIP award panel closed (890) and the paired
// action turned into a sparring match (808).
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/MyData.h"
#include "base/SharedHelpers.h"
#include "chat/GameUtilMgr.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "creatures/PairActionManager.h"
#include "gui/KvGrid.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "items/EquipBindManager.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "shell/MyShellDlg.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/main/DlgCardList.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgSellItems.h"
#include "ui/trade/DlgVipAward.h"
#include "ui/trade/TradeDialogs.h"

namespace equip_bind_cmds {

// The operate modes in which a click on an equipment binds or unbinds it.
constexpr int kModeBind = 33, kModeUnbind = 34;
constexpr DWORD kCmdBind = 679, kCmdRelease = 685, kCmdAccountLock = 3204;
constexpr DWORD kPropertyUnbindable = 64;
constexpr int kCardButton = 1196;
constexpr int kVipShopMode = 24;
constexpr DWORD kBagGridCode = 21;

// What a binding or unbinding click does with the item under it. The state
// is the lock word's query: 1 for 0, 2 for 1, 4 for any other value.
void CheckBinding(CMyShellDlg& dlg, const CItem* pItem) {
    const BOOL bEquipment = pItem && pItem->IsEquipment();
    const BOOL bFree = bEquipment && pItem->QueryState(1);
    const BOOL bBound = bEquipment && pItem->QueryState(2);
    const int nItem = bEquipment ? static_cast<int>(pItem->GetID()) : 0;
    switch (dlg.GetOperateMode()) {
    case kModeBind:
        if (!bEquipment) ShowMsgBox(GameText(161423));
        else if (pItem->TestProperty(kPropertyUnbindable)) ShowMsgBox(GameText(161419));
        else if (bBound) ShowMsgBox(GameText(161420));
        else ShowConfirmBox(static_cast<int>(kCmdBind), GameText(bFree ? 161422 : 161421), nItem);
        break;
    case kModeUnbind:
        if (!bEquipment) ShowMsgBox(GameText(161443));
        else if (bFree) ShowMsgBox(GameText(161445));
        else if (!bBound) ShowMsgBox(GameText(161444));
        else if (pItem->TestProperty(kPropertyUnbindable)) ShowMsgBox(GameText(161453));
        else if (g_objHero.IsAccountLocked()) PostCmd(kCmdAccountLock, 0);
        else {
            char szText[256] = "";
            cmdreply::Format(szText, sizeof szText, 161446, {pItem->GetName()});
            ShowConfirmBox(static_cast<int>(kCmdRelease), szText, nItem);
        }
        break;
    default: break;
    }
}

// 678: the equipment clicked in the character window.
void OnCheckWornEquipment(CMyShellDlg& dlg, DWORD) {
    CheckBinding(dlg, g_objHero.GetEquipment(GetDlgRoleFrame().m_dlgRoleEquip.GetClickedPosition()));
}

// 686: the bag item under the mouse.
void OnCheckBagItem(CMyShellDlg& dlg, DWORD) {
    const CKvGrid* pBag = dlg.GetGridOfCode(kBagGridCode);
    CheckBinding(dlg, pBag ? g_objHero.GetPackageItem(static_cast<int>(pBag->GetMouseCell()), 0) : nullptr);
}

// 679 and 685: the answered request goes out with the binder or releaser
// the hero carries; the mode ends either way.
void BindWith(CMyShellDlg& dlg, DWORD idEquipment, const char* pszKind, BOOL bRelease) {
    const OBJID idTool = g_objHero.FindItemOfKind(pszKind);
    if (idTool && g_objHero.FindItem(idTool, true) && g_objHero.FindItem(idEquipment, false)) {
        if (bRelease) GetEquipBindManager()->SendAction121(idEquipment, idTool);
        else GetEquipBindManager()->SendAction120(idEquipment, idTool);
    }
    dlg.SetOperateMode(0);
}
void OnBind(CMyShellDlg& dlg, DWORD dwEquipment) { BindWith(dlg, dwEquipment, "EquipBinder", FALSE); }
void OnRelease(CMyShellDlg& dlg, DWORD dwEquipment) { BindWith(dlg, dwEquipment, "EquipReleaseBind", TRUE); }

// 649: the character window on its equipment page, beside the bag.
void OnEquipmentPage(CMyShellDlg&, DWORD) {
    cmdreply::HideIfShown(GetDlgSellItems());
    cmdreply::ShowIfHidden(GetDlgItemBag());
    CDlgRoleFrame& frame = GetDlgRoleFrame();
    if (!frame.IsWindowVisible()) {
        CDlgMain& main = GetDlgMain();
        main.ClosePanel(2);
        main.SetPanelKind(1, 4);
        frame.ShowWindow(SW_SHOW);
        frame.UncheckPageButton();
        frame.m_chkEquip.SetChecked(1);
        frame.m_ucPage = CDlgRoleFrame::PAGE_EQUIP;
        return;
    }
    if (frame.m_ucPage == CDlgRoleFrame::PAGE_EQUIP) return;
    frame.UncheckPageButton();
    frame.HidePage(frame.m_ucPage);
    frame.m_chkEquip.SetChecked(1);
    frame.m_ucPage = CDlgRoleFrame::PAGE_EQUIP;
    frame.ShowPage(CDlgRoleFrame::PAGE_EQUIP);
}

// 687: the card-history button names how many cards are kept.
void OnCardTips(CMyShellDlg& dlg, DWORD) {
    const int nCards = GetGameUtilMgr()->GetCardAmount();
    CMyButton* pButton = dlg.GetCtrlButton(kCardButton);
    if (nCards < 1 || !pButton) return;
    pButton->SetTipText(GameText(nCards == 1 ? 161556 : nCards == 2 ? 161557 : 161558), 0xFFFFFF);
    if (pButton->GetSafeHwnd() && !pButton->IsWindowEnabled()) pButton->EnableWindow(TRUE);
    CDlgCardList& cards = GetDlgCardList();
    if (cards.IsWindowVisible()) cards.Refresh();
}

// 714: an amount of money is donated as gold, 3000 a piece, a part rounded up.
void OnDonateGoldAsk(CMyShellDlg&, DWORD dwAmount) {
    const int nGold = static_cast<int>(std::ceil(static_cast<float>(dwAmount) * (1.0f / 3000.0f)));
    char szAmount[32] = "";
    std::snprintf(szAmount, sizeof szAmount, "%u", dwAmount);
    FormatThousands(szAmount);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 190013, {nGold, szAmount});
    CMyData data;
    data["targetIDCFM"].SetInt(nGold);
    cmdreply::PostConfirmRequest(data, szText, 100039);
}

// 713 (0: the donation window, else the ranking's list): a donation of money
// asks first, naming the amount and the rank it reaches.
void OnDonateMoneyAsk(CMyShellDlg&, DWORD dwData) {
    I64 llAmount = 0;
    int nRank = 0;
    if (dwData == 0)
        GetDlgNobleDonate().GetDonation(llAmount, nRank);
    else
        GetDlgNobleDonateList().GetDonation(llAmount, nRank);
    char szAmount[32] = "";
    std::snprintf(szAmount, sizeof szAmount, "%lld", static_cast<long long>(llAmount));
    FormatThousands(szAmount);
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, 190012, {szAmount, nRank});
    CMyData data;
    data["targetIDCFM"].SetInt(static_cast<int>(static_cast<uint32_t>(llAmount)));
    cmdreply::PostConfirmRequest(data, szText, 100074);
}

// 716: the shown donation amount is emptied for a new entry.
void OnDonateAmountCleared(CMyShellDlg&, DWORD) {
    CKvEdit* pAmount = nullptr;
    if (GetDlgNobleDonate().IsWindowVisible())
        pAmount = &GetDlgNobleDonate().m_edtAmount;
    else if (GetDlgNobleDonateList().IsWindowVisible())
        pAmount = &GetDlgNobleDonateList().m_edtAmount;
    if (!pAmount) return;
    pAmount->SetWindowTextA("");
    pAmount->SetFocus();
}

// 715: the donation window closes; the list only stops taking clicks.
void OnDonateClosed(CMyShellDlg&, DWORD) {
    CDlgNobleDonate& donate = GetDlgNobleDonate();
    if (donate.IsWindowVisible()) {
        donate.ShowWindow(SW_HIDE);
        return;
    }
    CDlgNobleDonateList& list = GetDlgNobleDonateList();
    if (list.IsWindowVisible()) list.EnableWindow(FALSE);
}

// 726: the VIP shop's pick mode, unless the hero is busy, hidden, in a modal
// window or in a place or state that forbids it (each with its own line).
void OnVipShopMode(CMyShellDlg& dlg, DWORD) {
    CHero& hero = g_objHero;
    if (hero.CheckBusyWithText(230180) || hero.GetFunctionHideState()) return;
    if (GetDlgMain().IsModalShown()) return cmdreply::SystemLine(161466);
    if (hero.TestStatusBit(65)) return cmdreply::SystemLine(142241);
    CGameMap* pMap = GetGameMap();
    int nX = 0, nY = 0;
    hero.GetPosXY(nX, nY);
    if (pMap && pMap->TestRegionType(nX, nY, 0x80000)) return cmdreply::SystemLine(142240);
    if (hero.TestStatusBit(68)) return cmdreply::SystemLine(142242);
    if (hero.TestStatusBit(118)) return cmdreply::SystemLine(142255);
    cmdreply::SystemLine(142265);
    dlg.SetOperateMode(kVipShopMode);
}

void OnVipAwardClosed(CMyShellDlg&, DWORD) { GetDlgVipAward().ShowWindow(SW_HIDE); }

// 808: the paired action gives way to a sparring match with the role.
void OnPairToCombat(CMyShellDlg&, DWORD dwRole) {
    GetPairActionManager()->Cancel();
    cmdreply::SystemLine(142259);
    g_objHero.AnswerCombat(dwRole, 1);
}

}  // namespace equip_bind_cmds

void RegisterEquipBindVipCommandBodies(CCommandTable& table) {
    using namespace equip_bind_cmds;
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {649, OnEquipmentPage}, {678, OnCheckWornEquipment}, {679, OnBind},
        {685, OnRelease},       {686, OnCheckBagItem},       {687, OnCardTips},   {714, OnDonateGoldAsk},
        {713, OnDonateMoneyAsk}, {716, OnDonateAmountCleared},
        {715, OnDonateClosed},  {726, OnVipShopMode},        {808, OnPairToCombat}, {890, OnVipAwardClosed},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_MYMESSAGE2, row.dwId, row.pBody);
}
