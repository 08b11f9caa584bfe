// The mission manager: the running mission's id, its record holders and the
// numbers it gives roles.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Types.h"

class CMissionManager {
public:
    // Back to the state before login.
    void Reset() { Clear(); }
    // The role carrying the mission's mark.
    // A chat sender or receiver of this name gets a mark before it.
    const char* GetMissionName() const { return m_strMissionName.c_str(); }
    void SetMissionName(const char* pszName) { m_strMissionName = pszName ? pszName : ""; }
    DWORD GetMarkRoleId() const { return m_idMission; }
    void SetMarkRoleId(DWORD id) { m_idMission = id; }
    // The old mark role loses its "interstellarsign", the new one gets it.
    void SetMarkRole(DWORD idRole, int nValue1, int nValue2, const char* pszName);
    int GetMarkValue1() const { return m_nMarkValue1; }
    int GetMarkValue2() const { return m_nMarkValue2; }
    // The server's state 0..6: 5 starts a 60-second countdown, 6 resets the
    // run and leaves 0; posts 4142 every time.
    void SetState(int nState);
    int GetState() const { return m_nState; }
    BOOL IsRunning() const { return m_nState == 2 || m_nState == 3; }
    BOOL IsFinished() const { return m_nState == 4; }
    BOOL IsActive() const { return m_bActive; }
    DWORD GetCountdownEnd() const { return m_dwCountdownEnd; }
    BOOL IsMissionStarting() const { return m_nState == 1; }
    BOOL IsMissionRunning() const { return m_nState == 2; }
    // A named holder gets "record_holder" (the hero also "welcome_recordholder").
    void AddRecordHolder(const char* pszName);
    void ClearRecordHolders() { m_setRecord.clear(); }
    // TRUE when the mission is finished and the name is in its record list.
    BOOL IsRecordHolder(const char* pszName) const;
    void SetRoleNumber(DWORD idRole, int nNumber);
    // A kill count of 5 or more gives the role its level 1..5 and the level's effects.
    void SetKillLevel(DWORD idRole, int nCount);
    // The kill level kept for a role, 0 when the role has none.
    int GetKillLevel(DWORD idRole) const;
    // The role ids with a kill level in ascending order: 0 gives the first,
    // an id the next, 0 after the last (and for an id without a level).
    DWORD NextKillRole(DWORD idRole) const;
    void Clear();
    // The first counter; the press asks to leave the region while it is set.
    int GetValue1() const { return m_nValue1; }
    void SetValue1(int nValue) { m_nValue1 = nValue; }
    // TRUE when the running mission ends within 120 seconds and the hero
    // stands in a region of flag 1.
    BOOL IsEndingInRegion() const { return m_bEndingInRegion; }
    void SetEndingInRegion(BOOL bEnding) { m_bEndingInRegion = bEnding; }
    void AskLeaveRegion(int nCellX, int nCellY) {
        m_nLeaveX = nCellX;
        m_nLeaveY = nCellY;
        ++m_nLeaveAsks;
    }
    int GetLeaveAsks() const { return m_nLeaveAsks; }

    // The mission list: whether the records come as they are (mode 1), the
    // records and the keys collected from them.
    struct CMissionRecord {
        DWORD idRecord;
        DWORD dwKey;
        DWORD dwTime;  // absolute seconds unless the mode is 1
        WORD usValue;
        WORD usState;
        BYTE ucValues[8];
    };
    void SetListMode(BOOL bAsSent) { m_bListAsSent = bAsSent; }
    BOOL IsListAsSent() const { return m_bListAsSent; }
    void AddMissionRecord(const CMissionRecord& record, BOOL bAsSent) {
        (void)bAsSent;
        m_vecMissionRecord.push_back(record);
    }
    void SetMissionKeys(const std::vector<DWORD>& vecKey) { m_vecMissionKey = vecKey; }
    const std::vector<CMissionRecord>& GetMissionRecords() const { return m_vecMissionRecord; }
    const std::vector<DWORD>& GetMissionKeys() const { return m_vecMissionKey; }
    void ClearMissionList() {
        m_vecMissionRecord.clear();
        m_vecMissionKey.clear();
    }

