// A creature role: a player-kind role of the creature id range that belongs
// to an owner, with its own type values, stages, ghost state, death sequence,
// magics and (for the hero's own creatures) a battle assistant.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/MyData.h"
#include "creatures/PetDetail.h"
#include "role/Player.h"

class CMagic;

// The appearance effect key: tier 0 means no appearance effect.
struct CPetLookRecord {
    WORD a;  // series
    WORD b;  // index
    WORD c;  // tier
};

// Command kinds a creature builds.
enum {
    PETCMD_STAND = 2,
    PETCMD_MOVE = 4,
    PETCMD_SKILLACTION = 6,
    PETCMD_ACTION = 7,
    PETCMD_ATTACK = 8,
    PETCMD_DIE = 11,
    PETCMD_INTERACT = 14,
    PETCMD_ATTACKROLE = 19,
    PETCMD_IDLE = 22,
    PETCMD_STAGEACTION = 23,
    PETCMD_RANGED = 26,
};

class CPet : public CPlayer {
public:
    CPet();
    ~CPet() override;

    // Replaced role operations.
    void Process(int nParam) override;                             // 2
    BOOL ProcessCommand() override;                                // 45
    void SetStatus(DWORD dw0, DWORD dw1, DWORD dw2, DWORD dw3) override;  // 90
    void OnStatusChange(const CStatusSet& mask, int nChange) override;   // 99
    // The type's attack range.
    int GetAttackRange() const override { return m_nAttackRange; }
    // The role's action-step hook: the follow anchor becomes the current
    // command's target cell.
    void AnchorAtCommandCell(int nIgnored);
    CMyPos GetAnchor() const { return m_posAnchor; }
    void SetAnchor(CMyPos pos) { m_posAnchor = pos; }

    // Type information from the role data; the number of modes read.
    int LoadTypeInfo(DWORD idType);
    const std::vector<int>& GetModes() const { return m_vecMode; }
    int GetAssistMode(int nSlot) const { return nSlot >= 0 && nSlot < 4 ? m_nAssistMode[nSlot] : 0; }
    int GetBodySize() const { return m_nBodySize; }
    BOOL IsStatusReceived() const { return m_ucStatusReceived != 0; }

    OBJID GetMasterId() const { return m_idMaster; }
    void SetMasterId(OBJID id) { m_idMaster = id; }
    // The creature's own attack target; 0 while it has none.
    OBJID GetPetTarget() const { return m_idPetTarget; }
    void SetPetTarget(OBJID id) { m_idPetTarget = id; }

    // Cool-downs by magic type: TRUE while one runs (a duration of exactly
    // now - start still runs), with the whole seconds left.
    void SetCoolDown(DWORD idType, DWORD dwDuration);
    BOOL IsCooling(DWORD idType, DWORD dwNow, DWORD* pSeconds) const;

    // The cell the server's role move sends one of the hero's creatures to:
    // with i its place in the hero's out-creature list (the list's length
    // when it is not there), the hero's cell moved by i + 1 for an even i and
    // by -2i for an odd one, on both axes.
    CMyPos GetFollowCell() const;

    // Follow-owner mark: the out-of-view sweep keeps such a creature while its
    // owner is on screen.
    BYTE GetFollowOwner() const { return m_ucFollowOwner; }
    void SetFollowOwner(BYTE uc) { m_ucFollowOwner = uc; }
    // Another player's shown creature: its time to live in seconds.
    void SetLifeSeconds(DWORD dwSeconds) { m_dwLifeSeconds = dwSeconds; }
    DWORD GetLifeSeconds() const { return m_dwLifeSeconds; }
    DWORD m_dwLifeSeconds = 0;
    // Shown after the name (text 110016) when above 0, the role flag the
    // invitation page reads, the pose and the kind of the type record.
    DWORD m_dwShowValue = 0;
    BYTE m_ucRoleFlag = 0;
    WORD m_usPose = 0;
    int m_nTypeKind = 0;
    // Starts after the owner's walk target: walks to that cell through the
    // role's own command (the follow cell of the role-move message is kept).
    void FollowOwner(int nPosX, int nPosY) { MoveToCell(nPosX, nPosY, FALSE); }

