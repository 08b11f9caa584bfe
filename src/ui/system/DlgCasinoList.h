// The casino list (dialog 267): the entries of the hero's casino data, each
// a name and its number, refilled whenever the list is shown.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"
#include "gui/KvList.h"

class CDlgCasinoList : public CKvDialog {
public:
    enum { IDD = 267, IDC_LIST = 1423, IDC_CLOSE = 1180, IDC_HELP = 1113, TOP_HEIGHT = 60, MIDDLE_HEIGHT = 260 };

    CDlgCasinoList() : CKvDialog(IDD) {}

    // Refills the lines while the list is shown.
    void Refresh();

    BOOL Show() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CKvList m_lstLines;
    CKvButton m_btnClose, m_btnHelp;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    void PreSetParam() override;
    BOOL OnInitDialog() override;
};

CDlgCasinoList& GetDlgCasinoList();
