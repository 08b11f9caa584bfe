// The kinds that move something through the air: missiles from the caster
// (2, 8), the bolt (4), the returning missile (7), the soul (99) and the
// arrow (98). The hit happens when the flying thing arrives.
#include <cmath>
#include <cstdio>

#include "base/DebugLog.h"
#include "effects/MagicEffect.h"
#include "effects/MagicEffectFlying.h"
#include "effects/MagicEffectRecord.h"
#include "hero/Hero.h"
#include "map/3DMapEffect.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "map/InteractiveLayer.h"
#include "map/MapMotion.h"
#include "platform/core/Clock.h"
#include "platform/data/RoleData.h"
#include "platform/scene3d/Game3DEffect.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "base/SharedHelpers.h"

using namespace magicfx;

namespace {

// Gives the point of the role's cell, not the role's current drawn position, which can lie between
// cells.
CMyPos CellWorld(CGameMap* pMap, CRole* pRole) {
    CMyPos pos{0, 0};
    pMap->Cell2World(pRole->GetPosX(), pRole->GetPosY(), &pos.x, &pos.y);
    return pos;
}

// The subtraction is done on unsigned milliseconds before the conversion, so a wrap of the clock
// does no harm; a start time still ahead would give a huge value.
double Seconds(DWORD dwFrom) { return static_cast<double>(timeGetTime() - dwFrom) / 1000.0; }

}  // namespace

// Flying objects.

BOOL CMagicEffect::StartFlying(CGameMap* pMap, CMyPos posWorld, const char* pszName, BOOL bDelWhenOver) {
    // One effect flies at most one thing: whatever flew before is ended first, and m_pObj is null
    // if any check below fails.
    EndFlying();
    if (!pMap || !pMap->GetInteractiveLayer() || !pszName) return FALSE;
    // The callers here pass FALSE for bDelWhenOver, so the thing lasts until it arrives and
    // EndFlying ends it.
    I3DMapEffect* pEffect = pMap->AddMapEffect(posWorld, pszName, bDelWhenOver, FALSE, 0);
    if (!pEffect) return FALSE;
    // Made only once the map effect exists, so a non-null m_pObj has both its map and its effect.
    // This object owns the record and EndFlying frees it.
    m_pObj = new FlyingObj;
    m_pObj->pMap = pMap;
    m_pObj->pEffect = pEffect;
    m_pObj->pMapObj = pEffect->GetMapObj();
    return TRUE;
}

I3DMapEffect* CMagicEffect::HeldFlyingEffect() const {
    if (!m_pObj || !m_pObj->pEffect) return nullptr;
    CInteractiveLayer* pLayer = m_pObj->pMap->GetInteractiveLayer();
    // The stored map object is only compared with what the layer holds; the effect pointer is
    // handed out after that test, so the other methods ask here again before each use.
    return pLayer && pLayer->HoldsObj(m_pObj->pMapObj) ? m_pObj->pEffect : nullptr;
}

I3DMapEffect* CMagicEffect::GetFlyingEffect() const { return HeldFlyingEffect(); }

void CMagicEffect::EndFlying() {
    // Die is called only while the layer still holds the object; the record is freed either way.
    // Calling this again, or with nothing flying, does nothing.
    if (I3DMapEffect* pEffect = HeldFlyingEffect()) pEffect->Die();
    delete m_pObj;
    m_pObj = nullptr;
}

void CMagicEffect::TurnFlying(CMyPos posFrom, CMyPos posTo) {
    I3DMapEffect* pEffect = HeldFlyingEffect();
    if (!pEffect) return;
    const int from[3] = {posFrom.x, posFrom.y, 0};
    const int to[3] = {posTo.x, posTo.y, 0};
    float angles[2] = {0.0f, 0.0f};
    GetAngles(from, to, angles);
    pEffect->SetAngle(angles[0] + 1.57f, angles[1]);
}

