/*
 * Scrolls a block of lines in, holds it for a pause and scrolls it out, with even lines moving
 * right and odd lines moving left. SetText splits the text and stops any run, Start sets the lines
 * to their entry positions, and Process then has to be called repeatedly, as it both advances and
 * draws. For each line it runs MoveLine, UpdateShown and CutLine in that order, since the shown
 * bytes depend on the new position. Positions come from the time since a line's dwPhaseStart,
 * which is reset whenever a line takes or drops a character.
 */
#include "gui/KvScrollText.h"

#include <cstring>

#include "base/BaseFunc.h"
#include "chat/ChatText.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"

namespace {

bool ScrollLeadAt(const char* text, int index) {
    return index >= 0 && CMyBitmap::IsDBCSLeadByte(text, index);
}

}  // namespace

void CKvScrollText::SetText(const char* pszText, int nLeft, int nTop, int nWidth, int nDuration, int nPause,
                            DWORD dwColor, int nFontSize, const char* pszFont, int nRepeat) {
    m_strText = pszText ? pszText : "";
    m_nLeft = nLeft;
    m_nTop = nTop;
    m_nWidth = nWidth;
    m_nDuration = nDuration;
    m_nPause = nPause;
    m_dwColor = dwColor;
    m_nFontSize = nFontSize;
    m_pszFont = pszFont;
    m_bRunning = FALSE;
    m_nLineGap = nFontSize / 3;
    m_nRepeat = nRepeat;
    BuildLines();
}

void CKvScrollText::BuildLines() {
    m_vecLine.clear();
    // Counted in half-width cells: width 240 and font size 12 give 40, and 20 goes to the
    // splitter. The font size guard avoids a division by zero.
    m_nCharsPerLine = m_nWidth * 2 / (m_nFontSize != 0 ? m_nFontSize : 1);
    std::vector<std::string> pieces;
    SplitTextByWidth(m_strText.c_str(), m_nCharsPerLine / 2, pieces);
    for (size_t i = 0; i < pieces.size(); ++i) {
        CScrollTextLine line;
        SafeStrCopy(line.szText, sizeof line.szText, pieces[i].c_str());
        line.nLength = static_cast<int>(std::strlen(line.szText));
        line.nStyle = i % 2 == 0 ? 1 : 0;
        // For style 1 the cursor is where the shown text begins and runs down to 0; for style 0 it
        // is the number of bytes shown from the start and runs up. Both begin with nothing
        // visible.
        line.nCursor = line.nStyle == 1 ? line.nLength : 0;
        m_vecLine.push_back(line);
    }
}

void CKvScrollText::Start() {
    if (m_bRunning) return;
    // A limited count is used up here, one per run; at 0 the call does nothing.
    if (m_nRepeat != REPEAT_FOREVER) {
        if (m_nRepeat == 0) return;
        --m_nRepeat;
    }
    m_bRunning = TRUE;
    m_bPausing = FALSE;
    m_bLeaving = FALSE;
    const DWORD now = timeGetTime();
    for (CScrollTextLine& line : m_vecLine) {
        line.dwPhaseStart = now;
        line.szShown[0] = 0;
        if (line.nStyle == 1) {
            line.nX = m_nLeft;
            line.nCursor = line.nLength;
        } else {
            line.nX = m_nLeft + m_nWidth;
            line.nCursor = 0;
        }
    }
}

void CKvScrollText::RestartLines() {
    const DWORD now = timeGetTime();
    for (CScrollTextLine& line : m_vecLine) line.dwPhaseStart = now;
}

// The speed is about one width per duration: width 200 and duration 4000 give 10 pixels per 200
// ms, so 50 pixels after a second. A duration under 20 ms gives a zero tick, and the line stays
// put.
void CKvScrollText::MoveLine(CScrollTextLine& line, DWORD now) {
    const int step = m_nWidth / 20;
    const int tick = m_nDuration / 20;
    if (tick <= 0) return;
    const DWORD dt = now - line.dwPhaseStart;
    const int moved = static_cast<int>(static_cast<double>(dt) / tick * step);
    if (line.nStyle == 0) {
        const int from = m_bLeaving ? m_nLeft : m_nLeft + m_nWidth;
        line.nX = from - moved;
        // Stops exactly at the left edge, which AllIn tests for equality.
        if (!m_bLeaving && line.nX < m_nLeft) line.nX = m_nLeft;
    } else if (m_bLeaving || line.nCursor > 0) {
        line.nX = m_nLeft + moved;
    }
}

void CKvScrollText::UpdateShown(CScrollTextLine& line, DWORD now) {
    const int cw = m_nFontSize / 2;
    if (line.nStyle == 1) {
        // Once the line has moved one character to the right, the character before the cursor is
        // put in front and the position returns to the left edge. With 6-pixel cells, "abcd" shows
        // "d" after 6 pixels and "cd" after 12; a double-byte character waits for 12 and enters
        // whole.
        const bool wide = line.nCursor >= 2 && ScrollLeadAt(line.szText, line.nCursor - 2);
        if (line.nCursor > 0 && line.nX - m_nLeft >= (wide ? 2 * cw : cw)) {
            line.nX = m_nLeft;
            line.dwPhaseStart = now;
            line.nCursor -= wide ? 2 : 1;
        }
        int count = line.nLength - line.nCursor;
        if (count > m_nCharsPerLine) count = m_nCharsPerLine;
        if (count < 0) count = 0;
        std::memcpy(line.szShown, line.szText + line.nCursor, static_cast<size_t>(count));
        line.szShown[count] = 0;
    } else {
        // Cells between the line's start and the right edge: left 0, width 120, position 90 and
        // 6-pixel cells give 5. At most one character is added per call, and a double-byte one
        // waits until both its cells fit.
        const int fit = cw > 0 ? (m_nLeft + m_nWidth - line.nX) / cw : 0;
        if (fit > line.nCursor && line.nCursor < line.nLength) {
            if (ScrollLeadAt(line.szText, line.nCursor)) {
                if (fit >= line.nCursor + 2) line.nCursor += 2;
            } else {
                line.nCursor += 1;
            }
        }
        int count = line.nCursor < m_nCharsPerLine ? line.nCursor : m_nCharsPerLine;
        if (count > line.nLength) count = line.nLength;
        std::memcpy(line.szShown, line.szText, static_cast<size_t>(count));
        line.szShown[count] = 0;
    }
    // The limit on characters per line may have split a pair, so a lone lead byte is removed.
    CutTrailingLead(line.szShown);
}

