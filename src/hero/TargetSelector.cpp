/*
 * Keeps the hero's one selected target and moves it by id, by tab step or to a nearby monster.
 * These ways meet in SetTarget, which takes the mark off the old role and either marks the new one
 * at once or leaves that to OnSelectAnswer. SelectNext and FindNearest share the last distance,
 * the recent ids and the restart flag, so repeated steps move outward and then begin again near
 * the hero. The selection holds ids, not pointers, and looks them up in the current map's player
 * set, so a role that has left reads as null.
 */
#include "hero/TargetSelector.h"

#include <algorithm>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgStringAction.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "role/RoleId.h"
#include "views/TargetInfo.h"

namespace {

constexpr DWORD kCmdMonsterTarget = 3948;
constexpr DWORD kCmdTargetPortrait = 4301;
constexpr const char* kSelectEffect = "selectatt";
constexpr const char* kGuideEffect = "newintro_awdchoose";

// Players in the narrow sense or any role under the player flag.
bool IsPlayerKind(CRole& role) { return IsPlayerId(role.GetRoleId()) || role.m_Info.bOwned; }
// An owned role is left out here and in the monster test because it already counts as a player
// kind.
bool IsCreatureKind(CRole& role) { return IsCreatureId(role.GetRoleId()) && !role.m_Info.bOwned; }
bool IsMonsterKind(CRole& role) { return IsMonsterId(role.GetRoleId()) && !role.m_Info.bOwned; }
bool IsOtherId(OBJID id) { return id < 1000000u || id > 3999999999u; }

// The role's own target-protection test: no role kind of this client refuses
// it yet, the hero's mate rule lives with the cast.
bool PassesTargetProtection(CRole&) { return true; }

CGamePlayerSet* CurrentSet() {
    CGameMap* pMap = g_objHero.GetMap();
    return pMap ? pMap->GetPlayerSet() : nullptr;
}

// The owner of a creature when it is in the set, else the role itself.
CPlayer* OwnerOrSelf(CPlayer* pRole) {
    // The hero's own creature stands for itself, as does one whose owner is not in the set.
    if (!IsCreatureKind(*pRole) || pRole->m_Info.idOwner == 0) return pRole;
    if (pRole->m_Info.idOwner == g_objHero.GetRoleId()) return pRole;
    CGamePlayerSet* pSet = CurrentSet();
    CPlayer* pOwner = pSet ? pSet->GetPlayer(pRole->m_Info.idOwner, FALSE) : nullptr;
    return pOwner ? pOwner : pRole;
}

}  // namespace

// A mask joins kinds with limits: 0x87 is players, creatures and monsters (0x7) without team
// members (0x80). An unknown mode gets monsters only, like mode 1.
DWORD CTargetSelector::MaskOfPkMode(int nPkMode) {
    switch (nPkMode) {
    case 0: return 0x7;
    case 1: return 0x4;
    case 2: return 0x87;
    case 3: return 0x47;
    case 4: return 0x107;
    default: return 0x4;
    }
}

CPlayer* CTargetSelector::RoleInSet(OBJID id) {
    CGamePlayerSet* pSet = CurrentSet();
    return pSet && id != 0 ? pSet->GetPlayer(id, FALSE) : nullptr;
}

CTargetSelector& GetTargetSelector() { return g_objHero.GetTargetSelector(); }

BOOL CTargetSelector::Select(OBJID id, BOOL bById) {
    m_idLastSelect = id;
    m_nLastFlag = bById;
    ++m_nSelects;
    BOOL bDone = FALSE;
    if (bById) {
        if (CanSelect(id)) {
            SetTarget(id);
            bDone = TRUE;
        }
    } else {
        bDone = SelectNext();
    }
    // A failed selection also drops the former target. SetTarget(0) returns before it posts any
    // portrait command, so the portrait is cleared here.
    if (!bDone) {
        SetTarget(0);
        PostCmd(kCmdTargetPortrait, 0);
        return FALSE;
    }
    CPlayer* pTarget = RoleInSet(m_idTarget);
    if (pTarget && IsMonsterKind(*pTarget)) PostCmd(kCmdMonsterTarget, m_idTarget);
    return TRUE;
}

BOOL CTargetSelector::CanSelect(OBJID id) {
    if (IsSummonedId(id)) return FALSE;
    return RoleInSet(id) != nullptr;
}

