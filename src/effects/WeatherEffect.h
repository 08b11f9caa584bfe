// The 3D weather overlay: ten named 3D effects, each switched by one bit,
// drawn as a two-by-two grid of screen-sized tiles that jump ahead as the
// view moves, like a wrapped background.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class IGame3DEffect;

class CWeatherEffect {
public:
    enum { EFFECT_AMOUNT = 10, ALL_FLAGS = 0x3FF };
    CWeatherEffect();
    virtual ~CWeatherEffect();
    CWeatherEffect(const CWeatherEffect&) = delete;
    CWeatherEffect& operator=(const CWeatherEffect&) = delete;

    DWORD SetFlags(DWORD dwBits) {
        m_dwFlags |= dwBits;
        return dwBits;
    }
    void ClearFlags(DWORD dwBits) { m_dwFlags &= ~dwBits; }
    DWORD TestFlags(DWORD dwBits) const { return m_dwFlags & dwBits; }
    int IsEmpty() const { return m_dwFlags == 0 ? 1 : 0; }

    // Moves the tiles after the view, steps the effects and adds or deletes
    // them after the bits.
    void Process();
    // The effect set at the four tiles.
    void Show();

    // Tile 1..4 (column 1 row 1, column 2 row 1, column 1 row 2, column 2
    // row 2) in background coordinates.
    CMyPos GetTile(int nTile) const { return nTile >= 1 && nTile <= 4 ? m_posTile[nTile - 1] : CMyPos{0, 0}; }
    IGame3DEffect* GetEffect() const { return m_pEffect; }
    static const char* GetEffectName(int nIndex);

private:
    void Step();
    void Relay(int W, int H);

    IGame3DEffect* m_pEffect = nullptr;
    DWORD m_dwFlags = 0;
    CMyPos m_posTile[4];
};
