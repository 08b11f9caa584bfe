// A creature role: a player-level role that follows its master.
#pragma once

#include <map>
#include <vector>

#include "creatures/PetDetail.h"
#include "role/Player.h"

// The look of a creature: c = 0 means no look effect.
struct CPetLookRecord {
    WORD a;
    WORD b;
    WORD c;
};

class CPet : public CPlayer {
public:
    CPet() = default;

    OBJID GetMasterId() const { return m_idMaster; }
    void SetMasterId(OBJID id) { m_idMaster = id; }
    // The creature's own attack target; 0 while it has none.
    OBJID GetPetTarget() const { return m_idPetTarget; }
    void SetPetTarget(OBJID id) { m_idPetTarget = id; }
    // The creature's own cool-downs by magic type: TRUE while one runs, with
    // the whole seconds left (the hero's rule).
    void SetCoolDown(DWORD idType, DWORD dwStart, DWORD dwDuration) { m_mapCoolDown[idType] = {dwStart, dwDuration}; }
    BOOL IsInCoolDown(DWORD idType, DWORD dwNow, DWORD* pSeconds) const {
        auto it = m_mapCoolDown.find(idType);
        if (it == m_mapCoolDown.end() || it->second.second < dwNow - it->second.first) return FALSE;
        if (pSeconds) *pSeconds = (it->second.first + it->second.second - dwNow) / 1000;
        return TRUE;
    }
    // The cell the creature follows its master to, (0, 0) until the master
    // moved.
    void SetFollowCell(CMyPos pos) { m_posFollow = pos; }
    CMyPos GetFollowCell() const { return m_posFollow; }

    // Set by the creature messages; a shown creature near its owner survives
    // the far sweep.
    BYTE GetShowFlag() const { return m_ucShowFlag; }
    // The owner's notice (CPlayer::NotifyOwnCreatures): the last one kept.
    void OnOwnerNotice(int nA, int nB) {
        m_nNotice[0] = nA;
        m_nNotice[1] = nB;
    }
    int GetOwnerNotice(int n) const { return n == 0 ? m_nNotice[0] : m_nNotice[1]; }
    void SetShowFlag(BYTE uc) { m_ucShowFlag = uc; }
    // The creature's own attribute record (creature message 2050, kind 13).
    void SetDetail(const PetDetailRecord& record) { m_detail = record; }
    const PetDetailRecord* GetDetail() const { return &m_detail; }
    PetDetailRecord m_detail{};
    // Never null for a creature object.
    const CPetLookRecord* GetLookRecord() const { return &m_look; }
    void SetLookRecord(WORD a, WORD b, WORD c) { m_look = CPetLookRecord{a, b, c}; }
    // Dead, or busy with an action of its own: it casts nothing.
    BOOL m_bDead = FALSE;
    BOOL m_bBusy = FALSE;
    // The creature's casts, kept in order: (type, target or x, y or flag).
    struct CCastRequest {
        DWORD idMagicType;
        int nA, nB;
        BOOL bAtPoint;
    };
    void CastMagicAt(DWORD idMagicType, OBJID idTarget, int nFlag, int) {
        m_vecCast.push_back({idMagicType, static_cast<int>(idTarget), nFlag, FALSE});
    }
    void CastMagicAtPoint(DWORD idMagicType, int nPosX, int nPosY) {
        m_vecCast.push_back({idMagicType, nPosX, nPosY, TRUE});
    }
    std::vector<CCastRequest> m_vecCast;
    // Walks (or runs) to a cell.
    void MoveToCell(int nPosX, int nPosY, BOOL bRun) {
        CommandInfo cmd = MakeCommand(bRun ? _COMMAND_HEROPATH : _COMMAND_MOVETO);
        cmd.posTarget = CMyPos{nPosX, nPosY};
        SetCommand(&cmd, 0);
    }
    // The creature's star level (0: none).
    int GetStarLevel() const { return m_nStarLevel; }
    void SetStarLevel(int nLevel) { m_nStarLevel = nLevel; }
    // The kind timers: by a 16-bit kind, an active flag and a start time.
    void SetKindTimer(WORD usKind, DWORD dwTime, BYTE ucFlag) { m_mapKindTimer[usKind] = CKindTimer{ucFlag, dwTime}; }
    DWORD GetKindTimer(WORD usKind) const {
        auto it = m_mapKindTimer.find(usKind);
        return it != m_mapKindTimer.end() ? it->second.dwTime : 0;
    }
    BOOL IsKindFlagged(WORD usKind) const {
        auto it = m_mapKindTimer.find(usKind);
        return it != m_mapKindTimer.end() && it->second.ucFlag != 0;
    }

