// The tutor system: the member records the level-up presentation asks about,
// and the tutor query of world entry with the requests that go with it.
#pragma once

#include "platform/core/Types.h"
#include "role/RoleId.h"

// A member record of the tutor system: its role, two state bytes, its kind
// (4 teacher, 8 disciple), name, the flag byte and status word that are both
// set while the role is in view, and the relation's cell.
struct TutorMemberRecord {
    enum { KIND_TEACHER = 4, KIND_DISCIPLE = 8 };
    DWORD idRole = 0;
    BYTE ucStateA = 0;
    BYTE ucStateB = 0;
    BYTE ucFlag = 0;
    BYTE ucKind = 0;
    char szName[16] = {};
    WORD usStatus = 0;
    int nCellX = 0;
    int nCellY = 0;
    BYTE GetStateA() const { return ucStateA; }
    BYTE GetStateB() const { return ucStateB; }
    void GetPos(int& nX, int& nY) const {
        nX = nCellX;
        nY = nCellY;
    }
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
    // The member records by index (null outside) and a new one at the end.
    virtual const TutorMemberRecord* GetMemberByIndex(int nIndex) = 0;
    virtual void AddMember(const TutorMemberRecord& record) = 0;
    // Whether a kind-4 member exists, and how many there are.
    BOOL HasKind4Member() { return GetKind4Member() ? TRUE : FALSE; }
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
    }

private:
    static void StoreApplicant(CApplicant& applicant, OBJID idRole, DWORD dwValue);
    CApplicant m_applicant[2];
};

ITutor* GetTutor();
