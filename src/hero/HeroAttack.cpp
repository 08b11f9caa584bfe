// The hero's attacks: the lock attack's checks, the PK permission by the PK
// mode, the attack steps of the command machine and the pets' target.
#include <cstdlib>
#include <cstring>

#include "base/Assert.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "creatures/Pet.h"
#include "creatures/PairActionManager.h"
#include "effects/MagicEffect.h"
#include "hero/Hero.h"
#include "social/SyndicateManager.h"
#include "hero/Magic.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgAction.h"
#include "messages/MsgInteract.h"
#include "messages/MsgStringAction.h"
#include "network/MsgScramble.h"
#include "platform/core/Clock.h"
#include "role/GamePlayerSet.h"
#include "social/GuideManager.h"

namespace {

constexpr WORD kInteractAttack = 2;
constexpr WORD kInteractWith = 20;
constexpr WORD kInteractMagicAttack = 21;
constexpr WORD kInteractRanged = 25;
constexpr WORD kInteractKind31 = 28;
// Milliseconds, compared against differences of timeGetTime() in ProcessPetTarget, so 30 seconds.
constexpr DWORD kPetHitMemory = 30000;

bool CountsAsPlayer(const CPlayer& role) { return IsPlayerId(role.GetRoleId()) || role.m_Info.bOwned; }

// Null for id 0, for an id not in the map's player set, and while the hero has no map or the map
// no player set.
CPlayer* FindRoleInView(OBJID id) {
    CGameMap* pMap = g_objHero.GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && id != 0 ? pSet->GetPlayer(id, FALSE) : nullptr;
}

// The hero holds a magic-ring weapon (thousands group 500 or 501) and its
// view does not show state 18.
bool HoldsMagicRing(CHero& hero) {
    const CItem* pWeapon = hero.GetEquipment(4);
    // Drops the last three digits and anything from the millions up: type 500123 gives 500, and
    // 1500123 gives 1500 % 1000 = 500 as well.
    const DWORD dwGroup = pWeapon ? pWeapon->GetTypeID() / 1000 % 1000 : 0;
    return (dwGroup == 500 || dwGroup == 501) && hero.GetTimedViewState() == 0;
}

}  // namespace

BOOL CHero::IsSpecialMapA(DWORD idMap) const { return IsAllLifeBarMap(idMap); }

BOOL CHero::IsSpecialMapB(DWORD idMap) const {
    const char* pszText = GameText(220011);
    // The map id comes from the text table and is compared as a number; a missing or empty text
    // matches no map.
    return pszText && *pszText && static_cast<long long>(idMap) == std::atoll(pszText);
}

// The result points at the set's own element, so it is good only while that entry stays in the
// set.
const DWORD* CHero::GetEnemy(DWORD idLegion) const {
    auto it = m_setEnemyLegion.find(idLegion);
    return it != m_setEnemyLegion.end() ? &*it : nullptr;
}

BOOL CHero::IsAlliedSyndicate(DWORD idSyn) {
    const CSyndicateManager* pSyn = GetSynMgr();
    return pSyn && pSyn->IsAllySyn(idSyn);
}

