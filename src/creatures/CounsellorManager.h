// The creature counsellor: it answers the hero's queries 1..11 with a state
// (3 allows what asked) and holds creature items while it counsels them.
// Until the creature subsystem fills it, every query answers 0.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/Types.h"

// A counsellor record: the creature it counsels, its type word (its tenth
// is the counsellor's slot type) and its name.
struct CCounsellorRecord {
    DWORD idCreature = 0;
    DWORD dwType = 0;
    std::string strName;
    // The time value the server sets (its value + 360000).
    DWORD dwValue = 0;
};

class CCounsellorManager {
public:
    // The state for a query; the text, when given, is emptied.
    int Process(int nQuery, std::string* pText) {
        if (pText) pText->clear();
        return nQuery >= 1 && nQuery <= 11 ? m_nState[nQuery] : 0;
    }
    // A state the counsellor answers for a query (1..11).
    void SetState(int nQuery, int nState) {
        if (nQuery >= 1 && nQuery <= 11) m_nState[nQuery] = nState;
    }
    // Non-zero while the counsellor holds the creature item.
    // The counsellor's part of the battle power.
    int GetCounsellorValue() const { return m_nCounsellorValue; }
    void SetCounsellorValue(int nValue) { m_nCounsellorValue = nValue; }
    int HoldsItem(DWORD idItem) const { return m_setItem.count(idItem) ? 1 : 0; }
    void HoldItem(DWORD idItem) { m_setItem.insert(idItem); }
    // The record of the counsellor that is the creature item; null when none is.
    const CCounsellorRecord* FindByCreature(DWORD idItem) const {
        for (const CCounsellorRecord& record : m_vecRecord)
            if (record.idCreature == idItem) return &record;
        return nullptr;
    }
    CCounsellorRecord* FindRecordB(DWORD idItem) {
        return const_cast<CCounsellorRecord*>(static_cast<const CCounsellorManager*>(this)->FindByCreature(idItem));
    }
    void AddRecord(const CCounsellorRecord& record) { m_vecRecord.push_back(record); }
    // Back to the state before login.
    void Reset() { *this = CCounsellorManager{}; }
    // The per-frame step of the interface pass.
    void Process() { ++m_nSteps; }
    int m_nSteps = 0;

private:
    int m_nState[12] = {};
    int m_nCounsellorValue = 0;
    std::set<DWORD> m_setItem;
    std::vector<CCounsellorRecord> m_vecRecord;
};

inline CCounsellorManager* GetCounsellorManager() {
    static CCounsellorManager s_objMgr;
    return &s_objMgr;
}
