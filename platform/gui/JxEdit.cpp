/*
 * Edits GBK text: WindowProc turns character and key messages into edits and caret moves, and
 * ShowContent draws the result. OnChar joins typed bytes into characters for Insert, while SetSel,
 * Erase and Insert keep caret and selection in step with m_strText. Erase neither scrolls nor
 * tells the dialog, so its callers finish with TextChanged. Lines lays the text out afresh on
 * every call, so line numbers go stale with an edit.
 */
#include "platform/gui/JxEdit.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Gbk.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"
#include "platform/gui/TextLines.h"

using platform::gui::IsPairAt;
using platform::gui::NextCharEnd;
using platform::gui::PrevCharStart;
using platform::gui::SnapToChar;

CJxEdit::CJxEdit() = default;

// The manager forgets the focus without notices when the edit goes (the
// dialog may be half destroyed by then).
CJxEdit::~CJxEdit() = default;

void CJxEdit::PreSetParam(BOOL bMultiLine, DWORD dwColor, DWORD dwTextColor) {
    m_bMultiLine = bMultiLine;
    // 0 keeps the present colour, so black must be passed with a high bit set, such as 0xff000000.
    // The high byte is cleared because ShowContent ORs in its own: 0x80 for the selection, 0xff
    // for the caret.
    if (dwColor) m_dwCaretColor = dwColor & 0xffffff;
    SetFontColor(dwTextColor);
}

// The caret goes to the end given as nEnd, even when that is the lower one: SetSel(5, 2) on eight
// single-byte characters selects 2 to 5 with the caret at 2. A negative nStart becomes 0, so
// SetSel(0, -1) selects everything.
void CJxEdit::SetSel(int nStart, int nEnd, BOOL) {
    const int size = static_cast<int>(m_strText.size());
    if (nEnd < 0 || nEnd > size) nEnd = size;
    nStart = SnapToChar(m_strText, std::clamp(nStart, 0, size));
    nEnd = SnapToChar(m_strText, nEnd);
    m_nSelStart = std::min(nStart, nEnd);
    m_nSelEnd = std::max(nStart, nEnd);
    m_nCaret = nEnd;
    KeepCaretVisible();
}

void CJxEdit::GetSel(int& nStart, int& nEnd) const {
    nStart = m_nSelStart;
    nEnd = m_nSelEnd;
}

void CJxEdit::SetFocus() {
    if (m_pMgr) m_pMgr->SetFocusEdit(this);
}

BOOL CJxEdit::IsFocus() const { return m_pMgr && m_pMgr->GetFocusEdit() == this; }

void CJxEdit::OnFocusChanged(BOOL bFocus) {
    m_btLead = 0;
    NotifyParent(bFocus ? JXN_SETFOCUS : JXN_KILLFOCUS);
}

void CJxEdit::SetWindowTextA(const char* text) {
    // The copy comes first, so null counts as empty text and the argument may point into m_strText
    // itself. Equal text returns early with caret and selection untouched. The byte limit is not
    // applied here.
    std::string value = text ? text : "";
    if (value == m_strText) return;
    m_strText.swap(value);
    const int end = static_cast<int>(m_strText.size());
    m_nSelStart = m_nSelEnd = m_nCaret = end;
    m_nScroll = 0;
    KeepCaretVisible();
    TextChanged();
}

void CJxEdit::TextChanged() {
    if (m_bInChange) return;  // a change made while the dialog is being told is told with it
    // Set before the hook and both notices, so a handler that calls SetWindowTextA changes the
    // text without starting another round of them.
    m_bInChange = TRUE;
    OnTextChanged();
    NotifyParent(JXN_UPDATE);
    NotifyParent(JXN_CHANGE);
    m_bInChange = FALSE;
}

void CJxEdit::OnTextChanged() {}

// Walks the text character by character and closes a line at a line break or when the next
// character would pass m_nMaxLineLen bytes. With a maximum of 5, "ab cdef" gives {0, 3} and {3,
// 4}: 'e' would make 6 bytes, and brk stands at 3, after the space. A "\r\n" is not counted in a
// line's length. The last line is pushed even when empty, so callers can rely on at least one.
std::vector<CJxEdit::Line> CJxEdit::Lines() const {
    std::vector<Line> lines;
    const int size = static_cast<int>(m_strText.size());
    int start = 0;
    // Where the line may break last: after a space, or before or after a
    // double-byte character; the line's start when it has no such place.
    int brk = 0;
    int i = 0;
    while (i < size) {
        if (m_bMultiLine && m_strText[i] == '\r' && i + 1 < size && m_strText[i + 1] == '\n') {
            lines.push_back(Line{start, i - start});
            i += 2;
            start = brk = i;
            continue;
        }
        const int next = NextCharEnd(m_strText, i);
        const bool pair = next - i == 2;
        if (m_bMultiLine && m_nMaxLineLen > 0 && next - start > m_nMaxLineLen) {
            if (m_strText[i] == ' ') {
                // A space that does not fit ends the line; it is not carried over.
                lines.push_back(Line{start, next - start});
                start = brk = next;
                i = next;
                continue;
            }
            // A word moves to the next line whole when the line has an earlier
            // place to break at; a longer word breaks between characters.
            const int at = !pair && brk > start ? brk : i;
            lines.push_back(Line{start, at - start});
            start = brk = at;
        }
        if (pair && i > start) brk = i;
        i = next;
        if (pair || m_strText[i - 1] == ' ') brk = i;
    }
    lines.push_back(Line{start, size - start});
    return lines;
}

