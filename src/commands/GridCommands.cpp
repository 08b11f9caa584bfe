// The commands of the icon cells and grids: the tip request, picking up,
// dropping, using and buying what a cell shows.
#include <cstdio>

#include "base/SharedHelpers.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopList.h"
#include "shell/MyShellDlg.h"
#include "ui/system/ConfirmRequests.h"

namespace {

void TipRequestBody(CMyShellDlg& dlg, DWORD dwCmd, DWORD dwData) {
    dlg.m_bShowInfoTip = TRUE;
    dlg.m_nInfoTipKind = static_cast<int>(dwCmd);
    dlg.m_dwInfoTipData = dwData;
}

void Cmd11(CMyShellDlg& dlg, DWORD dwData) { TipRequestBody(dlg, 11, dwData); }
void Cmd15(CMyShellDlg& dlg, DWORD dwData) { TipRequestBody(dlg, 15, dwData); }
void Cmd17(CMyShellDlg& dlg, DWORD dwData) { TipRequestBody(dlg, 17, dwData); }
void Cmd736(CMyShellDlg& dlg, DWORD dwData) { TipRequestBody(dlg, 736, dwData); }
void Cmd12(CMyShellDlg& dlg, DWORD) { dlg.m_bShowInfoTip = FALSE; }
void Cmd13(CMyShellDlg& dlg, DWORD dwData) {
    dlg.m_nInfoTipX = static_cast<int>(dwData & 0xffff);
    dlg.m_nInfoTipY = static_cast<int>(dwData >> 16);
}
// 14: the tip of kind 14; a top byte 0xFF names its role in the low 24 bits,
// the low byte is the sub-kind.
void Cmd14(CMyShellDlg& dlg, DWORD dwData) {
    dlg.m_bShowInfoTip = TRUE;
    dlg.m_nInfoTipKind = 14;
    if ((dwData >> 24) == 0xFF) {
        const OBJID idRole = dwData & 0xFFFFFF;
        dlg.m_bInfoTipNew = idRole != dlg.m_idInfoTipTarget;
        if (dlg.m_bInfoTipNew) {
            dlg.m_idInfoTipTarget = idRole;
            dlg.m_dwInfoTipTimer[0] = dlg.m_dwInfoTipTimer[1] = 0;
        }
    }
    dlg.m_ucHintIndex = static_cast<BYTE>(dwData & 0xFF);
}
void Cmd18(CMyShellDlg& dlg, DWORD dwData) { dlg.PickUpToCursor(dwData); }
void Cmd19(CMyShellDlg& dlg, DWORD dwData) { dlg.DropHeld(static_cast<int>(dwData)); }
void Cmd20(CMyShellDlg& dlg, DWORD dwData) { dlg.DropOnCell(dwData); }
void Cmd21(CMyShellDlg& dlg, DWORD dwData) {
    if (!g_bHoldingIcon) dlg.UseGridCell(dwData);
}
// The two shops that ask first (the OK posts 516, the purchase itself).
constexpr OBJID kAskingShopA = 1997, kAskingShopB = 1998;
constexpr DWORD kCmdBuyAsked = 516;

// Seven tenths of the price for a hero in the toggle state, never a wrapped product.
DWORD ShopPriceFor(DWORD dwPrice) {
    if (!g_objHero.GetToggleState()) return dwPrice;
    return dwPrice > 0x8000000 ? dwPrice / 10 * 7 : dwPrice * 7 / 10;
}

void Cmd22(CMyShellDlg& dlg, DWORD dwData) {
    const OBJID idShop = g_objHero.GetInteractRoleId();
    if (idShop != kAskingShopA && idShop != kAskingShopB) {
        dlg.BuyShopItem(dwData);
        return;
    }
    const CItem* pItem = g_objShopList.GetItemByType(dwData);
    if (!pItem || pItem->GetInfo().ucReqSex != g_objHero.m_ucSex) return;
    char szPrice[16];
    std::snprintf(szPrice, sizeof szPrice, "%u", ShopPriceFor(pItem->GetInfo().dwPrice));
    FormatThousands(szPrice);
    char szText[256];
    cmdreply::Format(szText, sizeof szText, 127217, {szPrice, pItem->GetName()});
    ShowConfirmBox(kCmdBuyAsked, szText, static_cast<int>(dwData));
}
void Cmd516(CMyShellDlg& dlg, DWORD dwData) { dlg.BuyShopItem(dwData); }
void Cmd23(CMyShellDlg& dlg, DWORD dwData) { dlg.UseQuickBarCell(dwData); }
void Cmd24(CMyShellDlg& dlg, DWORD dwData) { dlg.GetHeld().idHeld = dwData; }
void Cmd25(CMyShellDlg& dlg, DWORD dwData) {
    dlg.GetHeld().nPointX = static_cast<int>(dwData & 0xffff);
    dlg.GetHeld().nPointY = static_cast<int>(dwData >> 16);
}

// The castle-landscape window switches the shop's kind 16 on and off.
void Cmd591(CMyShellDlg&, DWORD dwData) {
    if (dwData != 0)
        g_objShopList.SetType(dwData);
    else if (g_objShopList.GetType() & 16)
        g_objShopList.SetType(0);
}

}  // namespace

void RegisterGridCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {{11, Cmd11}, {12, Cmd12}, {13, Cmd13}, {14, Cmd14}, {15, Cmd15}, {17, Cmd17}, {736, Cmd736}, {18, Cmd18},
                   {19, Cmd19}, {20, Cmd20}, {21, Cmd21}, {22, Cmd22}, {23, Cmd23}, {24, Cmd24},
                   {25, Cmd25}, {516, Cmd516}, {710, Cmd19}};
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 591, Cmd591);
}
