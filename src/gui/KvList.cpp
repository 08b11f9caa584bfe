/*
 * Gives list rows a colour by code, sets the row size and visible-row count, and draws the rich
 * list's rows as colour text. The rich list sends each visible row through one shared layout
 * object, which ShowRow sets up afresh with width, colour and font size before giving it the text.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\KvList"
#include "gui/KvList.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "base/Assert.h"

DWORD KvListColorOfType(int nType) {
    switch (nType) {
    case -1: return 0xff0000;
    case 1: return 0xffffff;
    case 2: return 0xffff00;
    case 3: return 0x00ff00;
    case 4: return 0xc69608;
    case 5: return 0xfe5968;
    case 6: return 0x7d7dfe;
    case 7: return 0xffa304;
    default: return 0x000000;
    }
}

void CKvList::SetItemColorType(int nRow, int nType) {
    if (nRow < 0) return;
    SetItemColor(nRow, KvListColorOfType(nType));
}

void CKvList::SetShowSize(int nWidth, int nHeight) {
    m_nItemWidth = nWidth ? nWidth : m_rcWindow.right - m_rcWindow.left;
    m_nItemHeight = nHeight ? nHeight : m_rcWindow.bottom - m_rcWindow.top;
    m_nTrimWidth = m_nItemWidth;
    const int nKeptRows = m_nVisibleRows;
    ASSERT(m_LstFnt.m_btFontHeight);
    // Whole rows only: height 100 with a font height of 16 gives 6. A zero font height skips the
    // division.
    if (m_LstFnt.m_btFontHeight) m_nVisibleRows = m_nItemHeight / m_LstFnt.m_btFontHeight;
    SetParameter();
    // the base step counts rows with the default font; without a font height the count stays
    if (!m_LstFnt.m_btFontHeight) m_nVisibleRows = nKeptRows;
}

void CKvRichList::ShowRow(int nRow, POINT at, DWORD color) {
    char buf[1024];
    GetText(nRow, buf, sizeof buf);
    const std::string text = TrimString(buf, m_nTrimWidth);
    m_layout.SetWidth(m_nTrimWidth);
    m_layout.SetDefaultColor(color);
    m_layout.SetDefaultFontSize(GetTextHeight());
    m_layout.SetText(text.c_str(), FALSE, TRUE);
    m_layout.ShowAt(at.x, at.y);
}

void CKvRichList::ShowChar() {
    const int last = std::min(GetCount(), m_nTopIndex + m_nVisibleRows);
    for (int row = m_nTopIndex; row < last; ++row) {
        if (row == m_nCurSel) continue;
        RECT rect;
        GetItemRect(row, &rect);
        ShowRow(row, POINT{m_rcWindow.left, rect.top}, GetItemColor(row));
    }
    // The current row is left out of the loop and drawn last, at its own position and in the
    // select colour; scrolled out of view, it isn't drawn.
    if (m_nCurSel >= m_nTopIndex && m_nCurSel < last) ShowRow(m_nCurSel, GetSelectPos(), m_dwSelectColor);
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
