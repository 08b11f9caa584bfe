// The castle's buildings and placed objects as roles of the current map: their
// creation by kind, the building values and pages of the server, and the
// server's confirmations, moves, level changes and removals.
#include <cstdio>

#include "base/Assert.h"
#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "creatures/WanderRole.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "social/CastleCommands.h"
#include "social/CastleManager.h"

namespace {

constexpr int kObjectViewKind = 11;
// Nine positions fill the tens digit of the type id: position 9 adds 90, while a tenth would add
// 100 and run into the ids of the next index.
constexpr int kMaxValueDigits = 9;
constexpr int kStoreMarkStanding = 4;
constexpr int kStoreMarkWandering = 5;
// The role kind of a created castle object, by object kind 0 to 6.
constexpr int kRoleKindOf[7] = {36, 37, 38, 39, 40, 0, 35};

// Null while no map exists, so callers test the result before using it.
CGamePlayerSet* ObjectSet() {
    CGameMap* pMap = GetGameMap();
    return pMap ? pMap->GetPlayerSet() : nullptr;
}

// A player-like role of the role heap with its id and name; null (logged)
// when the heap is out.
CPlayer* NewObjectRole(CPlayer* pRole, OBJID id, const char* pszName, int nLine) {
    if (!pRole) {
        LogAssert("pPlayer", nLine, MY_SOURCE_FILE);
        return nullptr;
    }
    pRole->SetID(id);
    pRole->SetName(pszName);
    return pRole;
}

// Onto the cell and into the player set; a refused role is freed.
CPlayer* AddObjectRole(CPlayer* pRole, int nRoleKind, int nPosX, int nPosY) {
    pRole->m_Info.nRoleKind = nRoleKind;
    CGamePlayerSet* pSet = ObjectSet();
    if (!pSet || !pSet->AddPlayer(pRole, nPosX, nPosY)) {
        // The role is freed here, so after a null result the caller's own pointer is dead and must
        // not be touched.
        delete pRole;
        return nullptr;
    }
    pRole->SetPos(nPosX, nPosY);
    return pRole;
}

// The map as the owner of an object's static view: the view joins the map's
// castle object store.
class CMapObjectStore : public IStaticViewOwner {
public:
    explicit CMapObjectStore(CGameMap* pMap) : m_pMap(pMap) {}
    void OnStaticView(int nA, int nB, OBJID id, int nPosX, int nPosY, int nMode) override {
        m_pMap->AddPlacedObj(nA, nB, id, nPosX, nPosY, nMode);
    }

private:
    CGameMap* m_pMap;
};

// A kind 0, 1, 2 or 6 object: a map object of its type on its cell.
CPlayer* NewMapObjectRole(CGameMap* pMap, OBJID id, DWORD idType, const char* pszName, int nRoleKind, int nPosX,
                          int nPosY, int nLine) {
    CPlayer* pRole = NewObjectRole(new CPlayer, id, pszName, nLine);
    if (!pRole) return nullptr;
    // A local object, so it can serve only the calls made before this function returns. The map
    // pointer was already checked by CreateObjectRole.
    CMapObjectStore store(pMap);
    pRole->CreateStaticView(static_cast<int>(idType), kObjectViewKind, id, nPosX, nPosY, &store);
    return AddObjectRole(pRole, nRoleKind, nPosX, nPosY);
}

// The facing, look and action timing of a kind 3 or 4 object.
void SetUpLook(CPlayer* pRole, DWORD idType, DWORD idLook) {
    // The last digit of the type id is the facing: 30124 faces direction 4.
    pRole->SetDir(static_cast<int>(idType % 10));
    pRole->CreateRoleView(static_cast<int>(idLook), 1);
    pRole->m_Info.dwActionStart = timeGetTime();
}

const platform::data::CBuildingLookInfo* LookRecord(DWORD idType) {
    IClientDataMgr* pData = QueryClientDataMgr();
    // Drops the facing digit and the kind digit, so every facing of a family shares one record:
    // 30124 / 10 = 3012, and 3012 % 1000 = 12. Type 40124 finds the same record 12.
    return pData ? pData->GetTable21()->Find(idType / 10 % 1000) : nullptr;
}

// The first cell of test 0 around a blocked start cell, columns first.
CMyPos FreeCellAround(CGameMap* pMap, int nPosX, int nPosY, int nWidth, int nHeight) {
    // Only a test result of 1 starts the search; with any other result, or without a map, the
    // wanted cell is used as it is.
    if (!pMap || pMap->GetCellBlock(nPosX, nPosY) != 1) return CMyPos{nPosX, nPosY};
    // For a start of (50, 50), width 2 and height 1, the order is (48, 49), (48, 50), (48, 51),
    // (49, 49) and so on up to (52, 51). The first hit wins, so it need not be the nearest cell.
    for (int x = nPosX - nWidth; x <= nPosX + nWidth; ++x)
        for (int y = nPosY - nHeight; y <= nPosY + nHeight; ++y)
            if (pMap->GetCellBlock(x, y) == 0) return CMyPos{x, y};
    // With no cell of test 0 in the range, the object starts on the blocked cell rather than not
    // at all.
    return CMyPos{nPosX, nPosY};
}

}  // namespace

