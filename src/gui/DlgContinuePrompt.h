// The continue prompt of the script streams (dialog 1209). So far: whether
// it is shown, which the mouse handlers test.
#pragma once

#include "platform/core/Types.h"

class CDlgContinuePrompt {
public:
    BOOL IsWindowVisible() const { return m_bVisible; }
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }

private:
    BOOL m_bVisible = FALSE;
};

CDlgContinuePrompt& GetDlgContinuePrompt();
