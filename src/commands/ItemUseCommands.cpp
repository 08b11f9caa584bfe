// Item uses of the message handler that ask first or check the hero: the
// smelting question (208), the team summon item (217), the gem inlay's fee
// (219), the time purchase question (224), the flowers given (251) and the
// sparring answer (267), the box opened with an item (227) and the purchase
// offer on an item accepted (268).
#include "base/BaseFunc.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgAction.h"
#include "shell/MyShellDlg.h"
#include "social/Team.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/DlgEquipSmelt.h"
#include "ui/trade/DlgGemInlay.h"
#include "ui/trade/DlgEcoTimeBuy.h"
#include "ui/trade/TradeDialogs.h"

namespace {

constexpr DWORD kCmdSmelt = 208, kCmdSummon = 217, kCmdSparring = 267;
constexpr DWORD kTypeTeamSummon = 810011;
constexpr DWORD kInlayFee = 100000;
constexpr DWORD kConfirmShortMoney = 100012;
constexpr int kTimeBuyBox = 57;
constexpr DWORD kFlowerSound = 10114;

// 208: 1 to 3 ask in the smelting mode's words, their OK (-1 to -3) smelts.
void OnSmeltQuestion(CMyShellDlg&, DWORD dwData) {
    if (cmdreply::AskMaterialQuestion(kCmdSmelt, dwData)) GetDlgEquipSmelt().Submit(1);
}

CItem* FindPackageItemOfType(DWORD idType) {
    CHero& hero = g_objHero;
    for (int i = 0; i < hero.GetPackageAmount(0); ++i)
        if (CItem* pItem = hero.GetPackageItem(i, 0); pItem && pItem->GetTypeID() == idType) return pItem;
    return nullptr;
}

// 217: the team summon item, after the checks in their order; with summons
// still answerable it asks first (its OK comes back with 1).
void OnTeamSummon(CMyShellDlg&, DWORD dwData) {
    CHero& hero = g_objHero;
    if (hero.TestStatusBit(65)) return cmdreply::SystemLine(120170);
    if (hero.GetTeam().GetAmount() == 0) return cmdreply::SystemLine(120171);
    CItem* pItem = FindPackageItemOfType(kTypeTeamSummon);
    if (!pItem) return cmdreply::SystemLine(120132);
    if (hero.TestStatusBit(102)) return cmdreply::SystemLine(120133);
    if (hero.GetSummonCount() >= 1 && dwData != 1) {
        CMyData data;
        data["STextWidthCFM"].SetInt(24);
        data["STextFontSizeCFM"].SetInt(14);
        FillConfirmBox(data, kCmdSummon, GameText(120131), 1, 0, 0, 0);
        return;
    }
    hero.UseTeamSummonItem(pItem->GetID());
}

// 219: taking a gem out costs 100,000 the hero must have; short of it he is told.
void OnGemInlay(CMyShellDlg&, DWORD) {
    if (g_objHero.GetMoneyAmount() >= kInlayFee) return GetDlgGemInlay().RemoveGemRequest();
    char szText[512] = "";
    SafeStrCopy(szText, sizeof szText, GameText(120149));
    CMyData data;
    data["targetIDCFM"].SetInt(3);
    data["confirmTypeCFM"].SetInt(1);
    cmdreply::PostConfirmRequest(data, szText, kConfirmShortMoney);
}

// 224: the time window's seconds asked about as minutes and seconds.
void OnTimeBuyQuestion(CMyShellDlg&, DWORD) {
    const int nSeconds = GetDlgEcoTimeBuy().GetTotalMinutes();
    char szText[255] = "";
    cmdreply::Format(szText, sizeof szText, 141130, {nSeconds / 60, nSeconds % 60});
    cmdreply::ShowTypedBox(kTimeBuyBox, szText);
}

// 251: the flowers given bloom on the hero by their kind, and the charm
// ranking is asked for again.
void OnFlowersGiven(CMyShellDlg& dlg, DWORD) {
    CHero& hero = g_objHero;
    hero.m_bFlowerPending = FALSE;
    const int nKind = hero.GetLastFlowerKind();
    hero.GetBodyEffect().Add(nKind == 1 ? "flower-red" : nKind == 2 ? "flower-white" : "flower3");
    dlg.PlayUISound(kFlowerSound);
    CMsgAction msg;
    if (msg.Create(hero.GetID(), 0, 0, 0, actionQueryCharmSort)) msg.Send();
}

// 267: 0 or more asks; its OK (-1) answers the pending challenge.
void OnSparringAnswer(CMyShellDlg&, DWORD dwData) {
    if (static_cast<int>(dwData) >= 0) return ShowConfirmBox(kCmdSparring, GameText(142250), -1);
    g_objHero.SendCombatAction5(g_objHero.GetCombatChallenger().id);
}

// The item a box opens with: the one applied with the mouse, else the
// equipment the character window points at.
CItem* BoxOpeningItem(const CMyShellDlg& dlg) {
    CHero& hero = g_objHero;
    if (CItem* pItem = hero.FindItem(dlg.m_idUseItem, false)) return pItem;
    return hero.GetEquipment(GetDlgRoleFrame().m_dlgRoleEquip.GetClickedPosition());
}

// 227: 1 asks, naming the item in its quality's words and with its plus
// level, whether the box opens with it; the OK (-1) opens it.
void OnOpenBoxWith(CMyShellDlg& dlg, DWORD dwData) {
    CHero& hero = g_objHero;
    if (static_cast<int>(dwData) == -1) {
        if (const CItem* pItem = BoxOpeningItem(dlg)) hero.OpenBoxWith(hero.m_idOpenBox, pItem->GetID());
        hero.m_idOpenBox = 0;
        return;
    }
    if (dwData != 1) return;
    const CItem* pItem = BoxOpeningItem(dlg);
    const CItem* pBox = pItem ? hero.FindItem(hero.m_idOpenBox, true) : nullptr;
    if (!pBox) return dlg.SetOperateMode(0);
    char szName[128] = "";
    const int nQuality = pItem->GetQuality();
    if (nQuality >= 2 && nQuality <= 5)
        FormatGameText(szName, sizeof szName, "%s%s", {GameText(10128 + static_cast<DWORD>(nQuality)), pItem->GetName()});
    else
        SafeStrCopy(szName, sizeof szName, pItem->GetName());
    if (pItem->m_ucAdditionLevel > 0) {
        char szPlain[sizeof szName] = "";
        SafeStrCopy(szPlain, sizeof szPlain, szName);
        FormatGameText(szName, sizeof szName, "%s(+%d)", {szPlain, static_cast<int>(pItem->m_ucAdditionLevel)});
    }
    char szText[256] = "";
    cmdreply::Format(szText, sizeof szText, pBox->IsMoonBoxEx() ? 142212 : 141415, {szName});
    ShowConfirmBox(227, szText, -1);
    dlg.SetOperateMode(0);
}

// 268: an accepted purchase offer; the locked account asks for its password.
void OnAcceptPurchaseOffer(CMyShellDlg&, DWORD idItem) {
    CHero& hero = g_objHero;
    if (hero.IsAccountLocked()) {
        PostCmd(2002, 0);
        return;
    }
    hero.SendItemSaleRecord(idItem);
}

}  // namespace

void RegisterItemUseCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {208, OnSmeltQuestion},   {217, OnTeamSummon},   {219, OnGemInlay},
        {224, OnTimeBuyQuestion}, {251, OnFlowersGiven}, {267, OnSparringAnswer},
        {227, OnOpenBoxWith},     {268, OnAcceptPurchaseOffer},
    };
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}
