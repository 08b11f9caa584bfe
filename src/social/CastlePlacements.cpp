// The hero's castle editing: the placement list (at most ten steps, an
// eleventh refused), the facility placement list (the oldest dropped past
// ten), the map store's marks of the objects being edited, and the steps sent
// to the server.
#include <algorithm>

#include "base/Assert.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgCastle.h"
#include "social/CastleCommands.h"
#include "social/CastleManager.h"

namespace {

// The map store's marks: being placed, back to normal, marked to dismantle.
constexpr DWORD kStorePlacing = 2147483647u;
constexpr DWORD kStoreNormal = 0xFFFFFFFFu;
constexpr DWORD kStoreDismantle = 0xFFFF0000u;

// Also used when a step is cancelled, not only when one is added.
void PostAdded() {
    PostCmd(castlecmd::PLACEMENT_ADDED, 0);
    PostCmd(castlecmd::PLACEMENTS_CHANGED, 0);
}

}  // namespace

// The pointer leads into the vector, so it is good only until a step is added or erased. Code that
// erases copies the step first.
CastlePlacement* CCastleManager::FindPlacement(OBJID idRole) {
    for (CastlePlacement& placement : m_vecPlacement)
        if (placement.idRole == idRole) return &placement;
    return nullptr;
}

const CastlePlacement* CCastleManager::GetPlacement(OBJID idRole) const {
    for (const CastlePlacement& placement : m_vecPlacement)
        if (placement.idRole == idRole) return &placement;
    return nullptr;
}

CastlePlacement* CCastleManager::FindPlacement2(OBJID idRole) {
    for (CastlePlacement& placement : m_vecPlacement2)
        if (placement.idRole == idRole) return &placement;
    return nullptr;
}

// Removes the first match only, which is enough because PlaceLandscapeAtCell refuses a role that
// already has a step. A missing role is no error.
void CCastleManager::ErasePlacement(OBJID idRole) {
    auto it = std::find_if(m_vecPlacement.begin(), m_vecPlacement.end(),
                           [idRole](const CastlePlacement& p) { return p.idRole == idRole; });
    if (it != m_vecPlacement.end()) m_vecPlacement.erase(it);
}

void CCastleManager::ErasePlacement2(OBJID idRole) {
    auto it = std::find_if(m_vecPlacement2.begin(), m_vecPlacement2.end(),
                           [idRole](const CastlePlacement& p) { return p.idRole == idRole; });
    if (it != m_vecPlacement2.end()) m_vecPlacement2.erase(it);
}

void CCastleManager::SetStoreValue(OBJID idRole, DWORD dwValue) {
    if (CGameMap* pMap = GetGameMap()) pMap->SetPlacedObjColor(idRole, dwValue);
}

BOOL CCastleManager::PlaceLandscapeAtCell(DWORD idType, OBJID idRole, int nKind, DWORD dwKey, const CMyPos* pCell) {
    // Refused before anything changes: a second step for the same role, or an eleventh step.
    if (FindPlacement(idRole) || GetPlacementAmount() >= MAX_PLACEMENTS) return FALSE;
    // A role that gets a placement step gives up its entry in the facility list;
    // AddLandscapePlacement does the same in the other direction.
    ErasePlacement2(idRole);
    CastlePlacement placement{nKind, dwKey, idType, idRole, pCell ? pCell->x : 0, pCell ? pCell->y : 0,
                              CastlePlacement::STATE_ACTIVE};
    if ((nKind == CastlePlacement::KIND_ON_CELL || nKind == CastlePlacement::KIND_MOVED) && !pCell) {
        LogAssert("pPosCell", __LINE__, MY_SOURCE_FILE);
    } else if (nKind == CastlePlacement::KIND_ON_CELL) {
        SetStoreValue(idRole, kStorePlacing);
        m_vecPlacement.push_back(placement);
    } else if (nKind == CastlePlacement::KIND_MOVED) {
        // A moved object's step records the cell it came from, not the target, so that
        // RestorePlacement and RemovePlacements can put it back there. The given cell is only the
        // starting value, kept when there is no map.
        int nCell[2] = {placement.nPosX, placement.nPosY};
        if (CGameMap* pMap = GetGameMap()) pMap->GetPlacedObjPos(idRole, nCell);
        placement.nPosX = nCell[0];
        placement.nPosY = nCell[1];
        m_vecPlacement.push_back(placement);
        // Has to follow GetPlacedObjPos, because this takes the object out of the map store that
        // the position is read from. The list entries stay, since the object still belongs to the
        // castle.
        RemoveObjectRole(idRole, FALSE);
        g_objHero.CarryObject(idRole, *pCell);
    } else {
        // A planned step has no object on the map yet, so there is nothing to mark.
        m_vecPlacement.push_back(placement);
    }
    PostAdded();
    return TRUE;
}

