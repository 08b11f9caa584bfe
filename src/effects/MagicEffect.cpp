// Creation, targets, dispatch by kind and the steps every kind shares: the
// role search, the acting caster, the caster steps, the target hit and the
// map's screen effects.
#include "effects/MagicEffect.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/DebugLog.h"
#include "base/SharedHelpers.h"
#include "effects/MagicEffectRecord.h"
#include "effects/MagicEffectFlying.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "map/TerrainEffectUnit.h"
#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

using namespace magicfx;

namespace {

// NumberColour picks among these: the hero, other roles, and monster kinds when the caller asks
// for a colour of their own.
constexpr DWORD kHeroColour = 0xFF0000;
constexpr DWORD kOtherColour = 0xFFFF00;
constexpr DWORD kMonsterColour = 0x0000FF;
// Text of the game data set: the lift of points taken from a raised role.
constexpr DWORD kRaiseHeightText = 310252;

}  // namespace

CMagicEffect::CMagicEffect() = default;

CMagicEffect::~CMagicEffect() {
    // The targets are raw pointers owned by the effect, so they are freed with it, as is m_pObj.
    ClearTargets();
    delete m_pObj;
}

// Creation.

CMagicEffect* CMagicEffect::CreateNew(OBJID idSender, OBJID idTarget, DWORD idMagicType, int nLevel, int nKind,
                                      int nParam) {
    CMagicEffect* pEffect = new (std::nothrow) CMagicEffect;
    if (!pEffect) {
        LogMsg("★ASSERT(pEffect) in %d line of %s★", 67, "3DROLE\\MagicEffect");
        return nullptr;
    }
    // The caller gets either a fully set up effect, which it then owns, or null.
    if (!pEffect->Create(idSender, idTarget, idMagicType, nLevel, nKind, nParam)) {
        delete pEffect;
        return nullptr;
    }
    return pEffect;
}

BOOL CMagicEffect::Create(OBJID idSender, OBJID idTarget, DWORD idMagicType, int nLevel, int nKind, int nParam) {
    m_idSender = idSender;
    m_idTarget = idTarget;
    m_idMagicType = idMagicType;
    m_nLevel = nLevel;
    // Kind 0 is allowed: Process later takes the kind from the magic record.
    m_nKind = nKind;
    m_nParam = nParam;
    m_dwBeginTime = 0;
    // Random spread keeps effects created together from running in step: a draw of 3 gives a delay
    // of 1900.
    m_dwDelay = 1000 + 300 * static_cast<DWORD>(RandomInt(5, FALSE));
    m_fSpeed = 50.0f + static_cast<float>(RandomInt(300, FALSE));
    return TRUE;
}

CMagicEffect* CMagicEffect::CreateNew2(OBJID idSender, int nCellX, int nCellY, DWORD idMagicType, int nLevel,
                                       int nKind) {
    CMagicEffect* pEffect = new (std::nothrow) CMagicEffect;
    if (!pEffect) {
        LogMsg("★ASSERT(pEffect) in %d line of %s★", 714, "3DROLE\\MagicEffect");
        return nullptr;
    }
    if (!pEffect->CreateAtCell(idSender, nCellX, nCellY, idMagicType, nLevel, nKind)) {
        delete pEffect;
        return nullptr;
    }
    return pEffect;
}

BOOL CMagicEffect::CreateAtCell(OBJID idSender, int nCellX, int nCellY, DWORD idMagicType, int nLevel, int nKind) {
    // Kind 0 becomes 3, the ground effect, so Process does not look the kind up in the record.
    // There is no main target, hence the target id 0.
    if (!Create(idSender, 0, idMagicType, nLevel, nKind != 0 ? nKind : 3, 0)) return FALSE;
    m_posCell = CMyPos{nCellX, nCellY};
    // Tells AimAtTargetCell to leave the given cell alone.
    m_bHasCell = 1;
    return TRUE;
}

void CMagicEffect::AimAtTargetCell() {
    if (m_bHasCell) return;
    // When the target cannot be found the previous cell stays. m_bHasCell is not set, so a later
    // call aims again at where the target then stands.
    if (CPlayer* pTarget = FindMainTarget()) m_posCell = CMyPos{pTarget->GetPosX(), pTarget->GetPosY()};
}

void CMagicEffect::AddTarget(OBJID idRole, int nPower, int nPosX, int nPosY, int nDir) {
    // Targets beyond the limit are dropped without notice to the caller.
    if (m_vecTarget.size() >= MAX_TARGETS) return;
    m_vecTarget.push_back(new MagicTarget{idRole, nPower, nPosX, nPosY, nDir});
}

