/*
 * Turns a marked-up text into positioned segments once and draws these each frame. LayOut first
 * cuts the source at its codes into pieces of one colour and style, then fills lines with the
 * pieces and measures the whole block; Draw only adds the offset and resolves flashing and
 * underlining. SetText and SetMaxWidth lay out at once, but SetColor and SetFontSize do not, so
 * they should come before one of those two.
 */
#include "scripts/MarkupText.h"

#include <cctype>
#include <cstring>
#include <string>

#include "platform/core/Clock.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"

namespace {

// In bytes; LayOut drops what lies beyond it.
constexpr size_t kMaxMarkupText = 4096;

// A run of text between two codes; wrapping may split it into several segments.
struct Piece {
    int nPos;
    std::string strText;
    DWORD dwColor;
    DWORD dwStyle;
};

int TextWidth(const std::string& str, int nFontSize, IDataIcon* pIcons) {
    return str.empty() ? 0 : CMyBitmap::CalcuTextExtent(str.c_str(), nullptr, nFontSize, pIcons).iWidth;
}

// The icons of the emotion set the text may hold.
IDataIcon* EmotionIcons(int nSet) {
    // Looked up for each layout and each draw, so the object keeps no icon pointer; null without a
    // data set.
    IGameDataSet* pData = GameDataSetQuery();
    return pData ? pData->Slot23(nSet) : nullptr;
}

}  // namespace

void CMarkupText::SetMaxWidth(int nWidth) {
    m_nMaxWidth = nWidth;
    LayOut();
}

void CMarkupText::SetText(const char* pszText, int nEmotionSet) {
    if (!pszText) return;
    m_strText = pszText;
    m_nEmotionSet = nEmotionSet;
    LayOut();
}