    // Conditions: group 1 the main ones, 2 the further ones; the values by type.
    struct CCondition {
        int nGroup;
        int nType;
        int nTarget;
        int nA;
        int nB;
        int nExtra;
    };
    // Takes the record unless an equal one is held (FALSE: the caller frees it).
    BOOL AddCondition(CCondition* pCondition);
    void UpdateCondition(const CCondition* pCondition);
    const std::vector<std::unique_ptr<CCondition>>& GetConditions() const { return m_vecCondition; }
    void SetPhase(int nPhase) { m_nPhase = nPhase; }
    int GetPhase() const { return m_nPhase; }
    void SetFinishFlag(int nFlag) { m_nFinishFlag = nFlag; }
    int GetFinishFlag() const { return m_nFinishFlag; }
    void SetFinishCount(int nCount) { m_usFinishCount = static_cast<WORD>(nCount); }
    int GetFinishCount() const { return m_usFinishCount; }
    // Both post 3718 with 0.
    void SetScoreValue(int nValue);
    void SetInfo(int nValue1, int nValue2, int nValue3, int nValue4);
    int GetInfo1() const { return m_nInfo[0]; }
    int GetInfo2() const { return m_nInfo[1]; }
    int GetInfo3() const { return m_nInfo[2]; }
    int GetInfo4() const { return m_nInfo[3]; }
    int GetScoreValue() const { return m_nScoreValue; }
    // End = start + the mission type's duration (start without a type record).
    void SetStartTime(int nTime);
    int GetStartTime() const { return m_nStartTime; }
    int GetEndTime() const { return m_nEndTime; }
    void SetMissionType(int idType) { m_idMissionType = idType; }
    int GetMissionType() const { return m_idMissionType; }
    void SetTeamInfo(int nA, int nB, UI64 u64C) {
        m_nTeamA = nA;
        m_nTeamB = nB;
        m_u64Team = u64C;
    }
    UI64 GetTeamInfo64() const { return m_u64Team; }
    int GetTeamInfoA() const { return m_nTeamA; }
    int GetTeamInfoB() const { return m_nTeamB; }
    void SetTeleport(BYTE ucReady, int nTime, int nKey) {
        m_ucTeleportReady = ucReady;
        m_nTeleportTime = nTime;
        m_nTeleportKey = nKey;
    }
    BOOL IsTeleportReady() const { return m_ucTeleportReady; }
    int GetTeleportTime() const { return m_nTeleportTime; }
    int GetTeleportKey() const { return m_nTeleportKey; }
    BOOL HasKey(int nKey) const { return m_setKey.count(nKey) ? TRUE : FALSE; }
    void AddKey(int nKey) { m_setKey.insert(nKey); }
    void ClearKeys() { m_setKey.clear(); }
    // The record block: ints 2..13 are flags; each set flag queues its effect.
    void SetRecordFlags(const int (&nBlock)[16]);
    const std::vector<std::string>& GetEffectQueue() const { return m_vecEffectName; }
    const std::vector<int>& GetEffectCodes() const { return m_vecEffectCode; }

