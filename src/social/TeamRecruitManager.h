// The team board: the members of a team looked at, its note and its title.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

struct CTeamBoardMember {
    char szName[16] = {};
    OBJID idRole = 0;
    DWORD dwPortrait = 0;
    DWORD dwFace = 0;
    WORD usProfession = 0;
    WORD usLevel = 0;
    char szSecondName[16] = {};
    BYTE ucRank = 0;
    char szRankName[16] = {};
    DWORD dwTime = 0;
    BYTE ucFlag[2] = {};
};

class CTeamRecruitManager {
public:
    enum { MAX_MEMBERS = 64 };
    void ClearMemberList() { m_vecMember.clear(); }
    // At most MAX_MEMBERS are kept.
    void AddMember(const CTeamBoardMember& member) {
        if (m_vecMember.size() < MAX_MEMBERS) m_vecMember.push_back(member);
    }
    const std::vector<CTeamBoardMember>& GetMembers() const { return m_vecMember; }
    void SetNote(const char* pszText) { m_strNote = pszText ? pszText : ""; }
    void SetTitle(const char* pszText) { m_strTitle = pszText ? pszText : ""; }
    const std::string& GetNote() const { return m_strNote; }
    const std::string& GetTitle() const { return m_strTitle; }

private:
    std::vector<CTeamBoardMember> m_vecMember;
    std::string m_strNote;
    std::string m_strTitle;
};

CTeamRecruitManager* GetTeamRecruitManager();