void CTargetSelector::SetTarget(OBJID id) {
    // Choosing the same role again must not repeat the life query and the notice.
    if (m_idTarget != 0 && id == m_idTarget) return;
    if (m_idTarget != 0) {
        if (CPlayer* pOld = RoleInSet(m_idTarget)) {
            pOld->DelRoleEffect(kSelectEffect);
            if (IsPlayerKind(*pOld)) Notify(STRACT_TARGET_NOTIFY, 0);
        }
    }
    m_idTarget = id;
    // The id is stored before this look-up, so an id without a role stays as the target with
    // nothing marked.
    CPlayer* pRole = RoleInSet(id);
    if (!pRole) return;
    if (IsPlayerKind(*pRole)) {
        // The mark and portrait wait for the answer; the flag goes up only if the query reports
        // success, and OnSelectAnswer shows nothing without it.
        if (GetTargetInfo().QueryLife(id)) m_bWaitAnswer = TRUE;
        Notify(STRACT_TARGET_NOTIFY, id);
        PostCmd(kCmdTargetPortrait, 0);
    } else if (!IsCreatureId(id)) {
        pRole->ShowRoleEffect(kSelectEffect);
        PostCmd(kCmdTargetPortrait, id);
    } else {
        if (GetTargetInfo().QueryLife(id)) m_bWaitAnswer = TRUE;
        PostCmd(kCmdTargetPortrait, 0);
    }
}

BOOL CTargetSelector::SelectNext() {
    const DWORD dwMask = MaskOfPkMode(g_nPkMode);
    CHero& hero = g_objHero;
    const int nHeroX = hero.m_Info.posCell.x;
    const int nHeroY = hero.m_Info.posCell.y;
    // Once the hero has left the cell of the last step, the stored distance no longer fits, so the
    // walk starts over.
    if (!m_bRestart && (nHeroX != m_nHeroX || nHeroY != m_nHeroY)) {
        m_bRestart = TRUE;
        m_vecRecent.clear();
    }
    CPlayer* pFound = FindNearest(dwMask, m_bRestart);
    if (!pFound) {
        // A restarted search had no lower distance limit, so its failure is final. Otherwise the
        // walk has run out of farther roles and wraps round once to the nearest.
        if (m_bRestart) return FALSE;
        m_bRestart = TRUE;
        m_vecRecent.clear();
        pFound = FindNearest(dwMask, m_bRestart);
        if (!pFound) return FALSE;
    }
    m_bRestart = FALSE;
    m_nLastDist = static_cast<DWORD>(hero.GetDistance(pFound));
    m_vecRecent.push_back(pFound->GetRoleId());
    m_nHeroX = nHeroX;
    m_nHeroY = nHeroY;
    SetTarget(pFound->GetRoleId());
    return TRUE;
}

BOOL CTargetSelector::PassesKindMask(CPlayer* pRole, DWORD dwMask) {
    CHero& hero = g_objHero;
    const OBJID id = pRole->GetRoleId();
    DWORD dwKind = 0;
    if (IsPlayerKind(*pRole))
        dwKind = KIND_PLAYER;
    else if (IsCreatureKind(*pRole))
        dwKind = KIND_CREATURE;
    else if (IsMonsterKind(*pRole))
        dwKind = KIND_MONSTER;
    else if (IsOtherId(id) && pRole->m_Info.nRoleKind == 141)
        dwKind = KIND_OTHER141;
    // A role of no listed kind still has kind 0 and fails whatever the mask.
    if ((dwMask & dwKind) == 0) return FALSE;
    if ((dwMask & KIND_MARKED) && !pRole->TestStatusBit(68) && !pRole->TestStatusBit(70)) return FALSE;
    CPlayer* pOwner = OwnerOrSelf(pRole);
    if ((dwMask & KIND_NOT_TEAM) && hero.GetTeamMember(pOwner->GetRoleId()) != nullptr) return FALSE;
    if (dwMask & KIND_NOT_SYN) {
        // Without a syndicate the hero's id is 0, which would otherwise match other roles that
        // have none.
        const OBJID idSyn = hero.GetSynLink().idSyn;
        if (idSyn != 0 && pOwner->GetSynLink().idSyn == idSyn) return FALSE;
    }
    return TRUE;
}

