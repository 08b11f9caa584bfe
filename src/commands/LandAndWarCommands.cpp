// The commands the castle plot, the corps war's windows and the castle shops
// post to the last dispatcher: the land's purchase, value notice, rent and
// investment (567 to 571), the war zone request (572, 578), the syndicate-war
// rebirth item (574, 575) and the death-choice queue (576), the confirm box
// with its input field (577), the purchases by points or money (579 to 582)
// and the next nobility rank's question (626, 627).
#include <cstdio>
#include <vector>

#include "base/MyData.h"
#include "base/SharedHelpers.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "social/NobilityManager.h"
#include "social/Tutor.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "views/CorpsWarManager.h"

namespace {

constexpr int kConfirmLandValue = 100076;
constexpr int kConfirmEditField = 100038;
constexpr DWORD kCmdRent = 570, kCmdRebornItem = 575;
// The shops the confirmed purchases name: money (581) and points (582).
constexpr DWORD kMoneyShop = 1352, kPointsShop = 1351;

// An amount with thousands separators, in its own buffer.
struct ThousandsText {
    explicit ThousandsText(UI64 u64Value) {
        std::snprintf(sz, sizeof sz, "%llu", static_cast<unsigned long long>(u64Value));
        FormatThousands(sz);
    }
    char sz[32];
};

UI64 GoldOfAmount(UI64 u64Value) { return u64Value / 3000 + (u64Value % 3000 != 0 ? 1 : 0); }

// 569: the land's value and its gold (value / 3000, any fraction rounds up).
void OnLandValueNotice(CMyShellDlg&, DWORD) {
    const UI64 u64Value = GetNobilityManager()->GetLandValue();
    const ThousandsText value(u64Value), gold(GoldOfAmount(u64Value));
    char szText[256];
    cmdreply::Format(szText, sizeof szText, 121008, {value.sz, gold.sz});
    ShowConfirmBoxEx(szText, kConfirmLandValue);
}

// The owner is told who holds the land with it (the player the hero deals
// with, when in sight); anyone else asks to buy it.
void OwnerLineOrBuy(DWORD dwBuy) {
    CNobilityManager* pNobility = GetNobilityManager();
    if (!pNobility->IsLandOwner()) {
        pNobility->SendCastleAction5(dwBuy);
        return;
    }
    const CPlayer* pPlayer = GetPlayerSet().GetPlayer(g_objHero.GetInteractRoleId(), FALSE);
    if (!pPlayer) return;
    char szText[256];
    cmdreply::Format(szText, sizeof szText, 121010, {pPlayer->GetName()});
    cmdreply::SystemText(szText);
}

// 567 with 0 asks to buy the land for its gold (the hero needs the value in
// thousands of three); the answer (-1) goes to the owner check.
void OnLandPurchase(CMyShellDlg&, DWORD dwData) {
    constexpr DWORD kCmdLandPurchase = 567;
    if (dwData != 0) {
        OwnerLineOrBuy(1);
        return;
    }
    const UI64 u64Value = GetNobilityManager()->GetLandValue();
    if (g_objHero.GetMoney() < u64Value / 3000) {
        cmdreply::SystemLine(141798);
        return;
    }
    const ThousandsText gold(GoldOfAmount(u64Value)), value(u64Value);
    char szText[255];
    cmdreply::Format(szText, sizeof szText, 121009, {gold.sz, value.sz});
    ShowConfirmBox(static_cast<int>(kCmdLandPurchase), szText, -1);
}

void OnLandOwnerCheck(CMyShellDlg&, DWORD) { OwnerLineOrBuy(0); }

// 626: the next nobility rank's question, with the rank and the table's
// limit in sixths; the answer (627) asks the server.
void OnNobilityRankAsk(CMyShellDlg&, DWORD) {
    constexpr int kCmdRankAnswer = 627;
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable29* pTable = pData ? pData->GetTable29() : nullptr;
    const int nRank = g_objHero.GetNobilityRank() + 2;
    const platform::data::CTutorRuleInfo* pRule = pTable ? pTable->Find(static_cast<DWORD>(nRank)) : nullptr;
    if (!pRule) return;
    char szText[256];
    cmdreply::Format(szText, sizeof szText, 161209, {nRank, static_cast<WORD>(pRule->nCountLimit) / 6});
    ShowConfirmBox(kCmdRankAnswer, szText, 0);
}

void OnNobilityRankAnswer(CMyShellDlg&, DWORD) {
    if (ITutor* pTutor = GetTutor()) pTutor->SendTutorAction106();
}

// 570: data 0 asks about the rent, the answer gives the land up.
void OnLandRent(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0) {
        GetNobilityManager()->SendCastleAction6();
        return;
    }
    const ThousandsText rent(GetNobilityManager()->GetLandRent());
    char szText[256];
    cmdreply::Format(szText, sizeof szText, 121011, {rent.sz});
    ShowConfirmBox(kCmdRent, szText, 1);
}

