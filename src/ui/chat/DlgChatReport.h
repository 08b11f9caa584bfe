// The chat report window (dialog 683). So far: the mode and the name the
// chat heads give it.
#pragma once

#include "gui/KvDialog.h"
#include <string>

#include "ui/chat/DlgNameDropList.h"

class CDlgChatReport : public CKvDialog {
public:
    enum { IDD = 683 };
    CDlgChatReport() : CKvDialog(IDD) {}
    void RefreshCount() { ++m_nCountRefreshes; }
    int m_nCountRefreshes = 0;
    // Opens on a report.
    void Open(int idReport) { m_idReport = idReport; }
    int m_idReport = 0;
    CDlgReportDropList m_dlgReportDropList;
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    void SetName(const char* pszName) { m_strName = pszName ? pszName : ""; }
    const std::string& GetName() const { return m_strName; }

private:
    int m_nMode = 0;
    std::string m_strName;
};

CDlgChatReport& GetDlgChatReport();
