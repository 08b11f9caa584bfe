// The exchange window of a non-player character (dialog 714). Least form (its
// visibility kept): the exchange window (CDlgNpcExchange) fills it.
#pragma once

#include "platform/core/Types.h"

class CDlgNpcExchange {
public:
    enum { IDD = 714 };
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

CDlgNpcExchange& GetDlgNpcExchange();
