// The light-effect window of a capture (dialog 900): its timed progress
// comes with the timed windows of the main interface. So far: shown with the
// remaining time and hidden.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgLightEffect : public CKvDialog {
public:
    enum { IDD = 900 };
    CDlgLightEffect() : CKvDialog(IDD) {}
    void ShowWithTime(DWORD dwRemaining) {
        m_dwRemaining = dwRemaining;
        ShowWindow(SW_SHOW);
    }
    DWORD GetRemaining() const { return m_dwRemaining; }

private:
    DWORD m_dwRemaining = 0;
};

CDlgLightEffect& GetDlgLightEffect();