    // Invitations: kinds 0 and 1 append to list 1 and 2, 2 and 3 replace their extras.
    struct CInvite {
        DWORD dwA;
        DWORD dwB;
        DWORD dwC;
        DWORD dwD;
        char szName[17];
    };
    void AddInvite(int nKind, CInvite* pInvite);
    int GetInviteCount(bool bList1) const { return static_cast<int>((bList1 ? m_vecInvite1 : m_vecInvite2).size()); }
    const CInvite* GetInvite(bool bList1, int nIndex) const;
    const CInvite* GetInviteExtra(bool bList1) const { return (bList1 ? m_pInviteExtra1 : m_pInviteExtra2).get(); }
    void ClearInvites();
    enum { MAX_TEAM_NAME = 20 };
    struct CTeamRecord {
        DWORD dwValue[3];
        DWORD dwNames;
        char szName[MAX_TEAM_NAME][17];
    };
    void SetTeamRecord(CTeamRecord* pRecord) { m_pTeamRecord.reset(pRecord); }
    const CTeamRecord* GetTeamRecord() const { return m_pTeamRecord.get(); }
    // Mission lists 1 and 2 (the join list).
    struct CListEntry {
        DWORD dwKey;
        DWORD dwType;
        DWORD dwTime;
        WORD usCount;
        WORD usStatus;
        DWORD dwE;
        DWORD dwF;
    };
    void AddListEntry(const CListEntry& entry, bool bFirst) { (bFirst ? m_vecList1 : m_vecList2).push_back(entry); }
    const CListEntry* FindListEntry(DWORD dwKey, bool bFirst) const;
    int GetListCount(bool bFirst) const { return static_cast<int>((bFirst ? m_vecList1 : m_vecList2).size()); }
    // The stages and type records of the mission list message.
    struct CStage {
        DWORD dwA;
        DWORD dwB;
        DWORD dwKeyAndC;  // the key in the low 16 bits, c in bits 16-23
    };
    void AddStage(DWORD dwA, DWORD dwB, DWORD dwKeyAndC) { m_vecStage.push_back({dwA, dwB, dwKeyAndC}); }
    int GetStageCount() const { return static_cast<int>(m_vecStage.size()); }
    const CStage* FindStage(WORD usKey) const;
    void ClearStages() { m_vecStage.clear(); }
    struct CTypeRecord {
        DWORD dwValue[16];
    };
    // Kept under the low 16 bits of its second value; a held key keeps its first record.
    void SetTypeRecord(const CTypeRecord& record);
    const CTypeRecord* GetTypeRecord(WORD usKey) const;
    void ClearTypeRecords() { m_mapTypeRecord.clear(); }
    struct CStageRecord {
        int nValue[5];
    };
    void SetStageRecords(int nKey, const std::vector<CStageRecord>& vecRecord) { m_mapStageRecord[nKey] = vecRecord; }
    int GetStageRecordCount(int nKey) const;
    BOOL HasStageKey(int nKey) const { return m_mapStageRecord.count(nKey) ? TRUE : FALSE; }
    void ClearStageRecords() { m_mapStageRecord.clear(); }
    void SetStageKey(int nKey, int nValue) {
        m_nStageKey = nKey;
        m_nStageValue = nValue;
    }
    int GetStageKey() const { return m_nStageKey; }
    int GetStageValue() const { return m_nStageValue; }
    struct CMissionInfo {
        int nValue[14];
        std::string strText[4];
    };
    void SetMissionInfo(const CMissionInfo& info) { m_objMissionInfo = info; }
    const CMissionInfo& GetMissionInfo() const { return m_objMissionInfo; }
    struct CScore {
        char szName[20];
        int nA;
        int nB;
        int nC;
    };
    // The name at most 19 characters, empty for null.
    void AddScore(int nA, int nB, int nC, const char* pszName);
    const CScore* GetScore(int nIndex) const;
    int GetScoreCount() const { return static_cast<int>(m_vecScore.size()); }
    void ClearScores() { m_vecScore.clear(); }
    void SetScoreTotal(int nTotal) { m_nScoreTotal = nTotal; }
    int GetScoreTotal() const { return m_nScoreTotal; }
    struct CRank {
        int nValue[7];  // the second is the kind 1..4
    };
    // Lists 1 and 2; any other list is ignored.
    void AddRank(const CRank& rank, int nList);
    const CRank* GetRank(int nList, int nIndex) const;
    int GetRankCount(int nList) const;
    struct CResult {
        std::string strName;
        int nValue;
        BYTE ucFlag;
    };
    void AddResult(const CResult& result) { m_vecResult.push_back(result); }
    int GetResultCount() const { return static_cast<int>(m_vecResult.size()); }
    const CResult* GetResult(int nIndex) const;
    void SetOwnResultFlag(BYTE ucFlag) { m_ucOwnResultFlag = ucFlag; }
    BYTE GetOwnResultFlag() const { return m_ucOwnResultFlag; }
    int GetPrize(int nIndex) const { return nIndex >= 0 && nIndex < 10 ? m_nPrize[nIndex] : 0; }
    void SetPrize(int nIndex, int nValue) {
        if (nIndex >= 0 && nIndex < 10) m_nPrize[nIndex] = nValue;
    }
    UI64 GetPrize64() const { return m_u64Prize; }
    void SetPrize64(UI64 u64Prize) { m_u64Prize = u64Prize; }
    // A key or value of 0 is ignored.
    void SetPrizeMapValue(int nKey, int nValue) {
        if (nKey != 0 && nValue != 0) m_mapPrize[nKey] = nValue;
    }
    const std::map<int, int>& GetPrizeMap() const { return m_mapPrize; }
    // Prizes, both rank lists, the results and the prize map (the 64-bit prize stays).
    void ClearResults();
    // Senders of the mission messages.
    BOOL SendSignQuery();
    BOOL SendSignUp(bool bSign);
    BOOL SendListRequest();
    BOOL SendAction105(int nValue);
    BOOL SendAction106(int nValue1, int nValue2);
    BOOL SendTypeQuery(std::vector<int> vecId);
    BOOL SendInviteQuery(int nA, int nB);
    BOOL SendInviteAnswer(int nA, int nB, int nC);
    BOOL SendTeleportAccept();

private:
    void ResetRun();

