/*
 * Opens and closes the dialogs a holder wraps and carries out the commands that ask for it.
 * RunWindowCmd turns a command's mode into Show or Hide on one holder; a finished command goes to
 * RetireWindowCmd, which unlinks and frees it.
 */
#include "gui/WindowHolder.h"

#include <algorithm>

#include "gui/KvDialog.h"
#include "gui/MyDialog.h"

CWindowHolder::~CWindowHolder() = default;

void CWindowHolder::Show() {
    if (m_pDialog && !m_pDialog->IsWindowVisible()) {
        if (m_fnOpen)
            m_fnOpen();
        else
            m_pDialog->ShowWindow(SW_SHOW);
        m_pDialog->RestoreShowState();
    }
    if (m_pMfcDialog && !m_pMfcDialog->IsOpen()) {
        if (m_fnOpen)
            m_fnOpen();
        else
            m_pMfcDialog->EnableWindow(TRUE);
        m_pMfcDialog->RestoreShowState();
    }
}

void CWindowHolder::Hide() {
    if (m_pDialog && m_pDialog->IsWindowVisible()) {
        // Saved before hiding, while the dialog is still in its shown state.
        m_pDialog->SaveShowState();
        m_pDialog->ShowWindow(SW_HIDE);
    }
    if (m_pMfcDialog && m_pMfcDialog->IsOpen()) {
        m_pMfcDialog->SaveShowState();
        m_pMfcDialog->EnableWindow(FALSE);
    }
}

void CSelfOpeningHolder::Show() {
    CKvDialog* pDialog = GetDialog();
    if (pDialog && !pDialog->IsWindowVisible()) pDialog->RestoreShowState();
}

CMyDialog* CWindowHolder::GetMfcDialog() { return m_pMfcDialog; }
CKvDialog* CWindowHolder::GetDialog() { return m_pDialog; }

void RunWindowCmd(const WindowCmd& cmd, CWindowHolder* pHolder) {
    if (!pHolder) return;
    if (cmd.nMode == WINDOW_CMD_SHOW)
        pHolder->Show();
    else
        pHolder->Hide();
}

// The caller must not advance `i` afterwards: erasing the command at 2 leaves the next one at 2. A
// command no longer queued is still freed, and `i` stays.
void RetireWindowCmd(std::vector<WindowCmd*>& queue, WindowCmd* pCmd, size_t& i) {
    auto at = std::find(queue.begin(), queue.end(), pCmd);
    if (at != queue.end()) {
        i = static_cast<size_t>(at - queue.begin());
        queue.erase(at);
    }
    delete pCmd;
}
