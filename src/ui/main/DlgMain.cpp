#include "ui/main/DlgMain.h"

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/ui/Input.h"
#include "shell/MyShellDlg.h"
#include "social/NobilityManager.h"
#include "ui/chat/DlgChatBar.h"
#include "views/PkGame.h"

CDlgMain& GetDlgMain() {
    static CDlgMain s_dlgMain;
    return s_dlgMain;
}

int CDlgMain::GetPanelKind(int nSlot) const {
    if (nSlot < 0 || nSlot >= PANEL_SLOT_AMOUNT) return -1;
    return m_aPanelKind[nSlot];
}

void CDlgMain::SetPanelKind(int nSlot, int nKind) {
    if (nSlot < 0 || nSlot >= PANEL_SLOT_AMOUNT) return;
    m_aPanelKind[nSlot] = nKind;
}

void CDlgMain::ClosePanel(int nWhich) {
    m_vecClosedPanel.push_back(nWhich);
    int nSlot = -1;
    if (nWhich == 0) nSlot = 0;
    else if (nWhich == 2 || nWhich == 10) nSlot = 1;
    else if (nWhich == 1) nSlot = 2;
    if (nSlot >= 0) m_aPanelKind[nSlot] = -1;
}

void CDlgMain::SetMineMark(int nA, int nB) {
    m_nMineMarkA = nA;
    m_nMineMarkB = nB;
}

CQuickSlotEntry* CDlgMain::GetQuickSlotEntry(int nCell) {
    for (CQuickSlotEntry& entry : m_vecQuickSlot)
        if (entry.nCell == nCell) return &entry;
    return nullptr;
}

void CDlgMain::FinishMineAim(int bCast) {
    const DWORD dwKey = static_cast<DWORD>(m_nMineMarkB);
    const bool bPending = IsMineMarkShown() && m_nMineMarkB > 0;
    m_nMineMarkA = 0;
    m_nMineMarkB = 0;
    if (!g_pShellDlg) return;
    if (bCast && bPending) g_pShellDlg->UseMagic(dwKey, FALSE, FALSE, FALSE, TRUE);
    g_pShellDlg->SetOperateMode(1000);
}

void CDlgMain::ShowChatInfo() {
    CChatMsgManager& chat = GetChatMsgManager();
    chat.SetHoveredLink(nullptr);
    const BOOL bDetail = (GetKeyState(VK_MENU) & 0x8000) != 0;
    if (!GetDlgChatBar().IsCollapsed()) chat.ShowChatInfo(bDetail, 0);
    if (GetPkGame()->GetState() != 0) GetPkGame()->Show(700, 130);
}

void CDlgMain::ProcessFrame() {
    ++m_nFrameSteps;
    g_objHero.ProcessHud();
    // The count and the seconds left of a timed castle event.
    GetNobilityManager()->ShowBattleNumbers();
}