    // The item that carries the creature.
    DWORD GetItemId() const { return m_idItem; }
    void SetItemId(DWORD id) { m_idItem = id; }
    // The creature record's power value, ranking place and two special bytes.
    int m_nPowerValue = 0;
    WORD m_usRankPlace = 0;
    BYTE m_ucSpecial[2] = {};
    // Call state 1 to 8 (out, back, ...): posts data command 4143 with the
    // role id and the state.
    void SetCallState(int nState);
    int GetCallState() const { return m_nCallState; }
    // When the call effect of the creature's look record was last shown.
    void SetCallEffectTime(DWORD dwTime) { m_dwCallEffectTime = dwTime; }
    DWORD GetCallEffectTime() const { return m_dwCallEffectTime; }
    // Hands the creature an action record (least form: given as its command).
    void PlayAppear(const CommandInfo& cmd);
    // The grade the server gives the creature's item: two values and the grade.
    void SetGradeInfo(WORD usValue, WORD usLevel, WORD usGrade) {
        m_usGradeInfo[0] = usValue;
        m_usGradeInfo[1] = usLevel;
        m_usGradeInfo[2] = usGrade;
    }
    WORD GetGradeInfo(int n) const { return n >= 0 && n < 3 ? m_usGradeInfo[n] : 0; }
    WORD m_usGradeInfo[3] = {0, 0, 0};
    // The creature's talent attempts: value, time and count.
    struct CTalentRecord {
        int nValue;
        DWORD dwTime;
        int nCount;
    };
    void AddTalentRecord(int nValue, DWORD dwTime, int nCount) { m_vecTalent.push_back({nValue, dwTime, nCount}); }
    std::vector<CTalentRecord> m_vecTalent;
    // The creature's magics by type.
    void AddMagic(DWORD idType);
    BOOL DelMagic(DWORD idType);
    BOOL HasMagic(DWORD idType) const;
    // The creature's skill kinds (from its skill records).
    void AddSkillKind(DWORD dwKind) { m_vecSkillKind.push_back(dwKind); }
    BOOL HasSkillKind(DWORD dwKind) const {
        for (DWORD d : m_vecSkillKind)
            if (d == dwKind) return TRUE;
        return FALSE;
    }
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
    // The ride state (1: riding) and the suspended-mount word.
    int m_nRideState = 0;
    DWORD m_dwSuspendedMount = 0;
    // The pending attack flag, cleared when the hero resets its pets' targets.
    BOOL m_bAttackPending = FALSE;
    // The hero's reset of the pets' targets for a key role (0: none): the
    // creature drops its target, or keeps it only while it is the key or a
    // creature owned by the key (bOwnedByKey).
    void ResetTarget(OBJID idKey, OBJID idCurrent, BOOL bOwnedByKey) {
        if (idKey == 0 || (idCurrent != idKey && !bOwnedByKey)) m_idAttackTarget = 0;
    }
    // The role ids of another player's creatures kept by that player.
    std::vector<OBJID> m_vecOwnPetId;

private:
    std::map<DWORD, std::pair<DWORD, DWORD>> m_mapCoolDown;
    CMyPos m_posFollow{0, 0};
    BYTE m_ucShowFlag = 0;
    DWORD m_idItem = 0;
    int m_nCallState = 0;
    DWORD m_dwCallEffectTime = 0;
    std::vector<DWORD> m_vecMagic;
    std::vector<DWORD> m_vecSkillKind;
    std::vector<CMagicRecord> m_vecMagicRecord;
    int m_nNotice[2] = {0, 0};
    OBJID m_idMaster = 0;
    OBJID m_idPetTarget = 0;
    CPetLookRecord m_look{0, 0, 0};
    int m_nStarLevel = 0;
    struct CKindTimer {
        BYTE ucFlag;
        DWORD dwTime;
    };
    std::map<WORD, CKindTimer> m_mapKindTimer;
};

// A new creature role with its id, look and carrying item; null when the
// role heap has no room (logged).
CPet* CreatePet(OBJID idRole, DWORD dwLook, DWORD idItem);