void CMagicEffect::PlaceFlying(CMyPos posWorld, int nLift) {
    I3DMapEffect* pEffect = HeldFlyingEffect();
    if (!pEffect) return;
    // The lift changes only where the thing is drawn. The callers keep the unlifted point for the
    // path, so the lift does not add up from call to call.
    const CMyPos posDrawn{posWorld.x, posWorld.y - nLift};
    pEffect->SetPos(&posDrawn);
}

// Kind 2: a missile from the caster that follows its target.

int CMagicEffect::ProcessMissile() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    const MagicTypeRecord& rec = *pRec;
    if (!m_bStarted) {
        m_dwBeginTime = timeGetTime();
        // Set before the caster is looked up, so the start is not repeated. When it returns 0
        // without a missile, the next call finds nothing flying and ends the magic.
        m_bStarted = 1;
        CPlayer* pCaster = FindRole(m_idSender);
        if (!pCaster) {
            if (Sort(rec) == 254) {
                // Sort 254 does not need its caster: the target plays its action at once, without
                // a missile or a hit.
                if (CPlayer* pTarget = FindMainTarget()) {
                    pTarget->PlayPosAction(static_cast<int>(rec.dwTargetAction), -1, 0, 0);
                    return 1;
                }
            }
            return 0;
        }
        CPlayer* pActor = GetActingCaster(pCaster);
        CasterEffect(pActor, rec);
        // Mask bit 0x100 leaves out the caster's action only; the caster's effect and sound stay.
        if (!(EffectMask(rec) & 0x100)) CasterAction(pActor, rec, TRUE, TRUE);
        CasterSound(pActor, rec);
        CGameMap* pMap = pCaster->GetMap();
        if (!pMap) return 1;
        m_posCur = CellWorld(pMap, pCaster);
        if (pCaster->IsRaised2()) m_posCur.y -= GetRaiseHeight();
        if (!StartFlying(pMap, m_posCur, TraceEffect(rec), FALSE)) return 1;
        StartMapScreenEffects(ScreenEffect(rec));
        CPlayer* pTarget = FindMainTarget();
        if (!pTarget) {
            EndFlying();
            return 1;
        }
        CMyPos posAim = CellWorld(pMap, pTarget);
        // The aim lies 50 below the target's cell point and PlaceFlying draws 50 higher, so the
        // two cancel on arrival: a target at y 400 is aimed at 450 and reached on screen at 400.
        posAim.y += 50;
        if (pTarget->IsRaised()) posAim.y -= GetRaiseHeight();
        TurnFlying(m_posCur, posAim);
        PlaceFlying(m_posCur, 50);
        return 0;
    }
    // If the layer has dropped the missile the magic ends without a hit, as it does below when the
    // target is gone.
    if (!HeldFlyingEffect()) return 1;
    CPlayer* pTarget = FindMainTarget();
    if (!pTarget) {
        EndFlying();
        return 1;
    }
    const double t = Seconds(m_dwBeginTime);
    // The missile speeds up: 100 at the start, 200 after two seconds.
    const int nSpeed = static_cast<int>(100 + 50 * t);
    // The aim is worked out anew on each call, and the missile turned to it, which is what makes
    // it follow a moving target.
    CMyPos posAim = CellWorld(m_pObj->pMap, pTarget);
    posAim.y += 50;
    if (pTarget->IsRaised()) posAim.y -= GetRaiseHeight();
    TurnFlying(m_posCur, posAim);
    CMyPos posNew{0, 0};
    const int bArrived = MoveAlongLine(nSpeed, 0.0f, static_cast<float>(t), m_posCur, posAim, &posNew);
    // The point reached becomes the start of the next step, since the line to the target may have
    // changed by then.
    m_posCur = posNew;
    PlaceFlying(m_posCur, 50);
    if (!bArrived) return 0;
    // Sort 254 shows no numbers on arrival; the other sorts follow the default rule.
    HitAll(rec, TRUE, 0xFF33FF33, [](const MagicTypeRecord& r, const MagicTarget& tg) {
        return Sort(r) == 254 ? static_cast<int>(NUM_NONE) : DefaultNumberRule(r, tg);
    });
    EndFlying();
    ClearProxy(FindRole(m_idSender));
    return 1;
}

