// The mission manager: the client's picture of the instance missions (the
// state and times, conditions, lists, stages, scores, ranks, prizes, record
// holders and the effects that celebrate them). The mission messages fill it;
// the mission windows, the panel, the radar and the hero read it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Types.h"

class CMissionManager {
public:
    // Conditions: group 1 the main ones, 2 the further ones; by type 1 and 4 a
    // role type, 2 an item type (a required, b current), 3 a flag (a done),
    // 5 a count (target required, a current).
    struct CCondition {
        int nGroup;
        int nType;
        int nTarget;
        int nA;
        int nB;
        int nExtra;
    };
    // A line of the condition texts: 1 not yet done, 2 heading, 3 done.
    struct CConditionText {
        int nState;
        std::string strText;
    };
    struct CInvite {
        DWORD dwA;
        DWORD dwB;
        DWORD dwC;
        DWORD dwD;
        char szName[17];
    };
    enum { MAX_TEAM_NAME = 20 };
    struct CTeamRecord {
        DWORD dwValue[3];
        DWORD dwNames;
        char szName[MAX_TEAM_NAME][17];
    };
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
    struct CStage {
        DWORD dwA;
        DWORD dwB;
        DWORD dwKeyAndC;  // the key in the low 16 bits, c in bits 16-23
    };
    struct CTypeRecord {
        DWORD dwValue[16];
    };
    struct CStageRecord {
        int nValue[5];
    };
    // A mission's detail record, its numbers in wire order. The record dates
    // (fields 5 and 11, yymmddhhmm) pass 2^31 from 2022 on: they are kept
    // unsigned in dwDate and their places in nValue stay 0.
    struct CMissionInfo {
        int nValue[14];
        DWORD dwDate[2];
        std::string strText[4];
    };
    struct CScore {
        char szName[20];
        int nA;
        int nB;
        int nC;
    };
    struct CRank {
        int nValue[7];  // the second is the kind 1..4
    };
    struct CResult {
        std::string strName;
        int nValue;
        BYTE ucFlag;
    };
    struct CTeamInfo {
        int nA;
        int nB;
        UI64 u64C;
    };

    CMissionManager();
    ~CMissionManager();
    CMissionManager(const CMissionManager&) = delete;
    CMissionManager& operator=(const CMissionManager&) = delete;

    // Back to no mission (the lists, stages and type records stay).
    void Reset();
    // Once per hero step: command 3416 (1 in states 2-5, none in 1, else 0),
    // then the record-effect queue.
    void Process();
    const char* GetMissionName() const { return m_strMissionName.c_str(); }
    DWORD GetMarkRoleId() const { return m_idMarkRole; }
    int GetMarkValue1() const { return m_nMarkValue1; }
    int GetMarkValue2() const { return m_nMarkValue2; }
    // The old mark role loses its "interstellarsign", the new one gets it.
    void SetMarkRole(DWORD idRole, int nValue1, int nValue2, const char* pszName);
    BOOL IsRunning() const { return m_nState == 2 || m_nState == 3; }
    // Nonzero while a mission is under way.
    BYTE GetDifficulty() const { return m_ucDifficulty; }
    void SetDifficulty(BYTE ucDifficulty) { m_ucDifficulty = ucDifficulty; }
    BOOL IsFinished() const { return m_nState == 4; }
    // Takes the record unless an equal one is held (FALSE: the caller frees it).
    BOOL AddCondition(CCondition* pCondition);
    void UpdateCondition(const CCondition* pCondition);
    // The percentage done of the group-1 conditions, 0..100.
    double GetCompletion() const;
    void BuildConditionTexts(std::vector<CConditionText>& vecOut) const;
    const std::vector<std::unique_ptr<CCondition>>& GetConditions() const { return m_vecCondition; }
    void SetPhase(int nPhase) { m_nPhase = nPhase; }
    int GetPhase() const { return m_nPhase; }
    void SetFinishFlag(int nFlag) { m_nFinishFlag = nFlag; }
    int GetFinishFlag() const { return m_nFinishFlag; }
    void SetFinishCount(int nCount) { m_usFinishCount = static_cast<WORD>(nCount); }
    int GetFinishCount() const { return m_usFinishCount; }
    // The server's state 0..6: 5 starts a 60-second countdown, 6 resets the
    // run and leaves 0; posts 4142 every time.
    void SetState(int nState);
    int GetState() const { return m_nState; }
    BOOL SendSignQuery();
    // Asks the server for a page of the hero's instance records (2220 action 105).
    BOOL RequestRecords(int nPage) { return SendAction105(nPage); }
    void SetValue32(int nValue) { m_nValue32 = nValue; }
    int GetValue32() const { return m_nValue32; }
    // Set when the timed notice has nothing left to show.
    void SetShowFlag(BYTE ucFlag) { m_ucShowFlag = ucFlag; }
    BYTE GetShowFlag() const { return m_ucShowFlag; }
    void SetTipFlag(BYTE ucFlag) { m_ucTipFlag = ucFlag; }
    BYTE GetTipFlag() const { return m_ucTipFlag; }
    int GetStartTime() const { return m_nStartTime; }
    // End = start + the mission type's duration (start without a type record).
    void SetStartTime(int nTime);
    int GetEndTime() const { return m_nEndTime; }
    DWORD GetCountdownEnd() const { return m_dwCountdownEnd; }
    // The status panel clears the start countdown once it has run out.
    void ClearCountdown() { m_dwCountdownEnd = 0; }
    void SetMode(int nMode) { m_nMode = nMode; }
    int GetMode() const { return m_nMode; }
    BOOL IsActive() const { return m_ucActive; }
    int GetInfo1() const { return m_nInfo[0]; }
    int GetInfo3() const { return m_nInfo[2]; }
    int GetInfo2() const { return m_nInfo[1]; }
    int GetInfo4() const { return m_nInfo[3]; }
    int GetScoreValue() const { return m_nScoreValue; }
    // Both post 3718 with 0.
    void SetScoreValue(int nValue);
    void SetInfo(int nValue1, int nValue2, int nValue3, int nValue4);
    // The score block {task score, task maximum, contribution, contribution
    // maximum}; null until the server has sent one.
    const int* GetInfoBlock() const { return m_bInfoSet ? m_nInfo : nullptr; }