void CMagicEffect::ClearTargets() {
    for (MagicTarget* pTarget : m_vecTarget) delete pTarget;
    m_vecTarget.clear();
}

void CMagicEffect::SetFlags(DWORD dwFlags) {
    m_dwFlags = dwFlags;
    // Bit 0 picks the table GetRecord searches, so the flags must be set before the first Process
    // call resolves the kind.
    m_bExTable = (dwFlags & 1) != 0;
}

const MagicTypeRecord* CMagicEffect::GetRecord() const {
    // Searched on each call and may give null, which callers have to check.
    return GetMagicData()->FindMagicType(m_idMagicType, static_cast<DWORD>(m_nLevel), m_bExTable);
}

// Dispatch.

int CMagicEffect::Process() {
    // Resolved once: the kind found is stored, and later calls go straight to the dispatch.
    if (m_nKind == 0) {
        const MagicTypeRecord* pRec = GetRecord();
        if (!pRec) return 1;
        m_nKind = static_cast<int>(EffectKind(*pRec));
    }
    // Kinds 98 and 99 run without a magic record. The others are checked on each call, so their
    // steps start only when a record exists.
    if (m_nKind != 98 && m_nKind != 99 && !GetRecord()) return 1;
    switch (m_nKind) {
    case 1: return ProcessSingle();
    case 2: return ProcessMissile();
    case 3: return ProcessGround();
    case 4: return ProcessBolt();
    case 5: return ProcessGroundByRange();
    case 6: return ProcessDash();
    case 7: return ProcessReturnMissile();
    case 8: return ProcessFlaggedMissile();
    case 9: return ProcessLine();
    case 10: return ProcessChainGround();
    case 11: return ProcessLeap();
    case 12: return ProcessDelayedHit();
    case 98: return ProcessArrow();
    case 99: return ProcessSoul();
    case 101: return ProcessCastOnly();
    case 102: return ProcessHeal();
    // An unknown kind returns 1, the same answer as a missing record.
    default: return 1;
    }
}

// Roles.

CPlayer* CMagicEffect::FindRole(OBJID id) {
    if (id == 0) return nullptr;
    CGameMapManager* pManager = GetGameMapManager();
    if (CPlayer* pRole = pManager->FindRoleInAllMaps(id, TRUE)) return pRole;
    // The id may be an alias that no map knows; its owner is then searched for instead. The direct
    // search goes first, so a role really carrying the id wins.
    const OBJID idAlias = g_objHero.GetAliasOwner(id);
    return idAlias != 0 ? pManager->FindRoleInAllMaps(idAlias, TRUE) : nullptr;
}

CPlayer* CMagicEffect::FindRoleHere(OBJID id) {
    if (id == 0) return nullptr;
    CGamePlayerSet* pSet = GetGameMap()->GetPlayerSet();
    // Prefers the role in the current map's own set and searches all maps only when it is not
    // there.
    if (CPlayer* pRole = pSet ? pSet->GetPlayer(id, TRUE) : nullptr) return pRole;
    return FindRole(id);
}

CPlayer* CMagicEffect::FindMainTarget() const {
    if (m_idTarget == 0) return nullptr;
    CGameMapManager* pManager = GetGameMapManager();
    // The same two searches as FindRole, but with FALSE as the last argument, so the two are not
    // interchangeable.
    if (CPlayer* pRole = pManager->FindRoleInAllMaps(m_idTarget, FALSE)) return pRole;
    const OBJID idAlias = g_objHero.GetAliasOwner(m_idTarget);
    return idAlias != 0 ? pManager->FindRoleInAllMaps(idAlias, FALSE) : nullptr;
}

CPlayer* CMagicEffect::GetActingCaster(CPlayer* pCaster) {
    // A caster with nothing queued acts for itself. Otherwise its proxy acts, and if that cannot
    // be found the caster does; null comes back as null.
    if (!pCaster || pCaster->GetActionQueueSize() <= 0) return pCaster;
    CPlayer* pProxy = FindRole(pCaster->GetProxyId());
    return pProxy ? pProxy : pCaster;
}

void CMagicEffect::ClearProxy(CPlayer* pCaster) {
    // Once the id is zero, FindRole gives null and GetActingCaster falls back to the caster
    // itself.
    if (pCaster && pCaster->GetActionQueueSize() > 0 && pCaster->GetProxyId() != 0) pCaster->SetProxyId(0);
}

// Caster steps.

void CMagicEffect::AddRoleEffect(CRole* pRole, const char* pszName) {
    // A null role or a name that means none is ignored, so callers need not test either.
    if (pRole && !IsNone(pszName)) pRole->GetBodyEffect().Add(pszName, FALSE, 0, pRole->m_Info.usLook, 0);
}

