/*
 * Queues numbers with their start time and works out each position afresh from the clock value the
 * caller passes in. Show only reads the queue. Process must be called as well, or finished numbers
 * would stay and keep rising.
 */
#include "effects/FloatingNumberList.h"

#include <cstdio>

#include "platform/gfx/MyBitmap.h"

void CFloatingNumberList::Add(int nValue, int nColor, int nLife, int nRise, int nStyle, int nExtra, int nOffsetX,
                              int nOffsetY, float fScale, DWORD dwNow) {
    // A life of zero or less becomes 1000 ms, which also keeps Show from dividing by zero.
    m_deqNumber.push_back(CFloatingNumber{nValue, static_cast<DWORD>(nColor), nLife > 0 ? nLife : 1000, nRise,
                                          nStyle, nExtra, nOffsetX, nOffsetY, fScale, dwNow});
}

void CFloatingNumberList::Process(DWORD dwNow) {
    for (auto it = m_deqNumber.begin(); it != m_deqNumber.end();) {
        // A number stays for three lives: with a life of 1000 it goes at 3000 ms.
        if (static_cast<int>(dwNow - it->dwStart) >= it->nLife * 3)
            it = m_deqNumber.erase(it);
        else
            ++it;
    }
}

void CFloatingNumberList::Show(int x, int y, BOOL bFlag, DWORD dwNow) {
    for (const CFloatingNumber& number : m_deqNumber) {
        const int nPassed = static_cast<int>(dwNow - number.dwStart);
        if (nPassed < 0)
            continue;
        // With rise 40 and life 1000, 500 ms lifts it 20 pixels.
        const int nRise = number.nRise * nPassed / number.nLife;
        char szText[16];
        std::snprintf(szText, sizeof(szText), "%d", number.nValue);
        // Clears the top alpha bit, so 0xFF becomes 0x7F, about half opaque.
        const DWORD dwColor = bFlag ? (number.dwColor & 0x7fffffff) : number.dwColor;
        CMyBitmap::ShowString(x + number.nOffsetX, y + number.nOffsetY - nRise, dwColor, szText, nullptr,
                              static_cast<int>(12 * number.fScale));
    }
}

const CFloatingNumber* CFloatingNumberList::Get(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetAmount())
        return nullptr;
    return &m_deqNumber[static_cast<size_t>(nIndex)];
}