    // Invitations: kinds 0 and 1 append to list 1 and 2, 2 and 3 replace their extras.
    int GetInviteCount(bool bList1) const { return static_cast<int>((bList1 ? m_vecInvite1 : m_vecInvite2).size()); }
    const CInvite* GetInvite(bool bList1, int nIndex) const;
    const CInvite* GetInviteExtra(bool bList1) const { return (bList1 ? m_pInviteExtra1 : m_pInviteExtra2).get(); }
    void ClearInvites();
    void AddInvite(int nKind, CInvite* pInvite);
    const CTeamRecord* GetTeamRecord() const { return m_pTeamRecord.get(); }
    void SetTeamRecord(CTeamRecord* pRecord) { m_pTeamRecord.reset(pRecord); }
    BOOL SendInviteQuery(int nA, int nB);
    BOOL SendInviteAnswer(int nA, int nB, int nC);

    // TRUE when the mission is finished and the name is in its record list.
    BOOL IsRecordHolder(const char* pszName) const;
    void ClearRecordHolders() { m_vecRecordHolder.clear(); }
    // A named holder gets "record_holder" (the hero also "welcome_recordholder").
    void AddRecordHolder(const char* pszName);
    BOOL HasKey(int nKey) const { return m_setKey.count(nKey) ? TRUE : FALSE; }
    // Whether a finished run lists the value among its keys.
    BOOL TestEntry(int nValue) const { return IsFinished() && HasKey(nValue) ? TRUE : FALSE; }
    void AddKey(int nKey) { m_setKey.insert(nKey); }
    void ClearKeys() { m_setKey.clear(); }
    // Asks for the types sorted, each once.
    BOOL SendTypeQuery(std::vector<int> vecId);

    // The name at most 19 characters, empty for null.
    void AddScore(int nA, int nB, int nC, const char* pszName);
    const CScore* GetScore(int nIndex) const;
    int GetScoreCount() const { return static_cast<int>(m_vecScore.size()); }
    void ClearScores() { m_vecScore.clear(); }
    void SetScoreTotal(int nTotal) { m_nScoreTotal = nTotal; }
    int GetScoreTotal() const { return m_nScoreTotal; }
    // Lists 1 and 2; any other list is ignored.
    void AddRank(const CRank& rank, int nList);
    const CRank* GetRank(int nList, int nIndex) const;
    int GetRankCount(int nList) const;
    void AddResult(const CResult& result) { m_vecResult.push_back(result); }
    const CResult* GetResult(int nIndex) const;
    int GetResultCount() const { return static_cast<int>(m_vecResult.size()); }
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

