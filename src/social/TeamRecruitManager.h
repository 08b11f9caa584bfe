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

// A team looking for members, as the board lists it.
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

class CTeamRecruitManager {
public:
    // The teams the board lists (a known id is updated) and the players who
    // asked to join; at most MAX_ENTRIES of each.
    enum { MAX_ENTRIES = 500 };
    int SetEntry(const CTeamRecruit& recruit) {
        for (CTeamRecruit& kept : m_vecRecruit)
            if (kept.idRole == recruit.idRole) {
                kept = recruit;
                return GetRecruitAmount();
            }
        if (m_vecRecruit.size() < MAX_ENTRIES) m_vecRecruit.push_back(recruit);
        return GetRecruitAmount();
    }
    void RemoveEntry(OBJID idRole) {
        for (size_t i = 0; i < m_vecRecruit.size(); ++i)
            if (m_vecRecruit[i].idRole == idRole) {
                m_vecRecruit.erase(m_vecRecruit.begin() + static_cast<long>(i));
                return;
            }
    }
    // The board's shown list is rebuilt from the entries.
    void BuildRecruitList() { ++m_nListBuilds; }
    int GetListBuilds() const { return m_nListBuilds; }
    int GetRecruitAmount() const { return static_cast<int>(m_vecRecruit.size()); }
    const CTeamRecruit* GetRecruitByIndex(int nIndex) const {
        return nIndex >= 0 && nIndex < GetRecruitAmount() ? &m_vecRecruit[static_cast<size_t>(nIndex)] : nullptr;
    }
    void ClearRecruits() { m_vecRecruit.clear(); }
    void AddApplicant(const CTeamApply& apply) {
        if (m_vecApply.size() < MAX_ENTRIES) m_vecApply.push_back(apply);
    }
    void RemoveApplicant(OBJID idRole) {
        for (size_t i = 0; i < m_vecApply.size(); ++i)
            if (m_vecApply[i].idRole == idRole) {
                m_vecApply.erase(m_vecApply.begin() + static_cast<long>(i));
                return;
            }
    }
    int GetApplyAmount() const { return static_cast<int>(m_vecApply.size()); }
    const CTeamApply* GetApplyByIndex(int nIndex) const {
        return nIndex >= 0 && nIndex < GetApplyAmount() ? &m_vecApply[static_cast<size_t>(nIndex)] : nullptr;
    }
    void ClearApplicants() { m_vecApply.clear(); }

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
    std::vector<CTeamRecruit> m_vecRecruit;
    std::vector<CTeamApply> m_vecApply;
    std::vector<CTeamBoardMember> m_vecMember;
    std::string m_strNote;
    std::string m_strTitle;
    int m_nListBuilds = 0;
};

CTeamRecruitManager* GetTeamRecruitManager();
