// Anything that stands, walks and acts on a map: players, monsters,
// non-player characters, creatures and companion spirits.
#pragma once

#include <bitset>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <memory>

#include "base/MotionValue.h"
#include "effects/RoleEffectHolders.h"
#include "effects/EffectAni.h"
#include "effects/FloatingNum.h"
#include "effects/FloatingStr.h"
#include "effects/TimedEffectList.h"
#include "role/CommandInfo.h"
#include "role/GameEffectSet.h"
#include "role/SpeechBubble.h"
#include "role/MapObj.h"
#include "role/RoleStatus.h"

namespace platform::data {
class CDataTexture;
struct CActionInfo;
struct CGarmentInfo;
struct CStepEffectInfo;
}

class CFloatingStr;
class CPlayer;
class CGamePlayerSet;
class CRoleCellBounds;
class IGame3DEffect;
class IPath;

constexpr int _MAX_ROLE_FLAG = 34;
constexpr int _MAX_NAMESIZE = 16;
constexpr int _MAX_DIRECTION = 8;
constexpr int _TRANSFORM_HIDEPARTS = 1001;
constexpr int _SPRITE_NONE = 255;

// Cell steps of the eight directions.
extern const int _DELTA_X[_MAX_DIRECTION];
extern const int _DELTA_Y[_MAX_DIRECTION];

// Link kinds between a carrier and the role it carries.
enum {
    _LINK_NONE = 0,
    _LINK_CARRIER = 1,
    _LINK_CARRIED = 2,
};

// Role view variables the role writes.
enum {
    _VAR_LOOK = 0,
    _VAR_HAIR = 1,
    _VAR_ARMET = 2,
    _VAR_GARMENT = 3,
    _VAR_HEAD = 4,
    _VAR_RWEAPON = 5,
    _VAR_LWEAPON = 6,
    _VAR_MOUNT = 7,
    _VAR_FIRSTFRAME = 8,
    _VAR_SHOWNWEAPON = 10,
    _VAR_BODYKEY = 11,
    _VAR_PART12 = 12,
    _VAR_BOWBLOCK = 18,
    _VAR_EXTRAPART = 23,
    _VAR_FACE = 24,
    _VAR_CURVE = 25,
    _VAR_SHOWNMOUNT = 34,
    _VAR_PART2 = 41,
    _VAR_PART3 = 42,
    _VAR_PART4 = 45,
    _VAR_CARRYFRAME = 47,
    _VAR_LINKPOSE = 48,
    _VAR_MOUNTLEVEL = 49,
    _VAR_VIEWBITS = 50,
    _VAR_PART51 = 51,
    _VAR_ANGLE = 59,
    _VAR_PART60 = 60,
    _VAR_MODEL = 62,
};

// The appearance kept while a transformation or a disguise shows another body.
struct CRoleAppearance {
    WORD usLook;
    WORD usHair;
    WORD usFace;
    DWORD idGarment;
    DWORD idRWeapon;
    DWORD idLWeapon;
    DWORD idPart2;
    DWORD idMount;
    int nActionSpeed;
    DWORD idPart60;
    DWORD idGarmentHead;
};

// A step of a scripted move list (command type 100).
struct CScriptedMove {
    int nAction;
    int nWord;
    std::string strEffect;
    signed char cDirOffset;
    std::vector<signed char> vecMove;  // directions relative to the step's
};

// Idle talk lines of a non-player character ("ini/npcspeak.ini").
struct CTalkLine {
    BYTE ucUsed;
    std::string strText;
};
struct CTalkLines {
    BYTE ucLoaded = 0;
    int nMinTime = 0;
    int nMaxTime = 0;
    int nInterval = 0;
    DWORD dwLast = 0;
    std::vector<CTalkLine> vecStay;
    std::vector<CTalkLine> vecMove;
};

// An entry of the role's timer list.
struct CRoleTimer {
    int idTimer;
    DWORD dwInterval;
    DWORD dwLast;
};

// The plain values of a role.
struct CRoleInfo {
    CommandInfo cmdProc;
    int nCmdSeq;
    int nCmdParam;  // fly-height target kept with the command state
    int nActionState;

    // Identity.
    OBJID id;
    OBJID idType;
    OBJID idOwner;
    BOOL bOwned;
    int nOwnerSwitch;
    int nIntValue;
    char szName[_MAX_NAMESIZE];

    // Positions: cell, drawn world position, screen position, the ends of the
    // step in progress and their heights.
    CMyPos posCell;
    CMyPos posWorld;
    CMyPos posScreen;
    CMyPos posStepStart;
    CMyPos posStepEnd;
    CMyPos posCellPair;
    int nStartHeight;
    int nEndHeight;
    int nCurHeight;
    int nHoverHeight;
    int nSize;
    int nDir;
    int nInRegion;
    DWORD dwRegionOffset;  // a performing role in a region starts actions this far back
    BOOL bPerforming;

    // Appearance.
    WORD usLook;
    WORD usHair;
    WORD usFace;
    WORD usGarmentType;
    DWORD idGarment;
    DWORD idGarmentKey;
    DWORD idGarmentHead;
    DWORD idPart2;
    DWORD idPart3;
    DWORD idPart4;
    DWORD idRWeapon;
    DWORD idLWeapon;
    DWORD idMount;
    DWORD idExtraPart;
    DWORD idPart60;
    DWORD idSecondPart;
    int nSex;
    int nBodyClass;
    int nViewKind;
    int nRoleKind;
    int idTransform;
    WORD usTransformLook;
    int nTransformWord;
    BOOL bDisguise;
    int nAppearanceSwitch;
    CRoleAppearance saved;
    DWORD idDisguiseRWeapon;
    DWORD idDisguiseLWeapon;
    DWORD dwOverrideColor;
    DWORD dwFadeColor;
    BOOL bFadeAlpha;  // alpha of the colour word comes from the fade colour
    BOOL bTint;       // red, green and blue come from the fade colour
    BYTE ucSprite;
    DWORD dwViewBits;
    int nHideWord;
    DWORD dwHideStart;     // while now - start < duration only the effects are drawn
    DWORD dwHideDuration;
    BOOL bShown;
    int idModel;
    int nModelValue[4];
    DWORD dwModelTime;
    int nMountValue;
    int nMountLevel;
    int nMountState;
    int nPendingMount;
    int nRiderSpeed;
    float fDisplayFactor;

