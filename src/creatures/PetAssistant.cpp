// The battle assistant of the hero's own creatures: every frame it decides
// whether a creature follows the hero, which role it attacks and where it
// stands, and turns the decision into the creature's commands.
#include <cstdlib>
#include <cstring>

#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "creatures/PairActionManager.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/RoleId.h"
#include "social/SyndicateManager.h"
#include "views/CorpsWarManager.h"

namespace {

// A null role counts as not alive, so callers can pass a failed lookup straight in. Status bit 65
// marks the dead.
BOOL IsAlive(const CPlayer* pRole) { return pRole && !pRole->TestStatusBit(65); }

// A monster: monster id range, not marked, not of monster kind 100 to 199.
BOOL IsMonsterRole(const CPlayer* pRole) {
    return pRole && IsMonsterId(pRole->GetRoleId()) && !pRole->m_Info.bOwned && !pRole->IsMonsterKind();
}

// The owned flag outranks the id range: an owned role with a monster or creature id counts as a
// player here, and the monster and creature tests both turn it away.
BOOL IsPlayerRole(const CPlayer* pRole) { return pRole && (IsPlayerId(pRole->GetRoleId()) || pRole->m_Info.bOwned); }

BOOL IsCreatureRole(const CPlayer* pRole) {
    return pRole && IsCreatureId(pRole->GetRoleId()) && !pRole->m_Info.bOwned;
}

// The larger of the two axis offsets, so a diagonal step costs one: from (2,3) to (5,1) the
// offsets are 3 and 2, and the distance is 3.
int CellDistance(CMyPos a, CMyPos b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

BOOL Within(CMyPos a, CMyPos b, int n) { return CellDistance(a, b) <= n; }

// The cell n steps from a cell in a direction (taken modulo 8).
CMyPos StepFrom(CMyPos pos, int nDir, int nSteps) {
    // The remainder of a negative number is negative in C++, so 8 is added before the second
    // modulo: direction -1 becomes 7. Callers rely on this when they pass d - i or d + 4.
    const int d = ((nDir % 8) + 8) % 8;
    // The result is not checked against the map and may lie outside it.
    return CMyPos{pos.x + nSteps * _MAP_DELTA_X[d], pos.y + nSteps * _MAP_DELTA_Y[d]};
}

int MapDistance(CGameMap& map, CMyPos a, CMyPos b) { return map.GetDistance(a.x, a.y, b.x, b.y, 1); }

// The type sets of the opponent's creatures for modes 16 to 23: listed
// types, then a range of eight.
struct CTypeSet {
    // A 0 fills an unused place in the list.
    DWORD dwListed[3];
    DWORD dwRangeFirst;
};
// Indexed by mode minus 16. Mode 17, for example, reads the second entry: types 90008, 90028,
// 90029 and the range 90141 to 90148.
constexpr CTypeSet kOpponentTypes[8] = {
    {{90022, 90023, 0}, 90111},     {{90008, 90028, 90029}, 90141}, {{90012, 90032, 90033}, 90161},
    {{90000, 90020, 90021}, 90101}, {{90010, 90030, 90031}, 90151}, {{90014, 90034, 90035}, 90171},
    {{90004, 90024, 90025}, 90121}, {{90006, 90026, 90027}, 90131},
};

// Zero places are skipped, so a role of type 0 does not match an unused one. The range is half
// open: a first type of 90111 covers 90111 to 90118.
BOOL IsInTypeSet(const CTypeSet& set, DWORD idType) {
    for (DWORD dw : set.dwListed)
        if (dw != 0 && dw == idType) return TRUE;
    return idType >= set.dwRangeFirst && idType < set.dwRangeFirst + 8;
}

}  // namespace

// Roles are remembered by id and looked up again at each use, so no pointer is held from frame to
// frame. Id 0 means no role, and callers must expect null.
CPlayer* CPet::SceneRole(OBJID id) {
    CGamePlayerSet* pSet = GetPlayerSet();
    return id != 0 && pSet ? pSet->GetPlayer(id, FALSE) : nullptr;
}

// Exists, is none of the hero's own creatures, is alive and lies within n
// cells of the centre in x and in y.
BOOL CPet::InRangeOf(CPlayer* pRole, CMyPos posCenter, int nRange) {
    if (!pRole || !IsAlive(pRole)) return FALSE;
    if (IsCreatureId(pRole->GetRoleId()) && g_objHero.FindPetRole(pRole->GetRoleId(), 0)) return FALSE;
    return Within(pRole->m_Info.posCell, posCenter, nRange);
}

// The cell must exist before its block value is asked for; a block value of 1 rules it out.
// Without a map no cell is usable.
BOOL CPet::IsUsableCell(int nPosX, int nPosY) {
    CGameMap* pMap = GetMap();
    return pMap && pMap->GetCell(nPosX, nPosY) && pMap->GetCellBlock(nPosX, nPosY) != 1;
}

// Puts the assistant to rest: DecideStep does nothing in this state until WaitStep finds the wake
// time passed.
void CPet::WaitAssist(DWORD dwMs) {
    m_nAssistState = ASSIST_WAIT;
    m_dwAssistWake = timeGetTime() + dwMs;
}

// A null role leaves the present target as it was, so a mode whose search finds nothing does not
// clear an earlier choice.
void CPet::TakeTarget(CPlayer* pRole) {
    if (pRole) m_idPetTarget = pRole->GetRoleId();
}

// One frame runs in a fixed order: conditions that stop the assistant, a check of the present
// target, the step of the state chosen earlier, then the decision that sets the state for the next
// frame.
void CPet::ProcessAssistant() {
    if (!IsHeroCreature()) return;
    // While this pair action runs, the state is reset each frame, so the assistant chooses afresh
    // once it ends.
    if (CPairActionManager* pPair = GetPairActionManager(); pPair && pPair->GetKind() == 4 && pPair->GetState() == 3) {
        m_nAssistState = ASSIST_CHOOSE;
        return;
    }
    if (m_ucDeathActive || TestStatusBit(5)) return;
    // With status bit 66 set the creature just follows; targets are neither checked nor sought.
    if (TestStatusBit(66)) {
        FollowHero(6);
        return;
    }
    // A dead target also clears the remembered attacker, so the modes that read it start without
    // one. The target id itself is dropped later, in DecideStep or AttackStep.
    if (CPlayer* pTarget = SceneRole(m_idPetTarget); pTarget && !IsAlive(pTarget)) m_idAttackTarget = 0;
    CheckTarget();
    // During a busy action with a living target the assist modes run instead of the normal choice.
    // The wait set afterwards makes the switch below take WaitStep, and DecideStep then returns at
    // once.
    if (IsInBusyAction() && IsAlive(SceneRole(m_idPetTarget))) {
        for (int nMode : m_nAssistMode)
            if (nMode != 0) RunTargetMode(nMode);
        WaitAssist(1000);
    }
    switch (m_nAssistState) {
    case ASSIST_WAIT: WaitStep(); break;
    case ASSIST_FOLLOW: FollowHero(6); break;
    case ASSIST_ATTACK: AttackStep(); break;
    // The choosing state has no step of its own and goes straight on to DecideStep.
    default: break;
    }
    DecideStep();
}

void CPet::WaitStep() {
    const CMyPos posHero = g_objHero.m_Info.posCell;
    const CMyPos pos = m_Info.posCell;
    // A creature standing on the hero's own cell steps one cell off diagonally while it waits.
    if (pos.x == posHero.x && pos.y == posHero.y) WalkTo(posHero.x - 1, posHero.y - 1, 0);
    // The signed difference stays right when the 32-bit millisecond clock wraps: with a wake time
    // of 5 and a clock of 0xFFFFFFF0 it is -21, so the wait goes on.
    if (static_cast<int>(timeGetTime() - m_dwAssistWake) > 0) m_nAssistState = ASSIST_CHOOSE;
}

void CPet::DecideStep() {
    if (m_nAssistState == ASSIST_WAIT) return;
    CPlayer* pTarget = SceneRole(m_idPetTarget);
    // A living target is dropped too once the creature is more than 14 cells from the hero, which
    // keeps it from being drawn away.
    const BOOL bDropped = !pTarget || !IsAlive(pTarget) || !Within(m_Info.posCell, g_objHero.m_Info.posCell, 14);
    if (bDropped) m_idPetTarget = 0;
    // Modes are run just when there is no target to keep. A newly found one still gets a follow
    // step in this frame.
    if (bDropped && SelectTarget())
        FollowHero(10);
    else
        m_nAssistState = ASSIST_FOLLOW;
    // Comes last because FollowHero may have set the choosing state: any target, kept or new,
    // leads to an attack step next frame.
    if (m_idPetTarget != 0) m_nAssistState = ASSIST_ATTACK;
}

BOOL CPet::SelectTarget() {
    // The list order is the priority: once a target is set, the later modes are skipped. Modes 9
    // and 10 still run because they move the creature in relation to a target and need one. In a
    // list of 2 then 9, mode 2 picks the monster and mode 9 then takes up the distance.
    for (int nMode : m_vecMode)
        if (m_idPetTarget == 0 || nMode == 9 || nMode == 10) RunTargetMode(nMode);
    return m_idPetTarget != 0;
}

void CPet::CheckTarget() {
    CPlayer* pTarget = SceneRole(m_idPetTarget);
    if (!pTarget) return;
    // The rule depends on the creature's own state. Under protection it keeps just targets that
    // are under protection themselves and for which HasProtection is false; otherwise it drops
    // those protected from the hero.
    const BOOL bDrop = IsUnderProtection() ? !(pTarget->IsUnderProtection() && !pTarget->HasProtection())
                                           : pTarget->IsProtectedFromHero();
    if (!bDrop) return;
    // Both ids go together, or a mode could take the same role again through the remembered
    // attacker.
    m_idPetTarget = 0;
    m_idAttackTarget = 0;
}

// Runs one numbered mode. A mode either changes the target id or issues a command; those that find
// nothing mostly leave the target alone, while modes 4 and 25 clear it. A creature held still runs
// none.
void CPet::RunTargetMode(int nMode) {
    if (IsHeldStill()) return;
    CHero& hero = g_objHero;
    const CMyPos posHero = hero.m_Info.posCell;
    const CMyPos pos = m_Info.posCell;
    CGamePlayerSet* pSet = GetPlayerSet();
    const int nRoles = pSet ? pSet->GetPlayerAmount() : 0;
    // The nearest alive monster within a range of the creature.
    auto nearestMonster = [&](int nRange) {
        CPlayer* pBest = nullptr;
        // Only distances below 100 can win, and with the strict comparison the first of equally
        // near monsters in scene order stays.
        int nBest = 100;
        for (int i = 0; i < nRoles; ++i) {
            CPlayer* pRole = pSet->GetPlayerByIndex(i);
            if (!IsMonsterRole(pRole) || !IsAlive(pRole) || !Within(pRole->m_Info.posCell, pos, nRange)) continue;
            const int n = CellDistance(pRole->m_Info.posCell, pos);
            if (n < nBest) {
                nBest = n;
                pBest = pRole;
            }
        }
        return pBest;
    };
    switch (nMode) {
    case 1: {
        CPlayer* pHeroAttacker = SceneRole(hero.m_idAttackTarget);
        CPlayer* pOwnAttacker = SceneRole(m_idAttackTarget);
        // The hero's attacker comes first, but just within 3 cells of the hero; then the
        // creature's own attacker at any distance, then the nearest monster.
        if (InRangeOf(pHeroAttacker, posHero, 3))
            TakeTarget(pHeroAttacker);
        else if (IsAlive(pOwnAttacker))
            TakeTarget(pOwnAttacker);
        else
            TakeTarget(nearestMonster(100));
        break;
    }
    case 2: {
        CPlayer* pOwnAttacker = SceneRole(m_idAttackTarget);
        // Like mode 1 without the hero's attacker, and with the monster search cut to 5 cells.
        TakeTarget(IsAlive(pOwnAttacker) ? pOwnAttacker : nearestMonster(5));
        break;
    }
    case 3: {
        // Keeps a monster whose battle level lies below a best that starts
        // at 0, as the mode is given.
        IRoleData* pData = RoleDataQuery();
        int nBest = 0;
        for (int i = 0; pData && i < nRoles; ++i) {
            CPlayer* pRole = pSet->GetPlayerByIndex(i);
            if (!IsMonsterRole(pRole) || !IsAlive(pRole)) continue;
            const platform::data::CMonsterTypeInfo* pInfo = pData->QueryInfo11(pRole->GetName());
            if (pInfo && pInfo->nBattleLevel < nBest) {
                nBest = pInfo->nBattleLevel;
                TakeTarget(pRole);
            }
        }
        break;
    }
    case 4: ModeHelpHero(); break;
    case 5: ModeByLevel(); break;
    case 6: ModeCrowd(); break;
    case 7: {
        // The creature's own attacker outranks the hero's here. If the chosen id is not alive, the
        // other one is not tried and the search below begins.
        CPlayer* pRole = SceneRole(m_idAttackTarget != 0 ? m_idAttackTarget : hero.m_idAttackTarget);
        if (IsAlive(pRole)) {
            TakeTarget(pRole);
            break;
        }
        // Takes the first living monster in scene order, whatever its distance.
        for (int i = 0; i < nRoles; ++i)
            if (CPlayer* pMonster = pSet->GetPlayerByIndex(i); IsMonsterRole(pMonster) && IsAlive(pMonster)) {
                TakeTarget(pMonster);
                break;
            }
        break;
    }
    case 8: {
        const OBJID idAttacker = hero.m_idAttackTarget != 0 ? hero.m_idAttackTarget : m_idAttackTarget;
        // No role to draw from: nothing is drawn.
        if (idAttacker == 0 || nRoles < 1) break;
        // The drawn role serves as a chance test: if it lies within 12 cells of the hero, the
        // attacker becomes the target, not the drawn role. The more of the scene's roles stand
        // near the hero, the likelier this is.
        if (InRangeOf(pSet->GetPlayerByIndex(RandomInt(nRoles, FALSE)), posHero, 12)) m_idPetTarget = idAttacker;
        break;
    }
    case 9: ModeKeepDistance(); break;
    case 10: ModeShift(); break;
    case 11: ModeComeBack(); break;
    case 12: ModeIntercept(); break;
    case 13: FollowHero(6); break;
    case 14:
        if (m_idPetTarget == 0) {
            // A skill action skips the command queue and becomes the current command at once. It
            // is given just while there is no target.
            CommandInfo cmd = MakeCommand(PETCMD_SKILLACTION);
            cmd.nData = GetRoleData(75);
            AddCommand(&cmd);
        }
        break;
    case 15: ModeHitAndRun(); break;
    case 25: ModeWhoeverFights(); break;
    default:
        if (nMode >= 16 && nMode <= 24) ModeOpponentCreature(nMode);
        break;
    }
}

// Keeps a living target until enough hits have landed on it, then looks for the attacker of the
// hero, and after that for the attacker of another player or creature nearby.
void CPet::ModeHelpHero() {
    CPlayer* pCurrent = SceneRole(m_idPetTarget);
    if (m_idPetTarget != 0 && !IsAlive(pCurrent)) {
        m_idPetTarget = 0;
    } else if (m_idPetTarget != 0) {
        // From the fourth consecutive hit on the same role a new one is sought.
        if (m_idPetTarget != m_idLastHit || m_nHitCount < 3) return;
        m_nHitCount = 0;
    }
    CPlayer* pHeroAttacker = SceneRole(g_objHero.m_idAttackTarget);
    // After a run of hits the old target id is still set, so this test, like the one in the loop,
    // keeps the search from returning the same role.
    if (IsAlive(pHeroAttacker) && pHeroAttacker->GetRoleId() != m_idPetTarget) {
        TakeTarget(pHeroAttacker);
        return;
    }
    CGamePlayerSet* pSet = GetPlayerSet();
    const int nRoles = pSet ? pSet->GetPlayerAmount() : 0;
    for (int i = 0; i < nRoles; ++i) {
        CPlayer* pRole = pSet->GetPlayerByIndex(i);
        // The creature itself is left out, so its own attacker is not found through it. Scene
        // order decides between several roles under attack.
        if (!pRole || pRole == this || !IsAlive(pRole) || !(IsPlayerRole(pRole) || IsCreatureRole(pRole))) continue;
        CPlayer* pAttacker = SceneRole(pRole->m_idAttackTarget);
        if (IsAlive(pAttacker) && pAttacker->GetRoleId() != m_idPetTarget) {
            TakeTarget(pAttacker);
            return;
        }
    }
    // Nobody else was found, so the old target is given up as well.
    m_idPetTarget = 0;
    WaitAssist(4000);
}

// Compares the attackers of the hero, of this creature and of the hero's other creatures, and
// turns to the lowest in level. If that one is too strong for the creature, it takes up a place
// near it instead of attacking.
void CPet::ModeByLevel() {
    CHero& hero = g_objHero;
    auto candidate = [&](OBJID id) -> CPlayer* {
        // The present target is no candidate, so this mode can only change to another role.
        if (id == 0 || id == m_idPetTarget) return nullptr;
        CPlayer* pRole = SceneRole(id);
        return IsAlive(pRole) ? pRole : nullptr;
    };
    CPlayer* pHeroAttacker = candidate(hero.m_idAttackTarget);
    CPlayer* pOwnAttacker = candidate(m_idAttackTarget);
    CPlayer* pOther = nullptr;
    for (OBJID idPet : hero.m_vecActivePet) {
        CPlayer* pPet = idPet != GetRoleId() ? SceneRole(idPet) : nullptr;
        CPlayer* pRole = pPet ? candidate(pPet->m_idAttackTarget) : nullptr;
        // Of the other creatures' attackers the lowest in level is kept; on a tie the earlier one
        // stays.
        if (pRole && (!pOther || pRole->GetLevel() < pOther->GetLevel())) pOther = pRole;
    }
    // A missing candidate counts as level 120, so it loses to a present one of lower level. The
    // pointer tests below cover the case that all are missing.
    const int h = pHeroAttacker ? pHeroAttacker->GetLevel() : 120;
    const int o = pOwnAttacker ? pOwnAttacker->GetLevel() : 120;
    const int x = pOther ? pOther->GetLevel() : 120;
    // The creature item's amount limit stands for the creature's level.
    CItem* pItem = hero.FindItem(m_idItem, 1);
    // Without the item the level is 0, and just roles up to level 5 are attacked.
    const int nLevel = pItem ? static_cast<int>(pItem->m_dwAmountLimit) : 0;
    CPlayer* pRemembered = nullptr;
    auto consider = [&](CPlayer* pRole, int nRoleLevel) {
        // The role may be up to five levels above the creature: at level 30 it takes one of level
        // 35, while one of level 36 is only remembered.
        if (nLevel >= nRoleLevel - 5)
            TakeTarget(pRole);
        else
            pRemembered = pRole;
    };
    // Ties go to the hero's attacker, then to the creature's own. With levels 40, 35 and 50 the
    // first test fails on 40 <= 35 and the second takes the creature's own attacker.
    if (pHeroAttacker && h <= o && h <= x)
        consider(pHeroAttacker, h);
    else if (pOwnAttacker && o < h && o <= x)
        consider(pOwnAttacker, o);
    else if (pOther && x < o && x < h)
        consider(pOther, x);
    // Reached with a remembered role only if it was too strong. The walk goes to a cell about 4
    // steps from it, and is left out when the creature is moving or the role is more than 8 away.
    if (!pRemembered || !IsAlive(pRemembered)) return;
    CGameMap* pMap = GetMap();
    if (!pMap || MapDistance(*pMap, pRemembered->m_Info.posCell, m_Info.posCell) > 8 || IsMoving()) return;
    const int d = RandomInt(8, FALSE);
    const int r1 = RandomInt(2, FALSE);
    const int r2 = RandomInt(2, FALSE);
    if (!IsUsableCell(m_Info.posCell.x, m_Info.posCell.y)) return;
    const CMyPos posGoal = StepFrom(pRemembered->m_Info.posCell, d, 4);
    WalkTo(posGoal.x - r1, posGoal.y - r2, 0);
}

// Sorts the monsters within 12 cells of the hero into eight directions and takes one from the
// fullest.
void CPet::ModeCrowd() {
    CGamePlayerSet* pSet = GetPlayerSet();
    CGameMap* pMap = GetMap();
    if (!pSet || !pMap) return;
    const CMyPos posHero = g_objHero.m_Info.posCell;
    int nCount[8] = {};
    CPlayer* pLast[8] = {};
    auto count = [&](CPlayer* pRole) {
        if (!IsMonsterRole(pRole) || !InRangeOf(pRole, posHero, 12)) return FALSE;
        // The mask keeps the direction within the eight counters.
        const int d = pMap->GetDirection(posHero.x, posHero.y, pRole->m_Info.posCell.x, pRole->m_Info.posCell.y) & 7;
        ++nCount[d];
        pLast[d] = pRole;
        return TRUE;
    };
    const int nRoles = pSet->GetPlayerAmount();
    // In a larger scene roles are drawn at random, at most as many times as there are roles, until
    // nine draws have counted. The same monster can be drawn and counted more than once.
    if (nRoles > 9) {
        int nCounted = 0;
        for (int i = 0; i < nRoles && nCounted < 9; ++i)
            if (count(pSet->GetPlayerByIndex(RandomInt(nRoles, FALSE)))) ++nCounted;
    } else {
        for (int i = 0; i < nRoles; ++i) count(pSet->GetPlayerByIndex(i));
    }
    int nBest = 0;
    // The strict comparison gives a tie to the lower direction: with two monsters each in
    // directions 1 and 3, direction 1 wins.
    for (int d = 1; d < 8; ++d)
        if (nCount[d] > nCount[nBest]) nBest = d;
    // With no monster counted the target stays unchanged. Otherwise the last one counted in that
    // direction is taken.
    if (nCount[nBest] > 0) TakeTarget(pLast[nBest]);
}

// Acts when the target is within 5, and moves the creature to a cell 5 steps from the target on
// the hero's side.
void CPet::ModeKeepDistance() {
    CPlayer* pTarget = SceneRole(m_idPetTarget);
    CGameMap* pMap = GetMap();
    if (!pTarget || !pMap || MapDistance(*pMap, pTarget->m_Info.posCell, m_Info.posCell) > 5) return;
    const CMyPos posTarget = pTarget->m_Info.posCell;
    const CMyPos posHero = g_objHero.m_Info.posCell;
    const int d = pMap->GetDirection(posTarget.x, posTarget.y, posHero.x, posHero.y);
    // Fans out from the direct line to the hero: for d = 2 the directions tried are 2, 2, 3, 1, 4
    // and 0. The first usable cell ends the search.
    for (int i = 0; i < 3; ++i)
        for (int nDir : {d + i, d - i}) {
            const CMyPos pos = StepFrom(posTarget, nDir, 5);
            if (IsUsableCell(pos.x, pos.y)) {
                WalkTo(pos.x, pos.y, 0);
                return;
            }
        }
}

void CPet::ModeShift() {
    CGameMap* pMap = GetMap();
    if (m_idPetTarget == 0 || !pMap) return;
    const int d = RandomInt(8, FALSE);
    // Tries five neighbouring directions from a random start. The limit of 10 from the hero keeps
    // repeated shifts from carrying the creature away.
    for (int i = 0; i < 5; ++i) {
        const CMyPos pos = StepFrom(m_Info.posCell, d + i, 3);
        if (IsUsableCell(pos.x, pos.y) && MapDistance(*pMap, pos, g_objHero.m_Info.posCell) <= 10) {
            WalkTo(pos.x, pos.y, 0);
            return;
        }
    }
}

void CPet::ModeComeBack() {
    const CMyPos posHero = g_objHero.m_Info.posCell;
    if (Within(m_Info.posCell, posHero, 3)) {
        m_nAssistState = ASSIST_CHOOSE;
        return;
    }
    // The goal is random, so a new one during a move would keep changing the creature's course.
    if (IsMoving()) return;
    const int d = RandomInt(8, FALSE);
    const int r1 = RandomInt(2, FALSE);
    const int r2 = RandomInt(2, FALSE);
    const CMyPos posStep = StepFrom(posHero, d, 3);
    const CMyPos posGoal{posStep.x - r1, posStep.y - r2};
    if (!IsUsableCell(m_Info.posCell.x, m_Info.posCell.y)) return;
    // Up to 8 cells away it walks back; from farther it jumps.
    if (Within(m_Info.posCell, posHero, 8))
        WalkTo(posGoal.x, posGoal.y, 0);
    else
        JumpTo(posGoal.x, posGoal.y);
}

// Places the creature between the hero and a role that is 6 to 8 cells away from him.
void CPet::ModeIntercept() {
    CGamePlayerSet* pSet = GetPlayerSet();
    CGameMap* pMap = GetMap();
    if (!pSet || !pMap) return;
    const CMyPos posHero = g_objHero.m_Info.posCell;
    CPlayer* pFirst = nullptr;
    for (int i = 0; i < pSet->GetPlayerAmount(); ++i) {
        CPlayer* pRole = pSet->GetPlayerByIndex(i);
        if (!InRangeOf(pRole, posHero, 12)) continue;
        // One role within 5 cells calls the whole move off, even if an approaching one was already
        // found.
        if (Within(pRole->m_Info.posCell, posHero, 5)) return;
        if (!pFirst && Within(pRole->m_Info.posCell, posHero, 8)) pFirst = pRole;
    }
    if (!pFirst) return;
    const CMyPos posRole = pFirst->m_Info.posCell;
    const int d = pMap->GetDirection(posHero.x, posHero.y, posRole.x, posRole.y) & 7;
    // Each axis is halved on its own. For a role 8 and 4 cells off in a direction with both steps
    // +1, the cells tried are (+4,+2), (+5,+3) and (+6,+4) from the hero.
    const int hx = std::abs(posRole.x - posHero.x) / 2;
    const int hy = std::abs(posRole.y - posHero.y) / 2;
    for (int i = 0; i < 3; ++i) {
        const int x = posHero.x + (hx + i) * _MAP_DELTA_X[d];
        const int y = posHero.y + (hy + i) * _MAP_DELTA_Y[d];
        if (IsUsableCell(x, y)) {
            WalkTo(x, y, 0);
            break;
        }
    }
    CommandInfo stand = MakeCommand(PETCMD_STAND);
    stand.dwTime = timeGetTime();
    AddCommand(&stand);
}

void CPet::ModeHitAndRun() {
    CPlayer* pAttacker = SceneRole(m_idAttackTarget);
    if (!pAttacker) return;
    // A draw of 70 or more strikes back, if the attacker is within 12 cells of the hero; a lower
    // one retreats.
    if (RandomInt(100, FALSE) >= 70) {
        if (InRangeOf(pAttacker, g_objHero.m_Info.posCell, 12)) TakeTarget(pAttacker);
        return;
    }
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    const CMyPos posFrom = pAttacker->m_Info.posCell;
    // The direction runs from the attacker to the creature, so going on in it leads away. One
    // direction to either side is tried if that cell is unusable.
    const int d = pMap->GetDirection(posFrom.x, posFrom.y, m_Info.posCell.x, m_Info.posCell.y);
    for (int nDir : {d, d + 1, d - 1}) {
        const CMyPos pos = StepFrom(m_Info.posCell, nDir, 5);
        if (!IsUsableCell(pos.x, pos.y)) continue;
        WalkTo(pos.x, pos.y, 0);
        // Attacker and target are forgotten only once a retreat cell is found.
        m_idAttackTarget = 0;
        m_idPetTarget = 0;
        return;
    }
}

void CPet::ModeOpponentCreature(int nMode) {
    // The role that attacked the hero comes first; the remembered opponent is used when there is
    // none.
    const OBJID idOpponent = g_objHero.m_idAttackTarget != 0 ? g_objHero.m_idAttackTarget : m_idOwnerOpponent;
    CPlayer* pOpponent = SceneRole(idOpponent);
    if (!IsPlayerRole(pOpponent) || !IsAlive(pOpponent)) return;
    // Mode 24 takes the opponent himself and must return here: the table has eight entries, and 24
    // - 16 = 8 lies past its end.
    if (nMode == 24) {
        TakeTarget(pOpponent);
        return;
    }
    const CTypeSet& set = kOpponentTypes[nMode - 16];
    CGamePlayerSet* pSet = GetPlayerSet();
    for (int i = 0; pSet && i < pSet->GetPlayerAmount(); ++i) {
        CPlayer* pRole = pSet->GetPlayerByIndex(i);
        if (IsCreatureRole(pRole) && pRole->m_Info.idOwner == pOpponent->GetRoleId() &&
            IsInTypeSet(set, pRole->m_Info.idType)) {
            TakeTarget(pRole);
            return;
        }
    }
}

// Takes the first living role in a fixed order: the target of the hero's creatures, the hero's
// attacker, this creature's attacker, then those of the hero's other creatures. If there is none,
// the target is cleared.
void CPet::ModeWhoeverFights() {
    CHero& hero = g_objHero;
    for (OBJID id : {hero.GetPetAttackTarget(), hero.m_idAttackTarget, m_idAttackTarget}) {
        if (CPlayer* pRole = SceneRole(id); IsAlive(pRole)) {
            TakeTarget(pRole);
            return;
        }
    }
    for (OBJID idPet : hero.m_vecActivePet) {
        CPlayer* pPet = idPet != GetRoleId() ? SceneRole(idPet) : nullptr;
        if (CPlayer* pRole = pPet ? SceneRole(pPet->m_idAttackTarget) : nullptr; IsAlive(pRole)) {
            TakeTarget(pRole);
            return;
        }
    }
    m_idPetTarget = 0;
}

// Leads the creature to an anchor cell near the hero. The distance bounds how near the hero it
// must stand to count as arrived.
void CPet::FollowHero(int nDistance) {
    CHero& hero = g_objHero;
    const CMyPos posHero = hero.m_Info.posCell;
    // An x of 0 means no anchor yet. This call just sets one; movement starts with a later call.
    if (m_posAnchor.x == 0) {
        const int nProfession = hero.GetProfession();
        // Four directions on is the opposite one, so these professions get a cell behind the hero;
        // the next pair gets one an eighth turn from where he faces.
        if (nProfession == 10 || nProfession == 30)
            m_posAnchor = StepFrom(posHero, hero.GetDir() + 4, 4);
        else if (nProfession == 20 || nProfession == 40)
            m_posAnchor = StepFrom(posHero, hero.GetDir() + 1, 4);
        else
            m_posAnchor = posHero;
        return;
    }
    const CMyPos pos = m_Info.posCell;
    if (pos.x == m_posAnchor.x && pos.y == m_posAnchor.y) return;
    CGameMap* pMap = GetMap();
    if (!pMap) return;
    // An unusable anchor is replaced by a random cell near the hero, but only if a path to it is
    // found. The x and y steps are drawn separately and can come from different directions.
    if (!IsUsableCell(m_posAnchor.x, m_posAnchor.y)) {
        const int nX = posHero.x + 4 * _MAP_DELTA_X[RandomInt(8, FALSE)] - RandomInt(2, FALSE);
        const int nY = posHero.y + 4 * _MAP_DELTA_Y[RandomInt(8, FALSE)] - RandomInt(2, FALSE);
        IPath* pPath = IsHeldStill() ? nullptr : GetPath();
        if (!pPath) return;
        CMyPos posTo{nX, nY};
        if (pMap->FindPath(pPath, pos, posTo, 20, nullptr, TRUE, FALSE, 0)) m_posAnchor = CMyPos{nX, nY};
    }
    CGamePlayerSet* pSet = GetPlayerSet();
    const BOOL bOnAnchor = pos.x == m_posAnchor.x && pos.y == m_posAnchor.y;
    if (Within(pos, posHero, nDistance - 1) && pSet && pSet->GetPlayerAtCell(pos.x, pos.y, 0) == this && bOnAnchor) {
        if (!IsHeldStill()) {
            SetDir(hero.GetDir());
            m_nAssistState = ASSIST_CHOOSE;
        }
        return;
    }
    if (!pMap->GetCell(pos.x, pos.y)) return;
    // More than 15 cells from the hero the creature jumps to the anchor instead of walking.
    if (!Within(pos, posHero, 15)) {
        JumpTo(m_posAnchor.x, m_posAnchor.y);
        return;
    }
    if (IsHeldStill() || IsInBusyAction() || IsInDeferringAction() || hero.IsInDeferringAction()) return;
    // Can be called every frame: WalkTo ignores a goal that the current move command already has.
    WalkTo(m_posAnchor.x, m_posAnchor.y, 0);
}

void CPet::AttackStep() {
    if (IsHeldStill() || IsInBusyAction() || m_idPetTarget == 0) return;
    CPlayer* pTarget = SceneRole(m_idPetTarget);
    if (!IsAlive(pTarget)) {
        m_idPetTarget = 0;
        return;
    }
    // With the account locked, players are attacked only on maps that carry at least one of these
    // flag bits. Without a map the flags count as 0 and the attack is left out.
    if (IsPlayerId(pTarget->GetRoleId()) && g_objHero.IsAccountLocked()) {
        CGameMap* pMap = GetMap();
        const unsigned long long u64Flag = pMap ? pMap->GetFlag() : 0;
        if (!(u64Flag & (0x100 | 0x400 | 0x1000 | 0x8000000000000000ULL))) return;
    }
    AttackRole(pTarget);
}

// The last check before an attack command: states of both roles, rules of the map, then syndicate
// ties. Each refusal returns before the wait is set.
void CPet::AttackRole(CPlayer* pRole) {
    if (!pRole || TestStatusBit(87) || IsInBusyAction() || !IsAlive(this) || !IsAlive(pRole)) return;
    CGameMap* pMap = GetMap();
    if (!pMap || pMap->IsRegion128OrFlag() || !pMap->NotRegion8()) return;
    if (pMap->IsRegion8192OrFlag() && IsPlayerRole(pRole)) {
        g_objChatMsgManager.AddMsgById(110017, 2005, 0xff0000);
        return;
    }
    CSyndicateManager* pSyn = g_objHero.GetSynMgr();
    // A role of kind 10 that bears the name of the hero's syndicate is spared.
    if (pRole->m_Info.nRoleKind == 10 && pSyn && std::strcmp(pRole->GetName(), pSyn->GetSynName()) == 0) return;
    if (pRole->m_Info.nRoleKind == 141) {
        CCorpsWarManager* pWar = GetCorpsWarManager();
        const DWORD idSide = pWar ? pWar->GetHolderSynId() : 0;
        // A role of kind 141 is spared while the holder is the hero's own syndicate or an ally. A
        // holder id of 0 means none, and the attack goes ahead.
        if (pSyn && idSide != 0 && (idSide == pSyn->GetSynId() || pSyn->IsAllySyn(idSide))) return;
    }
    // Rests the assistant for four seconds, or the next frames would issue the same attack again.
    WaitAssist(4000);
    CommandInfo cmd = MakeCommand(PETCMD_ATTACKROLE);
    cmd.idTarget = pRole->GetRoleId();
    AddCommand(&cmd);
}