// Each case looks up its client data record before it allocates a role, so an unknown type returns
// null with nothing to free. The caller supplies the id and keeps the lists and the key map
// itself; this method touches neither.
CPlayer* CCastleManager::CreateObjectRole(OBJID id, DWORD idType, int nPosX, int nPosY, int nKind) {
    IClientDataMgr* pData = QueryClientDataMgr();
    CGameMap* pMap = GetGameMap();
    if (!pData || !pMap) return nullptr;
    switch (nKind) {
    case 0:
    case 1: {
        const platform::data::CCastleObjectInfo* pInfo =
            nKind == 0 ? pData->GetTable19()->Find(idType) : pData->GetTable18()->Find(idType);
        if (!pInfo) return nullptr;
        return NewMapObjectRole(pMap, id, idType, pInfo->strName.c_str(), kRoleKindOf[nKind], nPosX, nPosY, __LINE__);
    }
    case 2:
    case 6: {
        const platform::data::CBuildingTypeInfo* pInfo = pData->QueryBuildingTypeData()->Find(idType);
        if (!pInfo) return nullptr;
        // A kind-6 building stands on the cell of its own record and the caller's position is
        // ignored, which is why PlaceBuildingsByDigits can pass 0, 0.
        if (nKind == 6) {
            nPosX = pInfo->nPosX;
            nPosY = pInfo->nPosY;
        }
        return NewMapObjectRole(pMap, id, idType, pInfo->strName.c_str(), kRoleKindOf[nKind], nPosX, nPosY, __LINE__);
    }
    case 3: {
        const platform::data::CBuildingLookInfo* pInfo = LookRecord(idType);
        if (!pInfo) return nullptr;
        CPlayer* pRole = NewObjectRole(new CPlayer, id, pInfo->strName.c_str(), __LINE__);
        if (!pRole) return nullptr;
        SetUpLook(pRole, idType, pInfo->idLook);
        if (!AddObjectRole(pRole, kRoleKindOf[3], nPosX, nPosY)) return nullptr;
        // The map store gets the role only after the player set has accepted it. AddObjectRole
        // frees a refused role, so storing it earlier would leave the map with a dead pointer.
        pMap->AddPlacedRole(pRole, id, static_cast<int>(idType), nPosX, nPosY, kStoreMarkStanding);
        return pRole;
    }
    case 4: {
        const platform::data::CBuildingLookInfo* pInfo = LookRecord(idType);
        if (!pInfo) return nullptr;
        CWanderRole* pWander = new CWanderRole;
        if (!NewObjectRole(pWander, id, pInfo->strName.c_str(), __LINE__)) return nullptr;
        pWander->SetRange(pInfo->nWalkWidth, pInfo->nWalkHeight);
        // Home stays the requested cell even when the wanderer has to start on another one.
        pWander->SetHome(nPosX, nPosY);
        SetUpLook(pWander, idType, pInfo->idLook);
        const CMyPos posStart = FreeCellAround(pMap, nPosX, nPosY, pInfo->nWalkWidth, pInfo->nWalkHeight);
        if (!AddObjectRole(pWander, kRoleKindOf[4], posStart.x, posStart.y)) return nullptr;
        pMap->AddPlacedRole(pWander, id, static_cast<int>(idType), posStart.x, posStart.y, kStoreMarkWandering);
        return pWander;
    }
    // Kind 5 ends here too: it has an id range but no way to be created, so PlaceObject returns 0
    // for its types.
    default: return nullptr;
    }
}

