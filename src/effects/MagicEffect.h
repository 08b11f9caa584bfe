// The visible side of one use of a skill, after the server has decided its
// outcome: the caster's cast effect, action and sound, ground and line
// effects, missiles, arrows and souls that fly and hit, dashes and leaps,
// hurt actions, floating numbers and the local update of the targets' life.
// An effect holds no role pointer between frames: every frame it looks its
// caster and targets up again by id, so a role that leaves only drops out.
// The current map's effect list owns every effect and deletes it as soon as
// Process answers nonzero.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

class CGameMap;
class CMapObj;
class CPlayer;
class CRole;
class I3DMapEffect;
struct MagicTypeRecord;

// One target of an effect.
struct MagicTarget {
    OBJID idRole;
    int nPower;  // damage, or healing for sort 2
    int nPosX;   // cell the target action moves it to; 0: its current cell
    int nPosY;
    int nDir;    // -1: the target's current direction
};

class CMagicEffect {
public:
    CMagicEffect();
    virtual ~CMagicEffect();
    CMagicEffect(const CMagicEffect&) = delete;
    CMagicEffect& operator=(const CMagicEffect&) = delete;

    // An effect from the caster towards a role; kind 0 takes the kind from
    // the magic type. Null when it cannot be made.
    static CMagicEffect* CreateNew(OBJID idSender, OBJID idTarget, DWORD idMagicType, int nLevel, int nKind,
                                   int nParam);
    // An effect aimed at a cell; kind 0 is the ground kind 3.
    static CMagicEffect* CreateNew2(OBJID idSender, int nCellX, int nCellY, DWORD idMagicType, int nLevel, int nKind);
    // An arrow from the caster to the target of an arrow type, leaving after
    // the delay (and 800 ms); null when the caster or target is not here.
    static CMagicEffect* CreateArrow(OBJID idSender, OBJID idTarget, DWORD nArrowType, DWORD nDelay);

    // At most MAX_TARGETS are kept; more from a message are dropped.
    enum { MAX_TARGETS = 64 };
    void AddTarget(OBJID idRole, int nPower, int nPosX, int nPosY, int nDir);
    void ClearTargets();
    void SetFlags(DWORD dwFlags);

    // One frame: 0 keeps the effect, nonzero has the map delete it.
    int Process();

    OBJID GetSenderId() const { return m_idSender; }
    OBJID GetTargetId() const { return m_idTarget; }
    DWORD GetMagicType() const { return m_idMagicType; }
    int GetLevel() const { return m_nLevel; }
    int GetKind() const { return m_nKind; }
    int GetParam() const { return m_nParam; }
    DWORD GetDelay() const { return m_dwDelay; }
    DWORD GetFlags() const { return m_dwFlags; }
    CMyPos GetCell() const { return m_posCell; }
    int GetTargetAmount() const { return static_cast<int>(m_vecTarget.size()); }
    const MagicTarget* GetTarget(int nIndex) const {
        return nIndex >= 0 && nIndex < GetTargetAmount() ? m_vecTarget[static_cast<size_t>(nIndex)] : nullptr;
    }
    // The flying map effect or arrow while one flies (tests and drawing).
    I3DMapEffect* GetFlyingEffect() const;
    CMyPos GetCurPos() const { return m_posCur; }

    int m_nDir = 0;

private:
    struct FlyingObj;

    BOOL Create(OBJID idSender, OBJID idTarget, DWORD idMagicType, int nLevel, int nKind, int nParam);
    BOOL CreateAtCell(OBJID idSender, int nCellX, int nCellY, DWORD idMagicType, int nLevel, int nKind);
    BOOL CreateArrowEffect(OBJID idSender, OBJID idTarget, DWORD nArrowType, DWORD nDelay);

    // The record of (type, level) in the player or creature table, or null.
    const MagicTypeRecord* GetRecord() const;

    // Role search: all maps (hero included), then the hero's alias table.
    static CPlayer* FindRole(OBJID id);
    // The current map's player set first (hero included), then FindRole.
    static CPlayer* FindRoleHere(OBJID id);
    // The main target without the hero.
    CPlayer* FindMainTarget() const;
    // The proxy of a caster with queued actions, else the caster.
    static CPlayer* GetActingCaster(CPlayer* pCaster);
    static void ClearProxy(CPlayer* pCaster);

    // Caster steps.
    static void CasterEffect(CPlayer* pActor, const MagicTypeRecord& rec);
    void CasterAction(CPlayer* pActor, const MagicTypeRecord& rec, BOOL bFaceTarget, BOOL bReplace);
    static int ChooseSenderAction(CPlayer* pActor, const MagicTypeRecord& rec);
    static void CasterSound(CPlayer* pActor, const MagicTypeRecord& rec);
    void CasterSteps(CPlayer* pActor, const MagicTypeRecord& rec, BOOL bFaceTarget);
    static void StartMapScreenEffects(DWORD dwBits);

