#include "ui/character/DlgHeads.h"

#include "platform/gui/DiZarMgr.h"
#include "ui/main/StatusIconBar.h"

BOOL CDlgRoleHead::Show() {
    const BOOL bShown = CKvDialog::Show();
    CDiZarMgr* pMgr = GetGuiMgr();
    if (pMgr && (pMgr->IsGuiDisabled() || pMgr->IsGuiHidden())) return bShown;
    if (CStatusIconBar* pBar = GetStatusIconBar()) pBar->Show();
    return bShown;
}

BOOL CDlgRoleHead::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN)
        if (CStatusIconBar* pBar = GetStatusIconBar(); pBar && pBar->OnClick()) return TRUE;
    return CKvDialog::PreTranslateMessage(pMsg);
}

void CDlgTargetHead::ShowRole(OBJID idRole) {
    m_idRole = idRole;
    ShowWindow(SW_SHOW);
    if (CAttackStatusIconBar* pBar = GetAttackStatusIconBar()) pBar->ShowForRole(idRole);
}

void CDlgTargetHead::DropRole() {
    m_idRole = 0;
    ShowWindow(SW_HIDE);
    if (CAttackStatusIconBar* pBar = GetAttackStatusIconBar()) pBar->Hide();
}
