// The special suits worn over a role's own look, highest priority first,
// each with an optional expiry tick that the look code reads.
#pragma once

#include <deque>
#include <string>

#include "platform/core/Types.h"

namespace platform::data {
struct CSuitInfo;
}

struct SuitEntry {
    const platform::data::CSuitInfo* pRecord;
    DWORD dwExpiry;  // timeGetTime value, 0 for none
    DWORD idSuit;
    DWORD dwPriority;
};

class CSuitQueue {
public:
    // Replaces an entry of the id: before the first entry of a lower or equal
    // priority, so before older entries of the same priority. Nothing for a
    // suit the client data does not hold.
    void AddSuit(DWORD idSuit, DWORD dwPriority, DWORD dwSeconds);
    void DelSuit(DWORD idSuit);
    void ClearSuits() { m_deqSuit.clear(); }
    // Null at or beyond the count.
    const SuitEntry* GetSuit(int nIndex) const {
        return nIndex >= 0 && nIndex < GetSuitAmount() ? &m_deqSuit[static_cast<size_t>(nIndex)] : nullptr;
    }
    int GetSuitAmount() const { return static_cast<int>(m_deqSuit.size()); }

    // What the player's look code keeps beside the queue.
    BOOL m_bLookFlag = TRUE;
    std::string m_strLookText[4];
    WORD m_usLookWord[2] = {};
    DWORD m_dwLookWord[4] = {};

private:
    std::deque<SuitEntry> m_deqSuit;
};
