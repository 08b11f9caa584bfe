// The light-effect window of a capture (dialog 900): its timed progress
// comes with the timed windows of the main interface. So far: shown with the
// remaining time and hidden.
#pragma once

#include "gui/KvDialog.h"
#include "platform/core/Clock.h"
#include "platform/core/Types.h"

class CDlgLightEffect : public CKvDialog {
public:
    enum { IDD = 900 };
    CDlgLightEffect() : CKvDialog(IDD) {}
    // The effect's second value, its loop and its two values; SetData shows it.
    void SetData2(int nValue) { m_nData2 = nValue; }
    void SetLoop(BOOL bLoop) { m_bLoop = bLoop; }
    void SetData(int nA, int nB) {
        m_aData[0] = nA;
        m_aData[1] = nB;
        m_dwStart = timeGetTime();
        ShowWindow(SW_SHOW);
    }
    int m_nData2 = 0;
    BOOL m_bLoop = FALSE;
    int m_aData[2] = {};
    DWORD m_dwStart = 0;
    void ShowWithTime(DWORD dwRemaining) {
        m_dwRemaining = dwRemaining;
        ShowWindow(SW_SHOW);
    }
    DWORD GetRemaining() const { return m_dwRemaining; }

private:
    DWORD m_dwRemaining = 0;
};

CDlgLightEffect& GetDlgLightEffect();
