// The effects a role's action plays on the terrain under it: when the action
// starts, when it ends, and when it stops at a stop frame.
#include "map/3DMapEffect.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "role/Role.h"

const platform::data::CStepEffectInfo* CRole::GetStepEffectRecord(int nAction) {
    CGameMap* pMap = GetMap();
    IRoleData* pData = RoleDataQuery();
    if (!pMap || !pData || m_Info.usTransformLook == 98 || m_Info.usTransformLook == 99)
        return nullptr;
    const int nTerrain = pMap->GetTerrain(m_Info.posCell.x, m_Info.posCell.y);
    return pData->QueryStepEffect(m_Info.usLook, static_cast<DWORD>(nAction), static_cast<DWORD>(nTerrain));
}

void CRole::PlayStepEffect(const platform::data::CStepEffectInfo& record) {
    CGameMap* pMap = GetMap();
    if (!pMap || record.strEffect.empty())
        return;
    const char* pszEffect = record.strEffect.c_str();
    switch (record.nKind) {
    case 0:
        if (I3DMapEffect* pEffect = pMap->AddMapEffect(m_Info.posWorld, pszEffect, TRUE, FALSE, 0)) {
            if (record.nValue != 0)
                pEffect->SetDir(m_Info.nDir);
        }
        break;
    case 1:
        m_objEffect.Add(pszEffect, record.nValue, m_Info.nDir, m_Info.usLook);
        break;
    case 2:
        pMap->AddMapEffect(m_Info.posWorld, pszEffect, TRUE, FALSE, record.nValue);
        break;
    default:
        break;
    }
}

void CRole::ShowStepEffect() {
    if (!GetMap() || !GetMap()->GetInteractiveLayer())
        return;
    const platform::data::CStepEffectInfo* pRecord = GetStepEffectRecord(m_Info.nAction);
    if (!pRecord || pRecord->nSwitch != 1)
        return;
    // A map effect stays away while status 23 is on.
    if (pRecord->nKind == 0 && TestStatusBit(23))
        return;
    PlayStepEffect(*pRecord);
}