// Each decimal digit of the value stands for one building, its place in the number choosing the
// building and the digit itself ending the type id. With index 2 and value 305, position 1 holds 5
// and gives 110000 + 200 + 10 + 5 = 110215, position 2 holds 0 and is skipped, and position 3
// holds 3 and gives 110233.
void CCastleManager::PlaceBuildingsByDigits(int nIndex, DWORD dwValue) {
    char szDigits[16];
    const int nDigits = std::snprintf(szDigits, sizeof szDigits, "%u", dwValue);
    if (nDigits <= 0 || nDigits > kMaxValueDigits) return;
    for (int nPosition = 1; nPosition <= nDigits; ++nPosition) {
        // Counts from the right end of the text, so position 1 is the ones digit.
        const DWORD dwDigit = static_cast<DWORD>(szDigits[nDigits - nPosition] - '0');
        if (dwDigit == 0) continue;
        const DWORD idType = 110000 + 100 * static_cast<DWORD>(nIndex) + 10 * static_cast<DWORD>(nPosition) + dwDigit;
        const OBJID id = GetId(6);
        // A type without a record is skipped and the remaining digits are still placed.
        if (!CreateObjectRole(id, idType, 0, 0, 6)) continue;
        // No server key comes with these buildings, so the type id serves as the key. They join
        // the building list only, so MoveObject and RemoveObject, which search the object list by
        // key, do not reach them.
        SetKeyOfRole(id, idType);
        m_objBuildingList.Add(idType, id, idType);
    }
}

// The role comes first and the bookkeeping after it, so a failed creation leaves the key map and
// both lists unchanged. Type 20113 is of kind 2 (20113 / 10000) and enters both lists; type 30124
// enters the object list only.
OBJID CCastleManager::PlaceObject(DWORD dwKey, DWORD idType, int nPosX, int nPosY) {
    const int nKind = GetBuildingKind(idType);
    const OBJID id = GetId(nKind);
    if (!CreateObjectRole(id, idType, nPosX, nPosY, nKind)) return 0;
    SetKeyOfRole(id, dwKey);
    // The object list holds the cell in 16-bit values, whereas the building list below takes the
    // full integers.
    m_objObjectList.Add(idType, id, static_cast<int>(dwKey), static_cast<WORD>(nPosX), static_cast<WORD>(nPosY));
    if (nKind == 2) {
        const int nCell[2] = {nPosX, nPosY};
        m_objBuildingList.Add(idType, id, dwKey, nCell);
    }
    return id;
}

void CCastleManager::RemoveObjectRole(OBJID idRole, BOOL bFromLists) {
    if (CGameMap* pMap = GetGameMap()) pMap->DelPlacedObj(idRole);
    if (CGamePlayerSet* pSet = ObjectSet()) pSet->DelPlayer(idRole, TRUE, FALSE);
    // Without bFromLists the list entries outlive the role, which lets a later CreateObjectRole
    // bring the object back under the same id.
    if (!bFromLists) return;
    m_objBuildingList.Remove(idRole);
    m_objObjectList.Remove(idRole);
}

// The id is reused, so list entries, key and edit steps that refer to it stay valid. The old role
// has to go first because the new one takes its id. A null result means that the old role is gone
// and no new one stands in its place.
CPlayer* CCastleManager::RecreateObjectRole(OBJID idRole, DWORD idType, int nPosX, int nPosY) {
    RemoveObjectRole(idRole, FALSE);
    return CreateObjectRole(idRole, idType, nPosX, nPosY, GetBuildingKind(idType));
}

platform::data::IDataAni* CCastleManager::GetBuildingAni(DWORD idType) {
    IGameDataSet* pData = GameDataSetQuery();
    if (!pData) return nullptr;
    char szTitle[16];
    std::snprintf(szTitle, sizeof szTitle, "%u", idType);
    return pData->GetDataAni("ani\\CastileBuilding.ani", szTitle, 1, 30000);
}

