// The pinned information window. So far: shown, hidden and tested by the main window's keys.
#pragma once

#include "platform/core/Types.h"

class CDlgPinnedInfo {
public:
    BOOL IsWindowVisible() const { return m_bVisible; }
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }

private:
    BOOL m_bVisible = FALSE;
};

CDlgPinnedInfo& GetDlgPinnedInfo();