// Rebuilds everything from the stored text; the lines and size are cleared first, so an early
// return leaves an empty block of 0 x 0.
void CMarkupText::LayOut() {
    m_vecLine.clear();
    m_nWidth = m_nHeight = 0;
    std::string strSource(static_cast<const char*>(m_strText));
    if (strSource.size() > kMaxMarkupText) strSource.resize(kMaxMarkupText);
    if (strSource.empty()) return;

    // Cut at the codes.
    std::vector<Piece> vecPiece;
    DWORD dwColor = m_dwColor, dwStyle = m_dwStyle;
    Piece current{0, "", dwColor, dwStyle};
    for (size_t i = 0; i < strSource.size(); ++i) {
        const char c = strSource[i];
        const char n = i + 1 < strSource.size() ? strSource[i + 1] : '\0';
        // strchr also matches the terminating zero, so the second test keeps a "#" at the end of
        // the text as plain text. A "#" before a digit is no code either and stays in the piece
        // for the emotion test below.
        if (c == '#' && std::strchr("RGBYWKFu#", n) && n != '\0') {
            if (n == '#') {
                current.strText += '#';
                ++i;
                continue;
            }
            // A colour holds until the next colour code, and "#F" and "#u" toggle. "#Ra#Fb" gives
            // an empty piece, a red "a" from position 2 and a red flashing "b" from position 5;
            // addSegment skips the empty one.
            vecPiece.push_back(current);
            switch (n) {
            case 'R': dwColor = 0xFF0000; break;
            case 'G': dwColor = 0x00FF00; break;
            case 'B': dwColor = 0x0000FF; break;
            case 'Y': dwColor = 0xFFFF00; break;
            case 'W': dwColor = 0xFFFFFF; break;
            case 'K': dwColor = 0x000000; break;
            case 'F': dwStyle ^= 1u; break;
            case 'u': dwStyle ^= 2u; break;
            default: break;
            }
            ++i;
            current = Piece{static_cast<int>(i + 1), "", dwColor, dwStyle};
            continue;
        }
        current.strText += c;
    }
    vecPiece.push_back(current);

    const int nFont = CMyBitmap::GetFontSize();
    if (m_nMaxWidth != -1 && m_nMaxWidth < nFont) return;
    IDataIcon* pIcons = EmotionIcons(m_nEmotionSet);
    const int nLineHeight = nFont;

    Line line;
    int x = 0, y = 0;
    // Ends the current line and moves y down. The height leaves out the space after the last line:
    // with a font of 20 and a space of 2, two lines start at 0 and 22 and the block is 42 high.
    auto closeLine = [&]() {
        line.y = y;
        int nLineWidth = 0;
        for (const Segment& seg : line.vecSegment) {
            const int nRight = seg.x + TextWidth(std::string(seg.strText), m_nFontSize, pIcons);
            if (nRight > nLineWidth) nLineWidth = nRight;
        }
        if (nLineWidth > m_nWidth) m_nWidth = nLineWidth;
        m_nHeight = y + nLineHeight;
        m_vecLine.push_back(line);
        line = Line{};
        y += nLineHeight + m_nLineSpace;
        x = 0;
    };
    // Appends at x and advances it, so the next piece goes on where this one ended, on the same
    // line.
    auto addSegment = [&](const Piece& piece, const std::string& strText, int nPos) {
        if (strText.empty()) return;
        Segment seg;
        seg.nPos = nPos;
        seg.x = x;
        seg.strText = strText;
        seg.dwColor = piece.dwColor;
        seg.dwStyle = piece.dwStyle;
        line.vecSegment.push_back(seg);
        x += TextWidth(strText, m_nFontSize, pIcons);
    };
    for (const Piece& piece : vecPiece) {
        const std::string& s = piece.strText;
        size_t nCut = 0;
        for (size_t i = 0; i < s.size();) {
            size_t nUnit = 1;
            if (CMyBitmap::IsDBCSLeadByte(s.c_str(), static_cast<int>(i)) && i + 1 < s.size()) {
                nUnit = 2;
            } else if (s[i] == '#' && i + 2 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1])) &&
                       std::isdigit(static_cast<unsigned char>(s[i + 2]))) {
                nUnit = 3;
                line.bEmotion = true;
            }
            // Measures the whole run since the last cut, this unit included. With units 20 wide
            // and a limit of 100, five fit exactly and the sixth makes 120, so the line closes
            // before it.
            const int nWidth = TextWidth(s.substr(nCut, i + nUnit - nCut), m_nFontSize, pIcons);
            if (m_nMaxWidth != -1 && x + nWidth > m_nMaxWidth) {
                // A unit that fits nowhere ends the layout.
                if (i == nCut) {
                    if (!line.vecSegment.empty()) closeLine();
                    return;
                }
                addSegment(piece, s.substr(nCut, i - nCut), piece.nPos + static_cast<int>(nCut));
                closeLine();
                // i stays where it is, so the unit that did not fit is measured again at the start
                // of the new line.
                nCut = i;
                continue;
            }
            i += nUnit;
        }
        addSegment(piece, s.substr(nCut), piece.nPos + static_cast<int>(nCut));
    }
    // Runs even when nothing was added, so a text of codes alone still gives one empty line with a
    // height.
    closeLine();
}

// The added term is 0 at each multiple of 2,000 ms, where the segment shows its own colour.
DWORD CMarkupText::FlashColor(DWORD dwColor, DWORD dwNow) {
    return dwColor + (dwNow % 2000) * (0xFFFFFFu - 2 * dwColor) / 2000;
}

void CMarkupText::Draw(int x, int y) {
    const DWORD dwNow = timeGetTime();
    IDataIcon* pIcons = EmotionIcons(m_nEmotionSet);
    for (const Line& line : m_vecLine) {
        for (const Segment& seg : line.vecSegment) {
            const DWORD c = (seg.dwStyle & 1u) ? FlashColor(seg.dwColor, dwNow) : seg.dwColor;
            const int nX = x + line.x + seg.x, nY = y + line.y + seg.y;
            const CMySize size =
                CMyBitmap::ShowEmotionStringEx(nX, nY, c, seg.strText, nullptr, m_nFontSize, 0, _TEXT_STYLE_NORMAL,
                                               0xFF000000, CMyPos{0, 0}, pIcons);
            // The line uses the size the draw call returned and the same colour as the text, so it
            // flashes along with it.
            if (seg.dwStyle & 2u) CMyBitmap::ShowLine(nX, nY + size.iHeight, nX + size.iWidth, nY + size.iHeight, c);
        }
    }
}