platform::data::IDataAni* CCastleManager::GetBuildingRoleRecord(DWORD idType) {
    const int nKind = GetBuildingKind(idType);
    // The last digit is only the facing for these kinds, so all facings share one icon: 30124
    // becomes 30120 and is looked up as 230120.
    if (nKind >= 3 && nKind <= 5) idType = idType / 10 * 10;
    IRoleData* pData = RoleDataQuery();
    return pData ? pData->QueryAni68(idType + 200000, 0) : nullptr;
}

CastleBuildingInfo* CCastleManager::FindBuildingByType(DWORD idType, int nKey) const {
    for (int i = 0; i < m_objBuildingList.GetAmount(); ++i) {
        CastleBuildingInfo* pInfo = m_objBuildingList.GetAt(i);
        if (pInfo->idType / 10 == idType / 10 && pInfo->GetKeyByte() == nKey) return pInfo;
    }
    return nullptr;
}

BOOL CCastleManager::GetBuildingTypeInfo(DWORD idType, CastleBuildingInfo& info) const {
    // Adding 1 to a final 9 would step into the next family, as from 20119 to 20120.
    if (idType % 10 == 9) return FALSE;
    // The entry's dwValue is read as input here, so the caller has to set it before the call.
    return CCastleBuildingList::FillFromType(info, idType + 1, info.dwValue) ? TRUE : FALSE;
}

BOOL CCastleManager::GetBuildingTypeData(DWORD idType, CastleBuildingInfo& info) const {
    return CCastleBuildingList::FillFromType(info, idType, info.dwValue) ? TRUE : FALSE;
}

// The vector is not cleared first, and the result also counts buildings that were not appended:
// with castle level 4 and shown levels 2, 4 and 6, two are appended and 3 is returned.
int CCastleManager::CollectBuildingsForLevel(std::vector<CastleBuildingInfo*>& vecOut) const {
    const int nLevel = static_cast<int>(GetCastleData(3));
    for (int i = 0; i < m_objBuildingList.GetAmount(); ++i) {
        CastleBuildingInfo* pInfo = m_objBuildingList.GetAt(i);
        if (pInfo->GetShownLevel() <= nLevel) vecOut.push_back(pInfo);
    }
    return m_objBuildingList.GetAmount();
}

BOOL CCastleManager::HasOtherRecord(DWORD idType) const {
    IClientDataMgr* pData = QueryClientDataMgr();
    const int nKind = GetBuildingKind(idType);
    if (nKind >= 3 && nKind <= 5) return TRUE;
    if (!pData || (nKind != 0 && nKind != 1)) return FALSE;
    // The record of the same family facing the other way (direction 2).
    const DWORD idOther = idType / 10 * 10 + 2;
    const platform::data::CCastleObjectInfo* pInfo =
        nKind == 0 ? pData->GetTable19()->Find(idOther) : pData->GetTable18()->Find(idOther);
    // Type 10031 asks for 10032 and gets true if that record exists; type 10032 finds itself and
    // gets false.
    return pInfo && pInfo->idType != idType;
}

// Handles two cases. For the hero's own placement, SendPlacement has already made the role and the
// list entries, so only the key and the values are brought up to date and the edit step is
// dropped. Anything else is a new object and goes through PlaceObject.
void CCastleManager::ConfirmPlacement(DWORD dwKey, OBJID idRole, DWORD idType, int nPosX, int nPosY) {
    const int nKind = GetBuildingKind(idType);
    // An object update carries no role id: it is never the hero's own echo.
    if (m_bEcho && idRole != 0) {
        // Lowered at once, so a following message creates its object normally unless another
        // action 20 has raised the flag again.
        m_bEcho = FALSE;
        m_objBuildingList.Update(idRole, idType, dwKey, nPosX, nPosY);
        m_objObjectList.Update(idRole, idType, static_cast<int>(dwKey), static_cast<WORD>(nPosX),
                               static_cast<WORD>(nPosY));
        SetKeyOfRole(idRole, dwKey);
        DropPlacement(idRole);
        return;
    }
    const OBJID idNew = PlaceObject(dwKey, idType, nPosX, nPosY);
    if (!idNew) return;
    PostCmd(castlecmd::OBJECT_CHANGED, idNew);
    if (nKind == 2) PostCmd(castlecmd::BUILDING_CHANGED, idNew);
}

