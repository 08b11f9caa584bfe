// The tutor system: the hero's tutor, apprentices and school, invitations,
// the tutor board, three ranking lists, the tutor experience, the shared
// battle power, two pending requests and two timers. The tutor messages fill
// it; the tutor dialogs read it and send through it.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"
#include "social/RoleListInfo.h"

namespace platform::data {
struct CTutorRuleInfo;
}

// A player of a ranking list.
struct CTutorRankRecord {
    OBJID idRole = 0;
    int nState = 0;
    BYTE bOnline = 0;
    std::string strName;
    int nKind = 0;  // 16 or 8
    float fTime = 0.0f;
    float fValue = 0.0f;
    int nCount = 0;
};

// A notice listed on the tutor board.
struct CTutorBoardTitle {
    OBJID idRole = 0;
    char szTitle[32] = {};
};

// A notice of the tutor board in full (message 2042): its six words (the
// message's action, the notice id, the owner's id, level, tutor level and
// profession), the owner's name, the title and the text.
struct CTutorInfo {
    enum { WORD_ACTION = 0, WORD_NOTICE = 1, WORD_OWNER = 2, WORD_LEVEL = 3, WORD_TUTOR_LEVEL = 4, WORD_PROFESSION = 5,
           WORDS = 6 };
    DWORD dwWord[WORDS] = {};
    char szName[16] = {};
    char szTitle[32] = {};
    char szText[128] = {};
};

class ITutor {
public:
    using RankList = std::vector<std::unique_ptr<CTutorRankRecord>>;
    using RecordQueue = std::deque<std::unique_ptr<CRoleListInfo>>;
    // Lists the dialogs build; the records stay owned by the tutor.
    using RecordView = std::deque<CRoleListInfo*>;

    ITutor();
    virtual ~ITutor();
    ITutor(const ITutor&) = delete;
    ITutor& operator=(const ITutor&) = delete;

    void ClearRankLists();
    // IsOpen, a positive shared power and the player-info value below it.
    BOOL CanApply();
    BOOL HasTutorExp() const;
    // The shared power while open, else 0.
    int GetSharedPower() const { return IsOpen() ? m_nSharedPower : 0; }
    // Keeps both and answers them as one value (power high, source low).
    I64 SetSharedPower(OBJID idSource, int nPower);
    // The tutor's id and 3 - its joined byte; FALSE without a joined tutor.
    BOOL GetTutorPair(OBJID& idRole, int& nValue);
    // The level rule of taking an apprentice (side 0: a is the senior, 1: b).
    static BOOL CheckLevelGap(int nLevelA, int nLevelB, int nSide);
    void GetTutorExpInfo(int& a, int& b, float& c) const;
    void SetTutorExpInfo(int a, int b, int c);

    // The three ranking lists. List 1 merges a known id; lists 2 and 3
    // append. Reading index 0 of a sort type sorts the list by its key.
    void ClearRankList1() { m_rank[0].clear(); }
    void AddRankRecord1(CTutorRankRecord* pRecord);
    int GetRankList1Amount(int nType) const { return RankAmount(m_rank[0], nType); }
    CTutorRankRecord* GetRankList1ByIndex(int nType, int nIndex) { return RankByIndex(m_rank[0], nType, nIndex); }
    CTutorRankRecord* FindRankRecord1(OBJID idRole) const { return FindRank(m_rank[0], idRole); }
    void GetSummary(float& fTime, int& nCount, float& fValue) const;
    void SetRankOnline(OBJID idRole, int nOnline, int nState);
    void SetTutorExpSeen(int nValue) { m_nExpSeen = nValue; }
    int GetTutorExpSeen() const { return m_nExpSeen; }
    int GetLevelValue() const;
    // The hero's tutor experience times the experience factor of its tutor
    // level; 0 without the level's record.
    int GetLevelInfo() const;
    void ClearRankList2() { m_rank[1].clear(); }
    void AddRankRecord2(CTutorRankRecord* pRecord) { AppendRank(m_rank[1], pRecord); }
    int GetRankList2Amount(int nType) const { return RankAmount(m_rank[1], nType); }
    CTutorRankRecord* GetRankList2ByIndex(int nType, int nIndex) { return RankByIndex(m_rank[1], nType, nIndex); }
    CTutorRankRecord* FindRankRecord2(OBJID idRole) const { return FindRank(m_rank[1], idRole); }
    void ClearRankList3() { m_rank[2].clear(); }
    void AddRankRecord3(CTutorRankRecord* pRecord) { AppendRank(m_rank[2], pRecord); }
    int GetRankList3Amount(int nType) const { return RankAmount(m_rank[2], nType); }
    CTutorRankRecord* GetRankList3ByIndex(int nType, int nIndex) { return RankByIndex(m_rank[2], nType, nIndex); }
    CTutorRankRecord* FindRankRecord3(OBJID idRole) const { return FindRank(m_rank[2], idRole); }

