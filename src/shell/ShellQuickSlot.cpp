// The quick-slot services the mouse handlers call: the skill cast of a slot
// and the main bar's slot update.
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"

void CMyShellDlg::UseMagic(DWORD dwSlotKey, BOOL, BOOL) { GetDlgMain().m_vecUsedSlot.push_back(dwSlotKey); }

void CMyShellDlg::UpdateQuickSlot(int nCell, int nValue) {
    GetDlgMain().m_vecQuickSlotUpdate.push_back({nCell, nValue});
    if (nValue == -1) g_bHoldingIcon = 0;
}

BOOL IsBattleViewOn() { return FALSE; }

void TurnBattleCamera(float, float) {}
