// Numbers (damage, experience) that rise over a role and fade.
#pragma once

#include <deque>

#include "platform/core/Types.h"

struct CFloatingNumber {
    int nValue;
    DWORD dwColor;
    int nLife;   // ms
    int nRise;   // pixels over the life
    int nStyle;
    int nExtra;
    int nOffsetX;
    int nOffsetY;
    float fScale;
    DWORD dwStart;
};

class CFloatingNumberList {
public:
    void Add(int nValue, int nColor, int nLife, int nRise, int nStyle, int nExtra, int nOffsetX, int nOffsetY,
             float fScale, DWORD dwNow);
    // Drops the numbers whose life is over.
    void Process(DWORD dwNow);
    // Draws above (x, y); bFlag is the role's status bit 65.
    void Show(int x, int y, BOOL bFlag, DWORD dwNow);
    int GetAmount() const { return static_cast<int>(m_deqNumber.size()); }
    const CFloatingNumber* Get(int nIndex) const;
    void Clear() { m_deqNumber.clear(); }

private:
    std::deque<CFloatingNumber> m_deqNumber;
};
