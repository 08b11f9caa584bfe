/*
 * Keeps three separate deques of records that it owns: recruits, applies and members. Records come
 * in as raw pointers and the add methods take ownership at once, while lookups hand out plain
 * pointers that stay good until the record is removed or its list cleared. SetRecruit refreshes a
 * known recruit or adds and sorts a new one, then posts a command.
 */
#include "social/TeamRecruitManager.h"

#include <algorithm>

#include "base/PostCmd.h"

namespace {

template <typename T>
T* ByIndex(const std::deque<std::unique_ptr<T>>& list, int nIndex) {
    return nIndex >= 0 && nIndex < static_cast<int>(list.size()) ? list[static_cast<size_t>(nIndex)].get() : nullptr;
}

template <typename T>
T* ById(const std::deque<std::unique_ptr<T>>& list, OBJID idRole) {
    for (const auto& p : list)
        if (p->idRole == idRole) return p.get();
    return nullptr;
}

template <typename T>
BOOL RemoveById(std::deque<std::unique_ptr<T>>& list, OBJID idRole) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->idRole != idRole) continue;
        // Erasing frees the record and invalidates the iterator, so the search has to stop here.
        list.erase(it);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

CTeamRecruitManager* GetTeamRecruitManager() {
    static CTeamRecruitManager s_objManager;
    return &s_objManager;
}

// At 500 entries the record is freed on return and the count stays the same. This neither sorts
// the list nor looks for a duplicate id; SetRecruit does both.
int CTeamRecruitManager::AddRecruit(CTeamRecruit* pRecord) {
    std::unique_ptr<CTeamRecruit> owned(pRecord);
    if (owned && m_recruits.size() < MAX_ENTRIES) m_recruits.push_back(std::move(owned));
    return GetRecruitAmount();
}

CTeamRecruit* CTeamRecruitManager::FindRecruit(OBJID idRole) const { return ById(m_recruits, idRole); }

CTeamRecruit* CTeamRecruitManager::GetRecruitByIndex(int nIndex) const { return ByIndex(m_recruits, nIndex); }

BOOL CTeamRecruitManager::RemoveRecruit(OBJID idRole) {
    if (!RemoveById(m_recruits, idRole)) return FALSE;
    PostCmd(1456, 1);
    return TRUE;
}

// bFlag counts as set or not set, so 1 and 2 rank alike. Full ties answer false both ways, as
// std::sort requires.
bool CTeamRecruitManager::RecruitBefore(const CTeamRecruit& a, const CTeamRecruit& b) {
    if ((a.bFlag != 0) != (b.bFlag != 0)) return a.bFlag != 0;
    if (a.nValueA != b.nValueA) return a.nValueA > b.nValueA;
    if (a.nValueB != b.nValueB) return a.nValueB > b.nValueB;
    return a.nValueD > b.nValueD;
}

void CTeamRecruitManager::BuildRecruitList() {
    std::sort(m_recruits.begin(), m_recruits.end(),
              [](const std::unique_ptr<CTeamRecruit>& a, const std::unique_ptr<CTeamRecruit>& b) {
                  return RecruitBefore(*a, *b);
              });
}

void CTeamRecruitManager::SetRecruit(CTeamRecruit* pRecord) {
    std::unique_ptr<CTeamRecruit> owned(pRecord);
    if (!owned) return;
    if (CTeamRecruit* pKept = FindRecruit(owned->idRole)) {
        // The record is changed in place, so pointers to it stay good, but it keeps its position
        // until BuildRecruitList next runs.
        pKept->nValueA = owned->nValueA;
        pKept->nValueB = owned->nValueB;
        pKept->nValueC = owned->nValueC;
        pKept->nValueD = owned->nValueD;
        pKept->strName = owned->strName;
        pKept->bFlag = owned->bFlag;
    } else {
        // Ownership passes on with release(), so the record is not freed twice.
        AddRecruit(owned.release());
        BuildRecruitList();
    }
    PostCmd(1456, 1);
}

void CTeamRecruitManager::AddApply(CTeamApply* pRecord) {
    std::unique_ptr<CTeamApply> owned(pRecord);
    if (owned && m_applies.size() < MAX_ENTRIES) m_applies.push_back(std::move(owned));
}

CTeamApply* CTeamRecruitManager::FindApply(OBJID idRole) const { return ById(m_applies, idRole); }

CTeamApply* CTeamRecruitManager::GetApplyByIndex(int nIndex) const { return ByIndex(m_applies, nIndex); }

BOOL CTeamRecruitManager::RemoveApply(OBJID idRole) {
    if (!RemoveById(m_applies, idRole)) return FALSE;
    PostCmd(1457, 1);
    return TRUE;
}

void CTeamRecruitManager::AddMember(CTeamRecruitMember* pRecord) {
    std::unique_ptr<CTeamRecruitMember> owned(pRecord);
    if (!owned) return;
    // Several front records end up in reverse order of arrival, the latest first.
    if (owned->ucFront == 1)
        m_members.push_front(std::move(owned));
    else
        m_members.push_back(std::move(owned));
}

CTeamRecruitMember* CTeamRecruitManager::GetMemberByIndex(int nIndex) const { return ByIndex(m_members, nIndex); }
