// The talk window of a non-player character, dialog 173.
#pragma once

#include "gui/KvDialog.h"

class CDlgNpcTalk : public CKvDialog {
public:
    enum { IDD = 173 };
    CDlgNpcTalk() : CKvDialog(IDD) {}
    // Shown in mode 0 or 1.
    void ShowMode(int nMode) {
        m_nMode = nMode;
        ShowWindow(SW_SHOW);
    }
    int m_nMode = 0;
};

CDlgNpcTalk& GetDlgNpcTalk();
