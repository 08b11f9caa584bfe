// The relation records of the hero's lists: friends, business partners and
// chat friends (CFriendInfo), contacts (CContactInfo) and the mentor and
// partner relations (CMentorInfo). Each list owns its records on the heap.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

struct ProfessionInfo;

struct CFriendInfo {
    virtual ~CFriendInfo() = default;

    int partnerGrade = 0;  // texts differ above 0
    OBJID id = 0;
    char name[16] = {};
    int online = 0;
    DWORD dwWord = 0;
    DWORD face = 0;   // look / 10000 mod 1000
    DWORD level = 0;
    DWORD profession = 0;
    DWORD pkValue = 0;
    DWORD synId = 0;
    WORD synRank = 0;
    char spouseName[16] = {};
    DWORD body = 0;      // look mod 10000
    DWORD bodyHalf = 0;  // (look mod 10000 + 1) / 2
    BYTE nobility = 0;
    BYTE synType = 0;
    DWORD value1 = 0;  // the two values of the friend card
    DWORD value2 = 0;
    DWORD detailValue = 0;
    char detailText[16] = {};
    char title[16] = {};  // the friendliness title
    DWORD friendliness = 0;
    DWORD onlineSince = 0;
    DWORD teamMark = 0;
    int inviteMark = 0;
    int inviteMark2 = 0;
    BYTE infoFlags = 0;
    BYTE inviteFlag = 0;  // cleared by invitation answers 131 and 134
    BYTE fateFlag = 0;    // a tribulation the hero may answer; cleared by the answer
    I64 i64ShareExp = 0;  // the experience shared with the hero

    // A cleared record of id, name (cut to 15 bytes), the look parts of a
    // look-face code, online 0 or 1 and the info flags.
    static CFriendInfo* Create(OBJID id, const char* pszName, DWORD dwLook, int nOnline, BYTE ucExtra = 0);
    void SetLook(DWORD dwLook);
    // The value and its title (client data table 32; empty without a record).
    void SetFriendliness(DWORD dwValue);
    DWORD GetLookFace() const { return body + 10000 * face; }
    const ProfessionInfo* GetProfessionInfo() const;
    const char* GetRankName() const;
    const char* GetSynName() const;
    // A partner's remaining probation time (0: none).
    int GetBusinessTime() const { return partnerGrade; }
    void SetValue1(DWORD dw) { value1 = dw; }
    void SetValue2(DWORD dw) { value2 = dw; }
    DWORD GetValue1() const { return value1; }
    DWORD GetValue2() const { return value2; }
    void SetShareExp(I64 i64Exp) { i64ShareExp = i64Exp; }
};

struct CContactInfo {
    virtual ~CContactInfo() = default;

    OBJID id = 0;
    char name[16] = {};
    BYTE online = 0;
    DWORD face = 0;
    DWORD look = 0;
    DWORD sortValue = 0;  // ordering value of the server
    DWORD profession = 0;
    DWORD synId = 0;
    WORD synRank = 0;
    char detailText[16] = {};
    BYTE synType = 0;
    BYTE ucValue = 0;  // given at creation
    int inviteMark = 0;
    int inviteMark2 = 0;
    // The detail fields of message 1037.
    DWORD level = 0;
    DWORD detailValue = 0;

    static CContactInfo* Create(OBJID id, const char* pszName, BYTE ucOnline, BYTE ucValue);
    BOOL IsOnline() const { return online != 0; }
    void SetId(OBJID idNew) { id = idNew; }
    void SetName(const char* pszName);
    void SetValue(int nValue) { inviteMark2 = nValue; }
    const char* GetName() const { return name; }
    const char* GetSynName() const;
    const char* GetRankName() const;
    const ProfessionInfo* GetProfessionInfo() const;
    // The detail fields of message 1037 as the contact card shows them.
    const char* GetSpouseName() const { return detailText; }
    DWORD GetPkValue() const { return sortValue; }
    int GetNobilityRank() const { return static_cast<int>(detailValue); }
};

struct CMentorInfo {
    virtual ~CMentorInfo() = default;

    OBJID id = 0;
    char name[16] = {};
    int online = 0;
    DWORD face = 0;
    DWORD look = 0;
    DWORD sortValue = 0;
    DWORD profession = 0;
    DWORD synId = 0;
    WORD synRank = 0;
    DWORD lookPair = 0;  // (look + 1) / 2
    BYTE synType = 0;
    DWORD value = 0;  // given at creation
    DWORD friendliness = 0;
    char title[16] = {};
    // The details of message 2033 the enemy card shows.
    DWORD level = 0;
    DWORD pkValue = 0;
    char spouseName[16] = {};
    BYTE nobility = 0;

    static CMentorInfo* Create(OBJID id, const char* pszName, DWORD dwLook, int nOnline, DWORD dwValue = 0);
    void SetLook(DWORD dwLook);
    void SetFriendliness(DWORD dwValue);
    DWORD GetLookFace() const { return look + 10000 * face; }
    const char* GetSynName() const;
    const char* GetRankName() const;
    const ProfessionInfo* GetProfessionInfo() const;
};