// Kind 4: a bolt that flies straight at 1000 px/s to where its target was.

int CMagicEffect::ProcessBolt() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    const MagicTypeRecord& rec = *pRec;
    if (!m_bStarted) {
        // The bolt runs in three steps: the caster's action on the first call, the launch after a
        // wait, then the flight. A caster missing now is looked for once more at the launch, and
        // its absence there ends the magic.
        CPlayer* pCaster = FindRole(m_idSender);
        m_dwBeginTime = timeGetTime();
        m_bStarted = 1;
        if (!pCaster) return 0;
        CPlayer* pActor = GetActingCaster(pCaster);
        int nAction = ChooseSenderAction(pActor, rec);
        if (nAction != 0 && !pActor->TestStatusBit65()) {
            CPlayer* pTarget = FindMainTarget();
            // The caster turns to the target if there is one and otherwise keeps its direction.
            pActor->PlayAction(nAction, pTarget ? pActor->GetDirToRole(pTarget) : pActor->GetDir(), 0,
                               ActionFlag(rec) != 0 ? 1 : 0);
            if (pActor->TestFlag(14)) pActor->SetLastAction(nAction);
        }
        return 0;
    }
    if (!m_bStepDone) {
        // A record with a sender action holds the bolt back 600 ms from the start, one without it
        // 200 ms.
        const DWORD dwLaunch = SenderAction(rec) != 0 ? 600 : 200;
        if (timeGetTime() - m_dwBeginTime < dwLaunch) return 0;
        m_bStepDone = 1;
        // The clock starts again for the flight. Without this the 600 ms wait would count as
        // flying time and the bolt would begin 600 pixels along its path.
        m_dwBeginTime = timeGetTime();
        CPlayer* pCaster = FindRole(m_idSender);
        if (!pCaster || !pCaster->GetMap()) return 1;
        CPlayer* pActor = GetActingCaster(pCaster);
        CasterEffect(pActor, rec);
        CasterSound(pActor, rec);
        CGameMap* pMap = pCaster->GetMap();
        m_posCur = CellWorld(pMap, pCaster);
        if (!StartFlying(pMap, m_posCur, TraceEffect(rec), FALSE)) return 1;
        StartMapScreenEffects(ScreenEffect(rec));
        CPlayer* pTarget = FindMainTarget();
        if (!pTarget) {
            EndFlying();
            return 1;
        }
        // The end point is fixed at the launch, so the bolt does not bend when the target moves;
        // its angles are therefore worked out once and kept.
        m_posEnd = CellWorld(pMap, pTarget);
        m_posEnd.y += 10;
        const int from[3] = {m_posCur.x, m_posCur.y, 0};
        const int to[3] = {m_posEnd.x, m_posEnd.y, 0};
        float angles[2] = {0.0f, 0.0f};
        GetAngles(from, to, angles);
        m_fYaw = angles[0];
        m_fPitch = angles[1];
        if (I3DMapEffect* pEffect = HeldFlyingEffect()) pEffect->SetAngle(m_fYaw + 1.57f, m_fPitch);
        PlaceFlying(m_posCur, 50);
        return 0;
    }
    if (!HeldFlyingEffect()) return 1;
    // The target must still exist, although the path no longer depends on it; otherwise the bolt
    // ends without a hit.
    if (!FindMainTarget()) {
        EndFlying();
        return 1;
    }
    const double t = Seconds(m_dwBeginTime);
    if (I3DMapEffect* pEffect = HeldFlyingEffect()) pEffect->SetAngle(m_fYaw + 1.57f, m_fPitch);
    CMyPos posNew{0, 0};
    // The position is found from the launch point and the whole flight time, 300 pixels along
    // after 0.3 s. So posNew must not be stored in m_posCur, as the following missile does, or the
    // distance would be counted repeatedly.
    const int bArrived = MoveAlongLine(1000, 0.0f, static_cast<float>(t), m_posCur, m_posEnd, &posNew);
    PlaceFlying(posNew, 50);
    if (!bArrived) return 0;
    HitAll(rec, TRUE, 0xFF33FF33, DefaultNumberRule);
    EndFlying();
    ClearProxy(FindRole(m_idSender));
    return 1;
}