// The checks run from the target itself to the map and then the PK mode, so a map of kind A skips
// the mode but not the refusals for pets and owned roles. bForce does not permit more; it makes
// the refusals show their text at any distance.
BOOL CHero::CanAttack(CPlayer* pTarget, BOOL bForce) {
    if (!pTarget) return FALSE;
    if (pTarget != this && FindPetRole(pTarget->GetID(), 0) && !pTarget->TestStatusBit(65)) {
        if (bForce) ShowRefusal(310028);
        return FALSE;
    }
    if (pTarget->IsOwnedByHero()) return ShowRefusal(290227), FALSE;
    CGameMap* pMap = g_objHero.GetMap();
    if (pMap && IsSpecialMapA(pMap->GetID())) return TRUE;
    // Without force, the mode refusals show text only next to the target. In modes 2 and 4 the
    // syndicate tests also need bNear, so a member of the hero's syndicate five cells away passes
    // here and is refused once the hero stands beside it.
    const bool bNear = bForce || GetDistance(pTarget) <= 1;
    auto refuse = [bNear](DWORD idText) {
        if (bNear) ShowRefusal(idText);
        return FALSE;
    };
    const bool bPlayer = CountsAsPlayer(*pTarget);
    switch (g_nPkMode) {
    case 1:
        if (IsPlayerLikeId(pTarget->GetID()) || pTarget->m_Info.bOwned) return refuse(100027);
        return TRUE;
    case 2: {
        // An owned role is judged by its owner, so that a team member's creature is refused like
        // the member.
        const OBJID idOwner = pTarget->m_Info.idOwner != 0 ? pTarget->m_Info.idOwner : pTarget->GetID();
        if (GetTeamMember(idOwner)) return refuse(100165);
        const OBJID idSyn = GetSynLink().idSyn;
        if (bPlayer && bNear && idSyn != 0) {
            const OBJID idTargetSyn = pTarget->GetSynLink().idSyn;
            if (idTargetSyn == idSyn) return refuse(100126);
            if (!IsAlliedSyndicate(idTargetSyn)) return refuse(100165);
        }
        // The mate is matched by name and refused without a text. An empty mate name skips the
        // comparison.
        return m_szMateName[0] && std::strcmp(pTarget->GetName(), m_szMateName) == 0 ? FALSE : TRUE;
    }
    case 3:
        // Status 68 or 70 makes both halves true, so such a target may be attacked. Without them a
        // player fails the first half and a creature that does not count as a player fails the
        // second; a role that is neither passes.
        if ((!bPlayer || pTarget->TestStatusBit(68) || pTarget->TestStatusBit(70)) &&
            (!IsCreatureId(pTarget->GetID()) || bPlayer || pTarget->TestStatusBit(68) || pTarget->TestStatusBit(70)))
            return TRUE;
        return refuse(100164);
    case 4:
        // Requiring a nonzero syndicate keeps two players without one, both 0, from counting as
        // members of the same syndicate.
        if (bPlayer && bNear && GetSynLink().idSyn != 0 && pTarget->GetSynLink().idSyn == GetSynLink().idSyn)
            return refuse(100027);
        return TRUE;
    default: return TRUE;
    }
}

void CHero::FollowAttack(CRole* pRole, int nForce, BOOL, BOOL) {
    // The id is stored before the checks run, so it stays set even when StartLockAttack refuses. A
    // role that is not a CPlayer arrives there as null and starts no attack.
    m_idFollowAttack = pRole ? pRole->GetRoleId() : 0;
    StartLockAttack(dynamic_cast<CPlayer*>(pRole), nForce != 0);
}

