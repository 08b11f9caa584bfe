// The role detail page an ascension guest sees. So far: its visibility.
#pragma once

#include "platform/core/Types.h"

class CDlgRoleDetailChild {
public:
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

inline CDlgRoleDetailChild& GetDlgRoleDetailChild() {
    static CDlgRoleDetailChild s_dlg;
    return s_dlg;
}
