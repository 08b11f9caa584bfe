// The XP skill bar. So far: its visibility and the reset of every later game
// start.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgXpBar : public CKvDialog {
public:
    enum { IDD = 189 };
    CDlgXpBar() : CKvDialog(IDD) {}
    // Hides the bar's current state and clears its field.
    void Reset() {
        m_nState = 0;
        ++m_nResets;
    }
    int m_nState = 0;
    int m_nResets = 0;
    // 1 shows the bar beside the shop panel, 0 hides it (the XP bar's issue places it).
    void ShowBar(int nShow) { ShowWindow(nShow ? SW_SHOW : SW_HIDE); }
};

CDlgXpBar& GetDlgXpBar();
