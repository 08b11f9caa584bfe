// The creature totem manager of the hero's syndicate.
#pragma once

#include <vector>

#include "platform/core/Types.h"

class CPetTotemManager {
public:
    // Back to the state before login.
    void Reset() { *this = CPetTotemManager{}; }
    // Set once the hero's data has been asked for at world entry.
    void SetQueryFlag(int nFlag) { m_nQueryFlag = nFlag; }
    int GetQueryFlag() const { return m_nQueryFlag; }
    int GetTotemLevel() const { return m_nTotemLevel; }
    void SetTotemLevel(int nLevel) { m_nTotemLevel = nLevel; }
    // The result of a creature's totem registration: kind, then two values;
    // posts 1422 with the kind.
    void SetRegisterResult(const DWORD* pRecord);
    const DWORD* GetRegisterResult() const { return m_dwRegisterResult; }
    // The totem battle values of the hero's syndicate and of another one.
    void SetOwnBattleValue(DWORD dwValue) { m_dwOwnBattleValue = dwValue; }
    void SetOtherBattleValue(DWORD dwValue) { m_dwOtherBattleValue = dwValue; }
    DWORD GetOwnBattleValue() const { return m_dwOwnBattleValue; }
    DWORD GetOtherBattleValue() const { return m_dwOtherBattleValue; }
    // The totem lists of message 2057: the owner's items and the ranking,
    // at most 16 records each.
    struct COwnerItem {
        DWORD idType;
        char szName[32];
        DWORD dwValue[4];
        BYTE ucValue;
    };
    struct CRankRecord {
        DWORD dwValue[3];
        DWORD dwScore;  // the received value / 100
        char szName[16];
        char szSecondName[16];
    };
    enum { MAX_TOTEM_RECORDS = 16 };
    void SetOwner(DWORD idOwner) {
        if (idOwner != m_idOwner) m_vecOwnerItem.clear();
        m_idOwner = idOwner;
    }
    DWORD GetOwner() const { return m_idOwner; }
    void SetTotemValue(DWORD dwValue) { m_dwTotemValue = dwValue; }
    DWORD GetTotemValue() const { return m_dwTotemValue; }
    void AddOwnerItem(DWORD idOwner, const COwnerItem& item) {
        if (idOwner == m_idOwner && m_vecOwnerItem.size() < MAX_TOTEM_RECORDS) m_vecOwnerItem.push_back(item);
    }
    const std::vector<COwnerItem>& GetOwnerItems() const { return m_vecOwnerItem; }
    void ClearRanks() { m_vecRank.clear(); }
    void SetRankValue(DWORD dwValue) { m_dwRankValue = dwValue; }
    DWORD GetRankValue() const { return m_dwRankValue; }
    void AddRankRecord(const CRankRecord& record) {
        if (m_vecRank.size() < MAX_TOTEM_RECORDS) m_vecRank.push_back(record);
    }
    const std::vector<CRankRecord>& GetRanks() const { return m_vecRank; }
    // A record text from the server (string action 112), kept as it came
    // (at most RECORD_TEXT_SIZE - 1 bytes, never half a double-byte character).
    enum { RECORD_TEXT_SIZE = 256 };
    void ParseRecord(const char* pszText);
    const char* GetRecordText() const { return m_szRecordText; }
    // 1 for the hero's syndicate, 2 for another.
    int m_nViewFlag = 0;

private:
    DWORD m_idOwner = 0;
    DWORD m_dwTotemValue = 0;
    DWORD m_dwRankValue = 0;
    std::vector<COwnerItem> m_vecOwnerItem;
    std::vector<CRankRecord> m_vecRank;
    DWORD m_dwRegisterResult[3] = {};
    DWORD m_dwOwnBattleValue = 0;
    DWORD m_dwOtherBattleValue = 0;
    int m_nQueryFlag = 0;
    int m_nTotemLevel = 0;
    char m_szRecordText[RECORD_TEXT_SIZE] = "";
};

inline CPetTotemManager* GetPetTotemManager() {
    static CPetTotemManager s_objMgr;
    return &s_objMgr;
}
