// The team recruitment board: the recruiting teams the team search pages
// through, the players who applied to the hero's team, the members of a
// team looked at, and the recruitment title and note of the request prompt.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/core/Types.h"
#include "role/RoleId.h"

// A team looking for members.
struct CTeamRecruit {
    OBJID idRole = 0;
    std::string strName;
    int nValueA = 0, nValueB = 0, nValueC = 0, nValueD = 0;
    BYTE bFlag = 0;
};

// A player who asked to join the hero's team.
struct CTeamApply {
    OBJID idRole = 0;
    std::string strName;
    int nValue = 0;
    BYTE bFlag = 0;
};

// A member of the team looked at (message 1026, kind 3).
struct CTeamRecruitMember {
    char szName[16] = {};
    OBJID idRole = 0;
    int nFace = 0;  // appearance code / 10000 mod 1000
    int nLook = 0;  // appearance code mod 1000
    WORD usValue[2] = {};
    char szSynName[16] = {};
    BYTE ucProfession = 0;
    DWORD dwJoinTime = 0;  // never later than the current time
    char szProfession[16] = {};
    BYTE ucFlag = 0;
    BYTE ucFront = 0;
};

class CTeamRecruitManager {
public:
    // More recruits or applies than any board shows are refused.
    enum { MAX_ENTRIES = 500 };

    virtual ~CTeamRecruitManager() = default;

    // Takes the record (null ignored); answers the new count.
    int AddRecruit(CTeamRecruit* pRecord);
    CTeamRecruit* FindRecruit(OBJID idRole) const;
    int NoOpRecruit(int /*nValue*/) { return 0; }
    CTeamRecruit* GetRecruitByIndex(int nIndex) const;
    // FALSE when absent; posts 1456 with 1.
    BOOL RemoveRecruit(OBJID idRole);
    void ClearRecruits() { m_recruits.clear(); }
    // Flagged first, then by value A, B and D, each greater first.
    void BuildRecruitList();
    int GetRecruitAmount() const { return static_cast<int>(m_recruits.size()); }
    // A known id takes the values in place; a new one is added and the list
    // sorted. Posts 1456 with 1.
    void SetRecruit(CTeamRecruit* pRecord);
    void AddApply(CTeamApply* pRecord);
    CTeamApply* FindApply(OBJID idRole) const;
    int NoOpApply(int /*nValue*/) { return 0; }
    CTeamApply* GetApplyByIndex(int nIndex) const;
    // FALSE when absent; posts 1457 with 1.
    BOOL RemoveApply(OBJID idRole);
    void ClearApplies() { m_applies.clear(); }
    int GetApplyAmount() const { return static_cast<int>(m_applies.size()); }
    void ClearMembers() { m_members.clear(); }
    // A member whose ucFront is 1 goes first.
    void AddMember(CTeamRecruitMember* pRecord);
    CTeamRecruitMember* GetMemberByIndex(int nIndex) const;
    int GetMemberAmount() const { return static_cast<int>(m_members.size()); }
    const char* GetTitle() const { return m_strTitle.c_str(); }
    const char* GetNote() const { return m_strNote.c_str(); }
    void SetTitle(const char* pszText) { m_strTitle = pszText ? pszText : ""; }
    void SetNote(const char* pszText) { m_strNote = pszText ? pszText : ""; }

    // Whether a is before b in the recruit order.
    static bool RecruitBefore(const CTeamRecruit& a, const CTeamRecruit& b);

private:
    std::deque<std::unique_ptr<CTeamRecruit>> m_recruits;
    std::deque<std::unique_ptr<CTeamApply>> m_applies;
    std::deque<std::unique_ptr<CTeamRecruitMember>> m_members;
    std::string m_strTitle;
    std::string m_strNote;
};

CTeamRecruitManager* GetTeamRecruitManager();