void CMagicEffect::CasterEffect(CPlayer* pActor, const MagicTypeRecord& rec) { AddRoleEffect(pActor, SenderEffect(rec)); }

int CMagicEffect::ChooseSenderAction(CPlayer* pActor, const MagicTypeRecord& rec) {
    // The actor is used unchecked below, so callers must rule out null first, as CasterAction
    // does.
    int nAction = static_cast<int>(SenderAction(rec));
    // A riding or flying caster plays its own action where the record has one.
    if (pActor->IsRiding()) {
        if (rec.dwMountSenderAction != 0) nAction = static_cast<int>(rec.dwMountSenderAction);
    } else if (pActor->IsFlying()) {
        if (rec.dwFlySenderAction != 0) nAction = static_cast<int>(rec.dwFlySenderAction);
    }
    return nAction;
}

void CMagicEffect::CasterAction(CPlayer* pActor, const MagicTypeRecord& rec, BOOL bFaceTarget, BOOL bReplace) {
    if (!pActor) return;
    int nAction = ChooseSenderAction(pActor, rec);
    // Action 0 means the record asks for no movement; status bit 65 also holds the actor still.
    if (nAction == 0 || pActor->TestStatusBit65()) return;
    // Swaps the role's action 131 for its action 132 when the caller allows it; other actions stay
    // as chosen.
    if (bReplace && nAction == pActor->GetRoleData(131)) nAction = pActor->GetRoleData(132);
    int nDir = pActor->GetDir();
    if (bFaceTarget) {
        // Without a target to face, the actor keeps its present direction.
        if (CPlayer* pTarget = FindMainTarget()) nDir = pActor->GetDirToRole(pTarget);
    }
    pActor->PlayAction(nAction, nDir, 0, ActionFlag(rec) != 0 ? 1 : 0);
    if (pActor->TestFlag(14)) pActor->SetLastAction(nAction);
}

void CMagicEffect::PlaySoundAt(CRole* pRole, const char* pszFile) {
    if (!pRole || IsNone(pszFile)) return;
    IRoleData* pData = RoleDataQuery();
    if (!pData) return;
    int x = 0, y = 0;
    // Takes the role's current position, so the sound starts where the role is now, not at its
    // cell or target.
    pRole->GetCurPosXY(x, y);
    pData->PlaySound3D(pszFile, x, y, 0, 3000, 0, 100);
}

void CMagicEffect::CasterSound(CPlayer* pActor, const MagicTypeRecord& rec) { PlaySoundAt(pActor, SenderSound(rec)); }

void CMagicEffect::CasterSteps(CPlayer* pActor, const MagicTypeRecord& rec, BOOL bFaceTarget) {
    if (!pActor) return;
    // Effect and sound do not depend on the action: they still come when CasterAction decides to
    // play none.
    CasterEffect(pActor, rec);
    CasterAction(pActor, rec, bFaceTarget, TRUE);
    CasterSound(pActor, rec);
}

void CMagicEffect::StartMapScreenEffects(DWORD dwBits) {
    if (dwBits == 0) return;
    CGameMap* pMap = GetGameMap();
    // The bits are independent: 5 shakes and zooms without the flash.
    if (dwBits & 1) pMap->Shake();
    if (dwBits & 2) pMap->FlashColor();
    if (dwBits & 4) pMap->ZoomPulse();
}

// Target hit.

int CMagicEffect::HitCategory(CPlayer* pTarget, CPlayer* pCaster, const MagicTypeRecord* pRec) {
    // Without a record the harm value is 1 and no hit details are passed.
    const int nHarm = pRec && HarmType(*pRec) != 0 ? 2 : 1;
    if (!pRec) return pTarget->GetHitTextKind(pCaster, nHarm, nullptr);
    const CHitRecord hit{Type(*pRec), static_cast<int>(Sort(*pRec))};
    // The hit record is a local, so its address is good only during this call.
    return pTarget->GetHitTextKind(pCaster, nHarm, &hit);
}

void CMagicEffect::HurtAnimation(CPlayer* pTarget, const MagicTypeRecord& rec) {
    // A moving target is not interrupted, and magic whose record has no sender action causes no
    // hurt movement either.
    if (!IsHurtSort(Sort(rec)) || pTarget->TestStatusBit65() || pTarget->IsMoving() || SenderAction(rec) == 0)
        return;
    pTarget->PlayAction(pTarget->GetRoleData(98), pTarget->GetDir(), 0, 0);
}