    // Action timing.
    int nAction;
    int nActionSpeed;
    int nBaseSpeed;
    int nFrameInterval;
    int nFrameIndex;
    int nFrameAmount;
    DWORD dwActionStart;
    BOOL bFrozen;
    int nFrozenFrame;
    BOOL bInView;
    int nWaterStep[3];
    int nRunCounter;
    float fStance;
    int nStanceWord;
    int nAlternation;
    DWORD dwLastFight;
    int nPause[2];
    DWORD dwPausedTime;
    int nSpeedBonus;
    int nSlowValue;

    // Link to a carrier or a carried role.
    int nLinkKind;
    int nLinkPose;
    BYTE ucLinkHold;
    int nLinkMarker;
    DWORD dwTag;
    int nMarkWord;
    int idSelectedSummon;
    int nLinkedAction;  // the stored action of command type 36
    BOOL bWalkOnly;
    BOOL bSpecialShow;   // the idle show plays mode 4
    BOOL bPetEffect;     // the creature call-back shows its map effect
    int nPathStep;       // the next step of the path object
    int nPendingSteps;   // queued step records
    int nCreatureAction; // a creature's own action for its records
    DWORD dwLinkTimer;
    // Fade and tint states of the per-frame colour steps.
    BOOL bFading;
    BYTE ucFadeTarget;
    BYTE ucFadeStart;
    DWORD dwFadeStart;
    DWORD dwFadeDuration;
    BOOL bTinting;
    BYTE ucTintTarget[3];
    BYTE ucTintStart[3];
    BYTE ucTintUp[3];
    int nTintTotal;
    DWORD dwTintDuration;
    DWORD dwTintStart;
    BOOL bPendingPair;
    int nPendingPair[2];
    BOOL bFadeIn;
    // The timed-action block of command type 111.
    int nTimedActive;
    int nTimedStartFrame;
    BOOL bTimedHold;
    int nTimedAction;
    int nTimedHold;
    BOOL bTimedLoop;
    DWORD dwTimedReached;
    BOOL bFarStep;
    int nFarStepKind;
    CMyPos posFarStepEnd;

    // Drawing.
    DWORD dwFadeOutStart;   // 5,000 ms fades of the body
    DWORD dwFadeInStart;
    DWORD dwFactorStart;    // linear fade of the display factor
    DWORD dwFactorDuration;
    int nRaise;             // shadow switch
    BOOL bTurnToTarget;
    CMyPos posLookAt;
    int nScalePercent;      // 100 after reset
    int nExtraScale;
    // The hall-of-fame statue look and what it replaced.
    DWORD idStatueTexture;
    DWORD idStatueGarment;
    WORD usStatueHair;
    WORD usStatueFace;
    DWORD idStatueRWeapon;
};

// Shadow option of the player: 0, 1 (simple shadow) or 2; 2 until the saved
// options are read.
extern int g_nShadowMode;

class CRole : public CMapObj {
public:
    CRole();

    // Root operations this level replaces.
    void Process(int nParam) override;                  // 2
    void GetCurPos(CMyPos* pPosWorld) override;         // 5
    void GetPos(CMyPos* pPosCell) override;             // 6
    void SetPos(int nPosX, int nPosY) override;         // 7
    void SetARGB(DWORD dwARGB) override;                // 10
    DWORD GetARGB() override;                           // 11
    void SetIntValue(int nValue) override;              // 20
    int GetIntValue() override;                         // 21
    ~CRole() override;                                  // 22
    using CMapObj::Show;
    void Show() override;                               // 23

    // Role operations 25..55.
    virtual void MoveTo(int nPosX, int nPosY, int nParam, BOOL bStopFirst);  // 25
    virtual int ResetJump(int nParam);                                       // 26
    virtual void SetCellPair(CMyPos posPair);                                // 27
    virtual void GetCurPos(CMyPos& posWorld);                                // 28
    virtual void GetCurPosXY(int& nX, int& nY);                              // 29
    virtual void GetScreenPosXY(int& nX, int& nY);                           // 30
    virtual void GetScreenPos(CMyPos& posScreen);                            // 31
    virtual void GetPos(CMyPos& posCell);                                    // 32
    virtual void GetPosXY(int& nX, int& nY);                                 // 33
    virtual int GetPosX();                                                   // 34
    virtual int GetPosY();                                                   // 35
    virtual void GetSize(int& nWidth, int& nHeight);                         // 36
    virtual BOOL ProcessAction();                                            // 37
    virtual BOOL HitTest(int idEvent);                                       // 38
    virtual BOOL IsInView();                                                 // 39
    virtual BOOL IsRole();                                                   // 40
    virtual int SetCellPos(int nPosX, int nPosY);                            // 41
    virtual void LoadMountInfo(DWORD id, BOOL bAlt);                         // 42
    virtual void ShowMountInfo(DWORD id, BOOL bAlt);                         // 43
    virtual int SetCommand(const CommandInfo* pCmd, int nParam);             // 44
    virtual BOOL ProcessCommand();                                           // 45
    virtual void FlushCommands();                                            // 46
    virtual void ShowStepEffect();                                           // 47
    virtual void OnCellChange();                                             // 48
    virtual void OnActionEnd();                                              // 49
    virtual void CopyPos(CRole* pRole);                                      // 50
    virtual int OnFlagChange(int nFlag, BOOL bSet);                          // 51
    virtual void OnPosChange(CMyPos posOld, CMyPos posNew);                  // 52
    virtual void OnActionFrame();                                            // 53
    virtual void OnTimer(int idTimer);                                       // 54
    virtual void OnActionDone(int nCmdType, int nParam);                     // 55

    // Status set.
    BOOL TestStatus(const CStatusSet& mask) const { return (m_status & mask) == mask; }
    // A bit outside the set asks for nothing, which every set holds.
    BOOL TestStatusBit(int nBit) const {
        if (nBit < 0 || nBit >= _MAX_STATUS_BIT) return TRUE;
        return (m_status.dwData[nBit / 32] >> (nBit % 32)) & 1u ? TRUE : FALSE;
    }
    BOOL TestStatusBit65() const { return TestStatusBit(65); }
    BOOL TestStatusBit66() const { return TestStatusBit(66); }
    // Two values of the role the status icons of keys 130 and 131 show.
    int GetStatusIconValueF() const { return m_nStatusIconValueF; }
    int GetStatusIconValueG() const { return m_nStatusIconValueG; }
    int m_nStatusIconValueF = 0;
    int m_nStatusIconValueG = 0;
    int CompareStatus(const CStatusSet& mask, const CStatusSet& setNew) const;
    void AddStatus(const CStatusSet& mask);
    void ClearStatus(const CStatusSet& mask);
    void GetStatusSet(CStatusSet& set) const { set = m_status; }