// Kind 7: the hit at once, then a missile from the target back to the caster
// (or to the caster's owner).

int CMagicEffect::ProcessReturnMissile() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    const MagicTypeRecord& rec = *pRec;
    if (!m_bStarted) {
        m_dwBeginTime = timeGetTime();
        m_bStarted = 1;
        CPlayer* pCaster = FindRole(m_idSender);
        if (!pCaster) return 0;
        CPlayer* pActor = GetActingCaster(pCaster);
        CasterEffect(pActor, rec);
        if (!(EffectMask(rec) & 0x100)) CasterAction(pActor, rec, TRUE, TRUE);
        CasterSound(pActor, rec);
        // The hits are all applied before the missile starts, so whatever becomes of its flight
        // back changes nothing for the targets.
        HitAll(rec, TRUE, 0xFF33FF33, DefaultNumberRule);
        CPlayer* pTarget = FindMainTarget();
        // Without a target or its map nothing flies; the next call sees that and ends the magic.
        if (!pTarget || !pTarget->GetMap()) return 0;
        m_posCur = CellWorld(pTarget->GetMap(), pTarget);
        if (!StartFlying(pTarget->GetMap(), m_posCur, TraceEffect(rec), FALSE)) return 1;
        StartMapScreenEffects(ScreenEffect(rec));
        CPlayer* pBack = FindRole(m_idSender);
        if (!pBack) {
            EndFlying();
            return 1;
        }
        // This sets only the first heading, towards the caster. From the next call on the
        // destination is chosen below and may be the caster's owner.
        CMyPos posAim = CellWorld(m_pObj->pMap, pBack);
        posAim.y += 50;
        TurnFlying(m_posCur, posAim);
        PlaceFlying(m_posCur, 50);
        return 0;
    }
    if (!HeldFlyingEffect()) return 1;
    CPlayer* pDest = nullptr;
    // With m_bExTable set the missile returns to the sender, otherwise to the sender's owner, for
    // which the sender is looked up in all maps. With no such role the missile just ends.
    if (m_bExTable) {
        pDest = FindRole(m_idSender);
    } else {
        CPlayer* pCaster = GetGameMapManager()->FindRoleInAllMaps(m_idSender, FALSE);
        pDest = pCaster ? FindRole(pCaster->GetOwnerId()) : nullptr;
    }
    if (!pDest) {
        EndFlying();
        return 1;
    }
    const double t = Seconds(m_dwBeginTime);
    const int nSpeed = static_cast<int>(100 + 50 * t);
    // The destination may move, so the aim, the heading and the step are renewed on each call as
    // in ProcessMissile.
    CMyPos posAim = CellWorld(m_pObj->pMap, pDest);
    posAim.y += 50;
    TurnFlying(m_posCur, posAim);
    CMyPos posNew{0, 0};
    const int bArrived = MoveAlongLine(nSpeed, 0.0f, static_cast<float>(t), m_posCur, posAim, &posNew);
    m_posCur = posNew;
    PlaceFlying(m_posCur, 50);
    if (!bArrived) return 0;
    // Arrival only removes the missile, since the hits were applied at the start.
    EndFlying();
    ClearProxy(FindRole(m_idSender));
    return 1;
}

// Kind 8: with flag value 2 a plain missile whose arrival only damages;
// otherwise the numbers show at once.

