#include "social/CastleBuildingList.h"

#include <algorithm>

#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "social/CastleManager.h"

namespace {

const platform::data::CBuildingTypeInfo* BuildingTypeRecord(DWORD idType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable17* pTable = pData ? pData->QueryBuildingTypeData() : nullptr;
    return pTable ? pTable->Find(idType) : nullptr;
}

// Texts, values and bytes from the type record, in the record's order.
void FillBuildingInfo(CastleBuildingInfo& info, const platform::data::CBuildingTypeInfo& type, DWORD idType, DWORD dwValue) {
    info.pszText1 = type.strText1.c_str();
    info.pszText3 = type.strText3.c_str();
    info.pszText2 = type.strText2.c_str();
    info.pszText4 = type.strText4.c_str();
    info.idType = idType;
    info.dwValue = dwValue;
    info.dwTypeValue1 = static_cast<DWORD>(type.nValue1);
    const int nBytes[5] = {type.nByte1, type.nByte2, type.nByte3, type.nByte4, type.nByte5};
    for (int i = 0; i < 5; ++i) info.ucTypeByte[i] = static_cast<BYTE>(nBytes[i]);
    const int nValues[4] = {type.nValue2, type.nValue3, type.nValue4, type.nValue5};
    for (int i = 0; i < 4; ++i) info.dwTypeValue[i] = static_cast<DWORD>(nValues[i]);
}

}  // namespace

bool CCastleBuildingList::FillFromType(CastleBuildingInfo& info, DWORD idType, DWORD dwValue) {
    const platform::data::CBuildingTypeInfo* pType = BuildingTypeRecord(idType);
    if (!pType) return false;
    FillBuildingInfo(info, *pType, idType, dwValue);
    return true;
}

void CCastleBuildingList::Add(DWORD idType, OBJID idRole, DWORD dwValue, const int* pPos) {
    const platform::data::CBuildingTypeInfo* pType = BuildingTypeRecord(idType);
    if (!pType) return;
    auto pInfo = std::make_unique<CastleBuildingInfo>();
    pInfo->idRole = idRole;
    FillBuildingInfo(*pInfo, *pType, idType, dwValue);
    const int nKind = CCastleManager::GetBuildingKind(idType);
    if (nKind == 6) {
        pInfo->nPosX = pType->nPosX;
        pInfo->nPosY = pType->nPosY;
    } else if (nKind == 2 && pPos) {
        pInfo->nPosX = pPos[0];
        pInfo->nPosY = pPos[1];
    }
    m_vecInfo.push_back(std::move(pInfo));
}

int CCastleBuildingList::Update(OBJID idRole, DWORD idType, DWORD dwValue, int nPosX, int nPosY) {
    const int nKind = CCastleManager::GetBuildingKind(idType);
    if (nKind != 6 && nKind != 2) return nKind;
    CastleBuildingInfo* pInfo = Find(idRole);
    const platform::data::CBuildingTypeInfo* pType = pInfo ? BuildingTypeRecord(idType) : nullptr;
    if (!pType) return 0;
    FillBuildingInfo(*pInfo, *pType, idType, dwValue);
    if (nKind == 6) {
        pInfo->nPosX = pType->nPosX;
        pInfo->nPosY = pType->nPosY;
    } else {
        pInfo->nPosX = static_cast<WORD>(nPosX);
        pInfo->nPosY = static_cast<WORD>(nPosY);
    }
    return nKind;
}

CastleBuildingInfo* CCastleBuildingList::Find(OBJID idRole, int* pIndex) const {
    for (size_t i = 0; i < m_vecInfo.size(); ++i) {
        if (m_vecInfo[i]->idRole != idRole) continue;
        if (pIndex) *pIndex = static_cast<int>(i);
        return m_vecInfo[i].get();
    }
    return nullptr;
}

void CCastleBuildingList::Remove(OBJID idRole) {
    auto it = std::find_if(m_vecInfo.begin(), m_vecInfo.end(),
                           [idRole](const std::unique_ptr<CastleBuildingInfo>& p) { return p->idRole == idRole; });
    if (it != m_vecInfo.end()) m_vecInfo.erase(it);
}

void CCastleBuildingList::Clear() {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    for (const auto& pInfo : m_vecInfo)
        if (pSet) pSet->DelPlayer(pInfo->idRole, TRUE, FALSE);
    m_vecInfo.clear();
}