    // Castle-message requests (1032): each answers whether it sent.
    BOOL SendTutorAction107();
    BOOL SendTutorAction101(int nWhich, DWORD a, DWORD b);
    BOOL SendTutorAction103();
    BOOL SendTutorAction104(OBJID idRole);
    BOOL SendTutorAction106();
    BOOL SendTutorAction105();
    BOOL SendTutorAction120(OBJID idRole);
    void SetActionValue(int nValue) { m_nActionValue = nValue; }
    int GetActionValue() const { return m_nActionValue; }
    BOOL IsOpen() const { return FALSE; }
    // Back to the state of a new hero; the action value, the hero's notice
    // and the board titles stay.
    void Reset();
    CTutorInfo* GetTutorInfo() { return &m_info; }

    // The tutor board (2041 and 2042).
    BOOL SendBoardAction2();
    BOOL SendBoardQuery(DWORD dwValue);
    BOOL SendBoardAction1(DWORD dwValue);
    BOOL SendBoardNotice(const char* pszTitle, const char* pszText);
    BOOL SendTutorQueryB(DWORD dwValue);
    // The text of the tutor notice the request window shows.
    const char* GetNoticeText() const { return m_strNoticeText.c_str(); }
    std::string m_strNoticeText;
    // The lists' rebuild of command 1114; nothing more is asked of it.
    void RebuildLists() {}
    BOOL SendAction9606(OBJID idRole);
    const CTutorBoardTitle* GetBoardTitleByIndex(int nIndex) const;
    int GetBoardTitleAmount() const { return static_cast<int>(m_titles.size()); }
    int AddBoardTitle(OBJID idRole, const char* pszTitle);
    void ClearBoardTitles() { m_titles.clear(); }

    // The invitations (kind 16).
    BOOL SendAction9621(OBJID idRole);
    int GetInviteAmount() const { return static_cast<int>(m_invites.size()); }
    void AddInvite(CRoleListInfo* pRecord);
    void ClearInvites() { m_invites.clear(); }
    CRoleListInfo* GetInviteByIndex(int nIndex) const { return ByIndex(m_invites, nIndex); }
    CRoleListInfo* FindInviteByName(const char* pszName) const { return ByName(m_invites, pszName); }
    CRoleListInfo* FindInvite(OBJID idRole) const { return ById(m_invites, idRole); }
    void SortInvites();
    // The players whose invitations wait for an answer are the applicants
    // that the tutor applicants command answers one by one.
    int GetApplicantAmount() const { return GetInviteAmount(); }
    CRoleListInfo* GetApplicantByIndex(int nIndex) const { return GetInviteByIndex(nIndex); }
    // Action 9605 while the carry flag is 0 (the send result), else the flag.
    int SendAction9605();
    void SetCarryFlag(int nValue) { m_nCarryFlag = static_cast<BYTE>(nValue); }

    // The tutor, apprentices and close relations.
    BOOL AddMember(CRoleListInfo* pRecord);
    BOOL RemoveMember(OBJID idRole);
    BOOL UpdateMember(const CRoleListValues& values, int nRelationLevel);
    BOOL SetMemberValues(OBJID idRole, DWORD a, DWORD b, DWORD c);
    CRoleListInfo* SetMemberValues2(OBJID idRole, DWORD a, DWORD b, DWORD c);
    BOOL HasKind4Member() const { return GetKind4Member() != nullptr; }
    BOOL HasKind8Member() const { return CountMembersOfKind(CRoleListInfo::KIND_APPRENTICE) > 0; }
    int CountMembersOfKind(DWORD dwKind) const;
    int GetMemberAmount() const { return static_cast<int>(m_members.size()); }
    int GetSectAmount() const { return static_cast<int>(m_sect.size()); }
    CRoleListInfo* GetMember(OBJID idRole) const { return idRole ? ById(m_members, idRole) : nullptr; }
    CRoleListInfo* GetMemberByIndex(int nIndex) const { return ByIndex(m_members, nIndex); }
    CRoleListInfo* GetMemberByName(const char* pszName) const { return ByName(m_members, pszName); }
    CRoleListInfo* GetKind4Member() const { return ByKind(m_members, CRoleListInfo::KIND_TUTOR); }
    void ClearMembers() { m_members.clear(); }
    void ClearSect() { m_sect.clear(); }

    // Requests between tutor and apprentice (1010).
    BOOL SendAction9600(OBJID idRole);
    BOOL SendAction9599(OBJID idRole);
    BOOL SendAction9603(OBJID idRole);
    BOOL SendAction9604();
    BOOL SendAction9602();
    BOOL SendAction9601();
    void SetRequestA(OBJID idRole, int nValue, const char* pszName);
    int SetRequestAFromView(OBJID idRole, int nValue);
    int SetRequestBFromView(OBJID idRole, int nValue);
    int GetRequestAValue() const { return m_request[0].nValue; }
    int GetRequestBValue() const { return m_request[1].nValue; }
    const char* GetRequestAName() const { return m_request[0].szName; }
    const char* GetRequestBName() const { return m_request[1].szName; }
    OBJID GetRequestAId() const { return m_request[0].idRole; }
    OBJID GetRequestBId() const { return m_request[1].idRole; }