// The level replaces the last digit of the type: 20113 with level 4 becomes 20114. It has to lie
// in 0 to 9, since 10 would carry into the next family. The type decides the view, so the role is
// made again rather than shifted.
void CCastleManager::MoveObject(DWORD dwKey, int nPosX, int nPosY, int nLevel) {
    BuildingEntry* pEntry = m_objObjectList.FindByKey(static_cast<int>(dwKey));
    if (!pEntry) return;
    const OBJID idRole = pEntry->idRole;
    const DWORD idType = pEntry->idType / 10 * 10 + static_cast<DWORD>(nLevel);
    pEntry->nParam1 = static_cast<WORD>(nPosX);
    pEntry->nParam2 = static_cast<WORD>(nPosY);
    if (!RecreateObjectRole(idRole, idType, nPosX, nPosY)) return;
    m_objObjectList.Update(idRole, idType, static_cast<int>(dwKey), static_cast<WORD>(nPosX), static_cast<WORD>(nPosY));
    m_objBuildingList.Update(idRole, idType, dwKey, nPosX, nPosY);
    PostCmd(castlecmd::OBJECT_CHANGED, idRole);
    if (GetBuildingKind(idType) == 2) PostCmd(castlecmd::BUILDING_CHANGED, idRole);
}

// A level change is a move to the cell where the object already stands.
void CCastleManager::ChangeObjectLevel(DWORD dwKey, int nLevel) {
    const BuildingEntry* pEntry = m_objObjectList.FindByKey(static_cast<int>(dwKey));
    if (pEntry) MoveObject(dwKey, pEntry->nParam1, pEntry->nParam2, nLevel);
}

void CCastleManager::RemoveObject(DWORD dwKey) {
    const BuildingEntry* pEntry = m_objObjectList.FindByKey(static_cast<int>(dwKey));
    if (!pEntry) return;
    // The entry belongs to the object list and is gone after RemoveObjectRole, so the id is copied
    // here and the type is read before that call.
    const OBJID idRole = pEntry->idRole;
    PostCmd(castlecmd::OBJECT_CHANGED, 0);
    if (GetBuildingKind(pEntry->idType) == 2) PostCmd(castlecmd::BUILDING_CHANGED, 0);
    RemoveObjectRole(idRole, TRUE);
    // Both edit lists may still hold a step for this role; left there, it would refer to an object
    // that no longer exists.
    ErasePlacement2(idRole);
    ErasePlacement(idRole);
}

void CCastleManager::Reset() {
    for (int i = 0; i < OBJECT_KINDS; ++i) m_dwNextId[i] = kFirstId[i];
    for (DWORD& dwData : m_dwCastleData) dwData = 0;
    m_szCastleText[0] = '\0';
    m_nViewMode = 1;
    m_idTalkObject = 0;
    m_dwTalkLook = 0;
    m_idTalkText = 0;
    if (CGameMap* pMap = GetGameMap()) {
        // Every object leaves the map with its drawing and its cells.
        for (int i = 0; i < m_objObjectList.GetPtrCount(); ++i) pMap->DelPlacedObj(m_objObjectList.GetPtrAt(i)->idRole);
        // A kind-2 object stands in both lists, so its id is passed to the map twice.
        for (int i = 0; i < m_objBuildingList.GetAmount(); ++i) pMap->DelPlacedObj(m_objBuildingList.GetAt(i)->idRole);
        pMap->ClearPlacement();
    }
    // Cleared only after the loops above, which take the role ids from these lists.
    m_objBuildingList.Clear();
    m_objObjectList.Clear();
    // The ids start again: keys of the old roles must not answer for new ones.
    m_mapObjectKey.clear();
    m_vecPlacement.clear();
    m_vecPlacement2.clear();
    m_vecRecord.clear();
    m_vecRequestPair.clear();
    ClearEffectsEchoAndSwitch();
    m_nCastleState = 0;
    // Posted last, so whoever handles it finds the castle already empty.
    PostCmd(castlecmd::PLACEMENTS_CHANGED, 0);
}