    // Flags 1..34.
    int AddFlag(int nFlag);
    int DelFlag(int nFlag);
    BOOL TestFlag(int nFlag) const;

    // Identity and ownership.
    OBJID SetID(OBJID id);
    OBJID GetRoleId() const { return m_Info.id; }
    BOOL IsPlayerLike() const;
    BOOL IsOwnedByHero() const;
    BOOL IsHeroOrOwnPet() const;
    BOOL IsMonsterKind() const;
    // The role plays one of the actions that defer a cast (role data 38, 49,
    // 154, 232, 254, 273, 274).
    BOOL IsInDeferringAction() const {
        for (int nIndex : {38, 49, 154, 232, 254, 273, 274})
            if (m_Info.nAction == GetRoleData(nIndex)) return TRUE;
        return FALSE;
    }
    BOOL IsCreature() const;
    // Monsters whose actions come from the second role-data table.
    BOOL UsesMonsterActions() const;
    CGamePlayerSet* GetPlayerSet();
    CGameMap* GetMap() { return GetLayerMap(); }
    // Summoned roles: ids without duplicates.
    int GetActionQueueSize() const { return static_cast<int>(m_vecSummoned.size()); }
    void AddSummon(OBJID id);
    void RemoveSummon(OBJID id);
    BOOL HasSummon(OBJID id) const;
    // 0 below 0 or past the end.
    OBJID GetSummon(int nIndex) const;
    void ClearSummons() { m_vecSummoned.clear(); }
    int ClearSummonsAndOwner();
    // The role's claim to the focus of the player set.
    BOOL TakesFocus();
    // Clears the link record: linked role, kind, pose and marker.
    void ClearLink();
    void SetName(const char* pszName);
    const char* GetName() const { return m_Info.szName; }

    // Role data. Action ids are kept once asked; a reload of the role data
    // must be followed by FlushRoleDataCache.
    int GetRoleData(int nIndex) const;
    static void FlushRoleDataCache();
    BOOL IsStatusEqual(int nIndex) const { return m_Info.nAction == GetRoleData(nIndex); }
    BOOL IsActionIn(const int* pIndexes, int nAmount) const;

    // Appearance and view.
    int CreateRoleView(int nLook, int nKind);
    int CreateStaticView(int nLook, int nKind, OBJID id, int nPosX, int nPosY, class IStaticViewOwner* pOwner);
    void Destroy();
    void Reset();
    int SetLook(int nLook);
    int SetHair(int nHair);
    int SetFace(int nFace);
    int SetRWeapon(DWORD idWeapon);
    int SetLWeapon(DWORD idWeapon);
    int SetViewPart7(DWORD idMount);
    int SetMountEx(DWORD idMount, int nValue);
    int SetGarmentHead(DWORD idHead);
    int SetExtraPart(DWORD idPart);
    int SetViewPart60(DWORD idPart);
    int SetViewAngle(int nDir);
    int AddViewBits(DWORD dwBits);
    BOOL TestViewBits(DWORD dwBits) const { return (m_Info.dwViewBits & dwBits) == dwBits; }
    int SetViewPart51(int nValue);
    int SetViewPart12(int nValue);
    int SetViewPart(int nIndex, int nValue);
    int GetViewInfo(int nIndex);
    int CallView8(int nPart, const char* pszEffect);
    int CallView14(int nValue, const char* pszName);
    int CallView23(int nA, int nB);
    int CallView24(int nPart, const char* pszEffect);
    int SetMount(DWORD idGarment);
    int ApplyMountInfo(DWORD idGarment);
    void ShowLook(WORD usLook);
    void ShowHair(WORD usHair);
    void ShowFace(WORD usFace);
    void ShowGarmentHead(DWORD idHead);
    void ShowRWeapon(DWORD idWeapon);
    void ShowLWeapon(DWORD idWeapon);
    int SetGarmentType(int nType, BOOL bKeep);
    // The suit look of the client data's garment table for the suit id.
    void SetSuit(DWORD idSuit);
    int SetActionSpeed(int nSpeed, BOOL bApply);
    DWORD GetLookFace() const;
    DWORD GetMountKey() const;
    int GetSavedLook(CRoleAppearance& saved) const;
    void SetDeferred(BOOL bDisguise) { m_Info.bDisguise = bDisguise; }
    void SetAppearanceWord(int nSwitch) { m_Info.nAppearanceSwitch = nSwitch; }
    BOOL IsMounted() const { return m_Info.idTransform != 0; }
    BOOL IsTransformed() const { return m_Info.idTransform != 0; }
    BOOL IsBowWeapon();
    DWORD GetAniKey(CRole* pRole);
    DWORD GetBodyKey(CRole* pRole);
    void SetColor(DWORD dwARGB);
    void SetAlpha(BYTE ucAlpha);
    void SetFadeRGB(BYTE r, BYTE g, BYTE b);
    void SetFadeAlpha(BYTE a);
    void Transform(int idTransform);
    // A non-zero transformation shows the role in that form and marks it,
    // keeping its own look; 0 clears a marked second form and restores it.
    void SetSecondForm(int idTransform);
    BOOL HasSecondForm() const { return m_bSecondForm; }
    // What the role-status messages keep beside the status set: three status
    // values, the effect id of a status (an id of client data table 45), the
    // magic of a magic-bound status, and the flag and two values of a status
    // transformation.
    struct CStatusValues {
        DWORD dwValue[3] = {0, 0, 0};
        DWORD idEffect = 0;
        DWORD idMagicType = 0;
        DWORD dwMagicLevel = 0;
        BOOL bTransformed = FALSE;
        int nTransformA = 0;
        int nTransformB = 0;
    };
    CStatusValues m_objStatusValues;
    void SetStatusValue1(DWORD dwValue) { m_objStatusValues.dwValue[0] = dwValue; }
    void SetStatusValue2(DWORD dwValue) { m_objStatusValues.dwValue[1] = dwValue; }
    void SetStatusValue3(DWORD dwValue) { m_objStatusValues.dwValue[2] = dwValue; }
    void SetStatusEffectId(DWORD idEffect) { m_objStatusValues.idEffect = idEffect; }
    void SetMagicStatus(DWORD idType, DWORD dwLevel) {
        m_objStatusValues.idMagicType = idType;
        m_objStatusValues.dwMagicLevel = dwLevel;
    }
    void SetTransformed(BOOL bTransformed) { m_objStatusValues.bTransformed = bTransformed; }
    void SetTransformValueA(int nValue) { m_objStatusValues.nTransformA = nValue; }
    void SetTransformValueB(int nValue) { m_objStatusValues.nTransformB = nValue; }
    static CStatusSet OrStatusMask(const CStatusSet& a, const CStatusSet& b) { return a | b; }
    BOOL HasRideStatus() const { return IsMounted(); }
    void SetDisguise(int nLook);
    void SetDisguiseRWeapon(DWORD id) { m_Info.idDisguiseRWeapon = id; }
    void SetDisguiseLWeapon(DWORD id) { m_Info.idDisguiseLWeapon = id; }
    void SetSprite(int idSprite);
    void ApplyPendingMount();
    void ClearMount();
    void SetHideWord(int nWord) { m_Info.nHideWord = nWord; }
    void HideBodyFor(DWORD dwMs);
    BOOL IsBodyHidden() const;
    BOOL IsHiddenByStealth();

