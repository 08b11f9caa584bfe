/*
 * Keeps one record per role id and sends the numbered requests about such roles. Record look-ups,
 * inserts and requests first ask the current map's player set for the role, so a record survives
 * the role's absence but cannot be reached during it. The request methods pass through Send and
 * differ in action number, role and value.
 */
#include "items/RoleRecordMap.h"

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgPlayerRecord.h"
#include "role/GamePlayerSet.h"

namespace {
BOOL IsRoleInSet(OBJID idRole) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return idRole != 0 && pSet && pSet->GetPlayer(idRole, TRUE) ? TRUE : FALSE;
}
}  // namespace

RoleRecord* CRoleRecordMap::GetRecord(OBJID idRole) const {
    if (!IsRoleInSet(idRole)) return nullptr;
    auto it = m_mapRecord.find(idRole);
    return it != m_mapRecord.end() ? it->second.get() : nullptr;
}

int CRoleRecordMap::AddRecord(OBJID idRole) {
    if (!IsRoleInSet(idRole)) return 0;
    // For a new id this puts a null entry into the map, which the next line fills; an existing
    // record keeps its values.
    std::unique_ptr<RoleRecord>& pRecord = m_mapRecord[idRole];
    if (!pRecord) pRecord = std::make_unique<RoleRecord>();
    return 1;
}

int CRoleRecordMap::StartSlot(OBJID idRole, DWORD dwValue) {
    if (!AddRecord(idRole)) return 0;
    return Send(1, idRole, dwValue);
}

int CRoleRecordMap::LeaveSlot(OBJID idRole) { return Send(2, idRole, 0); }

// The current id is 0 until one is set, and the role check refuses 0, so nothing is sent then.
int CRoleRecordMap::SendSlot3(DWORD dwValue) { return Send(3, m_idCurrent, dwValue); }

int CRoleRecordMap::SendSlot4() { return Send(4, m_idCurrent, 0); }

int CRoleRecordMap::SendSlot5(DWORD dwValue) { return dwValue == 0 ? 0 : Send(5, m_idCurrent, dwValue); }

int CRoleRecordMap::SendSlot6(DWORD dwValue) { return Send(6, m_idCurrent, dwValue); }

int CRoleRecordMap::QuerySlot(OBJID idRole) { return Send(7, idRole, 0); }

int CRoleRecordMap::Send(int nAction, OBJID idRole, DWORD dwValue24) {
    if (!IsRoleInSet(idRole)) return 0;
    CMsgPlayerRecord msg;
    if (!msg.Create(nAction, g_objHero.GetID(), idRole, dwValue24, 0, 0)) return 0;
    msg.Send();
    return 1;
}

CRoleRecordMap* GetRoleRecordMap() {
    static CRoleRecordMap s_objMap;
    return &s_objMap;
}
