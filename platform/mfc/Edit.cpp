/*
 * Runs an edit control as a byte-string editor: messages enter WindowProc, EditProc carries them
 * out, and WindowProc compares the text before and after an editing message to decide whether the
 * parent hears EN_CHANGE. The text stays in the window, so editing code fetches it afresh and
 * snaps the anchor and caret to it. Typing, pasting and replacing meet in Insert, removal in
 * EraseSelection, caret moves in Select, which also scrolls. Line questions rest on Lines, which
 * recomputes breaks and wrapping from the current text. Composition forms per window and a clamped
 * scroll bar sit beside it.
 */
#include "platform/mfc/Edit.h"

#include <algorithm>
#include <map>

#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"

namespace {

bool EdIsLead(BYTE c) { return c >= 0x81 && c <= 0xFE; }

// The character boundary at or before `pos`.
int EdSnapDown(const std::string& s, int pos) {
    // Boundaries can only be found by walking from the start, because a trail byte may lie in the
    // lead range too. For the bytes 41 B0 A1 and pos 2 the walk reaches 1, sees that the next step
    // would land on 3, and returns 1. A lead byte with nothing after it counts as one byte.
    int i = 0;
    const int n = static_cast<int>(s.size());
    pos = std::clamp(pos, 0, n);
    while (i < pos) {
        const int step = EdIsLead(static_cast<BYTE>(s[i])) && i + 1 < n ? 2 : 1;
        if (i + step > pos) break;
        i += step;
    }
    return i;
}

// Start of the character before `pos`, found by the same forward walk; 0 at the start of the text.
// For 41 B0 A1 and pos 3 it gives 1.
int EdPrevChar(const std::string& s, int pos) {
    int i = 0, prev = 0;
    const int n = static_cast<int>(s.size());
    while (i < pos && i < n) {
        prev = i;
        i += EdIsLead(static_cast<BYTE>(s[i])) && i + 1 < n ? 2 : 1;
    }
    return prev;
}

// Needs `pos` on a character boundary, since it judges the byte there without walking; callers
// normalise the caret first.
int EdNextChar(const std::string& s, int pos) {
    const int n = static_cast<int>(s.size());
    if (pos >= n) return n;
    return std::min(n, pos + (EdIsLead(static_cast<BYTE>(s[pos])) && pos + 1 < n ? 2 : 1));
}

// Each coordinate is cut to 16 bits, so a negative one survives only if the reader sign-extends
// it, as PosFromChar does.
LRESULT EdPackPoint(int x, int y) {
    return static_cast<LRESULT>(static_cast<DWORD>(static_cast<WORD>(x)) |
                                (static_cast<DWORD>(static_cast<WORD>(y)) << 16));
}

std::map<HWND, COMPOSITIONFORM>& EdCompositionForms() {
    static std::map<HWND, COMPOSITIONFORM> s_forms;
    return s_forms;
}

}  // namespace

BOOL ImmSetCompositionWindow(HWND hWnd, const COMPOSITIONFORM* pForm) {
    if (!hWnd || !pForm) return FALSE;
    EdCompositionForms()[hWnd] = *pForm;
    return TRUE;
}

BOOL platform::mfc::GetCompositionWindow(HWND hWnd, COMPOSITIONFORM* pForm) {
    // Looked up with find, because operator[] would add an empty form for a window that never set
    // one.
    auto it = EdCompositionForms().find(hWnd);
    if (it == EdCompositionForms().end() || !pForm) return FALSE;
    *pForm = it->second;
    return TRUE;
}

// --- CEdit ---------------------------------------------------------------

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) {
    // Stored before the window is made, so a message handled during creation already sees the
    // right mode through IsMultiLine.
    m_dwStyle = dwStyle;
    return CreateEx(0, "Edit", "", dwStyle, rect, pParent, nID);
}

// The floor of 1 here and in LineHeight keeps the divisions by them from dividing by zero. A font
// size of 12 gives characters 6 wide.
int CEdit::CharWidth() const { return std::max(1, CMyBitmap::GetFontSize() / 2); }
int CEdit::LineHeight() const { return std::max(1, CMyBitmap::GetFontSize()); }

// Whole characters that fit the formatting rectangle, or the client area while none is set; 100
// pixels at width 6 give 16. It can be 0, which Lines takes as no wrapping.
int CEdit::VisibleChars() const {
    RECT rc = m_rcFormat;
    if (!m_bRectSet) GetClientRect(&rc);
    return std::max(0, static_cast<int>(rc.right - rc.left) / CharWidth());
}