    // Directions and distances.
    int GetDirTo(int nPosX, int nPosY);
    int GetDirToRole(CRole* pRole);
    int GetDistance(CRole* pRole) const;
    void GetCellAhead(CMyPos& posCell, int nSteps) const;
    void GetCellBehind(int& nX, int& nY, int nSteps) const;
    void GetCellBefore(CMyPos& posOut, CMyPos posCell, int nSteps);
    int SetDir(int nDir);
    int GetDir() const { return m_Info.nDir; }
    BOOL IsCellFree(int nPosX, int nPosY);

    // Positions.
    void PlaceCell(int nPosX, int nPosY);
    void SetWorldPos(int nWorldX, int nWorldY);
    void SetCellPosEx(int nPosX, int nPosY);
    // The player set's bounds the role tells its cell changes to, or null.
    CRoleCellBounds* GetCellBounds() const { return m_pCellBounds; }
    void SetCellBounds(CRoleCellBounds* pBounds) { m_pCellBounds = pBounds; }
    // The cell those bounds count the role at.
    CMyPos& BoundsCell() { return m_posBoundsCell; }
    int SyncPos(BOOL bForce);
    BOOL IsMoving() const;

    // Commands.
    int GetMotion() const;
    // The role is in a protection state (none is known to the client yet).
    BOOL IsInProtectionState() const { return FALSE; }
    // The role holds a protection status (none is known to the client yet).
    BOOL HasProtection() const { return FALSE; }
    // Protected itself, or a creature or companion spirit whose owner is.
    BOOL IsUnderProtection();
    // Protected against the hero's side: never while the hero holds
    // protection or for the hero and its own roles.
    BOOL IsProtectedFromHero();
    // Ends the current command and shows the idle stand action (role data 8).
    void StandIdle();
    BOOL IsAttackMotion() const;
    void SetCmdParam(int nValue) { m_Info.nCmdParam = nValue; }
    int GetCmdParam() const { return m_Info.nCmdParam; }
    void ToggleCommand112(BOOL bOn);
    int ToggleCommand102(BOOL bOn);
    int ToggleCommand104(BOOL bOn);
    const CommandInfo& GetCommand() const { return m_Info.cmdProc; }
    void ResetCommandObject() { m_Info.cmdProc = CommandInfo{}; }

    // Links.
    void PassToLink(int nKind, int nValue);
    // The raised part of a jump step above its start.
    int GetJumpClearance();
    int GetCarryOffset(int nKind, int& nX, int& nY);
    int GetCarriedPos(CMyPos& posScreen, CMyPos& posWorld);
    void GetPutDownCell(CRole* pCarrier, CMyPos& posCell);
    BOOL IsLinkPose(int nPose);

    // Timers.
    void AddTimer(int idTimer, DWORD dwInterval);
    void DelTimer(int idTimer);
    void ProcessTimers();
    void ClearTimers() { m_vecTimer.clear(); }
    // Keeps a copy of the command and gives it to the role once timeGetTime
    // reaches the time (the timers' step runs it).
    void QueueCommandAt(const CommandInfo& cmd, DWORD dwTime, int nUnused1, int nUnused2);
    size_t GetQueuedCommandAmount() const { return m_vecTimedCommand.size(); }

    // Action selection and timing.
    void SetActionReplace(BOOL bAdd, int nAction, int nReplacement);
    void SelectAction();
    int GetActionInterval(int nAction);
    BOOL IsMoveAction() const;
    BOOL IsMoveAction2() const;
    BOOL IsStandAction() const;
    BOOL IsStandAction2() const;
    BOOL IsStaying() const;
    BOOL IsRunning() const;
    // The motion is one of the moving ones (running kinds or the second move group).
    BOOL IsMoveMotion() const;
    BOOL IsSwimming() const;
    BOOL IsFighting() const;
    BOOL IsJumping() const;
    BOOL IsFightingEx() const;
    BOOL IsSkillMotion() const;
    BOOL IsSpecialBody() const { return m_Info.nRoleKind >= 11 && m_Info.nRoleKind <= 13; }
    int GetHeight();
    int GetStepHeight();
    int GetJumpHeight();

