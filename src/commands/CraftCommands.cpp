// The main window's commands of the crafting windows: the bag marks cleared
// together, and the confirmations of the materials they place, the
// experience crystal's precious equipment among them.
#include "base/GameTextFormat.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "gui/KvGrid.h"
#include "shell/HeldThing.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/DlgExpCrystal.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/DlgAlchemyRefine.h"
#include "ui/trade/DlgEquipCompose.h"
#include "ui/trade/DlgEquipImprove.h"
#include "ui/trade/DlgEquipLevelUp.h"
#include "ui/trade/DlgItemBag.h"

namespace {

constexpr DWORD kCmdPlaceMaterial = 844;
constexpr DWORD kPreciousWithSockets = 230145, kPreciousQuality = 230146, kPreciousSockets = 230147;

// 789: both bag marks go.
void OnClearMarks(CMyShellDlg&, DWORD) {
    GetDlgItemBag().SelectItem2(0, FALSE);
    GetDlgItemBag().SelectItem1(0, FALSE);
}

// 843: the upgrade material of quality 5 or with sockets is placed once the
// player agrees; any other material asks nothing.
void OnConfirmMaterial(CMyShellDlg&, DWORD) {
    const CItem* pMaterial = g_objHero.FindItem(GetDlgEquipCompose().GetPendingMaterial(), true);
    if (!pMaterial) return;
    const bool bQuality = pMaterial->GetQuality() == 5;
    const int nSockets = pMaterial->GetSocketCount();
    if (!bQuality && nSockets == 0) return;
    char szText[512];
    if (bQuality && nSockets > 0)
        cmdreply::Format(szText, sizeof szText, kPreciousWithSockets, {pMaterial->GetName(), nSockets});
    else if (bQuality)
        cmdreply::Format(szText, sizeof szText, kPreciousQuality, {pMaterial->GetName()});
    else
        cmdreply::Format(szText, sizeof szText, kPreciousSockets, {pMaterial->GetName(), nSockets});
    ShowConfirmBox(static_cast<int>(kCmdPlaceMaterial), szText, 0, 0, 0, 0);
}

// 841 / 842 (code): 1 to 3 ask the player first, with the negated code as
// the answer; -1 to -3 place the level-up / quality window's material.
template <DWORD Cmd>
void OnCraftMaterialAnswer(CMyShellDlg&, DWORD dwData) {
    if (!cmdreply::AskMaterialQuestion(Cmd, dwData)) return;
    if (Cmd == 841)
        GetDlgEquipLevelUp().PlaceMaterial(TRUE);
    else
        GetDlgEquipImprove().PlaceMaterial(TRUE);
}

// 844: the player agreed.
void OnPlaceMaterial(CMyShellDlg&, DWORD) {
    if (GetDlgEquipCompose().IsWindowVisible()) GetDlgEquipCompose().PlaceConfirmedMaterial();
}

// 741 (item id): the alchemy material the player agreed to give up.
void OnAlchemyMaterial(CMyShellDlg&, DWORD dwData) { GetDlgAlchemyRefine().PlaceMaterial(dwData); }

// 708: the asked item's icon goes back to its bag cell.
void OnCrystalItemDeclined(CMyShellDlg& dlg, DWORD) {
    if (dlg.GetHeld().dwGridCode == GRID_ITEM_BAG)
        if (CKvGrid* pBag = dlg.GetGridOfCode(GRID_ITEM_BAG)) pBag->RestoreDragCell();
    g_bHoldingIcon = 0;
}

// 707: the player agreed to give precious equipment to the experience crystal.
void OnCrystalItemAgreed(CMyShellDlg& dlg, DWORD dwData) {
    CDlgExpCrystal& crystal = GetDlgExpCrystal();
    if (crystal.IsWindowVisible()) crystal.PlaceItem(dlg.m_idPendingCrystalItem);
    OnCrystalItemDeclined(dlg, dwData);
}

}  // namespace

void RegisterCraftCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 789, OnClearMarks);
    table.SetBody(CMD_STAGE_MYMESSAGE, 841, OnCraftMaterialAnswer<841>);
    table.SetBody(CMD_STAGE_MYMESSAGE, 842, OnCraftMaterialAnswer<842>);
    table.SetBody(CMD_STAGE_MYMESSAGE, 843, OnConfirmMaterial);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdPlaceMaterial, OnPlaceMaterial);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 741, OnAlchemyMaterial);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 707, OnCrystalItemAgreed);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 708, OnCrystalItemDeclined);
}
