// The window in which the player writes a paid world broadcast. So far: the
// broadcast text it hands to the main window (the typed line with its link
// turned into markup).
#pragma once

#include <string>

#include "platform/core/Types.h"

class CDlgChatInsert {
public:
    BOOL IsWindowVisible() const { return m_bVisible; }
    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    // "" when empty.
    const char* GetBroadcastText() const { return m_strBroadcast.c_str(); }
    void SetBroadcastText(const char* pszText) { m_strBroadcast = pszText ? pszText : ""; }

private:
    std::string m_strBroadcast;
    BOOL m_bVisible = FALSE;
};

// The main window's broadcast window.
CDlgChatInsert& GetDlgChatInsert();
