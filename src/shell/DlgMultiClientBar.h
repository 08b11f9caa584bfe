// The switch bar between the clients of one user, shown while more than one
// client runs. So far: its visibility.
#pragma once

#include "platform/core/Types.h"

class CDlgMultiClientBar {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

CDlgMultiClientBar& GetDlgMultiClientBar();
