// The system menu. So far: its follow-up step once another client of the
// user has come to the front (record 2006), counted until the menu is built.
#pragma once

class CDlgSystemMenu {
public:
    void OnClientSwitched() { ++m_nSwitches; }
    int m_nSwitches = 0;
};

inline CDlgSystemMenu& GetDlgSystemMenu() {
    static CDlgSystemMenu s_dlg;
    return s_dlg;
}
