// The login window's link to the monitor library: the observer through which
// the library reports, the manager and the warning dialog its reports open.
#pragma once

#include "platform/partners/MonitorManager.h"
#include "ui/system/DlgAntiFraudWarn.h"

class CMonitorObserver : public IMonitorObserver {
public:
    CMonitorObserver(int nState, int nRoleDataSwitch) : m_nState(nState), m_nRoleDataSwitch(nRoleDataSwitch) {}
    ~CMonitorObserver() override = default;

    void OnNotify(int nValue, int nKind) override;

private:
    int m_nState;
    int m_nRoleDataSwitch;
};

extern CMonitorObserver* g_pMonitorObserver;
extern CDlgAntiFraudWarn* g_pDlgAntiFraudWarn;
