#include "login/MonitorLink.h"

#include "login/DlgLogin.h"
#include "role/GameUI.h"

CMonitorObserver* g_pMonitorObserver = nullptr;
CDlgAntiFraudWarn* g_pDlgAntiFraudWarn = nullptr;

void CMonitorObserver::OnNotify(int /*nValue*/, int nKind) {
    if (!g_pDlgAntiFraudWarn) {
        CDlgAntiFraudWarn* pDlg = new CDlgAntiFraudWarn;
        // Modeless, without parent.
        if (!pDlg->Create(CDlgAntiFraudWarn::IDD)) {
            delete pDlg;
            return;
        }
        g_pDlgAntiFraudWarn = pDlg;
    }
    if (m_nState != 0) {
        if (nKind == 1) g_pDlgAntiFraudWarn->ShowKind(110106, 1);
        if (nKind == 2) g_pDlgAntiFraudWarn->ShowKind(110107, 2);
    }
    if (m_nRoleDataSwitch != 0 && nKind == 3) {
        g_pDlgAntiFraudWarn->ShowKind(127702, 3);
        IGameUI* pUI = GetGameUI();
        if (pUI && pUI->GetWordE() == 0) {
            pUI->SendCastleAction140();
            pUI->SetWordE(1);
        }
    }
}

void CDlgLogin::LinkMonitor() {
    m_bMonitor = m_nOpenAssist != 0;
    m_bMonitor2 = m_nRoleDataSwitch != 0;
    if (!m_bMonitor && !m_bMonitor2) return;
    if (!g_pMonitorObserver) g_pMonitorObserver = new CMonitorObserver(m_nOpenAssist, m_nRoleDataSwitch);
    CreateMonitorManager();
    m_pMonitorMgr = QueryMonitorManager();
    if (m_pMonitorMgr) m_pMonitorMgr->SetObserver(g_pMonitorObserver);
}

void CDlgLogin::UnlinkMonitor() {
    if (m_pMonitorMgr) {
        m_pMonitorMgr->Stop();
        m_pMonitorMgr->Shutdown();
        m_pMonitorMgr = nullptr;
    }
    if (g_pDlgAntiFraudWarn) {
        try {
            delete g_pDlgAntiFraudWarn;
        } catch (...) {
        }
        g_pDlgAntiFraudWarn = nullptr;
    }
    delete g_pMonitorObserver;
    g_pMonitorObserver = nullptr;
}

void CDlgLogin::ReportAccountsToMonitor() {
    if ((!m_bMonitor && !m_bMonitor2) || !m_pMonitorMgr) return;
    m_pMonitorMgr->Stop();
    m_pMonitorMgr->Start();
    for (const std::string& strName : m_rememberedAccounts) m_pMonitorMgr->AddAccount(strName.c_str());
    m_pMonitorMgr->AddAccount(m_account.Get());
    m_pMonitorMgr->Submit();
}
