// The hero's team: its members in team order (the first is the leader), the
// role that last invited the hero or asked to join, the team-wide state the
// team panels show and the experience-share display beside the list.
#pragma once

#include <string>
#include <vector>

#include "effects/RoleNumberView.h"
#include "platform/gfx/MyPos.h"
#include "role/RoleId.h"

// A member of the hero's team.
struct CTeamMemberInfo {
    OBJID idRole;
    DWORD dwMaxLife;
    DWORD dwLife;
    char szName[16] = {};
    // The experience share shown for the member and its number view.
    long long i64Exp = 0;
    CRoleNumberView viewExp{};
    // The member record's details (portrait, face, values, profession,
    // level, syndicate name, role data key and its name, join time, flag
    // bytes) and where it is on the map.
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
    BOOL bPosKnown = TRUE;
    int nPosX = 0;
    int nPosY = 0;
    // Online or in view; when it was first added; the mark of SetMemberMark;
    // 1: inserted at the front (the leader).
    BOOL bOnline = TRUE;
    DWORD dwAddTick = 0;
    BYTE ucMark = 0;
    BYTE ucFront = 0;
    BYTE ucSpare = 0;
};

class CTeam {
public:
    int GetAmount() const { return static_cast<int>(m_vecMember.size()); }
    // Null outside the list.
    const CTeamMemberInfo* GetMemberByIndex(int nIndex) const;
    // The first record of the id, or null.
    const CTeamMemberInfo* GetMember(OBJID idRole) const;
    // A record of a known id replaces the stored one in place; a new one goes
    // to the front with ucFront 1, else to the back.
    void AddMember(const CTeamMemberInfo& info);
    // Removes every record of the id; with at most one left the experience
    // shares are reset (answers 0 then).
    int RemoveMember(OBJID idRole);
    // The member and the old leader exchange places, told in the system
    // channel; FALSE when not a member.
    BOOL SetLeader(OBJID idRole);
    // The requester's name comes from the role in view, else from the name
    // given: FALSE (and no name) when neither has one.
    BOOL SetRequester(OBJID idRole, const char* pszName);
    OBJID GetRequesterId() const { return m_idRequester; }
    const char* GetRequesterName() const { return m_szRequester; }
    // Every member but the hero is online while its role is in view.
    void RefreshOnline();
    // Posts 1020 with 0; 0 for an id outside the team.
    int SetMemberMark(OBJID idRole, BYTE ucMark);
    // The life values of a member; nothing for a role outside the team.
    void SetMemberLife(OBJID idRole, DWORD dwLife);
    void SetMemberMaxLife(OBJID idRole, DWORD dwMaxLife);
    // A member's map cell and whether it is known; ids outside are ignored.
    void SetMemberPos(OBJID idRole, int nPosX, int nPosY, BOOL bKnown);
    // The order list is never filled here: no id has a place in it.
    int GetOrderIndex(OBJID) const { return 0; }
    void ClearOrderList() {}
    // Empties the team (members, total, pair id, order list).
    void Clear();
    // A member record from its details, the role data key's name from the
    // role data (text 10550 without one); FALSE without a name.
    static BOOL CreateTeamMemberRecord(CTeamMemberInfo& info, const char* pszName, OBJID idRole, DWORD dwLook,
                                       DWORD dwValue1, DWORD dwValue2, WORD usProfession, WORD usLevel,
                                       const char* pszSynName, BYTE ucKey);
    // The defence-share mode: 1 after team action 8, 0 after action 9.
    void SetDefenceShareMode(int nMode) { m_nDefenceShareMode = nMode; }
    int GetDefenceShareMode() const { return m_nDefenceShareMode; }
    // The team's creation time in server seconds (the founding notice's or
    // the first join's time) and the pair of SetTeamPair.
    void SetTeamTime(DWORD dwTime) { m_dwTeamTime = dwTime; }
    DWORD GetTeamTime() const { return m_dwTeamTime; }
    void SetPair(DWORD idPair, int nNumber) {
        m_idPair = idPair;
        m_nPairNumber = nNumber;
    }
    DWORD GetPairId() const { return m_idPair; }
    int GetPairNumber() const { return m_nPairNumber; }
    // A member's level; ids outside the team are ignored.
    void SetMemberLevel(OBJID idRole, WORD usLevel);
    // The level number the team information window shows.
    void SetLevelNumber(int nLevel) { m_nLevelNumber = nLevel; }
    int GetLevelNumber() const { return m_nLevelNumber; }
    // Clears a member's mark without a notice (the team panel showed it).
    void ClearMemberMark(OBJID idRole) {
        if (CTeamMemberInfo* pInfo = FindMember(idRole)) pInfo->ucMark = 0;
    }
    // Non-zero refuses invitations.
    void SetLocked(BOOL bLocked) { m_bLocked = bLocked; }
    BOOL IsLocked() const { return m_bLocked; }
    // The leader is the first member.
    OBJID GetLeaderId() const {
        const CTeamMemberInfo* pLeader = GetMemberByIndex(0);
        return pLeader ? pLeader->idRole : 0;
    }
    // The member's flag, face and state; FALSE for a role outside the team.
    BOOL SetMemberFlag(OBJID idRole, BYTE ucFlag);
    BOOL SetMemberFace(OBJID idRole, DWORD dwFace);
    BOOL SetMemberState(OBJID idRole, BYTE ucState);
    // The leader's cell the server last told, and when.
    void SetLeaderPos(CMyPos posCell, DWORD dwTime) {
        m_posLeader = posCell;
        m_dwLeaderTime = dwTime;
    }
    CMyPos GetLeaderPos() const { return m_posLeader; }
    DWORD GetLeaderTime() const { return m_dwLeaderTime; }
    // The role of another client of this user that asked to join (record
    // 2013), with its listed name; 0 when none.
    void SetRegistration(OBJID idRole, const char* pszName) {
        m_idRegistered = idRole;
        m_strRegisteredName = pszName ? pszName : "";
    }
    void ClearRegistration() { SetRegistration(0, nullptr); }
    OBJID GetRegisteredRole() const { return m_idRegistered; }
    const std::string& GetRegisteredName() const { return m_strRegisteredName; }

    // The experience share (TeamGain.cpp): the team's total, shown as a big
    // number, then each member's share rolled out beside the list; the hero's
    // new experience is applied when its own number has finished.
    void SetTeamGain(DWORD dwLow, DWORD dwHigh, BOOL bShow);
    int ShowMemberGain(OBJID idRole, DWORD dwLow, DWORD dwHigh);
    void Process();
    long long GetMemberGain(OBJID idRole) const;
    void ResetGains();
    long long GetTeamTotal() const { return m_i64Total; }
    const CRoleNumberView& GetTeamView() const { return m_viewTotal; }
    BOOL IsTotalShown() const { return m_bTotalShown; }

private:
    CTeamMemberInfo* FindMember(OBJID idRole);
    void ParkTeamView();

    std::vector<CTeamMemberInfo> m_vecMember;
    OBJID m_idRequester = 0;
    char m_szRequester[16] = {};
    int m_nDefenceShareMode = 0;
    BOOL m_bTotalShown = FALSE;
    long long m_i64Total = 0;
    CRoleNumberView m_viewTotal;
    DWORD m_idPair = 0;
    DWORD m_dwTeamTime = 0;
    int m_nPairNumber = 0;
    int m_nLevelNumber = 0;
    OBJID m_idRegistered = 0;
    std::string m_strRegisteredName;
    CMyPos m_posLeader{0, 0};
    DWORD m_dwLeaderTime = 0;
    BOOL m_bLocked = FALSE;
};