int CJxEdit::GetLineLength(int nLine) const {
    std::vector<Line> lines = Lines();
    return nLine >= 0 && nLine < static_cast<int>(lines.size()) ? lines[nLine].nLength : 0;
}

int CJxEdit::GetLineIndex(int nLine) const {
    std::vector<Line> lines = Lines();
    return nLine >= 0 && nLine < static_cast<int>(lines.size()) ? lines[nLine].nStart : -1;
}

int CJxEdit::LineOf(int pos) const {
    std::vector<Line> lines = Lines();
    for (size_t k = lines.size(); k-- > 0;) {
        if (pos >= lines[k].nStart) return static_cast<int>(k);
    }
    return 0;
}

void CJxEdit::Erase(int from, int to) {
    from = std::clamp(from, 0, static_cast<int>(m_strText.size()));
    to = std::clamp(to, from, static_cast<int>(m_strText.size()));
    m_strText.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    m_nSelStart = m_nSelEnd = m_nCaret = from;
}

void CJxEdit::Insert(const std::string& bytes) {
    if (m_bCleanFirst) {
        m_bCleanFirst = 0;
        m_strText.clear();
        m_nSelStart = m_nSelEnd = m_nCaret = m_nScroll = 0;
    }
    // The selection about to be replaced does not count against the limit: with a limit of 10, ten
    // bytes of text and two selected, kept is 8 and a double-byte character fits. Testing before
    // Erase means a refused character does not cost the selected text.
    const int kept = static_cast<int>(m_strText.size()) - (m_nSelEnd - m_nSelStart);
    if (m_nLimit > 0 && kept + static_cast<int>(bytes.size()) > m_nLimit) return;
    Erase(m_nSelStart, m_nSelEnd);
    m_strText.insert(static_cast<size_t>(m_nCaret), bytes);
    m_nCaret += static_cast<int>(bytes.size());
    m_nSelStart = m_nSelEnd = m_nCaret;
    KeepCaretVisible();
    TextChanged();
}

void CJxEdit::OnChar(BYTE ch) {
    // With a lead byte waiting, this byte is taken as its trail. If it is below 0x40 or is 0x7F,
    // both are dropped, so a backspace here cancels the half character and erases nothing.
    if (m_btLead) {
        std::string pair{static_cast<char>(m_btLead), static_cast<char>(ch)};
        m_btLead = 0;
        if (ch >= 0x40 && ch != 0x7F) Insert(pair);
        return;
    }
    if (ch == VK_BACK) {
        if (m_bCleanFirst) {
            m_bCleanFirst = 0;
            m_strText.clear();
            m_nSelStart = m_nSelEnd = m_nCaret = m_nScroll = 0;
            TextChanged();
            return;
        }
        if (m_nSelEnd > m_nSelStart) {
            Erase(m_nSelStart, m_nSelEnd);
        } else if (m_nCaret > 0) {
            int from = PrevCharStart(m_strText, m_nCaret);
            // A line break goes as one unit, or a lone '\r' would stay behind.
            if (m_bMultiLine && m_nCaret >= 2 && m_strText.compare(m_nCaret - 2, 2, "\r\n") == 0) from = m_nCaret - 2;
            Erase(from, m_nCaret);
        } else {
            return;
        }
        KeepCaretVisible();
        TextChanged();
        return;
    }
    if (ch == VK_RETURN) {
        if (m_bMultiLine) Insert("\r\n");
        return;
    }
    if (ch < 0x20 || ch == 0x7F) return;
    if (IsDBCSLeadByte(ch)) {
        if (m_bChinese && !m_bNumber) m_btLead = ch;
        else m_btLead = 0xFF;  // swallow the trail byte of a refused character
        return;
    }
    if (m_bNumber && (ch < '0' || ch > '9')) return;
    Insert(std::string(1, static_cast<char>(ch)));
}