    // Command handlers.
    BOOL ProcessStand();
    BOOL ProcessPathWalk();
    BOOL ProcessHeroPathWalk();
    BOOL ProcessSeatToggle();
    BOOL ProcessEmote();
    BOOL ProcessJump();
    BOOL ProcessStandVariant(BOOL bFlag);
    BOOL ProcessFollowBehind();
    BOOL ProcessIdleShow();
    BOOL ProcessSeatAtRole();
    BOOL ProcessOneStep();
    BOOL ProcessSlideStep();
    BOOL ProcessAttackApproach();
    BOOL ProcessPickUp();
    BOOL ProcessFollowTeamMate();
    BOOL ProcessHoldAction();
    BOOL ProcessBump();
    BOOL ProcessMine();
    BOOL ProcessFollowOffset();
    BOOL ProcessCallbackPet();
    BOOL ProcessReleasePet();
    BOOL ProcessEndMotion();
    BOOL ProcessRunPath();
    BOOL ProcessLinkedAction();
    BOOL ProcessTimedAction();
    BOOL ProcessGlide();
    BOOL ProcessPathToCell();
    BOOL ProcessScriptedMoves();
    BOOL ProcessPose102();
    BOOL ProcessPose103();
    BOOL ProcessToggle104(BOOL bOn);
    BOOL ProcessTimedFrames();
    BOOL ProcessStop112();
    BOOL ProcessLandAt();
    BOOL ProcessPoseAt();
    // Plans one step; pNextDir is the direction of a further path step, or
    // null when the step is the last.
    BOOL StepAlongPath(const int* pNextDir);
    // The role's path object, created on first use.
    IPath* GetPath();
    void ClearPath();
    // Steps left on the path from its cursor.
    int GetPathStepsLeft();
    // The map's search with the role's path object; the step count (0: none).
    int FindPath(CMyPos posFrom, CMyPos posTo, int nMode, int nFlag);
    void FindPathFromStepEnd(CMyPos posCell);
    void SendActionCommand23(int nAction, int nDir, int nMode, int nValue);
    int SendTimedFramesCommand(int nAction, int nA, int nDuration, int nB);
    void FinishStepNow();
    // The role data's record of an action (a free creature uses its own).
    const platform::data::CActionInfo* GetActionRecord(int nAction) const;
    // Per-frame colour steps.
    void ProcessFadeAlpha();
    void ProcessFadeRGB();
    void ApproachValue();
    // Status tests other code asks.
    BOOL TestStatusBit87() const { return TestStatusBit(87); }
    BOOL TestStatusBit23() const { return TestStatusBit(23); }
    BOOL TestStatusBit6() const { return TestStatusBit(6); }
    BOOL TestStatusBit3or4() const { return TestStatusBit(3) || TestStatusBit(4); }
    BOOL TestStatusBit3or4or23() const { return TestStatusBit3or4() || TestStatusBit(23); }
    BOOL TestStatusBit3or4or12() const { return TestStatusBit3or4() || TestStatusBit(12); }
    // The flight state that lets a magic target a flagged cell.
    BOOL IsInFlightEx() const { return TestStatusBit3or4(); }
    BOOL TestStatusBit4or23() const { return TestStatusBit(4) || TestStatusBit(23); }
    BOOL TestStatusBit12or39() const { return TestStatusBit(12) || TestStatusBit(39); }
    BOOL TestStatusBit4or23Chain();
    // The role of an id in the player set (the hero included) when it is live.
    CPlayer* FindLiveRole(OBJID id);
    // The owner of a free creature or companion spirit, else null.
    CPlayer* GetChainOwner();
    void StartActionHere(int nAction, int nDir);
    int SendActionCommand(int nAction, int nDir, int nMode, int nValue);
    void ProcessTimedFrameHook(float fSpeed);

    // Drawing services.
    int SetDisplayFactor(float f);
    void StartFactorChange(DWORD dwMs);
    float GetDisplayFactor() const { return m_Info.fDisplayFactor; }
    // 0.5 for a role of the hero's (0); else the owner id.
    OBJID ApplyOwnerFactor();
    void SetRaise(int nRaise) { m_Info.nRaise = nRaise; }
    int GetRaise() const;
    void SetTagWord(DWORD dw) { m_Info.dwTag = dw; }
    DWORD GetTagWord() const { return m_Info.dwTag; }
    void SetFadeOutStart(DWORD t) { m_Info.dwFadeOutStart = t; }
    void SetFadeInStart(DWORD t) { m_Info.dwFadeInStart = t; }
    void SetHoverHeight(int n) { m_Info.nHoverHeight = n; }
    // Stored words and time marks.
    void StampActionTime();
    DWORD GetLastActionTime() const { return m_dwLastActionTime; }
    void SetTraitValue(int n) { m_nTraitValue[0] = n; }
    void SetTraitValue2(int n) { m_nTraitValue[1] = n; }
    int GetTraitValue(int nIndex) const { return nIndex == 0 ? m_nTraitValue[0] : m_nTraitValue[1]; }
    void SetRiderSpeed(int n) { m_Info.nRiderSpeed = n; }
    int GetRiderSpeed() const { return m_Info.nRiderSpeed; }
    void SetSpeedBonus(int n) { m_Info.nSpeedBonus = n; }
    int GetSpeedBonus() const { return m_Info.nSpeedBonus; }
    void SetSlowValue(int n) { m_Info.nSlowValue = n; }
    int GetSlowValue() const { return m_Info.nSlowValue; }
    // Kind 1 the frozen-frame switch, kind 2 the second; a switch turned on
    // is passed to the body.
    void SetFreeze(int nKind, BOOL bOn);
    BOOL GetFreeze2() const { return m_bFreeze2; }
    // Seconds and milliseconds of the time.
    void SetSplitTime(DWORD dwMs) {
        m_dwSplitTime[0] = dwMs / 1000;
        m_dwSplitTime[1] = dwMs % 1000;
    }
    DWORD GetSplitTime(int nIndex) const { return nIndex == 0 ? m_dwSplitTime[0] : m_dwSplitTime[1]; }
    BOOL HasMark() const { return m_Info.nMarkWord != 0; }
    // A blank command record of type 190 at the end of the pending records.
    void AddPendingRecord();
    int GetPendingRecordAmount() const { return static_cast<int>(m_vecPendingRecord.size()); }
    int GetHoverHeight() const { return m_Info.nHoverHeight; }
    void SetScalePercent(int nPercent, int nExtra) {
        m_Info.nScalePercent = nPercent;
        m_Info.nExtraScale = nExtra;
    }
    void SetStatueTexture(DWORD id) { m_Info.idStatueTexture = id; }
    // Textures that replace the body's: the hall-of-fame statue and the grey
    // ghost of a creature.
    int FameHallStatuaryTexture();
    int SetGhostPetGray();
    // The body effects at a background position; the global set's result.
    int ShowEffect(int x, int y);

