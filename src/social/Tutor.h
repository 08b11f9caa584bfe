// The tutor system: the member records the level-up presentation asks about,
// and the tutor query of world entry with the requests that go with it.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

// A member record of the tutor system (message 2038): its role, names,
// values, kind (0, 4, 8, 16, 64 or 256 by relation index) and state; the
// radar's kind byte (4 teacher, 8 disciple), the flag byte and status word
// that are both set while the role is in view, and the relation's cell.
struct TutorMemberRecord {
    enum { KIND_TEACHER = 4, KIND_DISCIPLE = 8 };
    DWORD idRole = 0;
    BYTE ucFlag = 0;
    BYTE ucKind = 0;
    WORD usStatus = 0;
    int nCellX = 0;
    int nCellY = 0;
    void GetPos(int& nX, int& nY) const {
        nX = nCellX;
        nY = nCellY;
    }
    BOOL IsTeacher() const { return ucKind == KIND_TEACHER || dwKind == 4; }
    BYTE ucStateA = 0;
    BYTE ucStateB = 0;
    BYTE GetStateA() const { return ucStateA; }
    BYTE GetStateB() const { return ucStateB; }
    char szName[16] = {};
    char szSecondName[16] = {};
    BYTE ucValue[7] = {};  // the first to seventh byte values
    WORD usValue[2] = {};
    DWORD dwValue[2] = {};
    BYTE ucRelation = 0;
    DWORD dwKind = 0;
    BYTE ucState = 0;
    DWORD dwPortrait = 0;
    DWORD dwFace = 0;
    BYTE ucKept = 0;  // the byte at 64 (awards and the kind-256 member)
    // The value and state castle action 120 sets.
    void SetValue(WORD usNew) { usValue[0] = usNew; }
    // The activity counts (message 1034) and whether the server sent them.
    WORD usCount[2] = {};
    BYTE ucCountFlag = 0;
};
using CTutorMember = TutorMemberRecord;

// A relation of the tutor lists (messages 1038 and 1039): role, value,
// online flag, name, list flag (8 list 0, 16 list 1) and hours.
struct CTutorRelation {
    OBJID idRole = 0;
    DWORD dwValue = 0;
    BOOL bOnline = FALSE;
    char szName[16] = {};
    DWORD dwListFlag = 0;
    float fHours = 0.0f;
};

// The tutor information block (message 2042): a name, two texts, six words.
struct CTutorInfo {
    char szName[16] = {};
    char szText2[32] = {};
    char szText3[128] = {};
    DWORD dwValue[6] = {};
};

class ITutor {
public:
    virtual ~ITutor() = default;
    // The number of member records.
    virtual int GetMemberAmount() = 0;
    virtual void SetMemberAmount(int nAmount) = 0;
    // Set once the server answered the tutor query.
    virtual void SetQueryFlag(int nFlag) = 0;
    virtual int GetQueryFlag() = 0;
    // Sends the tutor query (action 9605) while the flag is clear.
    virtual void SendTutorQuery() = 0;
    // Sends the castle-message request 107.
    virtual void SendTutorAction107() = 0;
    // The tutor panel is never open in this build.
    virtual BOOL IsOpen() = 0;
    // The shared power while open, else 0; the setter keeps the source and
    // the power and answers them as one 64-bit value.
    virtual int GetSharedPower() = 0;
    virtual I64 SetSharedPower(DWORD idSource, int nPower) = 0;
    // Whether the tutor experience notice was seen, and the three values.
    virtual void SetTutorExpSeen(int nValue) = 0;
    virtual int GetTutorExpSeen() = 0;
    virtual void SetTutorExpInfo(DWORD a, DWORD b, DWORD c) = 0;
    virtual void GetTutorExpInfo(DWORD& a, DWORD& b, float& c) = 0;
    // The first member record of kind 4, or null.
    virtual const TutorMemberRecord* GetKind4Member() = 0;
    // The member records by index (null outside).
    virtual const TutorMemberRecord* GetMemberByIndex(int nIndex) = 0;
    // Whether a kind-4 member exists, and how many there are.
    BOOL HasKind4Member() { return GetKind4Member() ? TRUE : FALSE; }
    // Whether a member record of kind 8 (a disciple) exists.
    BOOL HasKind8Member() const;
    int CountKind4Members();
    // The tutor value the battle power counts; negative for none.
    virtual int GetTutorId() = 0;
    virtual void SetTutorId(int nValue) = 0;
    // The hero's tutor's name ("" without one) and the flag word of the
    // member of a name (0 when none).
    virtual const char* GetTutorName() { return ""; }
    virtual DWORD GetMemberFlagsByName(const char* /*pszName*/) { return 0; }
    // An applicant of the server's request: as tutor (SetApplicant) or as
    // student (SetApplicant2); its id, value and name (64 bytes).
    struct CApplicant {
        OBJID idRole = 0;
        DWORD dwValue = 0;
        char szName[64] = {};
    };
    virtual void SetApplicant(OBJID idRole, DWORD dwValue) { StoreApplicant(m_applicant[0], idRole, dwValue); }
    virtual void SetApplicant2(OBJID idRole, DWORD dwValue) { StoreApplicant(m_applicant[1], idRole, dwValue); }
    const CApplicant& GetApplicant(int nKind) const { return m_applicant[nKind == 2 ? 1 : 0]; }
    // Back to the state before login: no members, no query answered.
    virtual void Reset() {
        SetMemberAmount(0);
        SetQueryFlag(0);
        SetTutorExpSeen(0);
        ClearRecords();
    }