void CCastleManager::AddPlacementIfMissing(DWORD idType, DWORD dwKey) {
    for (const CastlePlacement& placement : m_vecPlacement)
        if (placement.dwKey == dwKey) return;
    // Keeps the last five digits, so 320113 becomes 20113 of kind 2. Without this, GetBuildingKind
    // would answer 6 for every id from 100000 up.
    idType %= 100000;
    const OBJID idRole = GetId(GetBuildingKind(idType));
    // The role id is set aside now, though no role exists until the step is sent. Its key stays 0
    // until ConfirmPlacement sets the server's key.
    SetKeyOfRole(idRole, 0);
    PlaceLandscapeAtCell(idType, idRole, CastlePlacement::KIND_PLANNED, dwKey, nullptr);
    PostAdded();
}

BOOL CCastleManager::HidePlacement(OBJID idRole) {
    CastlePlacement* pPlacement = FindPlacement(idRole);
    if (!pPlacement) return FALSE;
    // Only the role goes; the step keeps type and cell, from which RestorePlacement makes it
    // again.
    RemoveObjectRole(idRole, FALSE);
    pPlacement->nState = CastlePlacement::STATE_HIDDEN;
    PostCmd(castlecmd::PLACEMENTS_CHANGED, 0);
    return TRUE;
}

// Brings back one step per call, the first hidden one in list order.
void CCastleManager::RestorePlacement() {
    auto it = std::find_if(m_vecPlacement.begin(), m_vecPlacement.end(),
                           [](const CastlePlacement& p) { return p.nState == CastlePlacement::STATE_HIDDEN; });
    if (it == m_vecPlacement.end()) return;
    it->nState = CastlePlacement::STATE_ACTIVE;
    // A copy, because ErasePlacement below invalidates the iterator while the values are still
    // needed.
    const CastlePlacement placement = *it;
    if (placement.nKind != CastlePlacement::KIND_PLANNED)
        CreateObjectRole(placement.idRole, placement.idType, placement.nPosX, placement.nPosY,
                         GetBuildingKind(placement.idType));
    // A moved object is now back on its old cell, so its step is over and its mark returns to
    // normal. Other steps go on and are marked as being placed again.
    if (placement.nKind == CastlePlacement::KIND_MOVED) {
        ErasePlacement(placement.idRole);
        SetStoreValue(placement.idRole, kStoreNormal);
    } else {
        SetStoreValue(placement.idRole, kStorePlacing);
    }
    PostCmd(castlecmd::PLACEMENTS_CHANGED, 0);
}

// Cancels a step. A moved object is made again on the cell recorded in the step, as its role was
// taken off the map when the move began; an object of another kind only loses its mark.
void CCastleManager::RemovePlacements(OBJID idRole) {
    const CastlePlacement* pPlacement = FindPlacement(idRole);
    if (!pPlacement) return;
    const CastlePlacement placement = *pPlacement;
    if (placement.nKind != CastlePlacement::KIND_PLANNED) SetStoreValue(idRole, kStoreNormal);
    if (placement.nKind == CastlePlacement::KIND_MOVED)
        CreateObjectRole(idRole, placement.idType, placement.nPosX, placement.nPosY, GetBuildingKind(placement.idType));
    ErasePlacement(idRole);
    PostAdded();
}

