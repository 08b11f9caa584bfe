// The castle's data, texts, entry records, requests, view mode and the plain
// castle requests.
#include "social/CastleManager.h"

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgCastle.h"
#include "messages/MsgStringAction.h"
#include "views/BattlePowerManager.h"

namespace {

constexpr int kDataCastleLevel = 3;
constexpr int kViewScaleNear = 96;
constexpr int kViewScaleFar = 76;

}  // namespace

CCastleManager* GetCastleManager() {
    static CCastleManager s_objMgr;
    return &s_objMgr;
}

void CCastleManager::ClearEffectsEchoAndSwitch() {
    m_nEffectFlags = 0;
    m_dwEffectTime = 0;
    m_idLevelUpBuilding = 0;
    m_bEcho = FALSE;
    m_ucDisplaySwitch = 0;
}

void CCastleManager::Init() {
    ClearEffectsEchoAndSwitch();
    m_idSelected = 0;
    m_szOwnerName[0] = '\0';
}

void CCastleManager::SetCastleData(int nIndex, DWORD dwValue) {
    if (nIndex < 0 || nIndex >= CASTLE_DATA) {
        LogAssert("\"SetCastleData Error!\"", __LINE__, MY_SOURCE_FILE);
        return;
    }
    m_dwCastleData[nIndex] = dwValue;
    if (nIndex == kDataCastleLevel && IsCastleState0())
        GetBattlePowerManager()->SetCastlePower(static_cast<int>(dwValue));
}

int CCastleManager::GetLevelCapacity() const {
    static const int s_nCapacity[] = {50, 50, 80, 100, 120, 150, 180, 200, 200, 200, 200};
    const DWORD dwLevel = m_dwCastleData[kDataCastleLevel];
    return dwLevel < sizeof s_nCapacity / sizeof s_nCapacity[0] ? s_nCapacity[dwLevel] : 50;
}

void CCastleManager::SetCastleText(int nIndex, const char* pszText) {
    if (nIndex != 0) {
        LogAssert("\"SetCastleData Error!\"", __LINE__, MY_SOURCE_FILE);
        return;
    }
    SafeStrCopy(m_szCastleText, sizeof m_szCastleText, pszText ? pszText : "");
}

const char* CCastleManager::GetCastleText(int nIndex) const {
    if (nIndex == 0) return m_szCastleText;
    LogAssert("\"GetCastleData Error!\"", __LINE__, MY_SOURCE_FILE);
    return nullptr;
}

void CCastleManager::SetOwnerName(const char* pszName) {
    if (pszName) SafeStrCopy(m_szOwnerName, sizeof m_szOwnerName, pszName);
}

OBJID CCastleManager::GetId(int nKind) {
    if (nKind < 0 || nKind >= OBJECT_KINDS) {
        LogAssert("\"GetId Index Error!\"", __LINE__, MY_SOURCE_FILE);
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

BOOL CCastleManager::FindEntryRecord(int nSecond, int nFirst, CEntryRecord& out) const {
    for (const CEntryRecord& record : m_vecEntryRecord) {
        if (record.nFirst != nFirst || record.nSecond != nSecond) continue;
        out = record;
        return TRUE;
    }
    return FALSE;
}

const CastleRecord* CCastleManager::FindRecord(DWORD dwKey) const {
    for (const CastleRecord& record : m_vecRecord)
        if (record.dwValue[0] == dwKey) return &record;
    return nullptr;
}

void CCastleManager::SetViewMode(int nMode) {
    if (CGameMap* pMap = GetGameMap()) pMap->SetScale(nMode != 0 ? kViewScaleNear : kViewScaleFar, 1);
    m_nViewMode = nMode;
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

int CCastleManager::GetPlaceRestriction(DWORD dwTypeCode) const {
    const auto it = m_mapRestriction.find(dwTypeCode);
    return it == m_mapRestriction.end() ? 0 : it->second;
}

void CCastleManager::SendNameQuery146(const char* pszText) {
    if (!pszText || !pszText[0]) return;
    CMsgStringAction msg;
    if (msg.Create(146, pszText, 0)) msg.Send();
}

void CCastleManager::SendNameQuery143(const char* pszText) {
    if (!pszText || !pszText[0]) return;
    CMsgStringAction msg;
    if (msg.Create(143, pszText, static_cast<int>(GetCastleData(0)))) msg.Send();
}

BOOL CCastleManager::SendCastleAction28() { return SendValueAction(28, 0); }

BOOL CCastleManager::SendValueAction(WORD usAction, DWORD dwValue) {
    CMsgCastle msg;
    return msg.Create(usAction, dwValue) && msg.Send();
}

void CCastleManager::SendTypeAction(WORD usAction, DWORD idType) {
    const WORD usFacility = GetBuildingKind(idType) == 2 ? 1 : 0;
    CMsgCastle msg;
    if (msg.Create(usAction, g_objHero.GetID(), usFacility, 0, 0, GetCastleData(0), idType)) msg.Send();
}

void CCastleManager::SendWalkRequest(CMyPos posCell) {
    CMsgCastle msg;
    if (msg.Create(40, GetCastleData(0), static_cast<WORD>(posCell.x), static_cast<WORD>(posCell.y))) msg.Send();
}