int CMagicEffect::ProcessFlaggedMissile() {
    const MagicTypeRecord* pRec = GetRecord();
    if (!pRec) return 1;
    const MagicTypeRecord& rec = *pRec;
    // Without flag value 2 the magic is over in this one call: it shows the numbers and changes no
    // life.
    if (!(m_dwFlags & 2)) {
        for (MagicTarget* pT : m_vecTarget)
            if (CPlayer* pTarget = FindRoleHere(pT->idRole)) ShowNumber(pTarget, pT->nPower, 0xFFFF00, 1);
        // The proxy is cleared only for a caster that still has actions queued.
        if (CPlayer* pCaster = FindRoleHere(m_idSender); pCaster && pCaster->GetActionQueueSize() > 0)
            pCaster->SetProxyId(0);
        return 1;
    }
    CGameMap* pMap = GetGameMap();
    if (!m_bStarted) {
        m_dwBeginTime = timeGetTime();
        m_bStarted = 1;
        CPlayer* pCaster = FindRoleHere(m_idSender);
        if (!pCaster) return 0;
        CPlayer* pActor = GetActingCaster(pCaster);
        CasterEffect(pActor, rec);
        if (!(EffectMask(rec) & 0x100)) CasterAction(pActor, rec, TRUE, TRUE);
        CasterSound(pActor, rec);
        m_posCur = CellWorld(pMap, pCaster);
        if (!StartFlying(pMap, m_posCur, TraceEffect(rec), FALSE)) return 1;
        StartMapScreenEffects(ScreenEffect(rec));
        // Flies at m_idTarget, while the arrival below works through the whole target list.
        CPlayer* pTarget = FindRoleHere(m_idTarget);
        if (!pTarget) {
            EndFlying();
            return 1;
        }
        CMyPos posAim = CellWorld(pMap, pTarget);
        posAim.y += 50;
        TurnFlying(m_posCur, posAim);
        PlaceFlying(m_posCur, 50);
        return 0;
    }
    if (!HeldFlyingEffect()) return 1;
    CPlayer* pTarget = FindRoleHere(m_idTarget);
    if (!pTarget) {
        EndFlying();
        return 1;
    }
    const double t = Seconds(m_dwBeginTime);
    const int nSpeed = static_cast<int>(100 + 50 * t);
    CMyPos posAim = CellWorld(pMap, pTarget);
    posAim.y += 50;
    TurnFlying(m_posCur, posAim);
    CMyPos posNew{0, 0};
    const int bArrived = MoveAlongLine(nSpeed, 0.0f, static_cast<float>(t), m_posCur, posAim, &posNew);
    m_posCur = posNew;
    PlaceFlying(m_posCur, 50);
    if (!bArrived) return 0;
    // The damage is applied directly instead of through HitAll, so the arrival shows the effect
    // and plays the sound but asks for no number.
    for (MagicTarget* pT : m_vecTarget) {
        CPlayer* pHit = FindRoleHere(pT->idRole);
        if (!pHit) continue;
        AddRoleEffect(pHit, TargetEffect(rec));
        ApplyDamage(pHit, pT->nPower);
        PlaySoundAt(pHit, TargetSound(rec));
    }
    EndFlying();
    return 1;
}

// Kind 99: a soul that rises from the caster, waits and flies to the target.

