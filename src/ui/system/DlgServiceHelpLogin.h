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

    // The account it was last shown for; a new one starts its count again.
    const char* GetAccount() const { return m_szAccount; }
    void SetAccount(const char* pszAccount);
    // Counts a lost connection: TRUE from the second one of an account on.
    BOOL TakeShowRequest() { return ++m_dwShowCount >= 2; }

    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
    char m_szAccount[256] = "";
    DWORD m_dwShowCount = 0;
};

// The main window's login help.
CDlgServiceHelpLogin& GetDlgServiceHelpLogin();
