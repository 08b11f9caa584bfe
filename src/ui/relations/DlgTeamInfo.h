// The team information panel. So far: its visibility.
#pragma once

#include "platform/core/Types.h"

class CDlgTeamInfo {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

inline CDlgTeamInfo& GetDlgTeamInfo() {
    static CDlgTeamInfo s_dlg;
    return s_dlg;
}
