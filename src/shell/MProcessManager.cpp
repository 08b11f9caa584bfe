#include "shell/MProcessManager.h"

#include "base/PostCmd.h"
#include "gui/MyWnd.h"
#include "messages/MsgRegister.h"

namespace {
constexpr DWORD kCmdProcessRegister = 2016;
}  // namespace

CMProcessManager* CMProcessManager::Instance() {
    static CMProcessManager s_manager;
    return &s_manager;
}

void CMProcessManager::SetRegisterRecord(const CRegisterRecord& record) {
    m_record = record;
    m_bHasRecord = TRUE;
    PostCmd(kCmdProcessRegister, 0);
}

BOOL CMProcessManager::SendRegister(DWORD dwValue) {
    if (!m_bHasRecord) return FALSE;
    CMsgRegister msg;
    if (!msg.Create(m_record.szTag, m_record.szName, m_record.szName2, m_record.szTag2, m_record.dwLook,
                    m_record.dwData120, m_record.usData124, m_record.idAccount, m_record.ucData126,
                    m_record.ucData127, 1, dwValue, m_record.ucData136))
        return FALSE;
    return msg.Send();
}

void CMProcessManager::OnClientNotice(int, HWND, DWORD, const char*) {
    // The client list is kept once the multi-client manager is built.
}

void CMProcessManager::ShowClient(int nShowCmd) {
    if (!g_pMyWnd || !g_pMyWnd->GetSafeHwnd()) return;
    const int nCmd = nShowCmd & 0xFFFF;
    CMyShellDlg& dlg = g_pMyWnd->GetShellDlg();
    if (dlg.m_dlgTitleBar.GetSafeHwnd()) dlg.m_dlgTitleBar.ShowWindow(nCmd);
    if (dlg.GetSafeHwnd()) dlg.ShowWindow(nCmd);
    g_pMyWnd->ShowWindow(nCmd);
}