    BOOL m_bActive = FALSE;
    DWORD m_dwCountdownEnd = 0;
    int m_nMarkValue1 = 0;
    int m_nMarkValue2 = 0;
    std::vector<std::unique_ptr<CCondition>> m_vecCondition;
    int m_nPhase = 0;
    int m_nFinishFlag = 0;
    WORD m_usFinishCount = 0;
    int m_nInfo[4] = {};
    int m_nScoreValue = 0;
    int m_nStartTime = 0;
    int m_nEndTime = 0;
    int m_idMissionType = 0;
    int m_nTeamA = 0;
    int m_nTeamB = 0;
    UI64 m_u64Team = 0;
    BYTE m_ucTeleportReady = 0;
    int m_nTeleportTime = 0;
    int m_nTeleportKey = 0;
    std::set<int> m_setKey;
    int m_nRecordBlock[16] = {};
    std::vector<std::string> m_vecEffectName;
    std::vector<int> m_vecEffectCode;
    DWORD m_dwNextEffectTick = 0;
    BOOL m_bEffectPlaying = FALSE;
    BYTE m_ucRecordShown = 0;
    std::vector<std::unique_ptr<CInvite>> m_vecInvite1;
    std::vector<std::unique_ptr<CInvite>> m_vecInvite2;
    std::unique_ptr<CInvite> m_pInviteExtra1;
    std::unique_ptr<CInvite> m_pInviteExtra2;
    std::unique_ptr<CTeamRecord> m_pTeamRecord;
    std::vector<CListEntry> m_vecList1;
    std::vector<CListEntry> m_vecList2;
    std::vector<CStage> m_vecStage;
    std::map<WORD, CTypeRecord> m_mapTypeRecord;
    std::map<int, std::vector<CStageRecord>> m_mapStageRecord;
    int m_nStageKey = 0;
    int m_nStageValue = 0;
    CMissionInfo m_objMissionInfo{};
    std::vector<CScore> m_vecScore;
    int m_nScoreTotal = 0;
    std::vector<CRank> m_vecRank1;
    std::vector<CRank> m_vecRank2;
    std::vector<CResult> m_vecResult;
    BYTE m_ucOwnResultFlag = 0;
    int m_nPrize[10] = {};
    UI64 m_u64Prize = 0;
    std::map<int, int> m_mapPrize;
    BOOL m_bListAsSent = FALSE;
    std::vector<CMissionRecord> m_vecMissionRecord;
    std::vector<DWORD> m_vecMissionKey;
    DWORD m_idMission = 0;
    std::string m_strMissionName;
    int m_nState = 0;
    std::set<std::string> m_setRecord;
    std::map<DWORD, int> m_mapNumber;
    int m_nValue1 = 0;
    int m_nLeaveX = 0;
    int m_nLeaveY = 0;
    int m_nLeaveAsks = 0;
    BOOL m_bEndingInRegion = FALSE;
};

CMissionManager* GetMissionManager();