    // Body effects.
    CGameEffectSet& GetBodyEffect() { return m_objEffect; }
    // 100 marks a hall-of-fame statue, 220 the statue of a luck-area occupant.
    void SetStatueMark(int nMark) { m_nStatueMark = nMark; }
    int GetStatueMark() const { return m_nStatueMark; }
    int ShowRoleEffect(const char* pszName);
    // Adds the effect (first removing one of that name when replace is set)
    // placed at the offset.
    int ShowRoleEffectAt(const char* pszName, CMyPos posOffset, BOOL bReplace);
    // The role's frame-animation request: an existing view of the name
    // freezes (it goes at the next prune) and a new view is appended.
    void AddFrameAni(const char* pszName, DWORD dwMs, BOOL bReverse);
    void ShowLowEffect(const char* pszName, int nY);
    int DelRoleEffect(const char* pszName);
    void ClearEffects();
    void SetEffectOption(int nValue);
    void AddTimedEffect(const char* pszName, int nA, int nB);
    static void AddGlobalEffect(const char* pszName);
    static void DelGlobalEffect(const char* pszName);
    static int ShowGlobalEffect(int x, int y);
    void ProcessTimedEffects();
    // Floating numbers and texts.
    void AddFloatingStr(int a, int b, int c, int d, int e, int f);
    void AddFloatingStr2(int a, int b, int c, int d, int e, int f);
    // A text that drifts up over the role (at most 15 characters).
    void AddFloatingText(const char* pszText, int nMaxRise, DWORD dwColor, int nStep, int nDelay);
    int AddStrEffect(DWORD idKey);
    void ProcessStrEffects();
    void ShowStrEffects(int x, int y);
    void ClearStrEffects(const char* pszName);
    // Speech.
    int SetSpeechText(const char* pszText, DWORD dwDuration, float fScale);
    void SayEventLine(int nEvent);
    CSpeechBubble& GetSpeechBubble() { return m_objBubble; }
    // The roles attached to this one (they say its lines too).
    int GetAttachedCount() const { return static_cast<int>(m_vecAttachedId.size()); }
    OBJID GetAttachedId(int nIndex) const {
        return nIndex >= 0 && nIndex < GetAttachedCount() ? m_vecAttachedId[static_cast<size_t>(nIndex)] : 0;
    }
    void AddAttachedId(OBJID id) { m_vecAttachedId.push_back(id); }
    void ClearAttachedIds() { m_vecAttachedId.clear(); }
    // The mount the data-array message gives the role (all 32-bit; the kind
    // is the last digit of the mount type).
    struct CRoleMount {
        DWORD idMountType = 0;
        int nMountKind = 0;
        int nMountState = 0;
        int nMountLook = 0;
        int nMountFlag = 0;
        int nMountGrade = 0;
    };
    CRoleMount m_mount;
    // Colour fades and tints.
    void StartFade(BYTE ucAlpha, DWORD dwDuration);
    void StartTint(DWORD dwRGB, DWORD dwDuration);
    void SetPendingPair(int a, int b);
    void ProcessColour();
    void ClearTint() { m_Info.bTint = FALSE; }
    void ClearFadeColour() { m_Info.bFadeAlpha = FALSE; }
    // Talk lines of non-player characters.
    void LoadTalkLines(OBJID id);
    const char* GetTalkLine();
    const char* PickTalkLine(std::vector<CTalkLine>& vecLines);
    void NextTalkInterval();
    CTalkLines& GetTalkLines() { return m_objTalk; }
    // The mission-sign offset while a task mark shows.
    void GetMissionSignOffset(int& nX, int& nY);

    // --- Skill effect operations (RoleSkillOps.cpp) ---
    // Role command 23 with the action (direction -1: the current one),
    // unless the role has status bit 97.
    void PlayAction(int nAction, int nDir, int nValue, int nFlag);
    // The same with role command 7.
    void PlayPosAction(int nAction, int nDir, int nValue, int nFlag);
    // With an action (or flag 0) command 7 at the cell with value 2;
    // otherwise the role is put on the cell at once and turned.
    void ActAt(int nAction, int nPosX, int nPosY, int nDir, int nFlag);
    // Statuses 0x10 or 0x800000 of the first word; the second alone.
    BOOL IsRaised() const { return TestStatusBit(4) || TestStatusBit(23); }
    BOOL IsRaised2() const { return TestStatusBit(23); }
    // One of the three flying statuses (0x8, 0x10, 0x800000).
    BOOL IsFlying() const { return TestStatusBit(3) || TestStatusBit(4) || TestStatusBit(23); }
    BOOL IsRiding() const { return m_Info.idMount != 0; }
    BOOL HasStatus118To120() const { return TestStatusBit(118) || TestStatusBit(119) || TestStatusBit(120); }
    // The role whose part a caster with queued actions plays (action 9807).
    void SetProxyId(OBJID id) { m_idProxy = id; }
    OBJID GetProxyId() const { return m_idProxy; }
    void SetLastAction(int nAction) { m_nLastSkillAction = nAction; }
    int GetLastAction() const { return m_nLastSkillAction; }
    OBJID GetOwnerId() const { return m_Info.idOwner; }
    // The player flag: the role counts as a player whatever its id.
    BOOL HasPlayerFlag() const { return m_Info.bOwned; }
    // A creature id (2000000000..3999999999) without the player flag.
    BOOL IsCreatureKind() const;
    // View parts 56 and 57 take a motion value for the body's drawn x and y
    // (world pixels); without one they read the role's world position.
    void SetViewPart(int nIndex, const CMotionValue& motion);
    BOOL HasViewMotion() const { return m_pViewMotion[0] || m_pViewMotion[1]; }
    // Reads the view motions (running their steps) into the body's drawn
    // offset from the world position; a motion whose steps are all done is
    // let go. The role's Process calls it every frame.
    CMyPos TakeViewMotionOffset();
    CMyPos GetViewMotionOffset() const { return m_posViewMotion; }
    // Effects on a part of the role view.
    void AddPartEffect(int nPart, const char* pszName);
    void DelPartEffect(int nPart, const char* pszName);
    // Client scripts: the time before which the role's script commands wait,
    // the look a role of kind 10 keeps, the body kind that suit ids add to,
    // the shadow flag and the scale a script asks for.
    DWORD m_dwScriptDelayTime = 0;
    int m_nExtraLook = 0;
    WORD m_usBodyKind = 0;
    int m_nScriptShadow = 1;
    int m_nScaleTarget[2] = {0, 0};
    void SetShadow(int nFlag) { m_nScriptShadow = nFlag; }
    void SetScaleTarget(int nValue, int nSpeed) {
        m_nScaleTarget[0] = nValue;
        m_nScaleTarget[1] = nSpeed;
    }
    // Heights and the rise and land commands of flight.
    int GetCurHeight() const { return m_Info.nCurHeight; }
    int GetTargetHeight() const { return m_nTargetHeight; }
    void SetTargetHeight(int nHeight) { m_nTargetHeight = nHeight; }
    // Command 102 (rise) or 103 (land); the second pair is 104 and 105.
    void SetFlyCommand(int nCommand);
    void SetFlyCommand2(int nCommand);