// The step is not lost but passes to the second list as an on-cell step. An index out of range
// does nothing.
void CCastleManager::RemovePlacementAt(int nIndex) {
    if (nIndex < 0 || nIndex >= GetPlacementAmount()) return;
    CastlePlacement placement = m_vecPlacement[static_cast<size_t>(nIndex)];
    placement.nKind = CastlePlacement::KIND_ON_CELL;
    SetStoreValue(placement.idRole, kStorePlacing);
    m_vecPlacement.erase(m_vecPlacement.begin() + nIndex);
    m_vecPlacement2.push_back(placement);
    PostCmd(castlecmd::PLACEMENTS_CHANGED, 0);
}

void CCastleManager::AddLandscapePlacement(DWORD idType, DWORD dwKey, OBJID idRole, int nPosX, int nPosY) {
    // An object that is already listed, or that the hero is placing at the moment, is left alone.
    if (FindPlacement2(idRole) || g_objHero.IsPlacing(idRole)) return;
    ErasePlacement(idRole);
    m_vecPlacement2.push_back(
        {CastlePlacement::KIND_FACILITY, dwKey, idType, idRole, nPosX, nPosY, CastlePlacement::STATE_ACTIVE});
    SetStoreValue(idRole, kStoreDismantle);
    // The new entry is at the back and the oldest at the front, so the eleventh entry pushes out
    // the first.
    if (GetPlacement2Amount() > MAX_PLACEMENTS) m_vecPlacement2.erase(m_vecPlacement2.begin());
    PostAdded();
}

void CCastleManager::DropLandscapePlacement(OBJID idRole) {
    SetStoreValue(idRole, kStoreNormal);
    ErasePlacement2(idRole);
    PostCmd(castlecmd::PLACEMENTS_CHANGED, 0);
}

// Touches the list only; the object and its mark on the map stay as they are.
void CCastleManager::DropPlacement(OBJID idRole) {
    ErasePlacement(idRole);
    PostCmd(castlecmd::PLACEMENTS_CHANGED, 0);
}

void CCastleManager::RemovePlacementByKey(DWORD dwKey) {
    const auto byKey = [dwKey](const CastlePlacement& p) { return p.dwKey == dwKey; };
    // Comparing the total size before and after shows whether either list lost a step, so a key
    // found in neither posts nothing.
    const size_t nBefore = m_vecPlacement.size() + m_vecPlacement2.size();
    if (auto it = std::find_if(m_vecPlacement.begin(), m_vecPlacement.end(), byKey); it != m_vecPlacement.end())
        m_vecPlacement.erase(it);
    if (auto it = std::find_if(m_vecPlacement2.begin(), m_vecPlacement2.end(), byKey); it != m_vecPlacement2.end())
        m_vecPlacement2.erase(it);
    if (m_vecPlacement.size() + m_vecPlacement2.size() != nBefore) PostCmd(castlecmd::PLACEMENTS_CHANGED, 0);
}