LRESULT CJxEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CHAR: {
        BYTE ch = static_cast<BYTE>(wParam & 0xFF);
        // Tested before m_bEnabled, so the trail byte is consumed even if the edit has been
        // disabled since. Otherwise it could count as a character of its own: after a refused 0xB0
        // 0x41, an 'A' would appear.
        if (m_btLead == 0xFF) {
            m_btLead = 0;  // the trail byte of a refused character
            return 0;
        }
        if (m_bEnabled) OnChar(ch);
        return 0;
    }
    case WM_IME_CHAR: {
        if (!m_bEnabled) return 0;
        // A whole character replaces a half one still waiting. Codes above 0xFF hold the lead byte
        // high and the trail byte low: 0xB0A1 is inserted as 0xB0, 0xA1.
        m_btLead = 0;
        WORD code = static_cast<WORD>(wParam & 0xFFFF);
        if (code > 0xFF) {
            if (m_bChinese && !m_bNumber && IsDBCSLeadByte(HIBYTE(code))) {
                Insert(std::string{static_cast<char>(HIBYTE(code)), static_cast<char>(LOBYTE(code))});
            }
        } else {
            OnChar(static_cast<BYTE>(code));
        }
        return 0;
    }
    // Keys still go on to the base class after acting here, unlike the character messages, which
    // return 0. Caret keys call SetSel with equal ends, which drops any selection.
    case WM_KEYDOWN: {
        if (!m_bEnabled) break;
        const int size = static_cast<int>(m_strText.size());
        switch (static_cast<int>(wParam)) {
        case VK_LEFT: SetSel(PrevCharStart(m_strText, m_nCaret), PrevCharStart(m_strText, m_nCaret)); break;
        case VK_RIGHT: SetSel(NextCharEnd(m_strText, m_nCaret), NextCharEnd(m_strText, m_nCaret)); break;
        case VK_HOME: {
            int start = m_bMultiLine ? GetLineIndex(LineOf(m_nCaret)) : 0;
            SetSel(start, start);
            break;
        }
        case VK_END: {
            int line = LineOf(m_nCaret);
            int end = m_bMultiLine ? GetLineIndex(line) + GetLineLength(line) : size;
            SetSel(end, end);
            break;
        }
        case VK_UP:
        case VK_DOWN: {
            if (!m_bMultiLine) break;
            int line = LineOf(m_nCaret);
            // Columns are counted in bytes. From position 4 in "hello\r\nab", Down gives 7 +
            // min(4, 2) = 9, the end of the shorter line; SetSel corrects a column that falls
            // inside a double-byte character.
            int column = m_nCaret - GetLineIndex(line);
            int target = line + (wParam == static_cast<WPARAM>(VK_UP) ? -1 : 1);
            if (target < 0 || target >= GetLineCount()) break;
            int pos = GetLineIndex(target) + std::min(column, GetLineLength(target));
            SetSel(pos, pos);
            break;
        }
        case VK_DELETE:
            if (m_nSelEnd > m_nSelStart) {
                Erase(m_nSelStart, m_nSelEnd);
            } else if (m_nCaret < size) {
                int to = NextCharEnd(m_strText, m_nCaret);
                if (m_bMultiLine && m_strText.compare(m_nCaret, 2, "\r\n") == 0) to = m_nCaret + 2;
                Erase(m_nCaret, to);
            } else {
                break;
            }
            TextChanged();
            break;
        default: break;
        }
        break;
    }
    default: break;
    }
    return CJxCtrl::WindowProc(message, wParam, lParam);
}

// Counts one byte per character width, rounding down. In a single line the count starts at
// m_nScroll: with 8-pixel characters and a scroll of 4, a click 20 pixels into the text gives 4 +
// 2 = 6. In a multi-line edit, points outside the text clamp to the nearest line and to its ends.
int CJxEdit::PositionFromPoint(POINT pt) const {
    const int cw = GetTextCharWidth();
    const int lineHeight = GetTextHeight() + m_wLinePitch;
    const int x = pt.x - m_rcWindow.left - m_ptOffset.x;
    if (!m_bMultiLine) return SnapToChar(m_strText, m_nScroll + std::max(0, x) / cw);
    std::vector<Line> lines = Lines();
    int line = std::clamp((pt.y - m_rcWindow.top - m_ptOffset.y) / std::max(1, lineHeight), 0,
                          static_cast<int>(lines.size()) - 1);
    int column = std::min(std::max(0, x) / cw, lines[line].nLength);
    return SnapToChar(m_strText, lines[line].nStart + column);
}

