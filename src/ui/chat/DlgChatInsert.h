// The window in which the player writes a paid world broadcast. So far: the
// broadcast text it hands to the main window (the typed line with its link
// turned into markup).
#pragma once

#include "gui/KvDialog.h"
#include <string>

#include "platform/core/Types.h"

class CDlgChatInsert : public CKvDialog {
public:
    enum { IDD = 672 };
    CDlgChatInsert() : CKvDialog(IDD) {}
    // "" when empty.
    const char* GetBroadcastText() const { return m_strBroadcast.c_str(); }
    void SetBroadcastText(const char* pszText) { m_strBroadcast = pszText ? pszText : ""; }

private:
    std::string m_strBroadcast;
};

// The main window's broadcast window.
CDlgChatInsert& GetDlgChatInsert();
