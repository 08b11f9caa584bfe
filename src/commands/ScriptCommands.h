// The main window's side of what client scripts post: dialogs hidden and
// shown again, the name display switch, and the script's second command
// (1129) that no handler takes.
#pragma once

#include "platform/core/Types.h"

class CScriptCommandLog {
public:
    void Clear() {
        m_nNameDisplay = 1;
        m_dwLastCommand2 = 0;
    }
    int m_nNameDisplay = 1;       // the value of the last 4040
    DWORD m_dwLastCommand2 = 0;   // the last 1129 that no handler took
};

CScriptCommandLog& GetScriptCommandLog();
