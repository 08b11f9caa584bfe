// The hero's team: its members in team order (the first is the leader).
#pragma once

#include <string>
#include <vector>

#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

// A member of the hero's team.
struct CTeamMemberInfo {
    OBJID idRole;
    DWORD dwMaxLife;
    DWORD dwLife;
    char szName[16] = {};
    // The member's 64-bit value shown beside the team bar.
    long long i64Value = 0;
    // The member record's details (portrait, face, values, profession,
    // level, second name, rank and its name, time, flag bytes) and where it
    // is on the map.
    DWORD dwPortrait = 0;
    DWORD dwFace = 0;
    DWORD dwValue[2] = {};
    WORD usProfession = 0;
    WORD usLevel = 0;
    char szSecondName[16] = {};
    BYTE ucRank = 0;
    char szRankName[16] = {};
    DWORD dwTime = 0;
    WORD usValue[2] = {};
    BYTE ucFlag[2] = {};
    // The state string action 168 gives.
    BYTE ucState = 0;
    BOOL bShown = TRUE;
    int nPosX = 0;
    int nPosY = 0;
};

class CTeam {
public:
    int GetAmount() const { return static_cast<int>(m_vecMember.size()); }
    // The member id at an index, 0 outside the list.
    OBJID GetMemberByIndex(int nIndex) const;
    // The member's record, or null.
    const CTeamMemberInfo* GetMember(OBJID idRole) const;
    void AddMember(const CTeamMemberInfo& info) { m_vecMember.push_back(info); }
    // The life values of a member; nothing for a role outside the team.
    void SetMemberLife(OBJID idRole, DWORD dwLife);
    void SetMemberMaxLife(OBJID idRole, DWORD dwMaxLife);
    // Empties the team (its members, applicant, value and level number).
    void Clear();
    // Removes a member; nothing for a role outside the team.
    void DelMember(OBJID idRole);
    // The member moves to the head of the list (the leader); FALSE when not a member.
    BOOL SetLeader(OBJID idRole);
    // The role that asked to join, with its name (at most 15 bytes).
    void SetApplicant(OBJID idRole, const char* pszName);
    OBJID GetApplicantId() const { return m_idApplicant; }
    const char* GetApplicantName() const { return m_szApplicant; }
    void SetClosed(BOOL bClosed) { m_bClosed = bClosed; }
    BOOL IsClosed() const { return m_bClosed; }
    // The team's 64-bit value and its display (flag 1: shown again).
    void SetTeamValue(long long i64Value) { m_i64Value = i64Value; }
    long long GetTeamValue() const { return m_i64Value; }
    void ShowTeamValue(int nFlag) { m_nShownValueFlag = nFlag; ++m_nValueShows; }
    int GetValueShows() const { return m_nValueShows; }
    int GetShownValueFlag() const { return m_nShownValueFlag; }
    // A member's value; a role outside the team or a negative high word is skipped.
    void SetMemberValue(OBJID idRole, DWORD dwLow, int nHigh);
    // A member's map cell and whether it is shown; ids outside the team are ignored.
    void SetMemberPos(OBJID idRole, int nPosX, int nPosY, BOOL bShown);
    // A member's level; ids outside the team are ignored.
    void SetMemberLevel(OBJID idRole, WORD usLevel);
    // A member record from its details, the rank's name from the role data
    // (text 10550 without one); FALSE without a name.
    static BOOL MakeMemberRecord(CTeamMemberInfo& info, const char* pszName, OBJID idRole, DWORD dwLook,
                                 DWORD dwValue1, DWORD dwValue2, WORD usProfession, WORD usLevel,
                                 const char* pszSecondName, BYTE ucRank);
    // The team's time and its XP skill (type, level).
    void SetTeamTime(DWORD dwTime) { m_dwTime = dwTime; }
    DWORD GetTeamTime() const { return m_dwTime; }
    void SetXpInfo(DWORD idSkill, BYTE ucLevel) {
        m_idXpSkill = idSkill;
        m_ucXpLevel = ucLevel;
    }
    DWORD GetXpSkill() const { return m_idXpSkill; }
    BYTE GetXpLevel() const { return m_ucXpLevel; }
    // The level number the team information window shows.
    void SetLevelNumber(int nLevel) { m_nLevelNumber = nLevel; }
    int GetLevelNumber() const { return m_nLevelNumber; }
    // The leader is the first member.
    OBJID GetLeaderId() const { return GetMemberByIndex(0); }
    // The member's flag; FALSE for a role outside the team.
    BOOL SetMemberFlag(OBJID idRole, BYTE ucFlag);
    // The leader's cell the server last told, and when.
    void SetLeaderPos(CMyPos posCell, DWORD dwTime) {
        m_posLeader = posCell;
        m_dwLeaderTime = dwTime;
    }
    CMyPos GetLeaderPos() const { return m_posLeader; }
    DWORD GetLeaderTime() const { return m_dwLeaderTime; }
    // The member's face; FALSE for a role outside the team.
    BOOL SetMemberFace(OBJID idRole, DWORD dwFace);
    BOOL SetMemberState(OBJID idRole, BYTE ucState);
    // The team's frame step.
    void Process() {}
    // Resets the number display of the members (the three values of its start).
    void ResetNumberView(int nA, int nB, int nC) {
        m_nNumberView[0] = nA;
        m_nNumberView[1] = nB;
        m_nNumberView[2] = nC;
        ++m_nNumberViewResets;
    }
    int GetNumberViewResets() const { return m_nNumberViewResets; }
    // The role of another client of this user that asked to join (record
    // 2013), with its listed name; 0 when none.
    void SetRegistration(OBJID idRole, const char* pszName) {
        m_idRegistered = idRole;
        m_strRegisteredName = pszName ? pszName : "";
    }
    void ClearRegistration() { SetRegistration(0, nullptr); }
    OBJID GetRegisteredRole() const { return m_idRegistered; }
    const std::string& GetRegisteredName() const { return m_strRegisteredName; }

private:
    std::vector<CTeamMemberInfo> m_vecMember;
    OBJID m_idApplicant = 0;
    char m_szApplicant[16] = {};
    BOOL m_bClosed = FALSE;
    long long m_i64Value = 0;
    int m_nValueShows = 0;
    int m_nShownValueFlag = 0;
    int m_nLevelNumber = 0;
    DWORD m_dwTime = 0;
    DWORD m_idXpSkill = 0;
    BYTE m_ucXpLevel = 0;
    int m_nNumberView[3] = {};
    int m_nNumberViewResets = 0;
    OBJID m_idRegistered = 0;
    std::string m_strRegisteredName;
    CMyPos m_posLeader{0, 0};
    DWORD m_dwLeaderTime = 0;
};
