// Profession numbers and their display names, from
// "ini/ProfessionalName.ini" (lines "<number>,<name>").
#pragma once

#include <deque>

#include "platform/core/Types.h"

struct ProfessionInfo {
    char szName[16];
    DWORD dwProfession;
};

class CProfessionTable {
public:
    CProfessionTable();
    virtual ~CProfessionTable() = default;

    // Empties the table and reads the file; 0 when it cannot be opened.
    int Load();
    void Clear() { m_dqInfo.clear(); }
    // The first record with the number; the record named "ERROR" when none.
    const ProfessionInfo* Find(DWORD dwProfession) const;
    int GetAmount() const { return static_cast<int>(m_dqInfo.size()); }
    BOOL IsFallback(const ProfessionInfo* pInfo) const { return pInfo == &m_infoNone; }

private:
    std::deque<ProfessionInfo> m_dqInfo;
    ProfessionInfo m_infoNone{};
};
