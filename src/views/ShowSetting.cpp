/*
 * Looks ids up in the hero's two owned lists by linear search, and packs the four chosen ids with
 * both texts into one string action. All state sits in the one global object.
 */
#include "views/ShowSetting.h"

#include <algorithm>
#include <cstdio>

#include "messages/MsgStringAction.h"

CShowSetting g_objShowSetting;

namespace {
constexpr int kActionShowSetting = 404;
}

BOOL CShowSetting::IsActionOwned(DWORD id) const {
    return std::find(m_setOwnedAction.begin(), m_setOwnedAction.end(), id) != m_setOwnedAction.end();
}

BOOL CShowSetting::IsEffectOwned(DWORD id) const {
    return std::find(m_setOwnedEffect.begin(), m_setOwnedEffect.end(), id) != m_setOwnedEffect.end();
}

void CShowSetting::Send(int nFlag) {
    if (nFlag == 0) return;
    char szItems[64];
    // Printed as signed ints, the four ids need at most 11 characters each: 44, three spaces and
    // the terminator make 48 of the 64 bytes.
    std::snprintf(szItems, sizeof szItems, "%d %d %d %d", static_cast<int>(m_idOnlineAction),
                  static_cast<int>(m_idOnlineEffect), static_cast<int>(m_idOfflineAction),
                  static_cast<int>(m_idOfflineEffect));
    CMsgStringAction msg;
    if (msg.Create(kActionShowSetting, szItems, m_strGreeting.c_str(), m_strFarewell.c_str())) msg.Send();
}
