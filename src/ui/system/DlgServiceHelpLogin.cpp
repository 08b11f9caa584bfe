#include "ui/system/DlgServiceHelpLogin.h"

#include "base/BaseFunc.h"

CDlgServiceHelpLogin& GetDlgServiceHelpLogin() {
    static CDlgServiceHelpLogin s_dlgServiceHelpLogin;
    return s_dlgServiceHelpLogin;
}

void CDlgServiceHelpLogin::SetAccount(const char* pszAccount) {
    SafeStrCopy(m_szAccount, sizeof m_szAccount, pszAccount ? pszAccount : "");
    m_dwShowCount = 0;
}
