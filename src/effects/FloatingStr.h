// Plain text lines that drift up over a role (an amount of money): each is
// held back by its delay, then rises by its step every frame until it has
// risen its limit.
#pragma once

#include <deque>
#include <memory>

#include "platform/core/Types.h"

struct FloatingStrRecord {
    char szText[16];
    int nMaxRise;
    int nRise;
    int nDelay;  // ms before it shows and moves
    int nStep;   // pixels a frame
    DWORD dwStartTime;
    DWORD dwColor;
};

class CFloatingStr {
public:
    // A null text or one of 16 characters or more is ignored. A new line
    // lifts the others so that it never overlaps the one before.
    void Add(const char* pszText, int nMaxRise, DWORD dwColor, int nStep, int nDelay);
    // Draws the texts whose delay has passed, centred on x.
    void Show(int x, int y);
    // Moves the texts and drops those that have risen their limit.
    void Process();
    void Clear() { m_deqRecord.clear(); }

    int GetAmount() const { return static_cast<int>(m_deqRecord.size()); }
    const FloatingStrRecord* Get(int nIndex) const {
        return nIndex >= 0 && nIndex < GetAmount() ? m_deqRecord[static_cast<size_t>(nIndex)].get() : nullptr;
    }

private:
    std::deque<std::unique_ptr<FloatingStrRecord>> m_deqRecord;
};
