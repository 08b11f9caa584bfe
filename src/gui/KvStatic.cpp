/*
 * Draws a static control through the base class or, for display type 1, through a colour-text
 * layout, and moves it relative to the place recorded in InitData, which must therefore run before
 * MoveBy.
 */
#include "gui/KvStatic.h"

#include <cstring>

#include "platform/gfx/MyBitmap.h"

BOOL CKvStatic::InitData() {
    if (m_Font.m_btFontWidth == 0 || m_Font.m_btFontHeight == 0) {
        const int size = CMyBitmap::GetFontSize();
        m_Font.m_btFontHeight = static_cast<BYTE>(size);
        m_Font.m_btFontWidth = static_cast<BYTE>(size / 2);
    }
    const POINT home = GetPos();
    m_nHomeX = home.x;
    m_nHomeY = home.y;
    return CJxStatic::InitData();
}

void CKvStatic::ShowWindowText() {
    if (!m_bShowText) return;
    if (m_nDisplayType != 1) {
        CJxStatic::ShowWindowText();
        return;
    }
    // Maps formats 0, 1 and 2 to layout alignments 0, 2 and 1; a format outside that range falls
    // back to 0.
    static const int kAlign[3] = {0, 2, 1};
    m_layout.SetWidth(m_rcWindow.right - m_rcWindow.left);
    m_layout.SetDefaultColor(m_dwFontColor);
    m_layout.SetDefaultFontSize(GetTextHeight());
    m_layout.SetAlign(m_nFontFormat >= 0 && m_nFontFormat <= 2 ? kAlign[m_nFontFormat] : 0);
    m_layout.SetText(m_strText.c_str(), m_bMultiLine, TRUE);
    m_layout.ShowAt(m_rcWindow.left, m_rcWindow.top);
}

void CKvStatic::MoveBy(int dx, int dy) {
    // Offsets count from home, not from the current place, so repeated calls do not add up: home x
    // 100 with dx 5 gives 105 each time.
    MoveWindow(m_nHomeX + dx, m_nHomeY + dy, m_rcWindow.right - m_rcWindow.left, m_rcWindow.bottom - m_rcWindow.top,
               FALSE);
}

void CKvStatic::GetText(char* buf, int size) const {
    if (!buf || size <= 0) return;
    GetWindowTextA(buf, size);
    buf[size - 1] = '\0';
}

void RemoveChar(char* text, char ch) {
    if (!text) return;
    char* out = text;
    for (const char* in = text; *in; ++in)
        if (*in != ch) *out++ = *in;
    *out = '\0';
}
