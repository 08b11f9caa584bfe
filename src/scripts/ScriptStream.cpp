/*
 * Plays one script a frame at a time from a queue of sequences. The next sequence starts after the
 * front one is finished and the roles taking part are ready. Process drives this and falls back to
 * Stop when the owner has gone or a requested skip cannot be made. Roles are reached through two
 * maps sharing one index space: created roles are owned and deleted here, while bound ones are
 * kept as ids and looked up at each use. Both ways to the end can post command 4027 with the
 * owner's trigger.
 */
#include "scripts/ScriptStream.h"

#include <cstdio>

#include "base/MyData.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "views/CameraController.h"
#include "views/ScriptStreamMgr.h"

namespace {

// Id 0 means nobody and skips the lookup. A map without a player set also gives null, but the map
// itself must exist, as its pointer is used untested.
CPlayer* FindScenePlayer(OBJID id, BOOL bWithHero) {
    if (id == 0) return nullptr;
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    return pSet ? pSet->GetPlayer(id, bWithHero) : nullptr;
}

}  // namespace

CScriptStream::~CScriptStream() {
    // The sequences are deleted without being run and no command is posted; a caller that wants
    // the closing steps has to call Stop first.
    DeleteSequences();
    for (auto& entry : m_mapRole) {
        // The map holds raw pointers, so an object deleted elsewhere would leave a dangling one;
        // the test comes before any use of the pointer.
        if (IsValidRolePtr(entry.second)) {
            GetGameMap()->DelInteractiveObj(entry.second);
            delete entry.second;
        }
    }
}

void CScriptStream::DeleteSequences() {
    for (CScriptSequence* pSequence : m_deqSequence) delete pSequence;
    m_deqSequence.clear();
}

// The queue takes ownership: the sequence must come from new, and it is deleted here once played,
// stopped or destroyed.
void CScriptStream::AddSequence(CScriptSequence* pSequence) {
    if (pSequence) m_deqSequence.push_back(pSequence);
}

CPlayer* CScriptStream::FindOwner(BOOL bWithHero) const { return FindScenePlayer(m_idOwner, bWithHero); }

BOOL CScriptStream::IsOwnerHero() const { return m_idOwner != 0 && m_idOwner == g_objHero.GetID(); }

void CScriptStream::PostScriptEnd(CPlayer* pOwner) {
    // The trigger id is read before ClearTrigger wipes it. An owner without a trigger ends the
    // script with no command.
    const int idTrigger = pOwner->GetTriggerId();
    pOwner->ClearTrigger();
    if (idTrigger == 0) return;
    CMyData data;
    char szKey[64];
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 0);
    data[szKey].SetInt(idTrigger);
    std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 1);
    data[szKey].SetInt(static_cast<int>(m_idOwner));
    PostCmdData(4027, data);
}

// The order of the tests matters: the owner comes before the pause, so a paused script still ends
// when its owner leaves, and the skip comes before the camera wait.
int CScriptStream::Process() {
    if (!FindOwner(TRUE)) {
        Stop();
        return 1;
    }
    if (m_bPaused) return 0;
    if (m_usSkipSteps != 0 && !SkipSteps()) {
        Stop();
        return 1;
    }
    if (m_bUseCamera && !GetCameraController()->IsSettled()) return 0;
    if (!m_deqSequence.empty()) {
        CScriptSequence* pFront = m_deqSequence.front();
        // The front sequence is called again every frame until it reports that it is done and the
        // roles are ready in that same frame.
        if (!pFront->Process() || !AreRolesIdle()) return 0;
        if (m_bReportSteps && IsOwnerHero()) {
            g_objHero.SendScriptValue();
        } else if (m_bHold) {
            // A held script that does not report keeps its finished front sequence queued, so the
            // queue does not move on. Reporting takes precedence over the hold.
            return 0;
        }
        delete pFront;
        m_deqSequence.pop_front();
        // At most one sequence is dropped per frame, so the end below is reached in a later frame,
        // once the queue is found empty.
        return 0;
    }
    if (!AreRolesIdle()) return 0;
    if (m_idOwner != 0)
        if (CPlayer* pOwner = FindOwner(TRUE)) PostScriptEnd(pOwner);
    return 1;
}