    // 0 "mission_start", 1 "mission_finish", 2 "mission_fail" on the hero.
    BOOL PlayMissionEffect(int nKind);
    // The record block: ints 2..13 are flags; each set flag queues its effect.
    void SetRecordFlags(const int (&nBlock)[16]);
    void SetRecordShown(BYTE ucShown) { m_ucRecordShown = ucShown; }
    // The effects still to play, in order, and their notice codes.
    const std::vector<std::string>& GetEffectQueue() const { return m_vecEffectName; }
    const std::vector<int>& GetEffectCodes() const { return m_vecEffectCode; }
    // hhmmss as hours, minutes and seconds, at most 15 bytes.
    static void FormatDuration(char (&szOut)[16], unsigned uHhmmss);

    void SetStageRecords(int nKey, const std::vector<CStageRecord>& vecRecord) { m_mapStageRecord[nKey] = vecRecord; }
    const CStageRecord* GetStageRecord(int nKey, int nIndex) const;
    int GetStageRecordCount(int nKey) const;
    BOOL HasStageKey(int nKey) const { return m_mapStageRecord.count(nKey) ? TRUE : FALSE; }
    void ClearStageRecords() { m_mapStageRecord.clear(); }
    void SetStageKey(int nKey, int nValue) {
        m_nStageKey = nKey;
        m_nStageValue = nValue;
    }
    int GetStageKey() const { return m_nStageKey; }
    int GetStageValue() const { return m_nStageValue; }
    void SetMissionInfo(const CMissionInfo& info) { m_objMissionInfo = info; }
    const CMissionInfo& GetMissionInfo() const { return m_objMissionInfo; }
    BOOL SendAction105(int nValue);
    BOOL SendAction106(int nValue1, int nValue2);
    // A kill count of 5 or more gives the role its level 1..5 and the level's effects.
    void SetKillLevel(DWORD idRole, int nCount);
    // The kill level kept for a role, 0 when the role has none.
    int GetKillLevel(DWORD idRole) const;
    // The role ids with a kill level in ascending order: 0 gives the first,
    // an id the next, 0 after the last (and for an id without a level).
    DWORD NextKillRole(DWORD idRole) const;
    BOOL SendSignUp(bool bSign);

    void AddStage(DWORD dwA, DWORD dwB, DWORD dwKeyAndC) { m_vecStage.push_back({dwA, dwB, dwKeyAndC}); }
    int GetStageCount() const { return static_cast<int>(m_vecStage.size()); }
    const CStage* GetStage(int nIndex) const {
        return nIndex >= 0 && nIndex < GetStageCount() ? &m_vecStage[static_cast<size_t>(nIndex)] : nullptr;
    }
    const CStage* FindStage(WORD usKey) const;
    void ClearStages() { m_vecStage.clear(); }
    // Kept under the low 16 bits of its second value; a held key keeps its first record.
    void SetTypeRecord(const CTypeRecord& record);
    const CTypeRecord* GetTypeRecord(WORD usKey) const;
    void ClearTypeRecords() { m_mapTypeRecord.clear(); }
    BOOL SendListRequest();
    // The confirm box's mission questions: the list of instance missions,
    // and the sign-up answer (a non-zero value signs up).
    BOOL SendMissionQuery() { return SendListRequest(); }
    BOOL SendMissionQuery2(int nValue) { return SendSignUp(nValue != 0); }
    void SetTeamInfo(int nA, int nB, UI64 u64C) { m_infoTeam = {nA, nB, u64C}; }
    const CTeamInfo& GetTeamInfo() const { return m_infoTeam; }

    void AddListEntry(const CListEntry& entry, bool bFirst) { (bFirst ? m_vecList1 : m_vecList2).push_back(entry); }
    const CListEntry* GetListEntry(int nIndex, bool bFirst) const;
    const CListEntry* FindListEntry(DWORD dwKey, bool bFirst) const;
    int GetListCount(bool bFirst) const { return static_cast<int>((bFirst ? m_vecList1 : m_vecList2).size()); }
    // Empties the list once per query: later answers to it append.
    void ClearListOnce(bool bFirst);
    BOOL SendListQuery(bool bFirst);
    // Asks to join (or leave) a mission of the join list; a team too large
    // for its type asks nothing.
    BOOL SendJoinRequest(int nKey, bool bJoin);
    BOOL SendTeleportAccept();