void CKvScrollText::CutLine(CScrollTextLine& line, DWORD now) {
    const int cw = m_nFontSize / 2;
    if (line.nStyle == 1) {
        // The shown text never reaches a character past the right edge.
        for (int len = static_cast<int>(std::strlen(line.szShown)); len > 0;) {
            const bool wide = len >= 2 && ScrollLeadAt(line.szShown, len - 2);
            // Keeps the last character while it starts before the right edge. With the edge at
            // 120, position 60 and 6-pixel cells, the eleventh is cut and ten remain.
            if (line.nX + len * cw < m_nLeft + m_nWidth + (wide ? 2 * cw : cw)) break;
            len -= wide ? 2 : 1;
            line.szShown[len] = 0;
        }
        return;
    }
    if (line.nLength <= 0) return;
    const bool wide = ScrollLeadAt(line.szText, 0);
    if (line.nX > m_nLeft - (wide ? 2 * cw : cw)) return;
    const int drop = wide ? 2 : 1;
    // The first character has left on the left side, so it is removed from the text itself; the
    // extra byte moves the terminator along.
    std::memmove(line.szText, line.szText + drop, static_cast<size_t>(line.nLength - drop + 1));
    line.nLength -= drop;
    line.nCursor = line.nCursor > drop ? line.nCursor - drop : 0;
    line.nX = m_nLeft;
    line.dwPhaseStart = now;
    int count = line.nCursor < m_nCharsPerLine ? line.nCursor : m_nCharsPerLine;
    // UpdateShown has already run for this frame, so the shown text is rebuilt here; otherwise the
    // dropped character would reappear at the left edge.
    std::memcpy(line.szShown, line.szText, static_cast<size_t>(count));
    line.szShown[count] = 0;
    CutTrailingLead(line.szShown);
}

BOOL CKvScrollText::AllIn() const {
    for (const CScrollTextLine& line : m_vecLine) {
        if (line.nStyle == 0 && line.nX != m_nLeft) return FALSE;
        if (line.nStyle == 1 && line.nCursor != 0) return FALSE;
    }
    return TRUE;
}

BOOL CKvScrollText::AllOut() const {
    for (const CScrollTextLine& line : m_vecLine) {
        if (line.nStyle == 1 && line.nX < m_nLeft + m_nWidth) return FALSE;
        if (line.nStyle == 0 && line.szShown[0] != 0) return FALSE;
    }
    return TRUE;
}

BOOL CKvScrollText::CutTrailingLead(char* pszText) {
    if (!pszText) return FALSE;
    const int len = static_cast<int>(std::strlen(pszText));
    // Walk from the start so that a trail byte is never taken for a lead byte.
    int i = 0;
    while (i < len - 1) i += CMyBitmap::IsDBCSLeadByte(pszText, i) ? 2 : 1;
    // i stops at len - 1 if the last byte stands alone and at len if a pair ended the text, so a
    // complete pair is left intact. An empty text also falls through to FALSE.
    const unsigned char last = i == len - 1 ? static_cast<unsigned char>(pszText[i]) : 0;
    if (last < 0x81 || last > 0xfe) return FALSE;
    pszText[i] = 0;
    return TRUE;
}

void CKvScrollText::Process() {
    if (!m_bRunning) return;
    const DWORD now = timeGetTime();
    if (m_bPausing && now - m_dwPauseStart >= static_cast<DWORD>(m_nPause)) {
        m_bPausing = FALSE;
        m_bLeaving = TRUE;
        // Without new start times, the time spent pausing would count as movement and the lines
        // would jump.
        RestartLines();
    }
    for (CScrollTextLine& line : m_vecLine) {
        if (!m_bPausing) {
            MoveLine(line, now);
            // Follows the clock while the lines move, so the pause is measured from the last
            // moving frame.
            m_dwPauseStart = now;
        }
        UpdateShown(line, now);
        CutLine(line, now);
    }
    if (!m_bPausing && !m_bLeaving && AllIn()) {
        for (CScrollTextLine& line : m_vecLine) line.nX = m_nLeft;
        m_bPausing = TRUE;
    }
    if (m_nRepeat != 0 && m_bLeaving && AllOut()) m_bRunning = FALSE;

    const int cw = m_nFontSize / 2;
    for (size_t i = 0; i < m_vecLine.size(); ++i) {
        const CScrollTextLine& line = m_vecLine[i];
        if (!line.szShown[0]) continue;
        // Font size 12 gives cells of 6 and a gap of 4, so lines stand 16 pixels apart.
        const int y = m_nTop + static_cast<int>(i) * (cw + m_nLineGap / 2) * 2;
        CMyBitmap::ShowString(line.nX, y, m_dwColor, line.szShown, m_pszFont, m_nFontSize, 0, _TEXT_STYLE_NORMAL,
                              0xff000000);
    }
}
