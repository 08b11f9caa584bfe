// The castle data, values and buildings the castle messages fill.
#include <algorithm>
#include <string>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "messages/MsgStringAction.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "social/SocialManagers.h"
#include "social/SyndicateManager.h"

void CCastleManager::SetCastleData(int nIndex, DWORD dwValue) {
    if (nIndex < 0 || nIndex >= CASTLE_DATA) {
        LogMsg("★ASSERT(\"SetCastleData Error!\") in %d line of %s★", __LINE__, __FILE__);
        return;
    }
    m_dwCastleData[nIndex] = dwValue;
}

int CCastleManager::GetLevelCapacity() const {
    static const int s_nCapacity[] = {50, 50, 80, 100, 120, 150, 180, 200, 200, 200, 200};
    const DWORD dwLevel = m_dwCastleData[3];
    return dwLevel < sizeof s_nCapacity / sizeof s_nCapacity[0] ? s_nCapacity[dwLevel] : 50;
}

void CCastleManager::SetOwnerName(const char* pszName) {
    if (pszName) SafeStrCopy(m_szOwnerName, sizeof m_szOwnerName, pszName);
}

OBJID CCastleManager::GetId(int nKind) {
    if (nKind < 0 || nKind >= OBJECT_KINDS) {
        LogMsg("★ASSERT(\"GetId Index Error!\") in %d line of %s★", __LINE__, __FILE__);
        return 0;
    }
    return m_dwNextId[nKind]++;
}

BOOL CCastleManager::GetKeyOfRole(OBJID idRole, DWORD& dwKey) const {
    const auto it = m_mapObjectKey.find(idRole);
    if (it == m_mapObjectKey.end()) return FALSE;
    dwKey = it->second;
    return TRUE;
}

BOOL CCastleManager::GetRoleOfKey(DWORD dwKey, OBJID& idRole) const {
    for (const auto& entry : m_mapObjectKey) {
        if (entry.second != dwKey) continue;
        idRole = entry.first;
        return TRUE;
    }
    return FALSE;
}

void CCastleManager::RemoveRequests(int nMask) {
    for (size_t i = m_vecRequestPair.size(); i-- > 0;) {
        const CRequestPair pair = m_vecRequestPair[i];
        if ((pair.nKind & nMask) == 0) continue;
        m_vecRequestPair.erase(m_vecRequestPair.begin() + static_cast<long>(i));
        if (pair.nKind == 2) PostCmd(1853, pair.dwValue);
        if (pair.nKind == 4) PostCmd(1851, pair.dwValue);
    }
}

void CCastleManager::SetCastleText(int nIndex, const char* pszText) {
    if (nIndex != 0) {
        LogMsg("★ASSERT(\"SetCastleData Error!\") in %d line of %s★", __LINE__, __FILE__);
        return;
    }
    SafeStrCopy(m_szCastleText, sizeof m_szCastleText, pszText ? pszText : "");
}

const char* CCastleManager::GetCastleText(int nIndex) const {
    if (nIndex == 0) return m_szCastleText;
    LogMsg("★ASSERT(\"GetCastleData Error!\") in %d line of %s★", __LINE__, __FILE__);
    return nullptr;
}

void CCastleManager::SendNameQuery143(const char* pszText, DWORD dwValue) {
    CMsgStringAction msg;
    if (msg.Create(143, pszText ? pszText : "", static_cast<int>(dwValue))) msg.Send();
}

void CCastleManager::SendNameQuery146(const char* pszText) {
    CMsgStringAction msg;
    if (msg.Create(146, pszText ? pszText : "", 0)) msg.Send();
}
