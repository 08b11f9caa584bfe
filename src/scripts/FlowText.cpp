/*
 * Splits a text into lines by counting bytes against the block's width, then measures and draws
 * the stored lines. SetText reads the width and the font cell once, so SetWidth has to come before
 * it; the colour is read at drawing and can change at any time.
 */
#include "scripts/FlowText.h"

#include <cstring>

#include "platform/gfx/MyBitmap.h"

void CFlowText::SetText(const char* pszText, int /*nMode*/) {
    m_vecLine.clear();
    if (!pszText) return;
    CMySize cell{0, 0};
    CMyBitmap::GetFontSize(cell);
    // Half a cell is the divisor below; the fallback of 6 keeps it from being 0 when the font
    // reports a width of 0 or 1.
    const int nHalf = cell.iWidth > 1 ? cell.iWidth / 2 : 6;
    // Bytes a line holds: a single byte is half a cell wide.
    const size_t nLineBytes = static_cast<size_t>(m_nWidth > nHalf * 2 ? m_nWidth / nHalf : 2);
    // With a cell 16 wide and a block of 100 a line holds 100 / 8 = 12 bytes; the minimum of 2
    // lets a pair fit on any line.
    std::string line;
    const size_t nLen = std::strlen(pszText);
    for (size_t i = 0; i < nLen;) {
        const unsigned char c = static_cast<unsigned char>(pszText[i]);
        if (c == '\n') {
            m_vecLine.push_back(line);
            line.clear();
            ++i;
            continue;
        }
        // A lead byte and its trail move as one unit, so a wrap never splits them; a lead byte
        // that ends the text counts as a single byte.
        const size_t n = c >= 0x81 && c <= 0xFE && i + 1 < nLen ? 2 : 1;
        if (line.size() + n > nLineBytes) {
            m_vecLine.push_back(line);
            line.clear();
        }
        line.append(pszText + i, n);
        i += n;
    }
    // A newline at the very end adds no empty line, while one in the middle does: "a\n" gives one
    // line, "a\n\nb" three.
    if (!line.empty()) m_vecLine.push_back(line);
}

CMySize CFlowText::GetSize() const {
    CMySize cell{0, 0};
    CMyBitmap::GetFontSize(cell);
    int nWidest = 0;
    for (const std::string& s : m_vecLine) {
        const CMySize size = CMyBitmap::CalcuTextExtent(s.c_str());
        if (size.iWidth > nWidest) nWidest = size.iWidth;
    }
    return CMySize{nWidest, static_cast<int>(m_vecLine.size()) * cell.iHeight};
}

void CFlowText::Show(int x, int y) const {
    CMySize cell{0, 0};
    CMyBitmap::GetFontSize(cell);
    for (size_t i = 0; i < m_vecLine.size(); ++i)
        CMyBitmap::ShowString(x, y + static_cast<int>(i) * cell.iHeight, m_dwColor, m_vecLine[i].c_str());
}
