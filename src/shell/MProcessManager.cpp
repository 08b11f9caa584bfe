#include "shell/MProcessManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "gui/MyWnd.h"
#include "messages/MsgRegister.h"
#include "hero/Hero.h"
#include "hero/KeyedDataMgr.h"
#include "platform/core/Files.h"
#include "network/Network.h"
#include "network/ServerLogin.h"
#include "platform/core/Clock.h"
#include "platform/ui/Messages.h"

namespace {
constexpr DWORD kCmdProcessRegister = 2016;
// Notices about the other clients.
constexpr int kNoticeKeepAlive = 2001;
constexpr int kNoticeAnnounced = 2021;
constexpr int kNoticeClientGone = 2022;
}  // namespace

int g_nChildIndex = 0;

BOOL ParseCommandRecord(const char* pszLine, CCommandRecord& record) {
    if (!pszLine) return FALSE;
    CCommandRecord r;
    const int n = std::sscanf(pszLine, "%d %u %u %d %u %31s %u %u %d %u %15s %d %d %d %d %127s %u", &r.nKind,
                              &r.idAccount, &r.dwHiddenValue, &r.nShowCmd, &r.idProcess, r.szServerIp,
                              &r.dwServerPort, &r.dwServerId, &r.nChildIndex, &r.idRole, r.szName, &r.nLogging,
                              &r.nVersion, &r.nField14, &r.nField15, r.szText16, &r.dwMainWnd);
    if (n != 17) return FALSE;
    record = r;
    return TRUE;
}

CMProcessManager* CMProcessManager::Instance() {
    static CMProcessManager s_manager;
    return &s_manager;
}

void CMProcessManager::SetCommandRecord(const CCommandRecord& record) {
    m_cmdRecord = record;
    m_nLogging = record.nLogging;
    g_idAccount = record.idAccount;
    g_nChildIndex = record.nChildIndex;
    g_objNetwork.SetServerAddr(record.szServerIp, static_cast<int>(record.dwServerPort));
    g_objNetwork.SetServerId(record.dwServerId);
}

BOOL CMProcessManager::ConnectChild() {
    g_objNetwork.Destroy();
    // A dotted IPv4 address has at most 15 characters.
    if (std::strlen(m_cmdRecord.szServerIp) > CNetwork::MAX_IP_TEXT || m_cmdRecord.dwServerPort == 0 ||
        m_cmdRecord.dwServerPort > 65535)
        return FALSE;
    return g_objNetwork.Create(m_cmdRecord.szServerIp, static_cast<int>(m_cmdRecord.dwServerPort), 30);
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

void CMProcessManager::OnClientNotice(int nCode, HWND hWnd, DWORD idRole, const char* pszName) {
    auto it = std::find_if(m_vecClient.begin(), m_vecClient.end(), [hWnd, idRole](const MP_CLIENT_ENTRY& e) {
        return e.hWnd == hWnd || (idRole != 0 && e.idRole == idRole);
    });
    if (nCode == kNoticeClientGone) {
        if (it != m_vecClient.end()) m_vecClient.erase(it);
        return;
    }
    if (nCode != kNoticeKeepAlive && nCode != kNoticeAnnounced) return;
    if (it == m_vecClient.end()) it = m_vecClient.insert(m_vecClient.end(), MP_CLIENT_ENTRY{hWnd, 0, idRole, ""});
    it->hWnd = hWnd;
    it->idRole = idRole;
    it->dwLastTime = timeGetTime();
    if (pszName) SafeStrCopy(it->szName, sizeof it->szName, pszName);
}

const MP_CLIENT_ENTRY* CMProcessManager::GetAccount(int nIndex) const {
    return nIndex >= 0 && nIndex < GetAccountCount() ? &m_vecClient[static_cast<size_t>(nIndex)] : nullptr;
}

void CMProcessManager::ShowClient(int nShowCmd) {
    if (!g_pMyWnd || !g_pMyWnd->GetSafeHwnd()) return;
    const int nCmd = nShowCmd & 0xFFFF;
    CMyShellDlg& dlg = g_pMyWnd->GetShellDlg();
    if (dlg.m_dlgTitleBar.GetSafeHwnd()) dlg.m_dlgTitleBar.ShowWindow(nCmd);
    if (dlg.GetSafeHwnd()) dlg.ShowWindow(nCmd);
    g_pMyWnd->ShowWindow(nCmd);
}

namespace {
constexpr WPARAM kNoticeShowCmd = 2024;
constexpr WPARAM kNoticeGone = 2022;
}  // namespace

HWND CMProcessManager::GetMainWnd() const {
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(m_cmdRecord.dwMainWnd));
}

void CMProcessManager::NotifyMain(HWND hWnd, int nShowCmd) {
    if (hWnd) ::SendMessageA(hWnd, WM_MPROCESS_NOTIFY, kNoticeShowCmd, static_cast<LPARAM>(nShowCmd));
}

void CMProcessManager::PostGone() {
    if (HWND hMain = GetMainWnd())
        ::PostMessageA(hMain, WM_MPROCESS_NOTIFY, kNoticeGone, static_cast<LPARAM>(m_cmdRecord.idRole));
}

void CMProcessManager::Log(const char* pszText) {
    if (!pszText || !pszText[0] || !m_nLogging) return;
    char szFile[128];
    if (GetKeyedDataMgr()->IsMainClient()) {
        SafeStrCopy(szFile, sizeof szFile, "MainAccount.log");
    } else {
        std::snprintf(szFile, sizeof szFile, "ChildAccount_MP%d.log", g_nChildIndex);
    }
    FILE* fp = platform::OpenFile(szFile, "a+");
    if (!fp) return;
    std::fprintf(fp, "@@ %.1023s\n", pszText);
    std::fclose(fp);
}

void CMProcessManager::Reset() {
    m_usShowCmd = 5;
    m_nLogging = 0;
    if (!g_objHero.IsRecordKept()) m_cmdRecord = CCommandRecord();
    m_vecClient.clear();
}
