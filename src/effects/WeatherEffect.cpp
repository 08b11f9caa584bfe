/*
 * Covers the view with one set of 3D effects drawn at four tiles, two columns by two rows. Step
 * first moves the columns and rows that lie more than a screen from the view, then adds or deletes
 * named effects to match the flag bits. Show draws at the positions Step left, so Process has to
 * run first.
 */
#include "effects/WeatherEffect.h"

#include <cstdlib>

#include "base/CrashGuard.h"
#include "map/GameMap.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Game3DEffect.h"

namespace {

const char* const kOverlayName[CWeatherEffect::EFFECT_AMOUNT] = {"rainy",  "snowy",     "sands",  "leaf",   "bamboo",
                                                                 "dandelion", "flying", "worm", "cloudy", "flower"};

// Far from any view, so that the first step lays the tiles.
constexpr int kOverlayUnlaid = -0x20000000;

CMyPos OverlayScreen2Bg(CGameMap* pMap, int x, int y) {
    CMyPos w{0, 0}, bg{0, 0};
    pMap->Screen2World(x, y, &w.x, &w.y);
    pMap->World2Bg(w.x, w.y, &bg.x, &bg.y);
    return bg;
}

}  // namespace

CWeatherEffect::CWeatherEffect() : m_pEffect(Game3DEffectCreate(nullptr)) {
    // About -537 million: far off, yet the differences taken in Step still fit an int.
    for (CMyPos& pos : m_posTile) pos = CMyPos{kOverlayUnlaid, kOverlayUnlaid};
}

CWeatherEffect::~CWeatherEffect() {
    if (m_pEffect) m_pEffect->Release();
    m_pEffect = nullptr;
}

const char* CWeatherEffect::GetEffectName(int nIndex) {
    return nIndex >= 0 && nIndex < EFFECT_AMOUNT ? kOverlayName[nIndex] : "";
}

void CWeatherEffect::Relay(int W, int H) {
    CGameMap* pMap = GetGameMap();
    const CMyPos left = OverlayScreen2Bg(pMap, -20, H - 100);
    const CMyPos right = OverlayScreen2Bg(pMap, W + 20, H - 100);
    m_posTile[0] = left;
    m_posTile[2] = CMyPos{left.x, left.y + H};
    m_posTile[1] = right;
    m_posTile[3] = CMyPos{right.x, right.y + H};
}

void CWeatherEffect::Step() {
    const int W = CMyBitmap::GetScreenWidth(), H = CMyBitmap::GetScreenHeight();
    const CMyPos p = OverlayScreen2Bg(GetGameMap(), W / 2, H - 100);
    // Tile 0 keeps the first column and row, tile 1 the second column and tile 2 the second row;
    // the remaining members are copied from these further down.
    int& col1 = m_posTile[0].x;
    int& col2 = m_posTile[1].x;
    int& row1 = m_posTile[0].y;
    int& row2 = m_posTile[2].y;
    int h = 0, v = 0;
    // h becomes 3 when both columns are far, v becomes 6 when both rows are.
    if (W < std::abs(p.x - col1)) h += 1;
    if (W < std::abs(p.x - col2)) h += 2;
    if (H < std::abs(p.y - row1)) v = 4;
    if (H < std::abs(p.y - row2)) v = v == 4 ? 6 : 5;
    if (h == 3 || v == 6) Relay(W, H);
    if (h == 1) {
        // Tries the place right of the other column, then the one left of it: with W 1024, p.x 800
        // and col2 876, col1 becomes 1900, which is 1100 away, and so goes to -148.
        col1 = col2 + W;
        if (std::abs(p.x - col1) > W) col1 = col2 - W;
    } else if (h == 2) {
        col2 = col1 + W;
        if (std::abs(p.x - col2) > W) col2 = col1 - W;
    }
    if (v == 4) {
        row1 = row2 + H;
        if (std::abs(p.y - row1) > H) row1 = row2 - H;
    } else if (v == 5) {
        row2 = row1 + H;
        if (std::abs(p.y - row2) > H) row2 = row1 - H;
    }
    m_posTile[2].x = col1;
    m_posTile[3].x = col2;
    m_posTile[1].y = row1;
    m_posTile[3].y = row2;
    if (!m_pEffect) return;
    m_pEffect->Process();
    for (int i = 0; i < EFFECT_AMOUNT; ++i) {
        // Bit i switches name i, so value 8 is the leaf; Test keeps a running effect from being
        // added twice.
        const DWORD dwBit = 1u << i;
        if (!(m_dwFlags & dwBit))
            m_pEffect->Delete(kOverlayName[i]);
        else if (m_pEffect->Test(kOverlayName[i]) == 0)
            m_pEffect->Add(kOverlayName[i], 1);
    }
}

void CWeatherEffect::Process() {
    DEBUG_TRY
    Step();
    DEBUG_CATCH("CWeatherEffect::Process")
}

void CWeatherEffect::Show() {
    if (!m_pEffect) return;
    for (const CMyPos& pos : m_posTile) m_pEffect->Show(pos.x, pos.y, -1);
}