int CMagicEffect::ProcessSoul() {
    const DWORD dwNow = timeGetTime();
    if (!m_bStarted) {
        // A begin time of 0 means not yet set, so the first call sets it.
        if (m_dwBeginTime == 0) m_dwBeginTime = dwNow;
        // The delay is used twice, before the soul appears and again as the length of its rise.
        // With a delay of 500 it appears at 500 ms, has risen at 1000 ms and flies off from 1800
        // ms, after the 800 ms wait.
        if (dwNow - m_dwBeginTime < m_dwDelay) return 0;
        CPlayer* pCaster = FindRole(m_idSender);
        if (!pCaster) return 1;
        CGameMap* pMap = pCaster->GetMap();
        if (!pMap) return 0;
        // m_nParam is the height of the rise: 40, or six times a second draw when the first is 7
        // or more, so that several souls do not all rise alike.
        m_nParam = 40;
        if (RandomInt(12, FALSE) >= 7) m_nParam = 6 * RandomInt(12, FALSE);
        m_posCur = CellWorld(pMap, pCaster);
        // Scatters the starting points sideways: a draw of 3 gives 30 - 85 = -55, a draw of 9
        // gives 5.
        m_posCur.x += 10 * RandomInt(10, FALSE) - 85;
        if (!pMap->GetInteractiveLayer()) return 1;
        if (!StartFlying(pMap, m_posCur, pCaster->IsCreatureKind() ? "pet53" : "skill403", FALSE)) return 1;
        m_bStarted = 1;
        m_nStage = 0;
        m_dwBeginTime = dwNow;
        return 0;
    }
    I3DMapEffect* pEffect = HeldFlyingEffect();
    if (!pEffect) {
        EndFlying();
        return 1;
    }
    if (m_nStage == 0) {
        const DWORD dwElapsed = dwNow - m_dwBeginTime;
        // The caster is needed only until the rise is over; the later stages do not look for it.
        if (!FindRole(m_idSender)) {
            EndFlying();
            return 1;
        }
        if (dwElapsed < m_dwDelay) {
            // The rise is even: with a height of 40 and a delay of 500 the lift is 20 after 250
            // ms. The product is taken in 64 bits so that it cannot overflow. A zero delay never
            // gets here and goes straight to the next stage.
            const int nRise = m_dwDelay ? static_cast<int>(static_cast<long long>(dwElapsed) * m_nParam /
                                                           static_cast<long long>(m_dwDelay))
                                        : 0;
            PlaceFlying(m_posCur, nRise);
            return 0;
        }
        m_nStage = 1;
        m_dwStageTime = dwNow;
        CMyPos posBg{0, 0};
        // The rise was only a drawing lift, so m_posCur still lies at the foot. Reading back the
        // drawn position and turning it into world coordinates lets the flight start from the top
        // without a jump.
        pEffect->GetPos(&posBg);
        m_pObj->pMap->Bg2World(posBg.x, posBg.y, &m_posCur.x, &m_posCur.y);
        return 0;
    }
    if (m_nStage == 1) {
        if (dwNow - m_dwStageTime < 800) return 0;
        m_nStage = 2;
        // From here on m_dwStageTime holds the time of the last step instead of the start of a
        // stage.
        m_dwStageTime = dwNow;
        return 0;
    }
    CPlayer* pTarget = FindRole(m_idTarget);
    if (!pTarget) {
        EndFlying();
        return 1;
    }
    // Seconds since the earliest moment the flight could start. The stages change at that moment
    // or later, so the difference cannot fall below zero and wrap.
    const double dFlight = Seconds(m_dwBeginTime + m_dwDelay + 800);
    const int nSpeed = static_cast<int>(dFlight * m_fSpeed + 400);
    // Here the time is that of the last step alone, and it is renewed below together with the
    // position, so each step covers only its own stretch.
    const double dt = Seconds(m_dwStageTime);
    CMyPos posAim = CellWorld(m_pObj->pMap, pTarget);
    // The aim is 50 above the target's cell point, and the soul is drawn there without any further
    // lift.
    posAim.y -= 50;
    CMyPos posNew{0, 0};
    const int bArrived = MoveAlongLine(nSpeed, 0.0f, static_cast<float>(dt), m_posCur, posAim, &posNew);
    m_dwStageTime = dwNow;
    m_posCur = posNew;
    PlaceFlying(m_posCur, 0);
    if (!bArrived) return 0;
    EndFlying();
    // The arrival only shows something: a creature plays an action and gets its own effect, any
    // other target a glow. No life is changed.
    if (pTarget->IsCreatureKind()) {
        pTarget->PlayAction(pTarget->GetRoleData(117), pTarget->GetDir(), 0, 0);
        AddRoleEffect(pTarget, "pet54");
    } else {
        AddRoleEffect(pTarget, "GreenGlow");
    }
    return 1;
}

// Kind 98: the arrow.

CMagicEffect* CMagicEffect::CreateArrow(OBJID idSender, OBJID idTarget, DWORD nArrowType, DWORD nDelay) {
    // Returns a new object that the receiver must delete, or null when there is no memory or
    // either role is missing.
    CMagicEffect* pEffect = new (std::nothrow) CMagicEffect;
    if (!pEffect) {
        LogMsg("★ASSERT(pEffect) in %d line of %s★", 40, "3DROLE\\MagicEffectArrow");
        return nullptr;
    }
    // ProcessArrow counts the wait before the launch from this time.
    pEffect->m_dwBeginTime = timeGetTime();
    if (!pEffect->CreateArrowEffect(idSender, idTarget, nArrowType, nDelay)) {
        delete pEffect;
        return nullptr;
    }
    return pEffect;
}

