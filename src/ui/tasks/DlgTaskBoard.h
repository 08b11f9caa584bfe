// The task board. So far: shown by the main window.
#pragma once

#include "platform/core/Types.h"

class CDlgTaskBoard {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

CDlgTaskBoard& GetDlgTaskBoard();
