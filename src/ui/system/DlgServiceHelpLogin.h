// The customer-service help shown before the login (dialog 1500). So far: its
// visibility.
#pragma once

#include "platform/core/Types.h"

class CDlgServiceHelpLogin {
public:
    CDlgServiceHelpLogin() = default;
    void ClearFirstFlag() { m_bFirstFlag = FALSE; }
    BOOL m_bFirstFlag = TRUE;
    virtual ~CDlgServiceHelpLogin() = default;
    CDlgServiceHelpLogin(const CDlgServiceHelpLogin&) = delete;
    CDlgServiceHelpLogin& operator=(const CDlgServiceHelpLogin&) = delete;

    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

// The main window's login help.
CDlgServiceHelpLogin& GetDlgServiceHelpLogin();
