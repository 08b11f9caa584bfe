// The main window's side of what client scripts post: the script's second
// command (1129) that no handler takes.
#pragma once

#include "platform/core/Types.h"

class CScriptCommandLog {
public:
    void Clear() { m_dwLastCommand2 = 0; }
    DWORD m_dwLastCommand2 = 0;   // the last 1129 that no handler took
};

CScriptCommandLog& GetScriptCommandLog();
