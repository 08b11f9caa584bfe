#include "ui/main/DlgMain.h"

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