    // The creature data record (message 2050), allocated on first use.
    void SetPetData(const PetDetailRecord& record);
    const PetDetailRecord* GetPetData() const { return m_pPetData.get(); }

    // The appearance effect: key and the time of the call-out effect.
    void SetAppearEffectKey(WORD usSeries, WORD usIndex, WORD usTier);
    const CPetLookRecord* GetAppearEffectKey() const { return &m_key; }
    void SetAppearEffectTime(DWORD dwTime) { m_dwAppearEffectTime = dwTime; }
    DWORD GetAppearEffectTime() const { return m_dwAppearEffectTime; }

    // Traits of the arrival message.
    void AddTrait(DWORD dwCode) { m_deqTrait.push_back(dwCode); }
    void ClearTraits() { m_deqTrait.clear(); }
    BOOL HasTrait(DWORD dwCode) const;

    // Talent timers: an active flag and the last use (timeGetTime) by talent
    // id; 0 for a talent never used. Time and flag both 0 posts command 1407
    // with the creature id and the talent.
    void SetKindTimer(WORD usKind, DWORD dwTime, BYTE ucFlag);
    BYTE IsKindFlagged(WORD usKind) const;
    DWORD GetTalentUseTime(WORD usKind) const;

    // The item that carries the creature.
    DWORD GetItemId() const { return m_idItem; }
    void SetItemId(DWORD id) { m_idItem = id; }

    // Command entry instead of the role's SetCommand; the sequence number or 0.
    int AddCommand(const CommandInfo* pCmd);
    // Moving.
    int WalkTo(int nPosX, int nPosY, BYTE ucKeepIfOccupied);
    void JumpTo(int nPosX, int nPosY);
    void FaceCell(int nPosX, int nPosY);
    void PlaySkillAction(DWORD idSkill, int nDir);
    DWORD GetSkillActionId() const { return m_idSkillAction; }
    // The interaction's value for the creature item.
    void RestoreItemLife(DWORD dwValue);

    // Call-out and recall stages 1 to 8.
    void StartStage(int nIndex);
    void ClearStage() { m_nStage = 0; }
    int GetStage() const { return m_nStage; }

    // The death sequence of a killed creature.
    void StartDeathSequence();
    void ResetDeathSequence();
    void ProcessDeathSequence();
    int GetDeathPhase() const { return m_nDeathPhase; }
    void SetKeepTransparency(BYTE uc) { m_ucKeepTransparency = uc; }
    const char* GetDeathEffect() const { return m_strDeathEffect.c_str(); }

    // Last hit target and its repeat count (the assistant's target change):
    // the same id counts up, another starts at 0, 0 is ignored.
    void NoteHit(OBJID idTarget);
    int GetHitCount() const { return m_nHitCount; }
    OBJID GetLastHit() const { return m_idLastHit; }
    // The combat mark: 1 once the combat message marks the hero's carried
    // creature, 0 again when the hero resets its creatures' targets; with it
    // and the hero's status bit 118 the creature's call-out is refused.
    int m_nCombatMark = 0;
    // The role the owner last attacked.
    OBJID m_idOwnerOpponent = 0;
    // The star value (drawn as stars, at most 70) and the arrival message's
    // second value, kept unread.
    int GetStarLevel() const { return m_nStarLevel; }
    void SetStarLevel(int nLevel) { m_nStarLevel = nLevel; }
    DWORD m_dwArrivalValue = 0;
    // The battle assistant's state (0 waiting, 1 choosing, 2 following,
    // 3 attacking; 1 after construction) and the end of its wait. Its target
    // is the pet target.
    enum { ASSIST_WAIT = 0, ASSIST_CHOOSE = 1, ASSIST_FOLLOW = 2, ASSIST_ATTACK = 3 };
    int m_nAssistState = ASSIST_CHOOSE;
    DWORD m_dwAssistWake = 0;
    // The assistant's per-frame step (the hero's own creatures only).
    void ProcessAssistant();
    // Runs the target modes in order while no target is set (9 and 10
    // always); TRUE when a target is set afterwards.
    BOOL SelectTarget();
    // One target mode 1 to 25.
    void RunTargetMode(int nMode);
    // Walks (or jumps) towards the follow anchor near the hero.
    void FollowHero(int nDistance);
    // Gives the attack command on a role when the map and the role allow it.
    void AttackRole(CPlayer* pRole);
    // Drops a target the protection rules forbid.
    void CheckTarget();

