// The loading screen between the login and the first game frame (dialog
// 1300). So far: created hidden with the main window, shown and hidden by the
// client states.
#pragma once

#include "platform/core/Types.h"

class CDlgLoading {
public:
    CDlgLoading() = default;
    virtual ~CDlgLoading() = default;
    CDlgLoading(const CDlgLoading&) = delete;
    CDlgLoading& operator=(const CDlgLoading&) = delete;

    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

// The main window's loading screen.
CDlgLoading& GetDlgLoading();