BOOL CMagicEffect::CreateArrowEffect(OBJID idSender, OBJID idTarget, DWORD nArrowType, DWORD nDelay) {
    CGameMap* pMap = GetGameMap();
    CGamePlayerSet* pSet = pMap->GetPlayerSet();
    auto find = [pSet](OBJID id) -> CPlayer* {
        CPlayer* pRole = pSet ? pSet->GetPlayer(id, FALSE) : nullptr;
        // The hero may be absent from the player set and is then found by its id; an id of 0 never
        // matches.
        if (!pRole && id != 0 && id == g_objHero.GetRoleId()) pRole = &g_objHero;
        return pRole;
    };
    CPlayer* pCaster = find(idSender);
    CPlayer* pTarget = find(idTarget);
    if (!pCaster || !pTarget) return FALSE;
    m_idSender = idSender;
    m_idTarget = idTarget;
    m_nKind = 98;
    // For this kind m_dwStageTime holds the arrow type and not a time. ProcessArrow looks the type
    // up with it, so it must not be used as a clock before then.
    m_dwStageTime = nArrowType;
    m_dwDelay = nDelay;
    const CMyPos posStart = CellWorld(pMap, pCaster);
    m_posEnd = CellWorld(pMap, pTarget);
    m_posEnd.y -= 60;
    int tx = 0, ty = 0, sx = 0, sy = 0;
    pTarget->GetCurPosXY(tx, ty);
    pCaster->GetCurPosXY(sx, sy);
    int g = static_cast<int>(std::floor(std::sqrt(static_cast<double>(sx - tx) * (sx - tx) +
                                                  static_cast<double>(sy - ty) * (sy - ty))));
    // Two roles at the same place have distance 0, which would divide by zero below.
    if (g < 1) g = 1;
    // Moves the start 25 pixels towards the target. From x 500 to x 300 at distance 200 it is 500
    // - 200 * 25 / 200 = 475. Multiplying first keeps the whole-number division from losing the
    // share.
    m_posCur.x = posStart.x - (posStart.x - tx) * 25 / g;
    // The same step towards a point 60 above the target, then up by the caster's height and 60
    // more. With both at y 400, distance 200 and height 0 this is 400 - 7 - 60 = 333.
    m_posCur.y = posStart.y - (posStart.y - ty + 60) * 25 / g - (pCaster->GetCurHeight() + 60);
    return TRUE;
}

