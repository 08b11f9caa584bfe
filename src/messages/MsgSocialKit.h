// Helpers the friend, contact, syndicate, family, castle and tutor messages
// share: system-channel lines of numbered texts and the roles in view.
#pragma once

#include <cstring>
#include <initializer_list>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "role/GamePlayerSet.h"

namespace msgsocial {

constexpr DWORD kChannel = 2005;

// The numbered text, used as a format with the arguments, into the buffer;
// FALSE (and an empty buffer) when it cannot be formatted.
inline BOOL Format(char* pszBuf, int nSize, DWORD idText, std::initializer_list<GameTextArg> args) {
    if (FormatGameText(pszBuf, nSize, GameText(idText), args)) return TRUE;
    if (nSize > 0) pszBuf[0] = '\0';
    return FALSE;
}

// The formatted text as a line of the system channel (256 bytes at most).
inline void Line(DWORD idText, std::initializer_list<GameTextArg> args = {}) {
    char szText[256];
    if (Format(szText, sizeof szText, idText, args)) g_objChatMsgManager.AddMsg(szText, kChannel, 0xff0000, 0, 0, 0);
}

// Set by the action message once the hero is in the world (the item set was
// asked for): joining, online and notice commands wait for it.
inline BOOL WorldEntered() { return g_objHero.m_bItemSet != 0; }

inline CGamePlayerSet* PlayerSet() { return GetGameMap() ? GetGameMap()->GetPlayerSet() : nullptr; }

// The player of the id in view, or null.
inline CPlayer* PlayerInView(OBJID id) {
    CGamePlayerSet* pSet = PlayerSet();
    return pSet && id ? pSet->GetPlayer(id, FALSE) : nullptr;
}

}  // namespace msgsocial