// Drains the queue, removes the roles, posts the end command and then clears the trigger, which
// has to be read before that.
void CScriptStream::Stop() {
    while (!m_deqSequence.empty()) {
        CScriptSequence* pSequence = m_deqSequence.front();
        m_deqSequence.pop_front();
        // Sequences of block 999 still get one Process call when a script is cut short; the others
        // are dropped unplayed. This happens before DelAllRoles, so the roles still exist for
        // them.
        if (pSequence->GetBlock() == 999) pSequence->Process();
        delete pSequence;
    }
    DelAllRoles();
    CPlayer* pOwner = FindOwner(TRUE);
    const int idTrigger = pOwner ? pOwner->GetTriggerId() : 0;
    if (pOwner && idTrigger != 0) {
        CMyData data;
        char szKey[64];
        std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 0);
        data[szKey].SetInt(idTrigger);
        std::snprintf(szKey, sizeof szKey, "%d_MY_DATA_INT_INDEX", 1);
        data[szKey].SetInt(static_cast<int>(m_idOwner));
        PostCmdData(4027, data);
    }
    if (IsOwnerHero() || m_bUseHero)
        g_objHero.ClearTrigger();
    else if (CPlayer* pOther = FindOwner(FALSE))
        pOther->ClearTrigger();
    if (m_bUseCamera) GetCameraController()->Reset();
    m_usSkipSteps = 0;
}

BOOL CScriptStream::AddRole(int nIndex, int nLook, CellPos cell, int nRoleKind, int idRecord) {
    // Indexes below 2 are refused, as is an index already taken in either map, so an index never
    // names two roles.
    if (nIndex < 2 || m_mapBound.count(nIndex) || m_mapRole.count(nIndex)) return FALSE;
    CPlayer* pRole = new CPlayer;
    if (!pRole) return FALSE;
    CGameMap* pMap = GetGameMap();
    // Set before CreateRoleView, so the value is already in place while the view is built.
    if (nRoleKind == 10) pRole->m_nExtraLook = nLook;
    // Kind 14 gets its body as kind 1 and is then given life, speed and weapons from the record
    // idRecord below. Without such a record it keeps the values it was created with.
    if (!pRole->CreateRoleView(nLook, nRoleKind == 14 ? 1 : nRoleKind)) {
        // A role without a body is withdrawn at once.
        delete pRole;
        return FALSE;
    }
    if (nRoleKind == 14) {
        IRoleData* pData = RoleDataQuery();
        if (const platform::data::CMonsterTypeInfo* pInfo = pData ? pData->QueryInfo10(static_cast<DWORD>(idRecord)) : nullptr) {
            pRole->SetMaxLife(static_cast<DWORD>(pInfo->nMaxLife));
            pRole->SetActionSpeed(pInfo->nActionSpeed, TRUE);
            pRole->SetLWeapon(pInfo->idLWeapon);
            pRole->SetRWeapon(pInfo->idRWeapon);
        }
    }
    // The id is taken after the view exists, so the failure above has no id to give back.
    const OBJID id = GetScriptStreamMgr()->AllocScriptRoleId();
    if (id == 0) {
        delete pRole;
        return FALSE;
    }
    pRole->SetID(id);
    pMap->AddInteractiveObj(pRole);
    pRole->SetCellPos(cell.x, cell.y);
    m_mapRole[nIndex] = pRole;
    return TRUE;
}

// The player must be in the scene now, but just the id is stored, so a later departure leaves no
// stale pointer. Binding an index a second time replaces the earlier id.
BOOL CScriptStream::BindPlayer(int nIndex, OBJID idRole) {
    if (nIndex == 0 || idRole == 0 || m_mapRole.count(nIndex)) return FALSE;
    if (!FindScenePlayer(idRole, FALSE)) return FALSE;
    m_mapBound[nIndex] = idRole;
    return TRUE;
}

