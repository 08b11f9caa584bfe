/*
 * Queues the value centred over its point, first a black copy one pixel right and down, then the
 * gold digits.
 */
#include "effects/FDword.h"

#include <cstdio>
#include <cstring>

#include "platform/gfx/MyBitmap.h"
#include "views/ScreenView.h"

void CFDword::Show() {
    char szText[16];
    std::snprintf(szText, sizeof szText, "%u", static_cast<unsigned>(m_dwValue));
    // Half the width, counting half a font size per digit: 3 digits at size 12 give 9.
    const int nHalf = static_cast<int>(std::strlen(szText)) * CMyBitmap::GetFontSize() / 4;
    CInfoViewList& list = g_objScreenView.GetInfoViewList();
    list.AddString(szText, CMyPos{m_nX - nHalf + 1, m_nY - CMyBitmap::GetFontSize() + 1}, 0x000000);
    list.AddString(szText, CMyPos{m_nX - nHalf, m_nY - CMyBitmap::GetFontSize()}, 0xffd700);
}