DWORD CMagicEffect::NumberColour(CPlayer* pTarget, const MagicTypeRecord& rec, DWORD dwHeal, BOOL bMonsterColour) {
    // Order matters: sort 2 takes the caller's heal colour even on the hero, and the hero is told
    // apart before monsters are.
    if (Sort(rec) == 2) return dwHeal;
    if (pTarget->GetRoleId() == g_objHero.GetRoleId()) return kHeroColour;
    if (bMonsterColour && pTarget->IsMonsterKind()) return kMonsterColour;
    return kOtherColour;
}

void CMagicEffect::ShowNumber(CPlayer* pTarget, int nValue, DWORD dwColour, int nCategory) {
    pTarget->AddFloatingStr(nValue, static_cast<int>(dwColour), 100, 0, nCategory, 0);
}

void CMagicEffect::ApplyLife(CPlayer* pTarget, int nPower, const MagicTypeRecord& rec) {
    // The hero's life and that of roles with aliases is never changed here.
    if (pTarget->GetRoleId() == g_objHero.GetRoleId() || pTarget->HasAliases()) return;
    const long long nLife = pTarget->GetLife();
    if (Sort(rec) == 2) {
        const long long nMax = pTarget->GetMaxLife();
        // Wide signed arithmetic lets the sum pass either limit before it is clamped: life 90 of
        // 100 plus 30 ends at 100.
        long long nNew = nLife + nPower;
        if (nNew > nMax) nNew = nMax;
        if (nNew < 0) nNew = 0;
        pTarget->SetLife(static_cast<DWORD>(nNew));
        return;
    }
    ApplyDamage(pTarget, nPower);
}

void CMagicEffect::ApplyDamage(CPlayer* pTarget, int nPower) {
    // ApplyLife tests this too; repeating it keeps the rule when damage is applied directly.
    if (pTarget->GetRoleId() == g_objHero.GetRoleId() || pTarget->HasAliases()) return;
    const long long nNew = static_cast<long long>(pTarget->GetLife()) - nPower;
    // Life stops at zero: 50 less 80 gives 0, not a huge unsigned number.
    pTarget->SetLife(nNew < 0 ? 0 : static_cast<DWORD>(nNew > 0xFFFFFFFFLL ? 0xFFFFFFFFLL : nNew));
}

int CMagicEffect::DefaultNumberRule(const MagicTypeRecord& rec, const MagicTarget& t) {
    const DWORD s = Sort(rec);
    if (s == 6 || s == 7) return NUM_NONE;
    // For these sorts only a failure is shown: sort 72 with power 0 reads as a miss, with power 15
    // it shows nothing. Sort 70 is not among them and shows its amount.
    if (s == 69 || (s >= 71 && s <= 73)) return t.nPower == 0 ? NUM_MISS : NUM_NONE;
    return NUM_AMOUNT;
}

void CMagicEffect::HitAll(const MagicTypeRecord& rec, BOOL bEffect, DWORD dwHeal,
                          int (*pfnRule)(const MagicTypeRecord&, const MagicTarget&), BOOL bHurt) {
    CPlayer* pCaster = FindRole(m_idSender);
    for (MagicTarget* pT : m_vecTarget) {
        CPlayer* pTarget = FindRole(pT->idRole);
        // A target that cannot be found is passed over, and the rest are still hit.
        if (!pTarget) continue;
        // Taken before ApplyLife, so the category is judged on the life the target had before this
        // hit.
        const int nCategory = HitCategory(pTarget, pCaster, &rec);
        if (bHurt) HurtAnimation(pTarget, rec);
        if (bEffect) AddRoleEffect(pTarget, TargetEffect(rec));
        // The rule decides only about the number; life and sound follow whatever it answers.
        const int nRule = pfnRule(rec, *pT);
        if (nRule == NUM_AMOUNT)
            ShowNumber(pTarget, pT->nPower, NumberColour(pTarget, rec, dwHeal, TRUE), nCategory);
        else if (nRule == NUM_MISS)
            ShowNumber(pTarget, 0, NumberColour(pTarget, rec, dwHeal, TRUE), nCategory);
        ApplyLife(pTarget, pT->nPower, rec);
        PlaySoundAt(pTarget, TargetSound(rec));
    }
}

void CMagicEffect::RepeatHurt(const MagicTypeRecord& rec) {
    // Both tests depend on the record alone, so they are made once before the loop. Only the
    // movement is repeated: no number, sound or loss of life.
    if (!IsHurtSort(Sort(rec)) || SenderAction(rec) == 0) return;
    for (MagicTarget* pT : m_vecTarget) {
        CPlayer* pTarget = FindRole(pT->idRole);
        if (pTarget && !pTarget->TestStatusBit65() && !pTarget->IsMoving())
            pTarget->PlayAction(pTarget->GetRoleData(98), pTarget->GetDir(), 0, 0);
    }
}