int CEdit::VisibleLines() const {
    RECT rc = m_rcFormat;
    if (!m_bRectSet) GetClientRect(&rc);
    // At least one line, so that ScrollCaret never moves the first visible line past the caret's
    // own.
    return std::max(1, static_cast<int>(rc.bottom - rc.top) / LineHeight());
}

// Splits the text into lines at LF or CR LF and, in a multi-line edit, where the next character
// would pass the visible width. The result always holds at least one line, and a text ending in a
// break gets an empty last one; callers index and clamp on that. "AB\r\nC" gives {0,2,4} and
// {4,5,5}. A CR without LF is an ordinary character.
std::vector<CEdit::Line> CEdit::Lines(const std::string& s) const {
    std::vector<Line> lines;
    const int n = static_cast<int>(s.size());
    if (!IsMultiLine()) {
        lines.push_back(Line{0, n, n});
        return lines;
    }
    const int wrap = VisibleChars();
    int start = 0, i = 0;
    while (i < n) {
        if (s[i] == '\n' || (s[i] == '\r' && i + 1 < n && s[i + 1] == '\n')) {
            const int next = s[i] == '\n' ? i + 1 : i + 2;
            lines.push_back(Line{start, i, next});
            start = i = next;
            continue;
        }
        const int step = EdIsLead(static_cast<BYTE>(s[i])) && i + 1 < n ? 2 : 1;
        // The test i > start puts at least one character on a line even when it is wider than the
        // wrap, otherwise the loop would never advance. With wrap 4, "ABCDEF" breaks into 0 to 4
        // and 4 to 6, and a double-byte character that would straddle the edge moves down whole.
        if (wrap > 0 && i > start && i + step - start > wrap) {
            lines.push_back(Line{start, i, i});
            start = i;
            continue;
        }
        i += step;
    }
    lines.push_back(Line{start, n, n});
    return lines;
}

// The text can shrink or change while the selection stands, so both ends are clamped and snapped
// against the string about to be used.
void CEdit::Normalise(const std::string& s) {
    m_nAnchor = EdSnapDown(s, m_nAnchor);
    m_nCaret = EdSnapDown(s, m_nCaret);
}

void CEdit::GetSel(int& nStart, int& nEnd) const {
    // The reply carries 16 bits for each end. Handling EM_GETSEL normalises the stored selection,
    // so even this const call can move it.
    const DWORD r = static_cast<DWORD>(const_cast<CEdit*>(this)->SendMessage(EM_GETSEL, 0, 0));
    nStart = static_cast<int>(LOWORD(r));
    nEnd = static_cast<int>(HIWORD(r));
}

int CEdit::GetLineCount() const {
    return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_GETLINECOUNT, 0, 0));
}
int CEdit::LineIndex(int nLine) const {
    return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_LINEINDEX, static_cast<WPARAM>(nLine), 0));
}
int CEdit::LineFromChar(int nIndex) const {
    return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex), 0));
}
int CEdit::GetFirstVisibleLine() const {
    return static_cast<int>(const_cast<CEdit*>(this)->SendMessage(EM_GETFIRSTVISIBLELINE, 0, 0));
}
POINT CEdit::PosFromChar(int nIndex) const {
    const LRESULT r = const_cast<CEdit*>(this)->SendMessage(EM_POSFROMCHAR, static_cast<WPARAM>(nIndex), 0);
    if (r == -1) return POINT{-1, -1};
    // The casts to short bring back negative coordinates, which occur for characters scrolled off
    // to the left or above.
    return POINT{static_cast<short>(r & 0xFFFF), static_cast<short>((r >> 16) & 0xFFFF)};
}
void CEdit::ReplaceSel(const char* pszText) { SendMessage(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(pszText)); }

// The ends may be given in either order and out of range. The caret is the moving end, which the
// view follows; the anchor stays put while a selection is extended.
void CEdit::Select(int nAnchor, int nCaret) {
    const std::string s = GetWindowText();
    m_nAnchor = nAnchor;
    m_nCaret = nCaret;
    Normalise(s);
    ScrollCaret();
}

