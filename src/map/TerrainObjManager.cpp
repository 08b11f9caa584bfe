/*
 * Keeps a record of key, type, direction and cell for each placed object, beside a pointer to the
 * object in the map's interactive layer. Add makes both; the record is owned here, the object by
 * the layer, so dropping one means DelInteractiveObj for the object and delete for the record. Add
 * does not look for a key already in use: lookups then take the first record, Move changes all of
 * them, and Remove starts from the last.
 */
#include "map/TerrainObjManager.h"

#include "base/Assert.h"
#include "map/2DMapTerrainObj.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"

namespace {

const platform::data::CTerrainObjTypeInfo* TerrainObjType(OBJID idType) {
    IRoleData* pRoleData = RoleDataQuery();
    return pRoleData ? pRoleData->QueryInfo27(idType) : nullptr;
}

// The map is reached through the object, so a record without an object has none, and the callers
// pass over it.
CGameMap* TerrainObjMap(const TerrainInfo* pInfo) {
    return pInfo && pInfo->pObj ? pInfo->pObj->GetMap() : nullptr;
}

}  // namespace

C2DMapTerrainObj* CTerrainObjManager::MakeObj(OBJID idType, int nDir, OBJID idKey, int nPosX, int nPosY) {
    const platform::data::CTerrainObjTypeInfo* pType = TerrainObjType(idType);
    // The remainder keeps the sign of the direction: a negative one names no file.
    const int nIndex = nDir % 8;
    // Direction 10 takes file 2, since 10 % 8 is 2. A type with four files has no object for
    // directions 4 to 7.
    if (!pType || nIndex < 0 || static_cast<size_t>(nIndex) >= pType->vecPartFile.size())
        return nullptr;
    auto* pObj = new C2DMapTerrainObj;
    pObj->LoadParts(pType->vecPartFile[static_cast<size_t>(nIndex)].c_str());
    pObj->SetPos(nPosX, nPosY);
    // The preview object is made unpickable.
    if (idKey == TERRAIN_PREVIEW_KEY)
        pObj->m_bPickable = FALSE;
    return pObj;
}

TerrainInfo* CTerrainObjManager::Find(OBJID idKey) {
    for (TerrainInfo* pInfo : m_vecInfo) {
        if (pInfo->idKey == idKey)
            return pInfo;
    }
    return nullptr;
}

void CTerrainObjManager::Add(CGameMap* pMap, OBJID idType, int nDir, OBJID idKey, int nPosX, int nPosY) {
    if (!pMap || !TerrainObjType(idType))
        return;
    // The empty braces fill the name with zeros.
    auto* pInfo = new TerrainInfo{{}, nDir, idType, idKey, nullptr, nPosX, nPosY};
    pInfo->pObj = MakeObj(idType, nDir, idKey, nPosX, nPosY);
    ASSERT(pInfo->pObj);
    // The record is given up before the map or the list knows of it, so each record added has an
    // object.
    if (!pInfo->pObj) {
        delete pInfo;
        return;
    }
    pMap->AddInteractiveObj(pInfo->pObj);
    m_vecInfo.push_back(pInfo);
}

// An object is not turned but replaced by a new one, made from the new direction's file at the
// recorded cell. Gives the new direction, the old one when the type has no role data, and 0 when
// no record with the key has a map.
int CTerrainObjManager::SetDir(OBJID idKey, int nDir) {
    for (TerrainInfo* pInfo : m_vecInfo) {
        if (pInfo->idKey != idKey)
            continue;
        if (!TerrainObjType(pInfo->idType))
            return pInfo->nDir;
        // Taken before the object is deleted, since the map is found through it.
        CGameMap* pMap = TerrainObjMap(pInfo);
        if (!pMap)
            continue;
        pMap->DelInteractiveObj(pInfo->pObj);
        pInfo->nDir = nDir;
        pInfo->pObj = MakeObj(pInfo->idType, nDir, idKey, pInfo->nPosX, pInfo->nPosY);
        ASSERT(pInfo->pObj);
        if (pInfo->pObj)
            pMap->AddInteractiveObj(pInfo->pObj);
        return nDir;
    }
    return 0;
}

