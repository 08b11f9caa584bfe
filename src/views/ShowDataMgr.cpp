/*
 * Finds show actions and effects by id or position, counts those that fit a moment, and hands
 * purchases to CActionLightList. Both record lists share the templates below. Returned pointers
 * lead into the vectors, so adding a record or calling Clear can invalidate them.
 */
#include "views/ShowDataMgr.h"

#include <algorithm>

#include "views/ActionLightList.h"

namespace {

template <class Record>
const Record* FindById(const std::vector<Record>& records, DWORD id) {
    // Searches in the order of adding, so the first of two records with the same id is returned.
    for (const Record& record : records)
        if (record.id == id) return &record;
    return nullptr;
}

template <class Record>
const Record* AtIndex(const std::vector<Record>& records, int nIndex) {
    return nIndex >= 0 && nIndex < static_cast<int>(records.size()) ? &records[static_cast<size_t>(nIndex)] : nullptr;
}

template <class Record>
int CountListed(const std::vector<Record>& records, int nMoment) {
    // For usages 0, 1 and 2, moment 1 counts two records (0 and 1), and moment 0 counts all three.
    return static_cast<int>(std::count_if(records.begin(), records.end(), [nMoment](const Record& r) {
        return nMoment == 0 || CShowDataMgr::IsListed(r.nUsage, nMoment);
    }));
}

}  // namespace

const CShowAction* CShowDataMgr::GetAction(DWORD id) const { return FindById(m_vecAction, id); }
const CShowEffect* CShowDataMgr::GetEffect(DWORD id) const { return FindById(m_vecEffect, id); }
const CShowAction* CShowDataMgr::GetActionByIndex(int nIndex) const { return AtIndex(m_vecAction, nIndex); }
const CShowEffect* CShowDataMgr::GetEffectByIndex(int nIndex) const { return AtIndex(m_vecEffect, nIndex); }
int CShowDataMgr::CountActions(int nUsage) const { return CountListed(m_vecAction, nUsage); }
int CShowDataMgr::CountEffects(int nUsage) const { return CountListed(m_vecEffect, nUsage); }

BOOL CShowDataMgr::IsListed(int nRecordUsage, int nMoment) { return nRecordUsage == 0 || nRecordUsage == nMoment; }

// The same request as the action light list's choice (string action 415).
void CShowDataMgr::Buy(int nCode) { CActionLightList::SendSelect(nCode); }

CShowDataMgr* GetShowDataMgr() {
    static CShowDataMgr s_objMgr;
    return &s_objMgr;
}
