// The team troop selection's confirm: the chosen row goes to the server at
// most once in 30000 ms.
#pragma once

#include "platform/core/Types.h"

class CTroopSelect {
public:
    enum : DWORD { RESEND_MS = 30000 };
    // Sends string action 282 with the row's name and value; a second try
    // within RESEND_MS gives the chat line 200152 and sends nothing.
    // FALSE when nothing was sent (also for a row without a name).
    BOOL Confirm(const char* pszName, DWORD dwValue);
    void Reset() { *this = CTroopSelect{}; }

private:
    BOOL m_bSent = FALSE;
    DWORD m_dwSentAt = 0;
};

CTroopSelect* GetTroopSelect();
