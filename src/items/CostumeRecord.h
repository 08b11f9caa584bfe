// One record of a player's costume list: the values that the costume puts
// over the role's own look. A zero (or empty) value is not given.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

struct CCostumeRecord {
    DWORD dwLook = 0;     // above 65536: the role's own look word
    BOOL bKeepWeapon = FALSE;
    int nPart5 = 0;
    int nFigure = 0;
    int nPart1 = 0;
    int nMount = 0;       // view part 7
    int nFlag = 0;
    int nAction = 0;      // played looping
    std::string strText[3];
    std::string strEffect;
    int nEffectFlag = 0;
    int nFlag2 = 0;
    int nPart52 = 0;
    int nPart52Flag = 0;
    int nPart53 = 0;
};

// The costume list of a player (number of records and record by index).
class CCostumeList {
public:
    int GetAmount() const { return static_cast<int>(m_vecRecord.size()); }
    const CCostumeRecord* GetRecord(int nIndex) const {
        return nIndex >= 0 && nIndex < GetAmount() ? &m_vecRecord[static_cast<size_t>(nIndex)] : nullptr;
    }
    void Add(const CCostumeRecord& record) { m_vecRecord.push_back(record); }
    void Clear() { m_vecRecord.clear(); }

private:
    std::vector<CCostumeRecord> m_vecRecord;
};
