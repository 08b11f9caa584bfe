// The hero's personal show: the show actions and effects it owns, the four
// chosen items (online action and effect, offline action and effect) and the
// greeting and farewell words, and the message that tells the server.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

class CShowSetting {
public:
    // The owned actions and effects as the server's show messages keep them.
    BOOL IsActionOwned(DWORD id) const;
    BOOL IsEffectOwned(DWORD id) const;
    // With a non-zero flag: string action 404 with the four chosen ids, the greeting and the farewell.
    void Send(int nFlag);

    std::vector<DWORD> m_setOwnedAction;
    std::vector<DWORD> m_setOwnedEffect;
    DWORD m_idOnlineAction = 0;
    DWORD m_idOnlineEffect = 0;
    DWORD m_idOfflineAction = 0;
    DWORD m_idOfflineEffect = 0;
    std::string m_strGreeting;
    std::string m_strFarewell;
};

extern CShowSetting g_objShowSetting;
