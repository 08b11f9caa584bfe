// The exchange window of a non-player character. So far: shown and hidden.
#pragma once

#include "platform/core/Types.h"

class CDlgNpcExchange {
public:
    BOOL IsWindowVisible() const { return m_bShown; }
    void ShowWindow(int nCmd) { m_bShown = nCmd != 0; }

private:
    BOOL m_bShown = FALSE;
};

CDlgNpcExchange& GetDlgNpcExchange();