    // The creature's magics, owned, in the order learned.
    void SetMagic(DWORD idType, DWORD dwLevel, DWORD dwValue);
    BOOL RemoveMagic(DWORD idType);
    BOOL HasMagic(DWORD idType) const { return GetMagic(idType) != nullptr; }
    void ClearMagics();
    int GetMagicAmount(BOOL bKindOnly) const;
    CMagic* GetMagicByIndex(int nIndex, int nKind) const;
    CMagic* GetMagic(DWORD idType) const;
    // The cast checks, with their refusal texts.
    BOOL CanCast(DWORD idType);
    int CastOnRole(DWORD idType, OBJID idTarget, BOOL bForce, BOOL bPass);
    // The magic's target flags against a role of the scene; a role that
    // fails the hero's friend or foe rule is marked as of the wrong kind.
    BOOL CheckTargetFilter(const CMagic& magic, CPlayer* pTarget, BOOL bPass, BOOL* pWrongKind);
    void CastAtCell(DWORD idType, int nPosX, int nPosY);
    void StartCast(DWORD dwDuration);
    void EndCast();
    BOOL IsCasting() const { return m_bCasting != 0; }
    void StartCoolDown(DWORD idType, DWORD dwTime);
    DWORD GetCoolDown(DWORD idType) const;
    // When the creature last used the skill (0 when never).
    DWORD GetSkillUseTime(WORD usType) const {
        auto it = m_mapCoolDown.find(usType);
        return it != m_mapCoolDown.end() ? it->second.first : 0;
    }
    // TRUE while the magic cools down, with the whole seconds left.
    BOOL IsInCoolDown(DWORD idType, DWORD dwNow, DWORD* pSeconds) const;
    // The hold flag: a held creature casts nothing and keeps its stand.
    int m_nHold = 0;
    // The remembered cast that waits until the creature is in range.
    CMyData& GetPendingCast() { return m_pendingCast; }
    // The creature magic list: the records in order; the hero tests bit 0
    // of the flag word.
    struct CMagicRecord {
        DWORD idType;
        DWORD dwLevel;
        DWORD dwKind;
        DWORD dwFlags;
    };
    void AddMagicRecord(const CMagicRecord& record) { m_vecMagicRecord.push_back(record); }
    int GetMagicRecordAmount() const { return static_cast<int>(m_vecMagicRecord.size()); }
    const CMagicRecord* GetMagicRecordAt(int nIndex) const {
        return nIndex >= 0 && nIndex < GetMagicRecordAmount() ? &m_vecMagicRecord[static_cast<size_t>(nIndex)]
                                                               : nullptr;
    }
    // Walks (or runs) to a cell through the role's own command.
    void MoveToCell(int nPosX, int nPosY, BOOL bRun) {
        CommandInfo cmd = MakeCommand(bRun ? _COMMAND_HEROPATH : _COMMAND_MOVETO);
        cmd.posTarget = CMyPos{nPosX, nPosY};
        SetCommand(&cmd, 0);
    }
    // Dead, or busy with an action of its own: it casts nothing.
    BOOL m_bDead = FALSE;
    BOOL m_bBusy = FALSE;
    // The creature record's ranking place and two special bytes.
    WORD m_usRankPlace = 0;
    BYTE m_ucSpecial[2] = {};
    // Hands the creature an action record (given as its command).
    void PlayAppear(const CommandInfo& cmd);
    // The ride state (1: riding).
    int m_nRideState = 0;
    // The hero's reset of the pets' targets for a key role (0: none): the
    // creature drops its target, or keeps it only while it is the key or a
    // creature owned by the key (bOwnedByKey).
    void ResetTarget(OBJID idKey, OBJID idCurrent, BOOL bOwnedByKey) {
        if (idKey == 0 || (idCurrent != idKey && !bOwnedByKey)) m_idAttackTarget = 0;
    }
    // The role ids of another player's creatures kept by that player.
    std::vector<OBJID> m_vecOwnPetId;