// The return value does not tell whether an attack began: 0 stands for a refusal, a walk toward
// the target and a started attack alike, 1 for a blocked attempt. Only the path that sets command
// 19 sets m_bAttackStarted.
int CHero::StartLockAttack(CPlayer* pTarget, BOOL bForce) {
    if (TestStatusBit(31)) return ShowRefusal(290217), 0;
    if (TestStatusBit(40)) return ShowRefusal(300326), 0;
    if ((TestStatusBit(3) || TestStatusBit(4) || TestStatusBit(23)) && !m_bTransformCast)
        return ShowRefusal(300448), 0;
    if (TestStatusBit(39)) return ShowRefusal(230302), 0;
    if (CheckConfirmEvent(230180) || m_bExclusivePanel) return 1;
    if (TestStatusBit(14)) return 1;
    if (GetPairActionManager()->IsHeld()) {
        PostCmd(1970, 1);
        return 1;
    }
    if (TestStatusBit(74) || TestStatusBit(87) || TestStatusBit(10) || GetGuideManager()->IsMapChanging() != 0 ||
        TestFlag(7))
        return 1;
    if (CheckFlying()) return 1;
    // The checks above concern the hero alone; from here on pTarget is dereferenced, so the null
    // test has to stay ahead of them.
    if (TestStatusBit(5) || m_bBlocking || !pTarget) return 1;
    CGameMap* pMap = g_objHero.GetMap();
    const bool bPlayer = CountsAsPlayer(*pTarget);
    if (bPlayer && pMap && !pMap->NotRegion8()) return ShowRefusal(100157), 0;
    if (pMap && pMap->IsRegion128OrFlag()) return 1;
    if (pMap && pMap->IsRegion8192OrFlag() && bPlayer) return ShowRefusal(110017), 0;
    // Under status 118 only the combat opponent and creatures owned by that opponent may be
    // attacked. The test for opponent 0 matters because a creature without an owner also has
    // idOwner 0 and would match.
    if (TestStatusBit(118)) {
        const bool bCreature = IsCreatureId(pTarget->GetID()) && !pTarget->m_Info.bOwned;
        if (!bCreature && pTarget->GetID() != m_idCombatOpponent) return 1;
        if (bCreature && (m_idCombatOpponent == 0 || pTarget->m_Info.idOwner != m_idCombatOpponent)) return 1;
    }
    if (TestStatusBit(65) || pTarget->TestStatusBit(65) || pTarget->TestStatusBit(106)) return 1;
    if (!CheckTargetProtection(pTarget)) return 0;
    const CMyPos posHero = m_Info.posCell;
    const CMyPos posTarget = pTarget->m_Info.posCell;
    if (TestStatusBit(57)) {
        // Half of both sizes, rounded up, is added to the attack range. With range 2 and sizes 1
        // and 2 this gives 2 + (1 + 2 + 1) / 2 = 4, so a target 4 cells off on either axis passes
        // and one 5 cells off does not.
        const int nRange = GetAttackRange() + (m_Info.nSize + pTarget->m_Info.nSize + 1) / 2;
        if (std::abs(posTarget.x - posHero.x) > nRange || std::abs(posTarget.y - posHero.y) > nRange) return 1;
    }
    if (!CanAttack(pTarget, FALSE)) {
        const int nDir = GetDirTo(posTarget.x, posTarget.y) % 8;
        // One step back from the target along the hero's direction: for a target at (14, 10) and a
        // step of (1, 0), the hero walks to (13, 10). No attack command is set.
        WalkTo(posTarget.x - _DELTA_X[nDir], posTarget.y - _DELTA_Y[nDir]);
        return 0;
    }
    if (pTarget->IsMonsterKind() && (!bForce || g_nPkMode != 0)) return ShowRefusal(100029), 0;
    const OBJID idSyn = GetSynLink().idSyn;
    // A player of the hero's own syndicate gets through only with force, on a map of kind A or
    // while a combat opponent is set. Everyone else passes.
    if (!bPlayer || idSyn == 0 || pTarget->GetSynLink().idSyn != idSyn || bForce ||
        (pMap && IsSpecialMapA(pMap->GetID())) || m_idCombatOpponent != 0) {
        // Set before the ring check, so the pets get the target even when the hero's own attack is
        // refused there.
        SetPetTarget(pTarget->GetID());
        if (HoldsMagicRing(*this) && m_nSpiritAttack == 0) return ShowRefusal(100140), 0;
        CommandInfo cmd{};
        cmd.iType = 19;
        cmd.idTarget = pTarget->GetID();
        SetCommand(&cmd, 0);
        m_bAttackStarted = TRUE;
        return 0;
    }
    ShowRefusal(100126);
    return 0;
}

// Sends the message of a command that is still new. The status is not changed here, so the caller
// has to move it on, or the next call sends again.
void CHero::ProcessAttackSteps() {
    CommandInfo& cmd = m_Info.cmdProc;
    const CMyPos pos = m_Info.posCell;
    if (cmd.iStatus != _CMDSTATUS_NEW) return;
    if (cmd.iType == 8) {
        CMsgInteract msg;
        if (msg.Create(kInteractAttack, GetID(), cmd.idTarget, static_cast<WORD>(pos.x), static_cast<WORD>(pos.y), 0))
            msg.Send();
    } else if (cmd.iType == 26) {
        // The command continues as type 8, while the else-if chain keeps this call from sending
        // the type 8 message too.
        cmd.iType = 8;
        CMsgInteract msg;
        if (msg.Create(kInteractRanged, GetID(), cmd.idTarget, static_cast<DWORD>(cmd.nData))) msg.Send();
        CGameMap* pMap = g_objHero.GetMap();
        CMagicEffect* pArrow = CMagicEffect::CreateArrow(GetID(), cmd.idTarget, static_cast<DWORD>(cmd.nData), 0);
        // The arrow goes to the map if there is one; otherwise nothing else holds it and it is
        // deleted here. Deleting null does nothing.
        if (pArrow && pMap)
            pMap->AddDeferred(pArrow);
        else
            delete pArrow;
    } else if (cmd.iType == 14) {
        CMsgInteract msg;
        if (msg.Create(kInteractWith, GetID(), cmd.idTarget, static_cast<WORD>(pos.x), static_cast<WORD>(pos.y),
                       static_cast<DWORD>(GetDir())))
            msg.Send();
    }
}