int CMagicEffect::ProcessArrow() {
    const DWORD dwNow = timeGetTime();
    if (!m_bStepDone) {
        // The arrow leaves 800 ms after its delay, from the point fixed when it was created, even
        // if the caster has moved since.
        if (dwNow - m_dwBeginTime < m_dwDelay + 800) return 0;
        m_bStepDone = 1;
        return 0;
    }
    if (!m_bStarted) {
        IRoleData* pData = RoleDataQuery();
        const platform::data::CArrowTypeInfo* pType = pData ? pData->QueryArrowType(m_dwStageTime, 0) : nullptr;
        m_bStarted = 1;
        m_nStage = 0;
        // The clock starts again so that the wait does not count as flying time.
        m_dwBeginTime = dwNow;
        CGameMap* pMap = GetGameMap();
        CGamePlayerSet* pSet = pMap->GetPlayerSet();
        CPlayer* pCaster = pSet ? pSet->GetPlayer(m_idSender, TRUE) : nullptr;
        if (!pCaster) return 1;
        char szModel[32];
        // A dollar sign and the model number form the effect name. An unknown arrow type gives
        // "$0" and leaves both effect names empty. The buffer easily holds the ten digits of the
        // largest 32-bit number.
        std::snprintf(szModel, sizeof(szModel), "$%u", pType ? static_cast<unsigned>(pType->idModel) : 0u);
        if (!StartFlying(pMap, m_posCur, szModel, FALSE)) return 1;
        if (pType) {
            m_pObj->strFlyEffect = pType->strFlyEffect;
            m_pObj->strHitEffect = pType->strHitEffect;
        }
        if (!IsNone(m_pObj->strFlyEffect.c_str())) {
            // The flight effect is hung on the arrow's own effect, so it needs no moving of its
            // own.
            if (IGame3DEffect* pFly = m_pObj->pEffect->GetEffect()) pFly->Add(m_pObj->strFlyEffect.c_str(), 1);
        }
        const int from[3] = {m_posCur.x, m_posCur.y, 0};
        const int to[3] = {m_posEnd.x, m_posEnd.y, 0};
        float angles[2] = {0.0f, 0.0f};
        GetAngles(from, to, angles);
        // The arrow takes the yaw as it is, without the 1.57 the other flying effects add, and its
        // pitch stays 0.
        m_pObj->fYaw = angles[0];
        m_pObj->pEffect->SetAngle(m_pObj->fYaw, 0.0f);
        return 0;
    }
    if (!HeldFlyingEffect()) return 1;
    const double t = Seconds(m_dwBeginTime);
    CMyPos posNew{0, 0};
    // As for the bolt, the path is counted from the fixed start with the whole flight time: at
    // 1600 a second the arrow is 400 along after 0.25 s. It does not follow the target.
    const int bArrived = MoveAlongLine(1600, 0.0f, static_cast<float>(t), m_posCur, m_posEnd, &posNew);
    if (!bArrived) {
        PlaceFlying(posNew, 0);
        return 0;
    }
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    const MagicTypeRecord* pPlayerRec =
        GetMagicData()->FindMagicType(m_idMagicType, static_cast<DWORD>(m_nLevel), 0);
    // The name lives in the flying record, so it has to be read before EndFlying frees that
    // record.
    const std::string strHit = m_pObj->strHitEffect;
    for (MagicTarget* pT : m_vecTarget) {
        CPlayer* pTarget = pSet ? pSet->GetPlayer(pT->idRole, TRUE) : nullptr;
        CPlayer* pCaster = pSet ? pSet->GetPlayer(m_idSender, TRUE) : nullptr;
        if (!pTarget) continue;
        if (pCaster) AddRoleEffect(pTarget, strHit.c_str());
        // A target in one of these states still gets the number and the damage, but plays no
        // action.
        const BOOL bStill = pTarget->HasStatus118To120() || pTarget->TestStatusBit65();
        const int nFace = pCaster ? pTarget->GetDirToRole(pCaster) : pTarget->GetDir();
        if (pT->nPower != 0) {
            if (!bStill) pTarget->PlayAction(pTarget->GetRoleData(98), nFace, 0, 0);
            const DWORD dwColour = pTarget->GetRoleId() == g_objHero.GetRoleId() ? 0xFF0000 : 0x00FF00;
            // Without a record for the magic the harm counts as kind 1.
            const int nHarm = pPlayerRec && HarmType(*pPlayerRec) != 0 ? 2 : 1;
            pTarget->AddFloatingStr(pT->nPower, static_cast<int>(dwColour), 300, 30,
                                    pTarget->GetHitTextKind(pCaster, nHarm, nullptr), 0);
            const OBJID id = pTarget->GetRoleId();
            // Only roles outside this id range and without the player flag lose life here: id
            // 400001 does, id 1000001 only shows the number.
            if ((id < 1000000u || id > 4000999999u) && !pTarget->HasPlayerFlag()) ApplyDamage(pTarget, pT->nPower);
        } else if (!bStill) {
            // A power of 0 shows no number. Only ids from 1000000 to 1999999999, or roles with the
            // player flag, answer it with an action, a different one from that of a real hit.
            const OBJID id = pTarget->GetRoleId();
            if ((id >= 1000000u && id <= 1999999999u) || pTarget->HasPlayerFlag())
                pTarget->PlayAction(pTarget->GetRoleData(97), nFace, 0, 0);
        }
    }
    EndFlying();
    return 1;
}
