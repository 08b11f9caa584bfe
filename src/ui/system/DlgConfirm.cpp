#include "ui/system/DlgConfirm.h"

CDlgConfirm& GetDlgConfirm() {
    static CDlgConfirm s_dlgConfirm;
    return s_dlgConfirm;
}

void CDlgConfirm::ShowText(const char* pszText) {
    m_strText = pszText ? pszText : "";
    m_bShown = TRUE;
}

void ShowMsgBox(const char* pszText) { GetDlgConfirm().ShowText(pszText); }
