// Small helpers the action-code handlers share.
#pragma once

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMapManager.h"
#include "role/Player.h"

namespace msgaction {

// System lines of the action codes: channel 2005, red.
constexpr DWORD kSystemChannel = 2005;
constexpr DWORD kSystemColour = 0xff0000;

inline void SystemLine(const char* pszText) {
    g_objChatMsgManager.AddMsg(pszText, kSystemChannel, kSystemColour, 0, 0, 0);
}

inline bool IsHero(const CRole& role) { return &role == &g_objHero; }

inline CPlayer* AsPlayer(CRole& role) { return dynamic_cast<CPlayer*>(&role); }

// A role of the loaded maps by id (null for 0).
inline CPlayer* FindInMaps(OBJID id, BOOL bWithHero) {
    return id != 0 ? GetGameMapManager()->FindRoleInAllMaps(id, bWithHero) : nullptr;
}

}  // namespace msgaction
