// The commands of the icon cells and grids: the tip request, picking up,
// dropping, using and buying what a cell shows.
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "items/ShopList.h"
#include "shell/MyShellDlg.h"

namespace {

void TipRequestBody(CMyShellDlg& dlg, DWORD dwCmd, DWORD dwData) {
    dlg.m_bShowInfoTip = TRUE;
    dlg.m_nInfoTipKind = static_cast<int>(dwCmd);
    dlg.m_dwInfoTipData = dwData;
}

void Cmd11(CMyShellDlg& dlg, DWORD dwData) { TipRequestBody(dlg, 11, dwData); }
void Cmd15(CMyShellDlg& dlg, DWORD dwData) { TipRequestBody(dlg, 15, dwData); }
void Cmd17(CMyShellDlg& dlg, DWORD dwData) { TipRequestBody(dlg, 17, dwData); }
void Cmd12(CMyShellDlg& dlg, DWORD) { dlg.m_bShowInfoTip = FALSE; }
void Cmd13(CMyShellDlg& dlg, DWORD dwData) {
    dlg.m_nInfoTipX = static_cast<int>(dwData & 0xffff);
    dlg.m_nInfoTipY = static_cast<int>(dwData >> 16);
}
void Cmd18(CMyShellDlg& dlg, DWORD dwData) { dlg.PickUpToCursor(dwData); }
void Cmd19(CMyShellDlg& dlg, DWORD dwData) { dlg.DropHeld(static_cast<int>(dwData)); }
void Cmd20(CMyShellDlg& dlg, DWORD dwData) { dlg.DropOnCell(dwData); }
void Cmd21(CMyShellDlg& dlg, DWORD dwData) {
    if (!g_bHoldingIcon) dlg.UseGridCell(dwData);
}
void Cmd22(CMyShellDlg& dlg, DWORD dwData) { dlg.BuyShopItem(dwData); }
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
    } kBodies[] = {{11, Cmd11}, {12, Cmd12}, {13, Cmd13}, {15, Cmd15}, {17, Cmd17}, {18, Cmd18},
                   {19, Cmd19}, {20, Cmd20}, {21, Cmd21}, {22, Cmd22}, {23, Cmd23}, {24, Cmd24},
                   {25, Cmd25}, {516, Cmd22}, {710, Cmd19}};
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
    table.SetBody(CMD_STAGE_MYMESSAGE2, 591, Cmd591);
}