    BOOL IsTeleportReady() const { return m_ucTeleportReady; }
    int GetTeleportTime() const { return m_nTeleportTime; }
    int GetTeleportKey() const { return m_nTeleportKey; }
    void SetTeleport(BYTE ucReady, int nTime, int nKey) {
        m_ucTeleportReady = ucReady;
        m_nTeleportTime = nTime;
        m_nTeleportKey = nKey;
    }
    void SetMissionType(int idType) { m_idMissionType = idType; }
    int GetMissionType() const { return m_idMissionType; }
    // The mission type's name, empty for an unknown type.
    void GetMissionTypeName(std::string& strOut) const;
    // TRUE when the mission teleports within 120 seconds and the hero stands
    // in a region of type 1.
    BOOL IsTeleportDue() const;
    // Asks through the confirm box whether to leave for the cell.
    void ShowTeleportConfirm(int nX, int nY, const char* pszName);
    BOOL IsVipLevelEnough() const;

private:
    void ResetRun();
    void PlayEffectQueue();

    int m_nStartTime = 0;
    int m_nEndTime = 0;
    DWORD m_dwCountdownEnd = 0;
    int m_nValue32 = 0;
    int m_nState = 0;
    int m_nFinishFlag = 0;
    WORD m_usFinishCount = 0;
    int m_nPhase = 0;
    int m_nMode = 0;
    std::vector<std::unique_ptr<CCondition>> m_vecCondition;
    BYTE m_ucTipFlag = 0;
    BYTE m_ucShowFlag = 0;
    BYTE m_ucActive = 0;
    int m_nUnread = -1;
    int m_nRecordBlock[16] = {};
    DWORD m_dwNextEffectTick = 0;
    std::vector<int> m_vecEffectCode;
    std::vector<std::string> m_vecEffectName;
    BYTE m_ucEffectPlaying = 0;
    BYTE m_ucRecordShown = 0;
    std::map<int, std::vector<CStageRecord>> m_mapStageRecord;
    CMissionInfo m_objMissionInfo{};
    int m_nStageValue = 0;
    int m_nStageKey = 0;
    std::map<DWORD, int> m_mapKillLevel;
    BYTE m_ucDifficulty = 0;
    DWORD m_idMarkRole = 0;
    std::string m_strMissionName;
    int m_nMarkValue1 = 0;
    int m_nMarkValue2 = 0;
    int m_nInfo[4] = {};
    BOOL m_bInfoSet = FALSE;
    int m_nScoreValue = 0;
    std::vector<std::unique_ptr<CInvite>> m_vecInvite1;
    std::vector<std::unique_ptr<CInvite>> m_vecInvite2;
    std::unique_ptr<CInvite> m_pInviteExtra1;
    std::unique_ptr<CInvite> m_pInviteExtra2;
    std::unique_ptr<CTeamRecord> m_pTeamRecord;
    std::vector<std::string> m_vecRecordHolder;
    std::set<int> m_setKey;
    int m_nScoreTotal = 0;
    std::vector<CScore> m_vecScore;
    BYTE m_ucOwnResultFlag = 0;
    std::vector<CRank> m_vecRank1;
    std::vector<CRank> m_vecRank2;
    std::vector<CResult> m_vecResult;
    std::map<int, int> m_mapPrize;
    int m_nPrize[10] = {};
    UI64 m_u64Prize = 0;
    CTeamInfo m_infoTeam{};
    std::vector<CStage> m_vecStage;
    std::map<WORD, CTypeRecord> m_mapTypeRecord;
    std::vector<CListEntry> m_vecList1;
    std::vector<CListEntry> m_vecList2;
    BYTE m_ucTeleportReady = 0;
    int m_nTeleportTime = 0;
    int m_nTeleportKey = 0;
    int m_idMissionType = 0;
    BYTE m_ucListClearArmed = 0;
};

// Made on first call; freed at exit (or by a test for a fresh one).
CMissionManager* GetMissionManager();
void ReleaseMissionManager();
