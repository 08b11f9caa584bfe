// The character creation dialog (dialog 1303). So far: its visibility and
// the exit question it asks when the window is closed while it is shown.
#pragma once

#include "platform/core/Types.h"

class CDlgCreateRole {
public:
    CDlgCreateRole() = default;
    virtual ~CDlgCreateRole() = default;
    CDlgCreateRole(const CDlgCreateRole&) = delete;
    CDlgCreateRole& operator=(const CDlgCreateRole&) = delete;

    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    // Asks through the confirm box (kind 100001, text 10111) whether to end
    // the client; its OK posts command 3758.
    void ConfirmExit();

private:
    BOOL m_bVisible = FALSE;
};

// The main window's creation dialog.
CDlgCreateRole& GetDlgCreateRole();