void CJxEdit::OnLButtonDown(UINT, POINT pt) {
    int pos = PositionFromPoint(pt);
    SetSel(pos, pos);
}

// Scrolls a single line by bytes, and only when the caret has left the visible part. With 10
// visible and a scroll of 0, a caret at 10 changes nothing, while one at 11 gives 11 - 10 + 1 = 2.
// The last clamp catches a scroll left past the end of shortened text.
void CJxEdit::KeepCaretVisible() {
    if (m_bMultiLine) {
        m_nScroll = 0;
        return;
    }
    const int cw = GetTextCharWidth();
    const int visible = std::max(1, (m_rcWindow.right - m_rcWindow.left - m_ptOffset.x) / cw);
    if (m_nCaret < m_nScroll) m_nScroll = m_nCaret;
    if (m_nCaret - m_nScroll > visible) m_nScroll = SnapToChar(m_strText, m_nCaret - visible + 1);
    m_nScroll = SnapToChar(m_strText, std::clamp(m_nScroll, 0, static_cast<int>(m_strText.size())));
}

void CJxEdit::OnSize(int, int) {
    // The width comes from m_rcWindow, not from the arguments, so InitData can pass zeros. The
    // minimum of 1 matters because Lines takes 0 as no wrapping. SetOffset does not recompute
    // this: a new horizontal offset changes the wrapping only after the next OnSize.
    m_nMaxLineLen = std::max(1, (m_rcWindow.right - m_rcWindow.left - m_ptOffset.x) / GetTextCharWidth());
}

BOOL CJxEdit::InitData() {
    OnSize(0, 0);
    return CJxCtrl::InitData();
}

void CJxEdit::ShowContent() {
    const int size = GetTextHeight();
    const int cw = GetTextCharWidth();
    const int lineHeight = size + m_wLinePitch;
    // A disabled edit is read-only: its text keeps its colour, without the
    // caret or the selection.
    const DWORD color = m_dwFontColor;
    const bool focus = m_bEnabled && IsFocus();
    auto xOf = [&](int lineStart, int pos) {
        return m_rcWindow.left + m_ptOffset.x +
               platform::gui::CellWidth(m_strText.substr(lineStart, std::max(0, pos - lineStart)), size);
    };
    std::vector<Line> lines = m_bMultiLine ? Lines() : std::vector<Line>{Line{m_nScroll, static_cast<int>(m_strText.size()) - m_nScroll}};
    // A single line is centred in the height unless the offset places it.
    const int top = m_bMultiLine || m_ptOffset.y != 0
                        ? m_rcWindow.top + m_ptOffset.y
                        : m_rcWindow.top + std::max(0, (m_rcWindow.bottom - m_rcWindow.top - size) / 2);
    const int maxWidth = m_rcWindow.right - m_rcWindow.left - m_ptOffset.x;
    for (size_t k = 0; k < lines.size(); ++k) {
        const int y = top + static_cast<int>(k) * lineHeight;
        if (y + size > m_rcWindow.bottom && k > 0) break;
        const Line& line = lines[k];
        int from = std::max(line.nStart, m_nSelStart);
        int to = std::min(line.nStart + line.nLength, m_nSelEnd);
        if (focus && to > from) {
            // A space a wrapped line ends in may pass the edge: the mark stops there.
            const int right = std::min<int>(xOf(line.nStart, to), m_rcWindow.right);
            CMyBitmap::ShowBlock(std::min<int>(xOf(line.nStart, from), right), y, right, y + size, 0x80000000 | m_dwCaretColor);
        }
        std::string shown = m_strText.substr(line.nStart, line.nLength);
        if (m_bPassword) shown.assign(shown.size(), '*');
        // Cuts whole characters from the right, so half a double-byte character is not drawn.
        while (!shown.empty() && platform::gui::CellWidth(shown, size) > maxWidth) {
            shown.resize(static_cast<size_t>(PrevCharStart(shown, static_cast<int>(shown.size()))));
        }
        platform::gui::DrawTextLine(m_rcWindow.left + m_ptOffset.x, y, shown, color, size);
        // At a wrap the caret position is both the end of this line and the start of the next;
        // only the next one draws it. The clock makes it blink, half a second on and half a second
        // off.
        const bool caretHere = m_nCaret >= line.nStart && m_nCaret <= line.nStart + line.nLength &&
                               (k + 1 == lines.size() || m_nCaret < lines[k + 1].nStart);
        if (focus && caretHere && timeGetTime() % 1000 < 500) {
            int cx = xOf(line.nStart, m_nCaret);
            CMyBitmap::ShowBlock(cx, y, cx + std::max(1, cw / 6), y + size, 0xff000000 | m_dwCaretColor);
        }
    }
}
