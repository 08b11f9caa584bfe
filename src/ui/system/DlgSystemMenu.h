// The system menu. So far: its follow-up step once another client of the
// user has come to the front (record 2006), counted until the menu is built.
#pragma once

#include "platform/core/Types.h"

class CDlgSystemMenu {
public:
    void OnClientSwitched() { ++m_nSwitches; }
    int m_nSwitches = 0;
    // The first page is selected (after the system menu is toggled).
    void ShowFirstPage() { ++m_nFirstPages; }
    int m_nFirstPages = 0;
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }

private:
    BOOL m_bVisible = FALSE;
};

inline CDlgSystemMenu& GetDlgSystemMenu() {
    static CDlgSystemMenu s_dlg;
    return s_dlg;
}