void CEdit::ScrollCaret() {
    const std::string s = GetWindowText();
    Normalise(s);
    if (!IsMultiLine()) {
        const int visible = VisibleChars();
        if (m_nCaret < m_nFirstChar) m_nFirstChar = m_nCaret;
        // Scrolls by the least that shows the caret: with 10 visible characters, first character 0
        // and caret 13, the first becomes 3.
        if (m_nCaret > m_nFirstChar + visible) m_nFirstChar = m_nCaret - visible;
        m_nFirstChar = std::clamp(m_nFirstChar, 0, static_cast<int>(s.size()));
        return;
    }
    const std::vector<Line> lines = Lines(s);
    int line = 0;
    // The last line starting at or before the caret wins, so a caret at a wrap point belongs to
    // the lower line.
    for (size_t k = 0; k < lines.size(); ++k)
        if (m_nCaret >= lines[k].nStart) line = static_cast<int>(k);
    const int visible = VisibleLines();
    if (line < m_nFirstLine) m_nFirstLine = line;
    if (line >= m_nFirstLine + visible) m_nFirstLine = line - visible + 1;
    m_nFirstLine = std::clamp(m_nFirstLine, 0, static_cast<int>(lines.size()) - 1);
}

void CEdit::EraseSelection() {
    std::string s = GetWindowText();
    Normalise(s);
    const int a = std::min(m_nAnchor, m_nCaret), b = std::max(m_nAnchor, m_nCaret);
    if (a == b) return;
    s.erase(static_cast<size_t>(a), static_cast<size_t>(b - a));
    SetWindowText(s.c_str());
    // Set after the text is stored, so the caret ends at the cut even if storing arrives as
    // WM_SETTEXT, which zeroes the selection. The view is not scrolled here; the key handlers do
    // that themselves.
    m_nAnchor = m_nCaret = a;
}

BOOL CEdit::Insert(const std::string& strBytes) {
    std::string s = GetWindowText();
    Normalise(s);
    const int a = std::min(m_nAnchor, m_nCaret), b = std::max(m_nAnchor, m_nCaret);
    // The selected bytes are about to go, so they count as free: limit 10, 8 bytes of text and 3
    // selected leave room for 5.
    const int room = m_nLimit - (static_cast<int>(s.size()) - (b - a));
    std::string add = strBytes.substr(0, static_cast<size_t>(std::max(0, room)));
    // Within `add` alone a final lead byte looks like a complete character, so the cut is checked
    // against the uncut bytes below. For 41 B0 A1 with room 2, `add` holds 41 B0, the boundary in
    // the full bytes is 1, and B0 is dropped.
    add.resize(static_cast<size_t>(EdSnapDown(add, static_cast<int>(add.size()))));
    // A cut that would leave a lone lead byte at the end drops it.
    if (add.size() < strBytes.size() && !add.empty() && EdSnapDown(strBytes, static_cast<int>(add.size())) !=
                                                            static_cast<int>(add.size()))
        add.pop_back();
    if (add.empty()) return FALSE;
    s.replace(static_cast<size_t>(a), static_cast<size_t>(b - a), add);
    // Whatever the limit is set to, a result of 1024 bytes or more is refused whole, and the text
    // and selection stay as they were.
    if (static_cast<int>(s.size()) >= 1024) return FALSE;
    SetWindowText(s.c_str());
    m_nAnchor = m_nCaret = a + static_cast<int>(add.size());
    ScrollCaret();
    return TRUE;
}

// Takes one byte at a time. A lead byte is held in m_ucLead until the next call, so a double-byte
// character enters the text in one Insert and is never stored half.
void CEdit::OnEditChar(UINT nChar) {
    const BYTE c = static_cast<BYTE>(nChar & 0xFF);
    if (m_ucLead) {
        const BYTE lead = m_ucLead;
        m_ucLead = 0;
        // A second byte below 0x40 cannot complete a pair, so both bytes are dropped.
        if (c >= 0x40) Insert(std::string{static_cast<char>(lead), static_cast<char>(c)});
        return;
    }
    switch (c) {
    case VK_BACK: {
        if (m_nAnchor != m_nCaret) {
            EraseSelection();
        } else if (m_nCaret > 0) {
            const std::string s = GetWindowText();
            // With nothing selected, the character before the caret is selected first, so
            // EraseSelection removes a double-byte character as a whole.
            m_nAnchor = EdPrevChar(s, m_nCaret);
            EraseSelection();
        }
        ScrollCaret();
        return;
    }
    case VK_RETURN:
        if (IsMultiLine()) Insert("\r\n");
        return;
    // Control characters that the keyboard yields for Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X.
    case 0x01: Select(0, static_cast<int>(GetWindowText().size())); return;
    case 0x03: SendMessage(WM_COPY, 0, 0); return;
    case 0x16: SendMessage(WM_PASTE, 0, 0); return;
    case 0x18: SendMessage(WM_CUT, 0, 0); return;
    default: break;
    }
    if (c < 0x20) return;
    if (EdIsLead(c)) {
        m_ucLead = c;
        return;
    }
    Insert(std::string(1, static_cast<char>(c)));
}

