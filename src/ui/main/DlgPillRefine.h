// The pill-refining panel, shown while the distilling list is active. So
// far: its visibility.
#pragma once

#include "platform/core/Types.h"

class CDlgPillRefine {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

CDlgPillRefine& GetDlgPillRefine();
