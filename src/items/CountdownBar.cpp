#include "items/CountdownBar.h"

#include "platform/gfx/MyBitmap.h"
#include "platform/scene3d/Game3DEffect.h"

CCountdownBar::CCountdownBar() : m_pEffect(Game3DEffectCreate()) {}

CCountdownBar::~CCountdownBar() {
    if (m_pEffect) m_pEffect->Release();
}

int CCountdownBar::Show(int x, int y, int /*ex*/, int /*ey*/) {
    CMyBitmap::ShowRect(x - 1, y - 1, x + m_nWidth, y + m_nHeight, OUTLINE_COLOR);
    CMyBitmap::ShowRect(x - 2, y - 2, x + m_nWidth + 1, y + m_nHeight + 1, OUTLINE_COLOR);
    if (m_nMax <= 0) return 0;
    // 64-bit: a value of many minutes in milliseconds times the width does
    // not fit 32 bits.
    const long long llFill = static_cast<long long>(m_nWidth) * m_nValue / m_nMax;
    if (llFill > 0) CMyBitmap::ShowBlock(x, y, x + static_cast<int>(llFill), y + m_nHeight, FILL_COLOR);
    return static_cast<int>(static_cast<long long>(m_nValue) * 100 / m_nMax);
}