    // Target hit parts.
    static int HitCategory(CPlayer* pTarget, CPlayer* pCaster, const MagicTypeRecord* pRec);
    static void HurtAnimation(CPlayer* pTarget, const MagicTypeRecord& rec);
    static void AddRoleEffect(CRole* pRole, const char* pszName);
    static DWORD NumberColour(CPlayer* pTarget, const MagicTypeRecord& rec, DWORD dwHeal, BOOL bMonsterColour);
    static void ShowNumber(CPlayer* pTarget, int nValue, DWORD dwColour, int nCategory);
    static void ApplyLife(CPlayer* pTarget, int nPower, const MagicTypeRecord& rec);
    static void ApplyDamage(CPlayer* pTarget, int nPower);
    static void PlaySoundAt(CRole* pRole, const char* pszFile);
    // The default hit (kinds 2, 4, 5, 7, 10, 12): what a number rule decided
    // is shown; bEffect adds the target effect, bHurt plays the hurt action.
    enum { NUM_NONE = 0, NUM_AMOUNT = 1, NUM_MISS = 2 };
    static int DefaultNumberRule(const MagicTypeRecord& rec, const MagicTarget& t);
    static int ChainNumberRule(const MagicTypeRecord& rec, const MagicTarget& t);
    void HitAll(const MagicTypeRecord& rec, BOOL bEffect, DWORD dwHeal,
                int (*pfnRule)(const MagicTypeRecord&, const MagicTarget&), BOOL bHurt = TRUE);
    void RepeatHurt(const MagicTypeRecord& rec);

    // Ground and map effects.
    int GetRaiseHeight() const;
    static BOOL IsSafeEffectName(const char* pszName);
    void PlaceGroundUnit(const char* pszName, CPlayer* pCaster, int nSort, BOOL bRaise, const MagicTypeRecord& rec);
    BOOL PlaceGroundPart(CPlayer* pCaster, const MagicTypeRecord& rec);
    void RaisedCells(CGameMap* pMap, BOOL bRaised, CMyPos& posFrom, CMyPos& posTo, CMyPos& cellFrom,
                     CMyPos& cellTo) const;
    int GetSenderDir(int nSort);
    void PlayTargetAction(CPlayer* pTarget, const MagicTarget& t, int nAction);

    // Flying objects.
    BOOL StartFlying(CGameMap* pMap, CMyPos posWorld, const char* pszName, BOOL bDelWhenOver);
    I3DMapEffect* HeldFlyingEffect() const;
    void EndFlying();
    void TurnFlying(CMyPos posFrom, CMyPos posTo);
    void PlaceFlying(CMyPos posWorld, int nLift);

    // Kinds.
    int ProcessSingle();
    int ProcessMissile();
    int ProcessGround();
    int ProcessBolt();
    int ProcessGroundByRange();
    int ProcessDash();
    int ProcessReturnMissile();
    int ProcessFlaggedMissile();
    int ProcessLine();
    int ProcessChainGround();
    int ProcessLeap();
    int ProcessDelayedHit();
    int ProcessArrow();
    int ProcessSoul();
    int ProcessCastOnly();
    int ProcessHeal();
    void HitChainRules(const MagicTypeRecord& rec);
    void CreateChainLines(const MagicTypeRecord& rec, CPlayer* pCaster);
    void HitLeap(const MagicTypeRecord& rec);
    CPlayer* GetLeapingRole(CPlayer* pCaster) const;
    void BuildDash(const MagicTypeRecord& rec, CPlayer* pCaster);

public:
    // The dash step callbacks (data id of a tree in the multi-data manager,
    // the step's target value); nonzero when the value was written.
    static int DashStepCallbackX(DWORD idData, float* pTarget);
    static int DashStepCallbackY(DWORD idData, float* pTarget);

private:
    CMyPos m_posCell{0, 0};
    CMyPos m_posCur{0, 0};
    CMyPos m_posEnd{0, 0};
    DWORD m_dwBeginTime = 0;
    int m_nKind = 0;
    int m_nLevel = 0;
    int m_bStarted = 0;
    int m_bStepDone = 0;
    FlyingObj* m_pObj = nullptr;
    int m_nStage = 0;
    DWORD m_dwStageTime = 0;
    int m_bLanded = 0;
    int m_bReleased = 0;
    DWORD m_dwDelay = 0;
    float m_fSpeed = 0.0f;
    float m_fYaw = 0.0f;
    float m_fPitch = 0.0f;
    std::vector<MagicTarget*> m_vecTarget;
    int m_bExTable = 0;
    DWORD m_dwFlags = 0;
    int m_bLineDone = 0;
    DWORD m_dwFirstTime = 0;
    int m_bFirstTime = 0;
    int m_nParam = 0;
    OBJID m_idSender = 0;
    OBJID m_idTarget = 0;
    DWORD m_idMagicType = 0;
    // CreateNew2 gave the cell; kinds 5 and 10 made without one aim at the
    // main target's cell.
    int m_bHasCell = 0;
    void AimAtTargetCell();
};
