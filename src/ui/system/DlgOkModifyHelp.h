// The notice with a way to the settings (dialog 442): four lines, OK, a
// modify button that opens the system menu on its settings page, and help.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvStatic.h"

class CDlgOkModifyHelp : public CKvDialog {
public:
    enum { IDD = 442, IDC_OK = 2272, IDC_MODIFY = 2273, IDC_HELP = 1113, IDC_LINE_FIRST = 2274, LINE_COUNT = 4,
           CMD_NOTICE = 223, NOTICE_SHOW = 1, NOTICE_MODIFY = 2 };

    CDlgOkModifyHelp() : CKvDialog(IDD) {}

    void OnBtnModify();
    // Enter does nothing; Esc hides the notice.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvButton m_btnOk, m_btnModify, m_btnHelp;
    CKvStatic m_staLine[LINE_COUNT];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};