CPlayer* CScriptStream::GetRole(int nIndex) {
    auto it = m_mapRole.find(nIndex);
    if (it != m_mapRole.end()) return it->second;
    auto itBound = m_mapBound.find(nIndex);
    return itBound != m_mapBound.end() ? FindScenePlayer(itBound->second, FALSE) : nullptr;
}

void CScriptStream::DelRole(int nIndex) {
    auto it = m_mapRole.find(nIndex);
    if (it == m_mapRole.end()) return;
    CPlayer* pRole = it->second;
    // The entry goes first, so it is removed even when the object is no longer live. DelAllRoles
    // relies on this: its loop ends because each call shortens the map.
    m_mapRole.erase(it);
    // An entry whose role is no longer a live object is only erased.
    if (!IsValidRolePtr(pRole)) return;
    // The id is read from the role, so it is given back before the object is deleted.
    GetScriptStreamMgr()->FreeScriptRoleId(pRole->GetID());
    GetGameMap()->DelInteractiveObj(pRole);
    delete pRole;
}

void CScriptStream::DelAllRoles() {
    while (!m_mapRole.empty()) DelRole(m_mapRole.begin()->first);
    m_mapBound.clear();
}

CPlayer* CScriptStream::FindRoleById(OBJID idRole) {
    if (idRole == 0) return nullptr;
    for (auto& entry : m_mapRole)
        if (IsValidRolePtr(entry.second) && entry.second->GetID() == idRole) return entry.second;
    return nullptr;
}

// Created roles, bound roles and then the hero or the owner must be ready. Someone who has left
// the scene does not hold the script up.
BOOL CScriptStream::AreRolesIdle() {
    for (auto& entry : m_mapRole)
        if (IsValidRolePtr(entry.second) && !entry.second->IsScriptStepReady()) return FALSE;
    for (auto& entry : m_mapBound)
        if (CPlayer* pRole = FindScenePlayer(entry.second, FALSE))
            if (!pRole->IsScriptStepReady()) return FALSE;
    if (IsOwnerHero() || m_bUseHero) return g_objHero.IsScriptStepReady();
    if (CPlayer* pOwner = FindOwner(FALSE)) return pOwner->IsScriptStepReady();
    return TRUE;
}

BOOL CScriptStream::SkipSteps() {
    if (m_usSkipSteps == 0) return TRUE;
    unsigned nTotal = 0;
    for (CScriptSequence* pSequence : m_deqSequence) nTotal += static_cast<unsigned>(pSequence->GetCmdAmount());
    // The skip must leave at least one command: with 7 queued, skipping 7 returns FALSE and
    // Process stops the script.
    if (m_usSkipSteps >= static_cast<WORD>(nTotal)) return FALSE;
    while (m_usSkipSteps != 0) {
        if (m_deqSequence.empty()) return FALSE;
        CScriptSequence* pFront = m_deqSequence.front();
        const int nHeld = pFront->GetCmdAmount();
        // With sequences of 3 and 4 commands and 5 to skip, the first round takes 3 and drops the
        // emptied sequence; the second takes 2 and stops with 2 commands left.
        const int n = nHeld < m_usSkipSteps ? nHeld : m_usSkipSteps;
        if (!pFront->SkipCmds(n)) return FALSE;
        m_usSkipSteps = static_cast<WORD>(m_usSkipSteps - n);
        if (pFront->GetCmdAmount() > 0) break;
        // A sequence emptied by the last skipped command stays in front while roles are still
        // busy, so Process can wait for them.
        if (nHeld >= n && m_usSkipSteps == 0 && !AreRolesIdle()) break;
        delete pFront;
        m_deqSequence.pop_front();
    }
    m_bHold = TRUE;
    m_usSkipSteps = 0;
    return TRUE;
}

void CScriptStream::ReportCmdsDone(int nCount) {
    if (m_bReportSteps && IsOwnerHero()) g_objHero.SendScriptStep(static_cast<WORD>(nCount));
}
