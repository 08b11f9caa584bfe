// The map's weather effect: a set of weather kind bits and the effect drawn
// for them at four points. While no kind is set the map draws its region
// weather instead.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CWeatherEffect {
public:
    void Process() {}
    // Draws the effect of the set kinds at the four points (top-left,
    // top-right, bottom-left, bottom-right).
    void Show(const CMyPos* /*pQuad*/) {}
    void AddKind(DWORD dwBits) { m_dwKind |= dwBits; }
    void RemoveKind(DWORD dwBits) { m_dwKind &= ~dwBits; }
    // The set bits among the given ones.
    DWORD TestKind(DWORD dwBits) const { return m_dwKind & dwBits; }
    BOOL IsNoKind() const { return m_dwKind == 0; }

private:
    DWORD m_dwKind = 0;
};