    // The per-frame steps of the creature's magic and assistant.
    void ProcessPendingCast();
    void ProcessCastInProgress();
    void ProcessMagic();
    void ProcessStage();

private:
    void EndStageAtOnce();
    // The assistant's pieces.
    CPlayer* SceneRole(OBJID id);
    BOOL InRangeOf(CPlayer* pRole, CMyPos posCenter, int nRange);
    BOOL IsUsableCell(int nPosX, int nPosY);
    BOOL IsHeldStill() const { return TestStatusBit(24) || TestStatusBit(40); }
    BOOL IsInBusyAction() const { return IsStatusEqual(118) || IsStatusEqual(119) || IsStatusEqual(120); }
    void WaitAssist(DWORD dwMs);
    void WaitStep();
    void DecideStep();
    void AttackStep();
    void TakeTarget(CPlayer* pRole);
    void ModeHelpHero();
    void ModeByLevel();
    void ModeCrowd();
    void ModeKeepDistance();
    void ModeShift();
    void ModeComeBack();
    void ModeIntercept();
    void ModeHitAndRun();
    void ModeOpponentCreature(int nMode);
    void ModeWhoeverFights();
    void Approach(int nPosX, int nPosY);
    void SendMagicAttack(const CMagic& magic, OBJID idTarget, int nPosX, int nPosY);
    BOOL InMagicRange(const CMagic* pMagic, int nPosX, int nPosY) const;
    void SendWalk(BYTE ucMode);
    void SendInteract(WORD usKind, OBJID idTarget, const CMyPos& pos, DWORD dwData);
    BOOL IsHeroCreature() const;
    CPlayer* FindOwner();

    std::map<DWORD, std::pair<DWORD, DWORD>> m_mapCoolDown;
    struct CKindTimer {
        BYTE ucFlag;
        DWORD dwTime;
    };
    std::map<DWORD, CKindTimer> m_mapKindTimer;
    DWORD m_dwAppearEffectTime = 0;
    std::deque<DWORD> m_deqTrait;
    std::unique_ptr<PetDetailRecord> m_pPetData;
    CPetLookRecord m_key{0, 0, 0};
    DWORD m_idItem = 0;
    OBJID m_idLastHit = 0;
    int m_nHitCount = 0;
    std::vector<CMagic*> m_vecMagic;
    DWORD m_dwCastStart = 0;
    DWORD m_dwCastDuration = 0;
    int m_bCasting = 0;
    std::vector<CMagicRecord> m_vecMagicRecord;
    DWORD m_idSkillAction = 0;
    CMyData m_pendingCast;
    BYTE m_ucStatusReceived = 0;
    std::vector<int> m_vecMode;
    int m_nTypeValue = 0;
    int m_nAttackRange = 0;
    int m_nBodySize = 0;
    int m_nAssistMode[4] = {0, 0, 0, 0};
    int m_nAssistSlots = 0;
    int m_nStarLevel = 0;
    BYTE m_ucFollowOwner = 0;
    BYTE m_ucKeepTransparency = 0;
    // Death sequence.
    BYTE m_ucDeathActive = 0;
    DWORD m_dwDeathStart = 0;
    int m_nDeathEffectTime = 0;
    int m_nDisappearTime = 0;
    int m_nReappearTime = 0;
    int m_nReappearAction = 0;
    std::string m_strDeathEffect;
    int m_nDeathPhase = 0;
    int m_nStage = 0;
    CMyPos m_posAnchor{0, 0};
    OBJID m_idMaster = 0;
    OBJID m_idPetTarget = 0;
};

// A new creature role with its id, type and carrying item; null when the
// role heap has no room (logged). The caller adds it to a player set or a
// roster list.
CPet* CreatePet(OBJID idRole, DWORD idType, DWORD idItem);

// The kind of a creature magic type: 1 to 4 for 6000 to 6399, else 0.
int PetMagicKind(DWORD idType);

// Posts a command with a parameter tree of integer items named
// "<n>_MY_DATA_INT_INDEX"; the receiver takes the posted copy.
void PostPetIntTree(DWORD dwCmd, std::initializer_list<int> values);