    // --- Combat (RoleCombat.cpp) ---
    // Now as the role's last fight time.
    void MarkFightTime();
    // The role plays one of its attack motions (role data 118, 119, 120).
    BOOL IsInAttackMotion() const;
    // The last role a creature hit and the hits in a row on it.
    void NoteTarget(OBJID idTarget);
    OBJID GetNotedTarget() const { return m_idNotedTarget; }
    int GetNotedHits() const { return m_nNotedHits; }
    void ClearNotedTarget() { m_idNotedTarget = 0; m_nNotedHits = 0; }
    // The once-shown floating text of a kind-240 role.
    void SetMarkShown() { m_bMarkShown = TRUE; }
    BOOL IsMarkShown() const { return m_bMarkShown; }
    // The damage and target of the role's last hit on a kind-240/250 role.
    void SetLastDamage(int nDamage) { m_nLastDamage = nDamage; }
    int GetLastDamage() const { return m_nLastDamage; }
    void SetLastTarget(OBJID id) { m_idLastTarget = id; }
    OBJID GetLastTarget() const { return m_idLastTarget; }
    // The combo step (0, 1, 2) of chained melee attacks; Advance wraps to 0.
    int GetComboStep() const { return m_nComboStep; }
    void SetComboStep(int nStep) { m_nComboStep = nStep; }
    void AdvanceComboStep() { m_nComboStep = (m_nComboStep + 1) % 3; }
    // The attack motion of the role: role data 118 plus the step, or the
    // motion client data table 81 gives for a non-zero override.
    int GetAttackMotion(int nStep) const;
    int m_nAttackMotionOverride = 0;
    // The value a ranged attack's flying effect carries.
    DWORD m_dwRangedAttack = 0;
    // Moves the server drives (action codes). The teleport flag: set by a
    // teleport start, read and cleared by its end.
    void SetTeleportFlag(BOOL bOn) { m_bTeleportFlag = bOn; }
    BOOL TakeTeleportFlag() {
        const BOOL bWas = m_bTeleportFlag;
        m_bTeleportFlag = FALSE;
        return bWas;
    }
    BOOL m_bTeleportFlag = FALSE;
    // While the shift flag is set a shift places the role at once; otherwise
    // its cell waits as the pending shift cell.
    void SetShiftFlag(BOOL bOn) { m_bShiftFlag = bOn; }
    BOOL TestShiftFlag() const { return m_bShiftFlag; }
    BOOL m_bShiftFlag = FALSE;
    CMyPos m_posPendingShift{0, 0};
    // An inactive role shows no leaving effects.
    BOOL IsInactive() const { return m_bInactive; }
    BOOL m_bInactive = FALSE;
    // The role data value a skill-7019 move keeps (item 255).
    int m_nSkill7019Value = 0;
    // The pose a riding role's mount plays (update 1 or 2) and the command
    // its mount is given.
    void UpdateMountPose(int nUpdate, int nAction) {
        m_nMountPoseUpdate = nUpdate;
        m_nMountPoseAction = nAction;
    }
    int m_nMountPoseUpdate = 0;
    int m_nMountPoseAction = 0;
    void SetMountCommand(const CommandInfo& cmd) { m_cmdMount = cmd; }
    CommandInfo m_cmdMount{};
    // The time value of the role's effect record and when it was set.
    void SetEffectTime(DWORD dwValue, DWORD dwNow) {
        m_dwEffectTime = dwValue;
        m_dwEffectTimeSet = dwNow;
    }
    DWORD m_dwEffectTime = 0;
    DWORD m_dwEffectTimeSet = 0;
    // The first value of the facility the role uses.
    int m_nFacilityValue = 0;
    // Cells beyond the role's own and its target's bodies from which it strikes:
    // a player strikes its neighbours; a creature takes its type's range.
    virtual int GetAttackRange() const { return 1; }
    // A role value that callers read through the role; the hero reads it directly.
    virtual int GetRoleValue83() const { return m_nRoleValue83; }
    int m_nRoleValue83 = 0;
    // The hero's queued facility cell, and the attached object's value.
    CMyPos m_posQueuedFacility{0, 0};
    BYTE m_ucAttachedValue = 0;
    // Objects the server attaches to the role's view: the six values the
    // view takes (the first two name the object).
    struct CAttachedObj {
        DWORD dwValue[6];
    };
    void AttachViewObject(const CAttachedObj& obj) { m_vecAttachedObj.push_back(obj); }
    void DetachViewObject(DWORD dwFirst, DWORD dwSecond);
    std::vector<CAttachedObj> m_vecAttachedObj;
    // The two-value mark the server sets on the role.
    void SetMark(BOOL bOn, DWORD dwMark1, DWORD dwMark2) {
        m_bMark = bOn;
        m_dwMark[0] = dwMark1;
        m_dwMark[1] = dwMark2;
    }
    BOOL m_bMark = FALSE;
    DWORD m_dwMark[2] = {0, 0};
    // Timed records (kind, value, start) the server gives the role.
    struct CTimedRecord {
        int nKind;
        int nValue;
        DWORD dwStart;
    };
    void AddTimedRecord(int nKind, int nValue, DWORD dwStart) { m_vecTimedRecord.push_back({nKind, nValue, dwStart}); }
    std::vector<CTimedRecord> m_vecTimedRecord;
    // Appends a command of kind 190 to the command list.
    void QueueCommand190();
    // The start of the role's cool-down of a kind.
    void SetCoolDownStart(DWORD dwKind, DWORD dwTime) { m_mapCoolDownStart[dwKind] = dwTime; }
    DWORD GetCoolDownStart(DWORD dwKind) const {
        const auto it = m_mapCoolDownStart.find(dwKind);
        return it != m_mapCoolDownStart.end() ? it->second : 0;
    }
    std::map<DWORD, DWORD> m_mapCoolDownStart;
    // The role an interaction of another id stands for (action 42).
    void SetLinkedRoleId(OBJID id) { m_idLinkedRole = id; }
    OBJID GetLinkedRoleId() const { return m_idLinkedRole; }
    // The role's linked-role list: roles that take the role's own look.
    int GetLinkedAmount() const { return static_cast<int>(m_vecLinkedRole.size()); }
    OBJID GetLinkedRoleIdAt(int nIndex) const {
        return nIndex >= 0 && nIndex < GetLinkedAmount() ? m_vecLinkedRole[static_cast<size_t>(nIndex)] : 0;
    }
    void AddLinkedRole(OBJID id) { m_vecLinkedRole.push_back(id); }
    void ClearLinkedRoles() { m_vecLinkedRole.clear(); }
    std::vector<OBJID> m_vecLinkedRole;
    // Keys of the role's weapon action in the role data (hurt delays,
    // effect names): the right-hand weapon's type (id / 1000), else the look.
    DWORD GetWeaponActionKey() const;
    DWORD GetWeaponEffectKey() const { return GetWeaponActionKey(); }
    // Death: the dead flag of a player, a creature's death and its effect,
    // the hero's dead state ("relidea_dea" / "relidea_live").
    void SetDeadFlag() { m_bDeadFlag = TRUE; }
    BOOL IsDeadFlag() const { return m_bDeadFlag; }
    void SetCreatureDead() { m_bDeadFlag = TRUE; }
    void ShowDeathEffect();
    void SetDeadState(BOOL bDead);
    BOOL IsDeadState() const { return m_bDeadState; }

