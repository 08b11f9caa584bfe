// The hot-key settings page of the system menu. So far: whether it is shown
// and the key it takes while one of its entries is selected.
#pragma once

#include <string>

#include "gui/KvDialog.h"
#include "platform/core/Types.h"

class CDlgSetupHotkey : public CKvDialog {
public:
    enum { IDD = 304 };
    CDlgSetupHotkey() : CKvDialog(IDD) {}
    // While an entry is selected, the key becomes the one being assigned
    // (keypad digits count as "0" to "9").
    void OnHookKey(int vk) {
        if (!m_bEntrySelected) return;
        m_nAssignedKey = vk >= 0x60 && vk <= 0x69 ? vk - 0x60 + '0' : vk;
    }
    // The key bound to a hot-key function, empty when none.
    std::string GetKeyText(int nCommand) const;
    BOOL m_bEntrySelected = FALSE;
    int m_nAssignedKey = 0;
};

CDlgSetupHotkey& GetDlgSetupHotkey();

// The key text of the first hot-key binding of a command code into the
// buffer; empty when no binding has that code.
void GetHotKeyTextForCommand(int nCommand, char* pszKey, int nKeySize);
