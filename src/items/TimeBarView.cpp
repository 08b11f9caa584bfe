/*
 * Draws the bar from the current value and maximum, then lets the same percentage decide whether
 * the owned effect appears. The effect set is created with the view and released with it.
 */
#include "items/TimeBarView.h"

#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Game3DEffect.h"

CTimeBarView::CTimeBarView() : m_pEffect(Game3DEffectCreate()) {}

CTimeBarView::~CTimeBarView() {
    if (m_pEffect) m_pEffect->Release();
}

double CTimeBarView::Show(int x, int y, int nEffectX, int nEffectY) {
    CMyBitmap::ShowRect(x - 1, y - 1, x + m_nWidth, y + m_nHeight, OUTLINE_COLOR);
    CMyBitmap::ShowRect(x - 2, y - 2, x + m_nWidth + 1, y + m_nHeight + 1, OUTLINE_COLOR);
    if (m_nMax > 0) {
        // The double keeps the fraction until the final cut: width 100, value 1 and maximum 3 fill
        // 33 pixels.
        const int nFill = static_cast<int>(static_cast<double>(m_nWidth) * m_nValue / m_nMax);
        if (nFill > 0) CMyBitmap::ShowBlock(x, y, x + nFill, y + m_nHeight, FILL_COLOR);
    }
    ShowEffect(nEffectX, nEffectY);
    return GetPercent();
}

void CTimeBarView::ShowEffect(int x, int y) {
    // A maximum of 0 counts as 0 percent, so the effect can still show beside an empty bar.
    if (m_strEffect.empty() || !m_pEffect || m_nThreshold < GetPercent()) return;
    if (!m_pEffect->Test(m_strEffect.c_str())) m_pEffect->Add(m_strEffect.c_str(), 1);
    m_pEffect->Show(x, y, -1);
}