    CRoleInfo m_Info;
    std::vector<OBJID> m_vecAttachedId;
    CGameEffectSet m_objEffect;   // body effects
    int m_nStatueMark = 0;
    CGameEffectSet m_objEffect2;  // second set
    CRole* pInteractRole;          // linked role
    IPath* m_pPath;
    IGame3DEffect* m_pArrowEffect; // the view's "arrows" child
    CArrowSet m_objArrow;       // the arrows stuck in it
    platform::data::CDataTexture* m_pSrcTexture;    // the creature's own body texture
    platform::data::CDataTexture* m_pGhostTexture;  // its grey copy

protected:
    // Called after every change of the cell: the set's bounds follow it.
    void NoteCellChange();
    // The garment record of a mount id (0: of the garment type) with its key,
    // or null while a transformation hides the appearance.
    const platform::data::CGarmentInfo* FindMountGarment(DWORD id, DWORD* pKey) const;
    // Adds the role to the map's objects to show when its cell is in view.
    void ShowIfInView(CGameMap* pMap);
    // A body part set while transformed or disguised changes only the saved
    // copy that the undo restores; otherwise the live value. TRUE when the
    // live value changed and the view should show it.
    template <typename T>
    BOOL StoreBodyPart(T& live, T& saved, T value) {
        if (IsTransformed() || m_Info.bDisguise) {
            saved = value;
            return FALSE;
        }
        live = value;
        return TRUE;
    }

    // Weapon and mount visibility while carrying, carried or disguised.
    void ApplyWeaponRule();
    // The step-effect record of the look, the action and the terrain of the
    // role's cell (null under transform looks 98 and 99), and playing one.
    const platform::data::CStepEffectInfo* GetStepEffectRecord(int nAction);
    void PlayStepEffect(const platform::data::CStepEffectInfo& record);
    // The fraction of the step drawn after `dwElapsed` of `dwTotal` ms.
    double GetStepFraction(DWORD dwElapsed, DWORD dwTotal);
    void SelectLinkAction();
    void SelectWaterAction();
    void SelectStatusAction();
    void SelectFlyAction();
    void SaveAppearance();
    void RestoreAppearance(bool bDisguise);
    int CellHeight(int nPosX, int nPosY);
    void StayHere();
    void StepEndAtCell(int nPosX, int nPosY);
    // The common path walk of the walking handlers: TRUE once finished.
    BOOL WalkPath(int nMode);
    // Walks on along the path already found; FALSE when it is exhausted.
    // One step along the path, or a run of two when the path goes on and the
    // role may run.
    BOOL StepOnPath(BOOL bMayRun = TRUE);
    void ClearPendingSteps() { m_Info.nPendingSteps = 0; }
    int InterpolateFrame(DWORD dwNow);

    std::bitset<_MAX_ROLE_FLAG + 1> m_setFlag;
    std::map<int, int> m_mapActionReplace;
    std::vector<CRoleTimer> m_vecTimer;
    std::vector<std::pair<DWORD, CommandInfo>> m_vecTimedCommand;
    std::vector<OBJID> m_vecSummoned;

public:
    std::vector<CScriptedMove> m_vecScriptedMove;
    CRoleEffectList m_listDataEffect;
    CFrameAniList m_listFrameAni;
    CTimedEffectList m_listTimedEffect;
    std::deque<CEffectAni*> m_deqStrEffect;
    CFloatingStr m_objFloatingStr;
    CFloatingNum m_objNumber[2];
    CSpeechBubble m_objBubble;
    CTalkLines m_objTalk;
    int m_nLowEffectY = 0;  // the second set's placement
    BOOL m_bSecondForm = FALSE;
    // Combat state.
    OBJID m_idNotedTarget = 0;
    int m_nNotedHits = 0;
    BOOL m_bMarkShown = FALSE;
    int m_nLastDamage = 0;
    OBJID m_idLastTarget = 0;
    int m_nComboStep = 0;
    OBJID m_idLinkedRole = 0;
    BOOL m_bDeadFlag = FALSE;
    BOOL m_bDeadState = FALSE;
    DWORD m_dwLastActionTime = 0;
    int m_nTraitValue[2] = {0, 0};
    BOOL m_bFreeze2 = FALSE;
    DWORD m_dwSplitTime[2] = {0, 0};
    std::vector<CommandInfo*> m_vecPendingRecord;
    OBJID m_idProxy = 0;
    int m_nLastSkillAction = 0;
    int m_nTargetHeight = 0;
    std::unique_ptr<CMotionValue> m_pViewMotion[2];
    CMyPos m_posViewMotion{0, 0};

private:
    CRoleCellBounds* m_pCellBounds = nullptr;
    CMyPos m_posBoundsCell{0, 0};
};

// Who receives a placed object of view kind 9 or 11.
class IStaticViewOwner {
public:
    virtual ~IStaticViewOwner() = default;
    virtual void OnStaticView(int nA, int nB, OBJID id, int nPosX, int nPosY, int nMode) = 0;
};