CPlayer* CTargetSelector::FindNearest(DWORD dwMask, BOOL bRestart) {
    CGamePlayerSet* pSet = CurrentSet();
    CHero& hero = g_objHero;
    CGameMap* pMap = hero.GetMap();
    if (!pSet || !pMap) return nullptr;
    // On such a map the kind mask is skipped, and its team and syndicate limits with it; the other
    // tests still apply.
    const BOOL bAnyKind = hero.IsSpecialMapA(pMap->GetID());
    int nBest = kMaxDistance;
    CPlayer* pBest = nullptr;
    const int nAmount = pSet->GetPlayerAmount();
    for (int i = 0; i < nAmount; ++i) {
        CPlayer* pRole = pSet->GetPlayerByIndex(i);
        if (!pRole) continue;
        if (pRole->TestStatusBit65() || pRole->TestStatusBit66() || pRole->IsCreature() || pRole->IsOwnedByHero() ||
            !CanTarget(pRole))
            continue;
        if (!bAnyKind && !PassesKindMask(pRole, dwMask)) continue;
        int nScreenX = 0, nScreenY = 0;
        pMap->Cell2Screen(pRole->m_Info.posCell.x, pRole->m_Info.posCell.y, &nScreenX, &nScreenY);
        if (nScreenX < 0 || nScreenX > m_nRectW || nScreenY < 0 || nScreenY > m_nRectH) continue;
        const int nDist = hero.GetDistance(pRole);
        // After a step to a role at distance 5, one at 3 is passed over, and another at 5 still
        // qualifies because it is not in the recent list. The strict comparison below rejects
        // distance 100 and gives a tie to the lower index.
        const bool bCandidate =
            bRestart || (!IsRecent(pRole->GetRoleId()) && static_cast<DWORD>(nDist) >= m_nLastDist);
        if (bCandidate && nDist < nBest) {
            nBest = nDist;
            pBest = pRole;
        }
    }
    return pBest;
}

void CTargetSelector::Reset() {
    ++m_nResets;
    m_bRestart = TRUE;
    m_vecRecent.clear();
    SetTarget(0);
    PostCmd(kCmdTargetPortrait, 0);
}

BOOL CTargetSelector::IsRecent(OBJID id) const {
    return std::find(m_vecRecent.begin(), m_vecRecent.end(), id) != m_vecRecent.end();
}

BOOL CTargetSelector::Notify(WORD usAction, DWORD dwData) {
    CMsgStringAction msg;
    return msg.Create(usAction, dwData) && msg.Send();
}

void CTargetSelector::OnSelectAnswer(CRole* pRole, BOOL bOk) {
    // An answer for a role that is no longer the target changes nothing, and the wait flag stays
    // as it is.
    if (!pRole || m_idTarget == 0 || pRole->GetRoleId() != m_idTarget) return;
    if (m_bWaitAnswer) {
        if (bOk) {
            pRole->ShowRoleEffect(kSelectEffect);
            PostCmd(kCmdTargetPortrait, m_idTarget);
        } else {
            // A refusal removes the mark and portrait but keeps the target id.
            pRole->DelRoleEffect(kSelectEffect);
            PostCmd(kCmdTargetPortrait, 0);
        }
    }
    m_bWaitAnswer = FALSE;
}

void CTargetSelector::OnRoleLost(CRole* pRole) {
    if (!pRole) return;
    pRole->DelRoleEffect(kSelectEffect);
    if (m_idTarget == 0 || pRole->GetRoleId() != m_idTarget) return;
    if (IsPlayerKind(*pRole)) Notify(STRACT_TARGET_NOTIFY, 0);
    // Cleared directly, so this does not depend on the role still being in the set.
    m_idTarget = 0;
}

void CTargetSelector::SetSelectRect(int x1, int y1, int x2, int y2) {
    // Only the size is kept, so the corners may come in either order: 300 to 100 gives 200.
    m_nRectW = std::abs(x2 - x1);
    m_nRectH = std::abs(y2 - y1);
}

BOOL CTargetSelector::SelectNearestMonster() {
    CPlayer* pFound = FindNearest(KIND_MONSTER, FALSE);
    if (!pFound) return FALSE;
    SetTarget(pFound->GetRoleId());
    ShowGuide(pFound->GetRoleId());
    return TRUE;
}

void CTargetSelector::ShowGuide(OBJID id) {
    if (m_idTarget != 0) {
        CPlayer* pOld = RoleInSet(m_idGuideRole);
        if (pOld && IsMonsterKind(*pOld) && pOld->GetBodyEffect().Test(kGuideEffect))
            pOld->GetBodyEffect().Del(kGuideEffect);
    }
    CPlayer* pRole = RoleInSet(id);
    // The guide id changes only when the effect is really added.
    if (pRole && IsMonsterKind(*pRole) && !pRole->GetBodyEffect().Test(kGuideEffect)) {
        pRole->GetBodyEffect().Add(kGuideEffect);
        m_idGuideRole = id;
    }
}

BOOL CTargetSelector::CanTarget(CRole* pRole) {
    return pRole && !pRole->TestStatusBit(73) && PassesTargetProtection(*pRole);
}
