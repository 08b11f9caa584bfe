/*
 * Keeps the id of the team member whose name matches the hero's and whether that member is near.
 * Joining, SetName or a timed scan sets the id; leaving or vanishing from the team list clears it.
 * Process does its work only while the active flag is set, which CheckName and SetName do and
 * Reset undoes.
 */
#include "items/TeamSelfTracker.h"

#include <cstring>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "role/GamePlayerSet.h"

namespace {
BOOL IsRoleInScene(OBJID id) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && pSet->GetPlayer(id, TRUE) ? TRUE : FALSE;
}

// The compare stops at the size of the name field, so a name that fills it without a terminator is
// not read past its end.
BOOL BearsHeroName(const CTeamMemberInfo& info) {
    return std::strncmp(info.szName, g_objHero.GetName(), sizeof info.szName) == 0;
}
}  // namespace

int CTeamSelfTracker::CheckName() {
    IGameDataSet* pData = GameDataSetQuery();
    const char* pszText = pData ? pData->GetStr(100021) : nullptr;
    const int nCompare = std::strcmp(pszText ? pszText : "", g_objHero.GetName());
    if (nCompare != 0) m_bActive = TRUE;
    return nCompare;
}

void CTeamSelfTracker::Reset() {
    m_idMember = 0;
    m_dwLastScan = 0;
    m_bInRange = FALSE;
    m_bActive = FALSE;
}

BOOL CTeamSelfTracker::OnMemberLeave(OBJID idMember) {
    if (idMember == 0 || idMember != m_idMember) return FALSE;
    Reset();
    return TRUE;
}

// Presence in the player set gives a first range value; once Process runs while active, Update
// replaces it with the cell distance.
void CTeamSelfTracker::OnMemberJoin(OBJID idMember) {
    const CTeamMemberInfo* pInfo = g_objHero.GetTeamMember(idMember);
    if (pInfo && BearsHeroName(*pInfo)) {
        m_idMember = idMember;
        m_bInRange = IsRoleInScene(idMember);
        m_dwLastScan = timeGetTime();
    }
    CheckName();
}

void CTeamSelfTracker::Process() {
    if (m_bActive && g_objHero.GetTeamMemberAmount() > 0) Update();
}

void CTeamSelfTracker::SetName(const char* pszName) {
    if (!pszName) return;
    for (int i = 0; i < g_objHero.GetTeamMemberAmount(); ++i) {
        const CTeamMemberInfo* pInfo = g_objHero.GetTeamMemberByIndex(i);
        if (pInfo && std::strncmp(pInfo->szName, pszName, sizeof pInfo->szName) == 0) {
            m_idMember = pInfo->idRole;
            m_bActive = TRUE;
            m_dwLastScan = timeGetTime();
            return;
        }
    }
}

// With a tracked member the range is refreshed on each call; without one the list is searched at
// most once per interval.
void CTeamSelfTracker::Update() {
    if (IsTracking()) {
        const CTeamMemberInfo* pInfo = g_objHero.GetTeamMember(m_idMember);
        if (!pInfo) {
            Reset();
            return;
        }
        CMyPos posHero{0, 0};
        g_objHero.GetPos(posHero);
        m_bInRange = !CGameMap::IsFarCell(CMyPos{pInfo->nPosX, pInfo->nPosY}, posHero);
        return;
    }
    const DWORD dwNow = timeGetTime();
    // Unsigned subtraction holds across the timer's wrap: from 0xFFFFFF00 to 0x00000100 gives 512
    // ms, still below 2000.
    if (dwNow - m_dwLastScan < SCAN_INTERVAL_MS) return;
    m_dwLastScan = dwNow;
    for (int i = 0; i < g_objHero.GetTeamMemberAmount(); ++i) {
        const CTeamMemberInfo* pInfo = g_objHero.GetTeamMemberByIndex(i);
        if (pInfo && BearsHeroName(*pInfo)) {
            m_idMember = pInfo->idRole;
            return;
        }
    }
}

CTeamSelfTracker* GetTeamSelfTracker() {
    static CTeamSelfTracker* s_pTracker = new CTeamSelfTracker;
    return s_pTracker;
}