// Ground and map effects.

int CMagicEffect::GetRaiseHeight() const {
    IGameDataSet* pData = GameDataSetQuery();
    const char* pszText = pData ? pData->GetStr(kRaiseHeightText) : nullptr;
    // A missing text or one that does not start with a number means no lift.
    return pszText ? atoi(pszText) : 0;
}

BOOL CMagicEffect::IsSafeEffectName(const char* pszName) {
    // The name is appended to a folder path, so it must stay a relative one: "fire/a" passes,
    // "../a" and "c:a" do not.
    if (IsNone(pszName) || pszName[0] == '/' || pszName[0] == '\\' || std::strstr(pszName, "..") ||
        std::strchr(pszName, ':'))
        return FALSE;
    // Read as unsigned so that bytes from 0x80 up, as in multi-byte names, are not taken for
    // negative values and refused.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(pszName); *p; ++p)
        if (*p < 0x20) return FALSE;
    return TRUE;
}

int CMagicEffect::GetSenderDir(int nSort) {
    // For these sorts the proxy's direction replaces the stored one, and the change lasts beyond
    // this call. Without a queued action or a proxy the old direction is returned.
    if (nSort == 1 || nSort == 3 || nSort == 4 || nSort == 74) {
        CPlayer* pCaster = FindRole(m_idSender);
        if (pCaster && pCaster->GetActionQueueSize() > 0) {
            if (CPlayer* pProxy = FindRole(pCaster->GetProxyId())) m_nDir = pProxy->GetDir();
        }
    }
    return m_nDir;
}

void CMagicEffect::PlayTargetAction(CPlayer* pTarget, const MagicTarget& t, int nAction) {
    int nX = t.nPosX, nY = t.nPosY;
    // A zero in either coordinate means no position was given, and both are then replaced: 0 and
    // 120 become the target's own cell.
    if (nX == 0 || nY == 0) {
        nX = pTarget->GetPosX();
        nY = pTarget->GetPosY();
    }
    pTarget->ActAt(nAction, nX, nY, t.nDir, 0);
    pTarget->SetLastAction(nAction);
}

// The ground effect unit of a name at m_posCell; for sorts 1, 3, 4, 14 and
// 74 and a caster it runs from the caster to the cell.
void CMagicEffect::PlaceGroundUnit(const char* pszName, CPlayer* pCaster, int nSort, BOOL bRaise,
                                   const MagicTypeRecord& /*rec*/) {
    if (!IsSafeEffectName(pszName)) return;
    // The caster's map comes first, since the caster may stand on another map than the current
    // one.
    CGameMap* pMap = pCaster && pCaster->GetMap() ? pCaster->GetMap() : GetGameMap();
    char szPath[320];
    std::snprintf(szPath, sizeof(szPath), "%s%s", "ini/tme/", pszName);
    CTerrainEffectUnit* pUnit = CTerrainEffectUnit::CreateNew(szPath, pMap);
    if (!pUnit) return;
    int nCellX = 0, nCellY = 0;
    // The cell's world position is the default origin and, for the sorts below, the far end of the
    // line.
    pMap->Cell2World(m_posCell.x, m_posCell.y, &nCellX, &nCellY);
    pUnit->m_nOriginX = nCellX;
    pUnit->m_nOriginY = nCellY;
    if ((nSort == 1 || nSort == 3 || nSort == 4 || nSort == 14 || nSort == 74) && pCaster) {
        int x = 0, y = 0;
        pCaster->GetCurPosXY(x, y);
        int nToY = nCellY;
        // Both ends are lifted by the same amount, which keeps the slope: with a height of 30, 500
        // and 400 become 470 and 370.
        if (bRaise && pCaster->IsRaised()) {
            const int nRaise = GetRaiseHeight();
            y -= nRaise;
            nToY -= nRaise;
        }
        pUnit->m_nOriginX = x;
        pUnit->m_nOriginY = y;
        pUnit->OrientOffsets(x, y, nCellX, nToY);
        // Sort 14 is placed from the caster like the others, but GetSenderDir gives it the stored
        // direction without asking a proxy.
        pUnit->m_nDir = GetSenderDir(nSort);
        if (nSort == 74) pUnit->m_idFollow = g_objHero.GetRoleId();
    }
    // Added last, when origin, offsets and direction are already final.
    pMap->AddTerrainEffect(pUnit);
}