void CEdit::OnEditKey(UINT nKey) {
    const std::string s = GetWindowText();
    Normalise(s);
    const bool bShift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const std::vector<Line> lines = Lines(s);
    // The message counts lines over the same text with the same Lines call, so the result is a
    // valid index into `lines`.
    const int line = static_cast<int>(SendMessage(EM_LINEFROMCHAR, static_cast<WPARAM>(m_nCaret), 0));
    int caret = m_nCaret;
    switch (nKey) {
    case VK_LEFT: caret = EdPrevChar(s, m_nCaret); break;
    case VK_RIGHT: caret = EdNextChar(s, m_nCaret); break;
    case VK_HOME: caret = lines[static_cast<size_t>(line)].nStart; break;
    case VK_END: caret = lines[static_cast<size_t>(line)].nEnd; break;
    case VK_UP:
    case VK_DOWN: {
        const int target = line + (nKey == VK_UP ? -1 : 1);
        // On the first or last line the caret stays, yet Select below still runs and drops the
        // selection unless Shift is held.
        if (target < 0 || target >= static_cast<int>(lines.size())) break;
        const Line& to = lines[static_cast<size_t>(target)];
        // The column is kept in bytes: caret 5 on a line starting at 0 goes to 13 on a line
        // starting at 8, or to that line's end if it is shorter. The snap is needed because the
        // same column may fall inside a double-byte character.
        caret = EdSnapDown(s, std::min(to.nEnd, to.nStart + (m_nCaret - lines[static_cast<size_t>(line)].nStart)));
        break;
    }
    case VK_DELETE:
        // At the end of the text the next character is the caret itself, so the selection stays
        // empty and nothing is erased.
        if (m_nAnchor == m_nCaret) m_nCaret = EdNextChar(s, m_nCaret);
        EraseSelection();
        ScrollCaret();
        return;
    default: return;
    }
    Select(bShift ? m_nAnchor : caret, caret);
}

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Only these messages are watched. WM_SETTEXT is left out, so a text set that way sends no
    // EN_CHANGE, and neither does an edit that leaves the text equal, such as pasting "a" over
    // "a".
    const bool bEdit = message == WM_CHAR || message == WM_IME_CHAR || message == WM_KEYDOWN || message == WM_PASTE ||
                       message == WM_CUT || message == EM_REPLACESEL;
    if (!bEdit) return EditProc(message, wParam, lParam);
    const std::string strBefore = GetWindowText();
    const LRESULT lResult = EditProc(message, wParam, lParam);
    if (GetWindowText() != strBefore)
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_COMMAND, MAKELONG(static_cast<WORD>(GetDlgCtrlID()), EN_CHANGE),
                                 reinterpret_cast<LPARAM>(GetSafeHwnd()));
    return lResult;
}

