// The creature book. So far: whether it is shown.
#pragma once

#include "platform/core/Types.h"

class CDlgBestionBook {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

CDlgBestionBook& GetDlgBestionBook();
