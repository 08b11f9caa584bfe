// The exchange window of a non-player character. So far: shown and hidden.
#pragma once

#include "platform/core/Types.h"

class CDlgNpcExchange {
public:
    // Shown in mode 0 or 1.
    void Open(int nMode) {
        m_nMode = nMode;
        m_bShown = TRUE;
    }
    int m_nMode = 0;
    BOOL IsWindowVisible() const { return m_bShown; }
    void ShowWindow(int nCmd) { m_bShown = nCmd != 0; }

private:
    BOOL m_bShown = FALSE;
};

CDlgNpcExchange& GetDlgNpcExchange();