    // The members, invitations and awards (message 2038). AddMember refuses
    // an id already present; the members of the kinds asked for, or null.
    enum { MAX_MEMBERS = 256 };
    BOOL AddMember(const CTutorMember& member);
    void DelMember(OBJID idRole);
    // The record of that id takes the fields; FALSE when there is none.
    BOOL UpdateMember(const CTutorMember& member);
    CTutorMember* GetMember(OBJID idRole);
    // The activity counts of a member.
    static void SetMemberCounts(CTutorMember& member, WORD usCount1, WORD usCount2, BYTE ucFlag) {
        member.usCount[0] = usCount1;
        member.usCount[1] = usCount2;
        member.ucCountFlag = ucFlag;
    }
    // Every member's counts back to 0.
    void ResetMemberCounts() {
        for (CTutorMember& member : m_vecMember) SetMemberCounts(member, 0, 0, 0);
    }
    CTutorMember* GetKind256Member();
    const CTutorMember* FindKind4Member() const;
    int GetMemberRecordAmount() const { return static_cast<int>(m_vecMember.size()); }
    void AddInvite(const CTutorMember& member) { AddBounded(m_vecInvite, member); }
    void ResetInvites() { m_vecInvite.clear(); }
    int GetInviteAmount() const { return static_cast<int>(m_vecInvite.size()); }
    void AddAward(const CTutorMember& member) { AddBounded(m_vecAward, member); }
    int GetAwardAmount() const { return static_cast<int>(m_vecAward.size()); }
    // The hero's tutor's name and the suppression flag of the tutor notices.
    void SetHeroTutorName(const char* pszName);
    const char* GetHeroTutorName() const { return m_szHeroTutorName; }
    BOOL m_bNoticeSuppressed = FALSE;
    // The relation lists (messages 1038, 1039) and their hours.
    void SetRelation(const CTutorRelation& relation);
    void AddRelationA(const CTutorRelation& relation) { AddBounded(m_vecRelation[0], relation); }
    void AddRelationB(const CTutorRelation& relation) { AddBounded(m_vecRelation[1], relation); }
    void SetMemberTime(OBJID idRole, float fHours);
    const CTutorRelation* GetRelation(int nList, OBJID idRole) const;
    int GetRelationAmount(int nList) const { return static_cast<int>(m_vecRelation[nList == 1 ? 1 : 0].size()); }
    // The announcements (message 2041): id and a title of at most 31 bytes.
    struct CAnnounce {
        OBJID id;
        char szTitle[32];
    };
    void ClearAnnounces() { m_vecAnnounce.clear(); }
    void AddAnnounce(OBJID id, const char* pszTitle);
    int GetAnnounceAmount() const { return static_cast<int>(m_vecAnnounce.size()); }
    const CAnnounce* GetAnnounce(int nIndex) const {
        return nIndex >= 0 && nIndex < GetAnnounceAmount() ? &m_vecAnnounce[static_cast<size_t>(nIndex)] : nullptr;
    }
    CTutorInfo* GetTutorInfo() { return &m_info; }
    // The values of the tutor string actions: 407's value, two times with
    // their local dates (YYYYMMDDHH) and the last invitation (id, value and
    // a name of at most 63 bytes; posts 1091 with 1).
    void SetValue407(DWORD dwValue) { m_dwValue407 = dwValue; }
    DWORD GetValue407() const { return m_dwValue407; }
    void SetTime1(DWORD dwTime) { m_dwTime[0] = dwTime; }
    void SetTime2(DWORD dwTime) { m_dwTime[1] = dwTime; }
    DWORD GetTime(int nIndex) const { return m_dwTime[nIndex == 2 ? 1 : 0]; }
    void SetDate1(DWORD dwTime) { m_dwDate[0] = LocalDateHour(dwTime); }
    void SetDate2(DWORD dwTime) { m_dwDate[1] = LocalDateHour(dwTime); }
    DWORD GetDate(int nIndex) const { return m_dwDate[nIndex == 2 ? 1 : 0]; }
    void SetInvite(OBJID idRole, int nValue, const char* pszName);
    const CApplicant& GetInvite() const { return m_invite; }
    // The local date and hour of a time in seconds as YYYYMMDDHH.
    static DWORD LocalDateHour(DWORD dwTime);
    // Empties the members, invitations, awards, relations and announcements.
    void ClearRecords();

protected:
    std::vector<CTutorMember>& MemberList() { return m_vecMember; }

private:
    template <typename T>
    static void AddBounded(std::vector<T>& list, const T& item) {
        if (list.size() < MAX_MEMBERS) list.push_back(item);
    }
    static void StoreApplicant(CApplicant& applicant, OBJID idRole, DWORD dwValue);
    CApplicant m_applicant[2];
    CApplicant m_invite;
    DWORD m_dwValue407 = 0;
    DWORD m_dwTime[2] = {};
    DWORD m_dwDate[2] = {};
    std::vector<CTutorMember> m_vecMember;
    std::vector<CTutorMember> m_vecInvite;
    std::vector<CTutorMember> m_vecAward;
    std::vector<CTutorRelation> m_vecRelation[2];
    std::vector<CAnnounce> m_vecAnnounce;
    CTutorInfo m_info;
    char m_szHeroTutorName[16] = {};
};

ITutor* GetTutor();
