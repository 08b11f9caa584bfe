// The flight height window (dialog 1415): a flying hero rises to high
// altitude or flies close to the ground; the window follows the hero's
// flight status and its cool-down frame by frame.
#pragma once

#include "gui/KvButton.h"
#include "gui/KvDialog.h"

class CDlgFlightHeight : public CKvDialog {
public:
    enum { IDD = 1415, IDC_RISE = 5544, IDC_LOWER = 5545 };

    CDlgFlightHeight() : CKvDialog(IDD) {}

    // Each frame, after the main panel drew.
    void Update();
    void OnBtnToggle();

    CKvButton m_btnRise, m_btnLower;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void MessageMap() override;
    BOOL OnInitDialog() override;
};

CDlgFlightHeight& GetDlgFlightHeight();