// Applies the step locally before the server answers: the role is made again with the new type,
// the lists follow, the commands are posted and then the request goes out. Null means that no step
// exists or the role could not be made, and then nothing is sent.
CastlePlacement* CCastleManager::SendPlacement(WORD usAction, OBJID idRole, int nLevel, const CMyPos* pCell) {
    CastlePlacement* pPlacement = FindPlacement(idRole);
    if (!pPlacement) return nullptr;
    // A sent step is no longer hidden, so RestorePlacement will not pick it up.
    pPlacement->nState = CastlePlacement::STATE_SENT;
    // The level takes the place of the last digit: 20110 with level 3 becomes 20113.
    const DWORD idType = pPlacement->idType / 10 * 10 + static_cast<DWORD>(nLevel);
    // Action 23 passes no cell, so the one recorded in the step is used.
    const CMyPos posCell = pCell ? *pCell : CMyPos{pPlacement->nPosX, pPlacement->nPosY};
    if (!RecreateObjectRole(idRole, idType, posCell.x, posCell.y)) return nullptr;
    const DWORD dwKey = pPlacement->dwKey;
    const WORD usX = static_cast<WORD>(posCell.x), usY = static_cast<WORD>(posCell.y);
    // A moved object kept its entry, while a planned one has only an id so far and is entered here
    // for the first time.
    if (m_objObjectList.FindByRole(idRole))
        m_objObjectList.Update(idRole, idType, static_cast<int>(dwKey), usX, usY);
    else
        m_objObjectList.Add(idType, idRole, static_cast<int>(dwKey), usX, usY);
    const int nKind = GetBuildingKind(idType);
    if (nKind == 2) {
        const int nCell[2] = {posCell.x, posCell.y};
        if (m_objBuildingList.Find(idRole))
            m_objBuildingList.Update(idRole, idType, dwKey, posCell.x, posCell.y);
        else
            m_objBuildingList.Add(idType, idRole, dwKey, nCell);
    }
    PostCmd(castlecmd::OBJECT_CHANGED, idRole);
    if (nKind == 2) PostCmd(castlecmd::BUILDING_CHANGED, idRole);
    // Only a new placement waits for its echo: a move answers with an object update.
    if (usAction == 20) m_bEcho = TRUE;
    const BOOL bCell = usAction != 23;
    // Action 20 sends the role id along, since ConfirmPlacement needs it to match the answer to
    // the role already on the map.
    const DWORD dwValue = usAction == 20 ? idRole : 0;
    CMsgCastle msg;
    if (msg.Create(usAction, dwKey, bCell ? usX : 0, bCell ? usY : 0, static_cast<WORD>(nLevel), dwValue,
                   GetCastleData(0)))
        msg.Send();
    return pPlacement;
}

// The step stays in the list, marked as sent, until ConfirmPlacement drops it.
void CCastleManager::SendPlacement20(OBJID idRole, int nLevel, int nPosX, int nPosY) {
    const CMyPos posCell{nPosX, nPosY};
    SendPlacement(20, idRole, nLevel, &posCell);
}

void CCastleManager::SendPlacement22(OBJID idRole, int nLevel, int nPosX, int nPosY) {
    const CMyPos posCell{nPosX, nPosY};
    // No echo is awaited for this action, so the step ends here. If the role could not be made, it
    // stays in the list.
    if (SendPlacement(22, idRole, nLevel, &posCell)) ErasePlacement(idRole);
}

void CCastleManager::SendPlacement23(OBJID idRole, int nLevel) {
    if (SendPlacement(23, idRole, nLevel, nullptr)) ErasePlacement(idRole);
}

int CCastleManager::SendCastleAction21(OBJID idRole) {
    // This also removes the object list's entry, so the key is taken from the edit lists below.
    RemoveObjectRole(idRole, TRUE);
    DWORD dwKey = 0;
    // A step in the first list is only marked as sent; RemoveObject erases it when the server
    // removes the object.
    if (CastlePlacement* pPlacement = FindPlacement(idRole)) {
        pPlacement->nState = CastlePlacement::STATE_SENT;
        dwKey = pPlacement->dwKey;
    } else if (const CastlePlacement* pFacility = FindPlacement2(idRole)) {
        dwKey = pFacility->dwKey;
    }
    CMsgCastle msg;
    // The result tells whether the message was both built and sent; the local removal stands
    // either way.
    const BOOL bSent = msg.Create(21, dwKey, 0, 0, 0, 0, GetCastleData(0)) && msg.Send();
    ErasePlacement2(idRole);
    PostCmd(castlecmd::OBJECT_CHANGED, 0);
    return bSent ? 1 : 0;
}
