// The revenue page of the map occupation (dialog 503): five headings with
// their descriptions, and the tabs back to the occupation pages and to the
// how-to web page.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgMapOccupyInfo : public CKvDialog {
public:
    enum { IDD = 503, ENTRIES = 5, TABS = 3, IDC_TAB = 2501, IDC_CLOSE = 1180 };
    CDlgMapOccupyInfo() : CKvDialog(IDD) {}

    // The five headings and descriptions again; the revenue tab is checked.
    void Refresh();
    int GetCheckedTab() const;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;

private:
    void CheckTab(int nTab);

    CKvStatic m_staTitle;
    CKvStatic m_staHeading[ENTRIES];
    CKvStatic m_staDescription[ENTRIES];
    CKvCheck m_chkTab[TABS];
    CKvButton m_btnHelp, m_btnClose, m_btnIdle;
};

CDlgMapOccupyInfo& GetDlgMapOccupyInfo();
