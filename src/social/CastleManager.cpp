// The castle data, values and buildings the castle messages fill.
#include <algorithm>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "messages/MsgStringAction.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "social/SocialManagers.h"
#include "social/SyndicateManager.h"

std::string CCastleManager::GetCastleValueText(int nIndex) const {
    const DWORD dwValue = GetCastleValue(nIndex);
    return dwValue > 999999999 ? std::string() : std::to_string(dwValue);
}

void CCastleManager::SetCastleText(int nIndex, const char* pszText) {
    if (nIndex == 0) SafeStrCopy(m_szCastleText, sizeof m_szCastleText, pszText ? pszText : "");
}

BOOL CCastleManager::IsOwnCastle() const {
    const CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    return m_idOwnerSyn != 0 && pSyn && pSyn->GetSynId() == m_idOwnerSyn;
}

void CCastleManager::AddBuilding(OBJID idBuilding, DWORD dwKind, int nPosX, int nPosY) {
    m_vecBuilding.push_back({idBuilding, dwKind, nPosX, nPosY, 0, 0});
}

void CCastleManager::ApplyBuild(OBJID idBuilding, DWORD dwData, DWORD dwTime, int nPosX, int nPosY) {
    for (CBuilding& building : m_vecBuilding) {
        if (building.idBuilding != idBuilding) continue;
        building.dwData = dwData;
        building.dwTime = dwTime;
        building.nPosX = nPosX;
        building.nPosY = nPosY;
        return;
    }
    m_vecBuilding.push_back({idBuilding, 0, nPosX, nPosY, dwData, dwTime});
}

void CCastleManager::MoveBuilding(OBJID idBuilding, int nPosX, int nPosY, DWORD dwKind) {
    for (CBuilding& building : m_vecBuilding) {
        if (building.idBuilding != idBuilding) continue;
        building.nPosX = nPosX;
        building.nPosY = nPosY;
        building.dwKind = dwKind;
    }
}

void CCastleManager::ChangeBuilding(OBJID idBuilding, DWORD dwKind) {
    for (CBuilding& building : m_vecBuilding)
        if (building.idBuilding == idBuilding) building.dwKind = dwKind;
}

void CCastleManager::RemoveBuilding(OBJID idBuilding) {
    m_vecBuilding.erase(std::remove_if(m_vecBuilding.begin(), m_vecBuilding.end(),
                                       [idBuilding](const CBuilding& b) { return b.idBuilding == idBuilding; }),
                        m_vecBuilding.end());
}

const CCastleManager::CBuilding* CCastleManager::FindBuilding(OBJID idBuilding) const {
    for (const CBuilding& building : m_vecBuilding)
        if (building.idBuilding == idBuilding) return &building;
    return nullptr;
}

void CCastleManager::LevelUpBuild(DWORD idBuilding) {
    PostCmd(1855, idBuilding);
    g_objHero.ShowRoleEffect("buildlevupeff");
    PostCmd(1899, 0);
}

void CCastleManager::SetStateFlag(int nFlag, int nValue) {
    if (nFlag != 2) return;
    g_objHero.ShowRoleEffect(GameText(nValue ? 160854 : 160852));
    g_objChatMsgManager.AddMsgById(nValue ? 160855 : 160853, 2005, 0xff0000);
}

void CCastleManager::ClearTimers(int nMask) {
    if (nMask & 2) PostCmd(1853, 0);
    if (nMask & 4) PostCmd(1851, 0);
}

void CCastleManager::SendNameQuery143(const char* pszText, DWORD dwValue) {
    CMsgStringAction msg;
    if (msg.Create(143, pszText ? pszText : "", static_cast<int>(dwValue))) msg.Send();
}

void CCastleManager::SendNameQuery146(const char* pszText) {
    CMsgStringAction msg;
    if (msg.Create(146, pszText ? pszText : "", 0)) msg.Send();
}