LRESULT CEdit::EditProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case EM_GETSEL: {
        const std::string s = GetWindowText();
        Normalise(s);
        const int a = std::min(m_nAnchor, m_nCaret), b = std::max(m_nAnchor, m_nCaret);
        if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(a);
        if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(b);
        return MAKELONG(static_cast<WORD>(a), static_cast<WORD>(b));
    }
    case EM_SETSEL: {
        const int n = static_cast<int>(GetWindowText().size());
        int a = static_cast<int>(wParam), b = static_cast<int>(lParam);
        // A start of -1 drops the selection at the caret. An end below 0 or past the text means
        // the end of the text, so (0, -1) selects everything.
        if (a == -1) {
            Select(m_nCaret, m_nCaret);
            return 0;
        }
        if (b < 0 || b > n) b = n;
        if (a > n) a = n;
        Select(a, b);
        return 0;
    }
    case EM_GETRECT:
        if (lParam) {
            RECT rc = m_rcFormat;
            if (!m_bRectSet) GetClientRect(&rc);
            *reinterpret_cast<RECT*>(lParam) = rc;
        }
        return 0;
    case EM_SETRECT:
        if (lParam) {
            m_rcFormat = *reinterpret_cast<const RECT*>(lParam);
            m_bRectSet = TRUE;
        } else {
            m_bRectSet = FALSE;
        }
        // A new rectangle changes how much fits and where lines wrap, so the caret may have left
        // the view.
        ScrollCaret();
        return 0;
    case EM_LINESCROLL:
        // A multi-line edit takes the line count from lParam, a single line the character count
        // from wParam. The caret does not move, so it may scroll out of view.
        if (IsMultiLine()) {
            const int count = static_cast<int>(Lines(GetWindowText()).size());
            m_nFirstLine = std::clamp(m_nFirstLine + static_cast<int>(lParam), 0, count - 1);
        } else {
            m_nFirstChar = std::clamp(m_nFirstChar + static_cast<int>(wParam), 0,
                                      static_cast<int>(GetWindowText().size()));
        }
        return TRUE;
    case EM_SCROLLCARET: ScrollCaret(); return TRUE;
    case EM_GETLINECOUNT: return static_cast<LRESULT>(Lines(GetWindowText()).size());
    case EM_LINEINDEX: {
        const std::string s = GetWindowText();
        Normalise(s);
        const std::vector<Line> lines = Lines(s);
        int line = static_cast<int>(wParam);
        // Line -1 asks for the line holding the start of the selection.
        if (line == -1) line = static_cast<int>(SendMessage(EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0));
        if (line < 0 || line >= static_cast<int>(lines.size())) return -1;
        return lines[static_cast<size_t>(line)].nStart;
    }
    case EM_LINELENGTH: {
        const std::string s = GetWindowText();
        const std::vector<Line> lines = Lines(s);
        // wParam is a character position, not a line number; the length leaves out the line break.
        const int line = static_cast<int>(SendMessage(EM_LINEFROMCHAR, wParam, 0));
        const Line& l = lines[static_cast<size_t>(line)];
        return l.nEnd - l.nStart;
    }
    case EM_LINEFROMCHAR: {
        const std::string s = GetWindowText();
        Normalise(s);
        int index = static_cast<int>(wParam);
        if (index == -1) index = std::min(m_nAnchor, m_nCaret);
        const std::vector<Line> lines = Lines(s);
        int line = 0;
        for (size_t k = 0; k < lines.size(); ++k)
            if (index >= lines[k].nStart) line = static_cast<int>(k);
        return line;
    }
    case EM_GETFIRSTVISIBLELINE: return IsMultiLine() ? m_nFirstLine : m_nFirstChar;
    case EM_POSFROMCHAR: {
        const std::string s = GetWindowText();
        const int index = static_cast<int>(wParam);
        const int n = static_cast<int>(s.size());
        RECT rc = m_rcFormat;
        if (!m_bRectSet) GetClientRect(&rc);
        // The position just past the last character has a point only in a multi-line edit.
        if (index < 0 || index > n || (!IsMultiLine() && index == n)) return -1;
        // With left edge 4, first character 2 and width 6, character 5 lies at 4 + 3 * 6 = 22.
        if (!IsMultiLine()) return EdPackPoint(rc.left + (index - m_nFirstChar) * CharWidth(), rc.top);
        const int line = static_cast<int>(SendMessage(EM_LINEFROMCHAR, wParam, 0));
        const Line l = Lines(s)[static_cast<size_t>(line)];
        return EdPackPoint(rc.left + (index - l.nStart) * CharWidth(), rc.top + (line - m_nFirstLine) * LineHeight());
    }
    case EM_REPLACESEL:
        if (m_nAnchor != m_nCaret) EraseSelection();
        if (lParam) Insert(reinterpret_cast<const char*>(lParam));
        return 0;
    case EM_LIMITTEXT: m_nLimit = wParam == 0 ? 30000 : static_cast<int>(wParam); return 0;
    case WM_CHAR: OnEditChar(static_cast<UINT>(wParam)); return 0;
    case WM_IME_CHAR: {
        const BYTE lead = static_cast<BYTE>((wParam >> 8) & 0xFF), trail = static_cast<BYTE>(wParam & 0xFF);
        // A composed character arrives whole, lead byte in the high half, so a lead byte still
        // waiting from WM_CHAR is dropped rather than paired with it.
        m_ucLead = 0;
        if (EdIsLead(lead))
            Insert(std::string{static_cast<char>(lead), static_cast<char>(trail)});
        else
            OnEditChar(trail);
        return 0;
    }
    case WM_KEYDOWN: OnEditKey(static_cast<UINT>(wParam)); return 0;
    case WM_PASTE: {
        std::string text;
        if (OpenClipboard(GetSafeHwnd())) {
            if (HANDLE h = GetClipboardData(CF_TEXT)) text = static_cast<const char*>(GlobalLock(h));
            CloseClipboard();
        }
        // A single line takes only what comes before the first line break: "ab\r\ncd" pastes "ab".
        // Without a break find_first_of gives npos and substr keeps the whole text.
        if (!IsMultiLine()) text = text.substr(0, text.find_first_of("\r\n"));
        if (!text.empty()) Insert(text);
        return 0;
    }
    case WM_COPY:
    case WM_CUT: {
        const std::string s = GetWindowText();
        Normalise(s);
        const int a = std::min(m_nAnchor, m_nCaret), b = std::max(m_nAnchor, m_nCaret);
        // An empty selection leaves the clipboard's contents alone.
        if (a == b) return 0;
        platform::ui::SetClipboardText(s.substr(static_cast<size_t>(a), static_cast<size_t>(b - a)));
        if (message == WM_CUT) EraseSelection();
        return 0;
    }
    case WM_SETTEXT:
        ::SetWindowTextA(GetSafeHwnd(), reinterpret_cast<const char*>(lParam));
        // Positions in the old text mean nothing in the new one, so the selection and both scroll
        // offsets start over.
        m_nAnchor = m_nCaret = 0;
        m_nFirstChar = m_nFirstLine = 0;
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE: {
        if (message == WM_MOUSEMOVE && !(wParam & MK_LBUTTON)) break;
        const std::string s = GetWindowText();
        RECT rc = m_rcFormat;
        if (!m_bRectSet) GetClientRect(&rc);
        const int x = static_cast<short>(lParam & 0xFFFF) - rc.left, y = static_cast<short>((lParam >> 16) & 0xFFFF) - rc.top;
        int index = 0;
        if (!IsMultiLine()) {
            // Adding half a width picks the nearer gap between characters: at width 6, x 8 gives 1
            // and x 9 gives 2.
            index = m_nFirstChar + std::max(0, x + CharWidth() / 2) / CharWidth();
        } else {
            const std::vector<Line> lines = Lines(s);
            const int line = std::clamp(m_nFirstLine + std::max(0, y) / LineHeight(), 0, static_cast<int>(lines.size()) - 1);
            const Line& l = lines[static_cast<size_t>(line)];
            index = std::min(l.nEnd, l.nStart + std::max(0, x + CharWidth() / 2) / CharWidth());
        }
        // Also clamps, since a click right of the text counts past its end.
        index = EdSnapDown(s, index);
        if (message == WM_LBUTTONDOWN) {
            SetFocus();
            Select(index, index);
        } else {
            Select(m_nAnchor, index);
        }
        return 0;
    }
    default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// --- CScrollBar ----------------------------------------------------------

void CScrollBar::SetScrollRange(int nMin, int nMax, BOOL) {
    m_nMin = nMin;
    // A maximum below the minimum is raised to it, because std::clamp needs its bounds in order.
    m_nMax = std::max(nMin, nMax);
    m_nPos = std::clamp(m_nPos, m_nMin, m_nMax);
}

void CScrollBar::GetScrollRange(int* pMin, int* pMax) const {
    if (pMin) *pMin = m_nMin;
    if (pMax) *pMax = m_nMax;
}

int CScrollBar::SetScrollPos(int nPos, BOOL bNotify) {
    const int nOld = m_nPos;
    m_nPos = std::clamp(nPos, m_nMin, m_nMax);
    // Sent after the new position is stored, so an owner that asks for it in the handler gets the
    // new one. It goes out even when the position did not change.
    if (bNotify && m_pOwner) m_pOwner->SendMessage(WM_VSCROLL, NOTIFY_SET, reinterpret_cast<LPARAM>(GetSafeHwnd()));
    return nOld;
}