void OnLandInvestment(CMyShellDlg&, DWORD) { GetDlgMain().OpenInvestDeposit(GetNobilityManager()->IsLandOwner() ? 5 : 6); }

void OnWarZoneRequest(CMyShellDlg&, DWORD) { GetCorpsWarManager()->SendZoneRequest(); }

// 574: the rebirth item's question; its OK posts 575 with the same data.
void OnRebornItemQuestion(CMyShellDlg&, DWORD dwData) {
    const char* pszText = dwData == 0 ? GameText(160750) : dwData == 1 ? GameText(160751) : "";
    ShowConfirmBox(kCmdRebornItem, pszText, static_cast<int>(dwData));
}

// 575: the revival bought with magic stones: 0 the hero's at once, 1 the
// death choice's creature after the war map's wait.
void OnRebornItem(CMyShellDlg&, DWORD dwData) {
    std::vector<DWORD> vecType;
    IClientDataMgr* pClient = QueryClientDataMgr();
    platform::data::IClientDataTable27* pKinds = pClient ? pClient->QueryItemKindData() : nullptr;
    if (pKinds) pKinds->GetTypeList("SynWarRebornItemByEmoney", vecType);
    if (vecType.empty()) return;
    const ItemTypeInfo* pRecord = GetItemTypeData()->GetItemType(vecType.front());
    if (!pRecord) return;
    if (g_objHero.GetMagicStone() < pRecord->dwPrice) {
        PostCmd(1197, 145903);
        return;
    }
    CCorpsWarManager* pWar = GetCorpsWarManager();
    if (dwData == 0)
        pWar->SendReviveEx(0, 0);
    else if (dwData == 1)
        pWar->StartDelayedRevive(static_cast<int>(GetDlgBestionDeathChoice().GetCreatureId()), true, false);
}

void OnDeathChoiceQueue(CMyShellDlg&, DWORD) {
    CCorpsWarManager* pWar = GetCorpsWarManager();
    if (pWar->IsPendingEmpty())
        cmdreply::HideIfShown(GetDlgBestionDeathChoice());
    else
        pWar->PostNextPending();
}

// 577: the confirm box with its input field over the parameter area.
void OnEditFieldConfirm(CMyShellDlg&, DWORD) {
    CMyData data;
    data["bEdtDataShowCFM"].SetInt(1);
    CDlgConfirm& box = GetDlgConfirm();
    CKvEdit& edit = box.AmountEdit();
    RECT rc{};
    box.GetParamRect(&rc);
    edit.ShowWindow(SW_SHOW);
    edit.MoveWindow(rc.left - 20, rc.top - 15, rc.right - rc.left, rc.bottom - rc.top, TRUE);
    if (box.NameEdit().IsWindowEnabled()) box.NameEdit().ShowWindow(SW_HIDE);
    edit.SetBackGroundAni("PublicSashName");
    edit.SetFocus();
    data["bMoveEditCFM"].SetInt(1);
    PostConfirmBox(data, "", kConfirmEditField);
}

void OnBuyByMoney(CMyShellDlg& dlg, DWORD dwType) { dlg.BuyItemTypeWithConfirm(dwType, 2); }
void OnBuyByPoints(CMyShellDlg& dlg, DWORD dwType) { dlg.BuyItemTypeWithConfirm(dwType, 1); }
void OnBoughtByMoney(CMyShellDlg&, DWORD dwType) { g_objHero.BuyItemEx(dwType, 1, kMoneyShop, 0); }
void OnBoughtByPoints(CMyShellDlg&, DWORD dwType) { g_objHero.BuyItemEx(dwType, 1, kPointsShop, 2); }

}  // namespace

void RegisterLandAndWarCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {{567, OnLandPurchase},       {568, OnLandOwnerCheck},
                   {569, OnLandValueNotice},    {570, OnLandRent},          {571, OnLandInvestment},
                   {572, OnWarZoneRequest},     {574, OnRebornItemQuestion}, {575, OnRebornItem},
                   {576, OnDeathChoiceQueue},   {577, OnEditFieldConfirm},  {578, OnWarZoneRequest},
                   {579, OnBuyByMoney},         {580, OnBuyByPoints},       {581, OnBoughtByMoney},
                   {582, OnBoughtByPoints},     {626, OnNobilityRankAsk},   {627, OnNobilityRankAnswer}};
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE2, entry.dwId, entry.pBody);
}
