/*
 * Turns a bar's side and current thickness into a screen rectangle and stretches one control
 * picture over it. Both bars live in one heap object, made on first request. It stays until
 * destroyed, and a later request makes a new one.
 */
#include "map/ScreenEdgeBars.h"

#include <new>

#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"

namespace {
CScreenEdgeBars* g_pScreenEdgeBars = nullptr;
}

void CScreenEdgeBar::Show() {
    if (m_mvSize.GetMode() == CMotionValue::MODE_STILL && m_mvSize.GetValue() == 0.0f) return;
    const float v = m_mvSize.GetValue();
    const int nW = CMyBitmap::GetScreenWidth(), nH = CMyBitmap::GetScreenHeight();
    RECT rc{0, 0, 0, 0};
    switch (m_nSide) {
    case SIDE_TOP: rc = RECT{0, 0, nW, static_cast<int>(v)}; break;
    // The cut to int widens this strip: height 768 and thickness 20.5 give top 747, so 21 rows
    // against 20 for SIDE_TOP.
    case SIDE_BOTTOM: rc = RECT{0, static_cast<int>(nH - v), nW, nH}; break;
    case SIDE_LEFT: rc = RECT{0, 0, static_cast<int>(v), nH}; break;
    case SIDE_RIGHT: rc = RECT{static_cast<int>(nW - v), 0, nW, nH}; break;
    default: return;
    }
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni("ani/Control.Ani", "d", 1, 30000) : nullptr;
    // The whole picture is stretched over the strip.
    if (pAni) pAni->ShowEx(0, rc.left, rc.top, nullptr, rc.right - rc.left, rc.bottom - rc.top, 0, 0);
}

CScreenEdgeBars* GetScreenEdgeBars() {
    if (!g_pScreenEdgeBars) g_pScreenEdgeBars = new (std::nothrow) CScreenEdgeBars;
    return g_pScreenEdgeBars;
}

void DestroyScreenEdgeBars() {
    CScreenEdgeBars* pBars = g_pScreenEdgeBars;
    // Cleared first, so no call during the delete gets the dying object.
    g_pScreenEdgeBars = nullptr;
    try {
        delete pBars;
    } catch (...) {
    }
}
