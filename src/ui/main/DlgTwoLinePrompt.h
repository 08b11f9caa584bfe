// The two-line prompt of a pending server confirmation (dialog 783).
#pragma once

#include "gui/KvDialog.h"

class CDlgTwoLinePrompt : public CKvDialog {
public:
    enum { IDD = 783 };
    CDlgTwoLinePrompt() : CKvDialog(IDD) {}
};

CDlgTwoLinePrompt& GetDlgTwoLinePrompt();