void CHero::SendChargeAttack() {
    CMagic* pMagic = GetMagic(1051);
    if (!pMagic) return;
    const OBJID idUser = GetID();
    const int nDir = GetDir();
    const CMyPos pos = m_Info.posCell;
    const WORD usMagicType = static_cast<WORD>(pMagic->GetType());
    CMsgInteract msg;
    // The slot for the target carries the hero's direction, since this attack names no target.
    // Target slot, position and magic type are scrambled with the user id; level and direction go
    // out plain.
    IF_SUC(msg.Create(kInteractMagicAttack, idUser, ScrambleTargetId(idUser, static_cast<DWORD>(nDir)),
                      ScramblePosX(idUser, static_cast<WORD>(pos.x)), ScramblePosY(idUser, static_cast<WORD>(pos.y)),
                      ScrambleMagicType(idUser, usMagicType), static_cast<WORD>(pMagic->m_infoMagicType.dwLevel), nDir))
    msg.Send();
}

void CHero::SendLockSwing() {
    CommandInfo& cmd = m_Info.cmdProc;
    const bool bTransformed = TestStatusBit(3) || TestStatusBit(4) || TestStatusBit(23);
    if (bTransformed && !m_bTransformCast) {
        ShowRefusal(300448);
        return;
    }
    CPlayer* pTarget = FindRoleInView(cmd.idTarget);
    // A transformed hero facing a target without status 4 or 23 first sends a request for its own
    // form: string action 494 under status 4, otherwise action 9899 for the mount pet under status
    // 23. The swing below is sent in either case.
    if (pTarget && bTransformed && !pTarget->TestStatusBit(4) && !pTarget->TestStatusBit(23)) {
        if (TestStatusBit(4)) {
            CMsgStringAction msg;
            if (msg.Create(494, 0u)) msg.Send();
        } else if (TestStatusBit(23) && m_idMountPet != 0) {
            CMsgAction msg;
            if (msg.Create(m_idMountPet, 9899)) msg.Send();
        }
    }
    const CMyPos pos = m_Info.posCell;
    // The ring is tested first, so it also decides the message against a target of kind 31. Only
    // the plain swing records m_dwLastSwing, and it goes out even when the target is not in view.
    if (HoldsMagicRing(*this)) {
        CMsgInteract msg;
        if (msg.Create(kInteractRanged, GetID(), cmd.idTarget, static_cast<DWORD>(cmd.nData))) msg.Send();
    } else if (pTarget && pTarget->m_Info.nRoleKind == 31) {
        CMsgInteract msg;
        if (msg.Create(kInteractKind31, GetID(), cmd.idTarget, static_cast<WORD>(pos.x), static_cast<WORD>(pos.y), 0))
            msg.Send();
    } else {
        m_dwLastSwing = timeGetTime();
        CMsgInteract msg;
        if (msg.Create(kInteractAttack, GetID(), cmd.idTarget, static_cast<WORD>(pos.x), static_cast<WORD>(pos.y), 0))
            msg.Send();
    }
}

void CHero::ProcessPetTarget() {
    // Unsigned subtraction survives the wrap of the clock: a hit at 4294967000 seen at 1000 is
    // 1296 ms old. Expiry clears only the time; the target id goes when the role leaves view or
    // shows status 65.
    if (timeGetTime() - m_dwPetTargetTime > kPetHitMemory) m_dwPetTargetTime = 0;
    if (m_idPetTarget == 0) return;
    CPlayer* pTarget = FindRoleInView(m_idPetTarget);
    if (!pTarget || pTarget->TestStatusBit(65)) SetPetTarget(0);
}

// Flight in the ride form stops attacks and casts: over a masked cell with a
// line, elsewhere with the landing request.
BOOL CHero::CheckFlying() {
    if (!(TestStatusBit(3) || TestStatusBit(4)) || !TestStatusBit(23)) return FALSE;
    CGameMap* pMap = g_objHero.GetMap();
    const CMyPos pos = m_Info.posCell;
    if (pMap && pMap->GetMask(pos.x, pos.y) != 0)
        ShowRefusal(240174);
    else
        RequestLand();
    // TRUE even when the landing request failed, because the hero is still in flight and the
    // attack must stop.
    return TRUE;
}

// TRUE means that the landing message was built and handed to Send, whose result is not looked at.
// Over a masked cell nothing is sent.
BOOL CHero::RequestLand() {
    if (!TestStatusBit(3) && !TestStatusBit(4)) return FALSE;
    CGameMap* pMap = g_objHero.GetMap();
    const CMyPos pos = m_Info.posCell;
    if (pMap && pMap->GetMask(pos.x, pos.y) != 0) {
        PostCmd1126(99, 0);
        ShowRefusal(230263);
        return FALSE;
    }
    CMsgAction msg;
    if (!msg.Create(GetID(), 9868)) return FALSE;
    msg.Send();
    return TRUE;
}
