// The creature counsellor: it answers the hero's queries 1..11 with a state
// (3 allows what asked) and holds creature items while it counsels them.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/Types.h"

// A counsellor record: the creature it counsels, its type word (its tenth
// is the counsellor's slot type) and its name.
struct CCounsellorRecord {
    DWORD idCreature = 0;  // the record id: the creature item
    DWORD dwType = 0;      // value 1
    std::string strName;   // at most 15 bytes
    // The time value the server sets (0 below 1, else its value + 360000).
    DWORD dwValue = 0;
    DWORD dwValue2 = 0;
    DWORD dwValue3 = 0;
    DWORD dwValue4 = 0;
    BYTE ucValue5 = 0;
    BYTE ucValue6 = 0;
};

class CCounsellorManager {
public:
    // Reads the open flags of the eleven positions from text 127600.
    int Init();
    // Whether position 1 to 11 is open (0 outside).
    int IsPositionOpen(int nPos) const { return nPos >= 1 && nPos <= 11 ? m_anOpen[nPos - 1] : 0; }
    // The position's state: 4 first for a closed position (also outside
    // 1..11), 0 for another position outside 1..11, 4 for 10 and 11; the
    // text, when given, is emptied.
    int GetPositionText(int nPos, std::string* pText) const;
    // The state the position answers until its rules are known here.
    void SetState(int nPos, int nState) {
        if (nPos >= 1 && nPos <= 11) m_nState[nPos] = nState;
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
    void AddRecord(const CCounsellorRecord& record) {
        if (m_vecRecord.size() < MAX_RECORD) m_vecRecord.push_back(record);
    }
    // The main list (AddRecord, FindRecordB) and the second list, by record id.
    void ClearRecords() { m_vecRecord.clear(); }
    void RemoveRecord(DWORD idRecord) { Remove(m_vecRecord, idRecord); }
    int GetRecordAmount() const { return static_cast<int>(m_vecRecord.size()); }
    void ClearSecond() { m_vecSecond.clear(); }
    void AddSecond(const CCounsellorRecord& record) {
        if (m_vecSecond.size() < MAX_RECORD) m_vecSecond.push_back(record);
    }
    CCounsellorRecord* FindSecond(DWORD idRecord) {
        for (CCounsellorRecord& record : m_vecSecond)
            if (record.idCreature == idRecord) return &record;
        return nullptr;
    }
    BOOL RemoveSecond(DWORD idRecord) { return Remove(m_vecSecond, idRecord); }
    int GetSecondAmount() const { return static_cast<int>(m_vecSecond.size()); }
    // A changed record of the main list (its copy is kept as the last update).
    void UpdateRecord(const CCounsellorRecord& record) {
        m_lastUpdate = record;
        ++m_nUpdates;
    }
    const CCounsellorRecord& GetLastUpdate() const { return m_lastUpdate; }
    int GetUpdateCount() const { return m_nUpdates; }
    enum { MAX_RECORD = 200 };
    // Back to the state before login.
    void Reset() { *this = CCounsellorManager{}; }
    // The per-frame step of the interface pass.
    void Process() { ++m_nSteps; }
    int m_nSteps = 0;

private:
    static BOOL Remove(std::vector<CCounsellorRecord>& vec, DWORD idRecord) {
        for (auto it = vec.begin(); it != vec.end(); ++it)
            if (it->idCreature == idRecord) {
                vec.erase(it);
                return TRUE;
            }
        return FALSE;
    }
    std::vector<CCounsellorRecord> m_vecSecond;
    CCounsellorRecord m_lastUpdate;
    int m_nUpdates = 0;
    int m_nState[12] = {};
    int m_anOpen[11] = {};
    int m_nCounsellorValue = 0;
    std::set<DWORD> m_setItem;
    std::vector<CCounsellorRecord> m_vecRecord;
};

CCounsellorManager* GetCounsellorManager();