// Removes one record at most: the last one with the key whose object has a map.
void CTerrainObjManager::Remove(OBJID idKey) {
    for (size_t i = m_vecInfo.size(); i-- > 0;) {
        TerrainInfo* pInfo = m_vecInfo[i];
        CGameMap* pMap = pInfo->idKey == idKey ? TerrainObjMap(pInfo) : nullptr;
        if (!pMap)
            continue;
        pMap->DelInteractiveObj(pInfo->pObj);
        delete pInfo;
        m_vecInfo.erase(m_vecInfo.begin() + static_cast<long>(i));
        return;
    }
}

void CTerrainObjManager::Move(OBJID idKey, int nPosX, int nPosY) {
    for (TerrainInfo* pInfo : m_vecInfo) {
        if (pInfo->idKey != idKey)
            continue;
        // The record's cell changes even without an object, so that GetPos, DropFar and a later
        // SetDir use the new place.
        if (pInfo->pObj)
            pInfo->pObj->SetPos(nPosX, nPosY);
        pInfo->nPosX = nPosX;
        pInfo->nPosY = nPosY;
    }
}

// An unknown key gives 0, which is also a valid direction.
int CTerrainObjManager::GetDir(OBJID idKey) {
    TerrainInfo* pInfo = Find(idKey);
    return pInfo ? pInfo->nDir : 0;
}

int CTerrainObjManager::GetTypeDir(OBJID idKey) {
    TerrainInfo* pInfo = Find(idKey);
    // Type 123 with direction 4 gives 1234. The last digit is the direction only while that is 0
    // to 9.
    return pInfo ? pInfo->nDir + 10 * static_cast<int>(pInfo->idType) : 0;
}

BOOL CTerrainObjManager::GetPos(OBJID idKey, CMyPos* pPos) {
    TerrainInfo* pInfo = Find(idKey);
    if (!pInfo || !pPos)
        return FALSE;
    *pPos = CMyPos{pInfo->nPosX, pInfo->nPosY};
    return TRUE;
}

BOOL CTerrainObjManager::IsFocus(OBJID idKey) {
    TerrainInfo* pInfo = Find(idKey);
    return pInfo && pInfo->pObj ? pInfo->pObj->IsFocus() : FALSE;
}

OBJID CTerrainObjManager::GetFocusKey() {
    const TerrainInfo* pBest = nullptr;
    for (TerrainInfo* pInfo : m_vecInfo) {
        if (!pInfo->pObj || !pInfo->pObj->IsFocus())
            continue;
        // Of several focused objects the one with the largest x + y wins: cell 10, 12 (22) beats
        // cell 11, 10 (21). On equal sums the earlier record stays.
        if (!pBest || pInfo->nPosX + pInfo->nPosY > pBest->nPosX + pBest->nPosY)
            pBest = pInfo;
    }
    return pBest ? pBest->idKey : 0;
}

// A centre with a zero or negative coordinate drops nothing.
void CTerrainObjManager::DropFar(CMyPos posCell) {
    if (posCell.x <= 0 || posCell.y <= 0)
        return;
    // Backwards, so that erasing a record does not make the walk skip the next one.
    for (size_t i = m_vecInfo.size(); i-- > 0;) {
        TerrainInfo* pInfo = m_vecInfo[i];
        if (pInfo->idKey == TERRAIN_PREVIEW_KEY)
            continue;
        CGameMap* pMap = TerrainObjMap(pInfo);
        // The distance is taken from the recorded cell, which Add and Move keep in step with the
        // object.
        if (!pMap || !pMap->IsOutOfRange(posCell, CMyPos{pInfo->nPosX, pInfo->nPosY}))
            continue;
        pMap->DelInteractiveObj(pInfo->pObj);
        delete pInfo;
        m_vecInfo.erase(m_vecInfo.begin() + static_cast<long>(i));
    }
}

void CTerrainObjManager::Clear() {
    for (TerrainInfo* pInfo : m_vecInfo)
        delete pInfo;
    m_vecInfo.clear();
}