    // The whole school (kind 64).
    BOOL AddSectMember(CRoleListInfo* pRecord);
    BOOL RemoveSectMember(OBJID idRole);
    CRoleListInfo* FindSectMember(OBJID idRole) const { return ById(m_sect, idRole); }
    CRoleListInfo* GetSectMemberByIndex(int nIndex) const { return ByIndex(m_sect, nIndex); }
    CRoleListInfo* FindSectMemberByName(const char* pszName) const { return ByName(m_sect, pszName); }
    CRoleListInfo* GetKind256Member() const { return ByKind(m_members, CRoleListInfo::KIND_256); }

    // The counter the tutor panel's contribution view shows divided by 6000.
    // Kept as set; 0 until set.
    DWORD GetTimeCounter() const { return m_dwTimeCounter; }
    void SetTimeCounter(DWORD dwCounter) { m_dwTimeCounter = dwCounter; }
    // The two timers (server seconds) and their dates (YYYYMMDDHH).
    void SetTimer1End(int nSeconds) { m_nTimerEnd[0] = nSeconds; }
    void SetDate1(DWORD dwTime) { SetDate(m_nDate[0], dwTime); }
    int GetDate1() const { return m_nDate[0]; }
    BOOL IsTimer1Running() const;
    // Milliseconds to the end of the timer, 0 once it is over.
    DWORD GetTimer1Remaining() const { return TimerRemaining(0); }
    void SetTimer2End(int nSeconds) { m_nTimerEnd[1] = nSeconds; }
    void SetDate2(DWORD dwTime) { SetDate(m_nDate[1], dwTime); }
    int GetDate2() const { return m_nDate[1]; }
    BOOL IsTimer2Running() const;
    DWORD GetTimer2Remaining() const { return TimerRemaining(1); }
    DWORD TimerRemaining(int nTimer) const;
    const char* GetTutorName() const;
    BOOL IsCountReached() const { return CountMembersOfKind(CRoleListInfo::KIND_APPRENTICE) >= GetCountLimit(); }
    int GetCountLimit() const;
    // The tutor-level table's record of a tutor level (client-data table 29,
    // key level + 1), null without one; and the number of its records.
    static const platform::data::CTutorRuleInfo* GetLevelRecord(int nTutorLevel);
    static int GetLevelRecordAmount();
    void FormatCountText(char* pszBuf, int nSize) const;
    void BuildSectList(RecordView& out) const;
    void BuildKind8List(RecordView& out) const;
    int CountOnlineKind4And8() const;
    CRoleListInfo* GetOnlineKind4Or8Member(int nIndex) const;
    void ResetKind4Member(BOOL bBoth);
    int CountOnlineSect() const;
    CRoleListInfo* GetOnlineSectMember(int nIndex) const;
    void ClearSectMarks(BOOL bBoth);

    // Whether a is before b: online by level, online first, offline by
    // name descending; FALSE with a null record.
    static bool RelationBefore(const CRoleListInfo* a, const CRoleListInfo* b);

protected:
    struct CRequest {
        OBJID idRole = 0;
        int nValue = 0;
        char szName[64] = {};
    };
    static int RankAmount(const RankList& list, int nType);
    static CTutorRankRecord* RankByIndex(RankList& list, int nType, int nIndex);
    static CTutorRankRecord* FindRank(const RankList& list, OBJID idRole);
    static void AppendRank(RankList& list, CTutorRankRecord* pRecord);
    static CRoleListInfo* ByIndex(const RecordQueue& queue, int nIndex);
    static CRoleListInfo* ById(const RecordQueue& queue, OBJID idRole);
    static CRoleListInfo* ByName(const RecordQueue& queue, const char* pszName);
    static CRoleListInfo* ByKind(const RecordQueue& queue, DWORD dwKind);
    static BOOL RemoveFrom(RecordQueue& queue, OBJID idRole, int nCmd);
    static void SetDate(int& nDate, DWORD dwTime);
    BOOL SendMemberRequest(OBJID idRole, WORD usAction);
    int SetRequestFromView(CRequest& request, OBJID idRole, int nValue, int nCmd);

    OBJID m_idSharedSource = 0;
    int m_nSharedPower = -1;
    int m_nActionValue = 0;
    RankList m_rank[3];
    int m_nExp[3] = {};
    int m_nExpSeen = 0;
    CTutorInfo m_info;
    std::deque<CTutorBoardTitle> m_titles;
    RecordQueue m_sect;
    RecordQueue m_members;
    RecordQueue m_invites;
    BYTE m_nCarryFlag = 0;
    CRequest m_request[2];  // A, B
    int m_nTimerEnd[2] = {};
    DWORD m_dwTimeCounter = 0;
    int m_nDate[2] = {};
};

ITutor* GetTutor();
