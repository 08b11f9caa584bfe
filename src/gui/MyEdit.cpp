/*
 * Keeps the text in a real edit window shrunk to zero size and draws it through the engine.
 * SetSkin comes first: it records place, size, font metrics and colours, and lays a button over
 * the area that posts the mouse on to the edit. Show then reads text, selection and scroll
 * position back from the edit and turns them into strings and blocks, so that state lives in the
 * edit alone. Typed characters pass the option filters in WindowProc before the edit gets them.
 * Positions count bytes, each taken as half a font size wide.
 */
#include "gui/MyEdit.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/SharedHelpers.h"
#include "chat/ChatText.h"
#include "gui/GuiConfig.h"
#include "hero/SetupRecord.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/mfc/Paint.h"
#include "platform/ui/Hook.h"
#include "platform/ui/WindowAttributes.h"
#include "views/ChatLinkMgr.h"

extern CGuiConfig g_objGuiConfig;

namespace {

// Shared by the selection block, the caret and the underline of flagged runs.
constexpr DWORD kBlockColor = 0xffffffff;
constexpr int kInsetX = 1;
constexpr int kInsetY = 3;
// Link mode draws its text at this size whatever m_nFontSize is; only the line spacing and the
// selected text follow m_nFontSize.
constexpr int kLinkFontSize = 12;
constexpr int kFaceWidth = 18;
constexpr int kFaceHeight = 16;

// A null pointer, an empty string or the word NULL in any case means no background picture.
bool MyEditIsNullName(const char* pszName) {
    return !pszName || !pszName[0] || strcasecmp(pszName, "NULL") == 0;
}

// Whether a byte position is the second byte of a double-byte character.
bool MyEditIsTrail(const std::string& s, int pos) {
    // The walk has to start at the beginning, because a trail byte can have a value in the lead
    // range too. With bytes B0 A1 61, position 1 makes i jump from 0 to 2, past it, so it is a
    // trail; position 2 is met exactly and is not. A lead byte at the very end counts as a single
    // byte.
    int i = 0;
    const int n = static_cast<int>(s.size());
    while (i < pos) {
        const BYTE c = static_cast<BYTE>(s[static_cast<size_t>(i)]);
        i += c >= 0x81 && c <= 0xFE && i + 1 < n ? 2 : 1;
    }
    return i > pos;
}

// BeginPaint and EndPaint mark the window as painted; without them the system would keep sending
// WM_PAINT.
LRESULT PaintNothing(HWND hWnd) {
    PAINTSTRUCT ps;
    BeginPaint(hWnd, &ps);
    EndPaint(hWnd, &ps);
    return 0;
}

// Font name, text style and effect colour come from the player's current setup record; an empty
// font name is passed on as null.
void ShowSetupText(int x, int y, DWORD dwColor, const char* pszText, int nFontSize) {
    const CSetupRecord& setup = GetCurrentSetupRecord();
    CMyBitmap::ShowString(x, y, dwColor, pszText, setup.szFontName[0] ? setup.szFontName : nullptr, nFontSize,
                          setup.nTextValue, static_cast<RENDER_TEXT_STYLE>(setup.nTextStyle), setup.dwTextEffectColor);
}

}  // namespace

// --- CMyForwardButton ------------------------------------------------------

LRESULT CMyForwardButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        // The coordinates in lParam go on unchanged, which works because SetSkin puts the edit and
        // the cover at the same top left corner. The button still handles the message itself
        // afterwards.
        if (m_pTarget && m_pTarget->GetSafeHwnd()) m_pTarget->PostMessage(message, wParam, lParam);
        break;
    case WM_PAINT: return PaintNothing(GetSafeHwnd());
    case WM_DRAWITEM:
    case WM_NCPAINT: return 0;
    case WM_ERASEBKGND: return 1;
    default: break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

// --- CMyEdit ---------------------------------------------------------------

CMyEdit::~CMyEdit() { m_btnCover.DestroyWindow(); }

BOOL CMyEdit::SetSkin(int nDlgX, int nDlgY, int nMode, const char* pszBackground, DWORD dwSelColor,
                      DWORD dwTextColor) {
    std::string strSkin;
    // The layout has to be applied before the rectangle is read, since place and size are taken
    // from the window as it stands then.
    g_objGuiConfig.ApplyWindowLayout(this, GetDlgCtrlID(), strSkin);
    LimitText(MAX_CHARS);
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    // Stored relative to the dialog, so that Show can add wherever the dialog is drawn at the
    // moment.
    m_nCtrlX = rc.left - nDlgX;
    m_nCtrlY = rc.top - nDlgY;
    m_nWidth = rc.right - rc.left;
    m_nHeight = rc.bottom - rc.top;
    m_nMode = nMode;
    SetEditStyle(nMode == MODE_SINGLE ? 0 : ES_MULTILINE);
    // The minimum of 2 keeps the character width at 1 or more, as it is a divisor here and in
    // ShowSingleLine. A font size of 12 gives a width of 6, and a field of 120 pixels then shows
    // 20 characters.
    m_nFontSize = std::max(2, CMyBitmap::GetFontSize());
    m_nCharWidth = m_nFontSize / 2;
    m_nVisibleChars = m_nWidth / m_nCharWidth;
    // With this off, WM_CHAR drops characters that arrive with an lParam of 0.
    if (IsGameLanguage("English")) m_bInputMethod = FALSE;
    m_dwSelColor = dwSelColor | 0xff000000;
    m_dwTextColor = dwTextColor | 0xff000000;
    std::memset(m_szBackground, 0, sizeof m_szBackground);
    // A skin name from the layout wins over the caller's background.
    const char* pszName = !strSkin.empty() ? strSkin.c_str() : pszBackground;
    if (pszName) CopyDBCSString(m_szBackground, pszName, sizeof m_szBackground - 1);
    if (!m_btnCover.GetSafeHwnd()) {
        CWnd* pParent = GetParent();
        RECT rcParent{0, 0, 0, 0};
        if (pParent) pParent->GetWindowRect(&rcParent);
        // Screen coordinates become parent coordinates by subtracting the parent's window corner,
        // so the parent is expected to have no border or caption.
        const RECT rcCover{rc.left - rcParent.left, rc.top - rcParent.top, rc.right - rcParent.left,
                           rc.bottom - rcParent.top};
        MoveWindow(rcCover.left, rcCover.top, 0, 0, FALSE);
        if (m_btnCover.CreateEx(0, "Button", "", 0, rcCover, pParent, 0)) m_btnCover.ShowWindow(SW_SHOW);
        m_btnCover.SetTarget(this);
    }
    if (g_objGuiConfig.IsCreateAll()) g_objGuiConfig.WriteSkinName(this, GetDlgCtrlID(), pszBackground);
    // Posted, so the edit gets its text rectangle only when the message queue is next worked off,
    // after this call has returned.
    PostMessage(WM_MYEDIT_SETRECT, 0, 0);
    return TRUE;
}

// Null counts as empty text. The caret goes to the start, and in the multi-line modes without a
// slider a last line that does not fit is cut.
void CMyEdit::SetText(const char* pszText) {
    SetWindowText(pszText ? pszText : "");
    SetSel(0, 0);
    Trim();
}

// Counts whole lines only: a height of 40 at font size 12 gives 3.
int CMyEdit::VisibleLines() const { return m_nHeight / std::max(1, m_nFontSize); }

BOOL CMyEdit::HasFocus() const { return GetSafeHwnd() && ::GetFocus() == GetSafeHwnd(); }

// Blinks by the clock, half a second on and half a second off, and stays off without the focus.
BOOL CMyEdit::CaretOn() const { return (timeGetTime() / 500) % 2 == 0 && HasFocus(); }

void CMyEdit::Show(int nDlgX, int nDlgY) {
    // Cleared before the window check, so a call without a window leaves no slice, selection or
    // caret from an earlier frame.
    m_strShownSlice.clear();
    m_strShownSel.clear();
    m_nShownCaretX = -1;
    if (!GetSafeHwnd()) return;
    if (g_objGuiConfig.IsTitleAid() && g_objGuiConfig.GetTitleAidWnd() == GetSafeHwnd() && m_szBackground[0]) {
        char szText[128];
        std::snprintf(szText, sizeof szText, "Edit=[%s];", m_szBackground);
        g_objGuiConfig.SetTitleAidText(szText);
    }
    m_nDrawX = nDlgX + m_nCtrlX;
    m_nDrawY = nDlgY + m_nCtrlY;
    if (!MyEditIsNullName(m_szBackground)) {
        IGameDataSet* pData = GameDataSetQuery();
        if (platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, m_szBackground, 1, 30000) : nullptr)
            pAni->Show(m_nBackFrame, m_nDrawX - 2, m_nDrawY - 4, 255, 0);
    }
    if (m_nMode == MODE_SINGLE)
        ShowSingleLine();
    else
        ShowMultiLine();
}

// Works out the first visible character from the pixel position the edit reports for a known one.
// With a character width of 6, index 30 at x 60 means that 10 characters stand before it, so the
// slice starts at index 20.
void CMyEdit::ShowSingleLine() {
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    const std::string strText = GetWindowText().substr(0, MAX_CHARS);
    const int nLen = static_cast<int>(strText.size());
    m_nSelLength = nEnd - nStart;
    if (strText.empty() && nStart == nEnd) {
        if (CaretOn()) {
            m_nShownCaretX = m_nDrawX;
            CMyBitmap::ShowBlock(m_nDrawX, m_nDrawY, m_nDrawX + 2, m_nDrawY + m_nFontSize + 2, kBlockColor);
        }
        return;
    }
    // GetSel returns the ends in order and does not tell which one the caret is on, so m_nAnchor
    // remembers the fixed end. Anchor 5 with selection 5 to 8 means the caret is at 8; with
    // selection 2 to 5 it is at 2.
    if (nStart == nEnd) m_nAnchor = nStart;
    int nMeasured = nStart;
    int x = PosFromChar(nStart).x;
    // A negative x other than -1 means the start is scrolled out on the left, so the end is
    // measured instead. The value -1 is the edit's answer for a position behind the last
    // character.
    if (x < 0 && x != -1) {
        nMeasured = nEnd;
        x = PosFromChar(nEnd).x;
        if (m_nAnchor > nEnd) m_nAnchor = nEnd;
    } else if (x > 0 && m_nAnchor < nEnd) {
        nMeasured = nEnd;
        x = PosFromChar(nEnd).x;
    } else if (m_nAnchor >= nEnd) {
        m_nAnchor = nEnd;
    }
    int nFirst = 0, nShown = 0;
    // Behind the last character there is no x to count back from. If the text fills the field, the
    // slice ends at the measured index: 50 characters with 20 visible start at 30. Shorter text is
    // located by its last character.
    if (x != -1) {
        nFirst = std::max(0, nMeasured - x / m_nCharWidth);
        nShown = std::min(m_nVisibleChars, nLen - nFirst);
    } else if (nLen >= m_nVisibleChars) {
        nFirst = std::max(0, nMeasured - m_nVisibleChars);
        nShown = std::min(m_nVisibleChars, nLen - nFirst);
    } else {
        const int xLast = nLen > 0 ? PosFromChar(nLen - 1).x : 0;
        nFirst = xLast > 0 ? std::max(0, (nLen - 1) - xLast / m_nCharWidth) : 0;
        nShown = nLen - nFirst;
    }
    m_nShownFirst = nFirst;
    if (nShown >= 1 && nShown <= MAX_CHARS) {
        // The slice keeps nShown bytes in each case, so the columns of selection and caret stay
        // right. Where it would begin with the second half of a double-byte character, a space
        // takes that place.
        std::string strSlice;
        if (m_bPassword)
            strSlice.assign(static_cast<size_t>(nShown), '*');
        else if (MyEditIsTrail(strText, nFirst))
            strSlice = " " + strText.substr(static_cast<size_t>(nFirst) + 1, static_cast<size_t>(nShown - 1));
        else
            strSlice = strText.substr(static_cast<size_t>(nFirst), static_cast<size_t>(nShown));
        m_strShownSlice = strSlice;
        ShowSetupText(m_nDrawX, m_nDrawY, m_dwTextColor, strSlice.c_str(), m_nFontSize);
    }
    if (m_nSelLength >= 1 && m_nSelLength <= MAX_CHARS) {
        // Clips the selection to the visible part. Selection 5 to 15 with first index 10 leaves 5
        // characters from the left edge; the right end stops at the field's width, and nFit counts
        // the whole characters that still fit.
        const int nFrom = std::max(nStart, nFirst);
        const int nCount = nEnd - nFrom;
        if (nCount > 0) {
            const int sx = m_nDrawX + m_nCharWidth * (nFrom - nFirst);
            const int ex = std::min(sx + m_nCharWidth * nCount, m_nDrawX + m_nWidth);
            if (ex > sx) {
                CMyBitmap::ShowBlock(sx, m_nDrawY, ex, m_nDrawY + m_nFontSize + 2, kBlockColor);
                const int nFit = std::min(nCount, (ex - sx) / m_nCharWidth);
                std::string strSel = m_bPassword ? std::string(static_cast<size_t>(nFit), '*')
                                                 : strText.substr(static_cast<size_t>(nFrom), static_cast<size_t>(nFit));
                m_strShownSel = strSel;
                ShowSetupText(sx, m_nDrawY, m_dwSelColor, strSel.c_str(), m_nFontSize);
            }
        }
    }
    if (CaretOn()) {
        m_nShownCaretX = m_nDrawX + (nMeasured - nFirst) * m_nCharWidth;
        CMyBitmap::ShowBlock(m_nShownCaretX, m_nDrawY, m_nShownCaretX + 2, m_nDrawY + m_nFontSize + 2, kBlockColor);
    }
}

// Lets the edit do the line breaking and draws its visible lines one by one. The recorded slice is
// the first of them, while the recorded selection joins the pieces of all drawn lines.
void CMyEdit::ShowMultiLine() {
    SyncSlider();
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    m_nSelLength = nEnd - nStart;
    const int nLines = GetLineCount();
    const std::string strText = GetWindowText().substr(0, MAX_CHARS);
    const int nLen = static_cast<int>(strText.size());
    const int nFirstLine = GetFirstVisibleLine();
    const int nVisible = VisibleLines();
    std::vector<ColourRun> runs;
    if (m_nMode == MODE_LINK) {
        if (CChatLinkMgr* pLinks = GetChatLinkMgr())
            pLinks->BuildColourRuns(strText.c_str(), runs, static_cast<int>(m_dwTextColor));
    }
    for (int k = 0; k < nVisible && nFirstLine + k < nLines; ++k) {
        const int nLine = nFirstLine + k;
        // The text was cut to MAX_CHARS, but the line indices come from the edit, so they are
        // clamped to stay inside the string.
        const int s = std::min(nLen, std::max(0, LineIndex(nLine)));
        const int nNext = nLine + 1 < nLines ? LineIndex(nLine + 1) : nLen;
        const int e = std::clamp(nNext, s, nLen);
        std::string strLine = strText.substr(static_cast<size_t>(s), static_cast<size_t>(e - s));
        while (!strLine.empty() && (strLine.back() == '\n' || strLine.back() == '\r')) strLine.pop_back();
        const int x = m_nDrawX + kInsetX;
        const int y = m_nDrawY + kInsetY + k * m_nFontSize;
        if (k == 0) m_strShownSlice = strLine;
        if (m_nMode == MODE_CHAT) {
            ShowChatText(x, y, m_dwTextColor, strLine.c_str(), nullptr, kFaceWidth, kFaceHeight, 0, m_nFontSize, 1, 0);
        } else {
            // A run reaches from the end of the one before to its own nPos, and only its overlap
            // with this line is drawn. Runs ending at 4 and 10 on a line covering 3 to 8 give the
            // parts 3 to 4 and 4 to 8, the second one character further right.
            int nFrom = 0;
            for (const ColourRun& run : runs) {
                const int a = std::max(nFrom, s), b = std::min(run.nPos, s + static_cast<int>(strLine.size()));
                nFrom = std::max(nFrom, run.nPos);
                if (a >= b) continue;
                const std::string strPart = strText.substr(static_cast<size_t>(a), static_cast<size_t>(b - a));
                const int px = x + (a - s) * m_nCharWidth;
                ShowChatText(px, y, static_cast<DWORD>(run.nColour) | 0xff000000, strPart.c_str(), nullptr, kFaceWidth,
                             kFaceHeight, 0, kLinkFontSize, 1, 0);
                if (run.ucFlag)
                    CMyBitmap::ShowLine(px, y + kLinkFontSize, px + (b - a) * m_nCharWidth, y + kLinkFontSize, kBlockColor);
            }
            if (runs.empty())
                ShowChatText(x, y, m_dwTextColor, strLine.c_str(), nullptr, kFaceWidth, kFaceHeight, 0, kLinkFontSize, 1, 0);
        }
        const int a = std::max(nStart, s), b = std::min(nEnd, e);
        if (a < b) {
            std::string strSel = strText.substr(static_cast<size_t>(a), static_cast<size_t>(b - a));
            int nCount = b - a;
            // The line's range includes its line break, which must not widen the block or be
            // drawn.
            if (strSel.size() >= 2 && strSel.compare(strSel.size() - 2, 2, "\r\n") == 0) {
                nCount -= 2;
                strSel.resize(strSel.size() - 2);
            }
            const int sx = m_nDrawX + kInsetX + PosFromChar(a).x;
            CMyBitmap::ShowBlock(sx, y, sx + m_nCharWidth * nCount, y + m_nFontSize + 2, kBlockColor);
            ShowChatText(sx, y, 0, strSel.c_str(), nullptr, kFaceWidth, kFaceHeight, 0, m_nFontSize, 1, 0);
            m_strShownSel += strSel;
        }
    }
    if (CaretOn()) {
        const int nCaretLine = LineFromChar(nStart);
        // A caret on a line scrolled out of view is not drawn.
        if (nCaretLine >= nFirstLine && nCaretLine < nFirstLine + nVisible) {
            const int x = m_nDrawX + (nStart - LineIndex(nCaretLine)) * (m_nFontSize / 2);
            const int top = m_nDrawY + (nCaretLine - nFirstLine) * m_nFontSize;
            m_nShownCaretX = x + 2;
            CMyBitmap::ShowBlock(x + 2, top + 4, x + 4, top + m_nFontSize + 2, kBlockColor);
        }
    }
}

void CMyEdit::SyncSlider() {
    if (!m_pSlider) return;
    // The range is the number of lines that can be scrolled past, at least 1: 20 lines with 8
    // visible give 0 to 12.
    const int nRange = GetLineCount() - VisibleLines();
    m_pSlider->SetScrollRange(0, nRange > 1 ? nRange : 1);
    const int nFirst = GetFirstVisibleLine();
    // Set only on a difference, because each multi-line Show comes through here.
    if (m_pSlider->GetScrollPos() != nFirst) m_pSlider->SetScrollPos(nFirst, TRUE);
}

// Without a slider the text may not outgrow the field, so the last line is removed, one per call.
// With 3 visible lines, a, b, c and d on lines of their own are cut at index 9, where d starts,
// and the line break left after c goes too.
void CMyEdit::Trim() {
    if (m_pSlider || m_nMode == MODE_SINGLE) return;
    const int nLines = GetLineCount();
    if (nLines <= VisibleLines()) return;
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    std::string strText = GetWindowText().substr(0, 255);
    const int nCut = std::clamp(LineIndex(nLines - 1), 0, static_cast<int>(strText.size()));
    strText.resize(static_cast<size_t>(nCut));
    if (!strText.empty() && strText.back() == '\n') strText.pop_back();
    if (!strText.empty() && strText.back() == '\r') strText.pop_back();
    SetWindowText(strText.c_str());
    // Setting the text resets the selection, so the saved one is put back and scrolled into view.
    SetSel(nStart, nEnd);
    SendMessage(EM_SCROLLCARET, 0, 0);
}

LRESULT CMyEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: return PaintNothing(GetSafeHwnd());
    case WM_DRAWITEM:
    case WM_NCPAINT: return 0;
    case WM_ERASEBKGND: return 1;
    case WM_MYEDIT_SETRECT: {
        RECT rc{0, 0, 0, 0};
        // The edit itself has no size, so the cover's client area serves as the rectangle in which
        // it wraps and scrolls text.
        if (m_btnCover.GetSafeHwnd()) m_btnCover.GetClientRect(&rc);
        SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rc));
        return 0;
    }
    case WM_MOVE:
        // Only the place is updated; the window is shrunk to nothing, so width and height stay as
        // SetSkin read them.
        if (CWnd* pParent = GetParent()) {
            RECT rcWnd{0, 0, 0, 0}, rcParent{0, 0, 0, 0};
            GetWindowRect(&rcWnd);
            pParent->GetWindowRect(&rcParent);
            m_nCtrlX = rcWnd.left - rcParent.left;
            m_nCtrlY = rcWnd.top - rcParent.top;
        }
        break;
    case WM_KEYDOWN: {
        int nStart = 0, nEnd = 0;
        GetSel(nStart, nEnd);
        const int nLen = static_cast<int>(GetWindowText().size());
        // Places the input method's composition window at the caret. The edit gives no position
        // behind the last character, so a caret at 5 in a text of 5 asks for character 4; empty
        // text falls back to the corner.
        const int nAt = nEnd >= nLen && nEnd > 0 ? nEnd - 1 : nEnd;
        POINT pt = PosFromChar(nAt);
        if (pt.x == -1 && pt.y == -1) pt = POINT{0, 0};
        COMPOSITIONFORM form{CFS_RECT, pt, RECT{pt.x, pt.y, pt.x + 300, 100}};
        ImmSetCompositionWindow(GetSafeHwnd(), &form);
        if (wParam == VK_LEFT || wParam == VK_UP || wParam == VK_RIGHT || wParam == VK_DOWN) SyncSlider();
        break;
    }
    case WM_VSCROLL:
        if (!m_pSlider) return 0;
        if (LOWORD(wParam) == SLIDER_MOVED)
            SendMessage(EM_LINESCROLL, 0, m_pSlider->GetScrollPos() - GetFirstVisibleLine());
        else if (LOWORD(wParam) != SLIDER_SET)
            m_pSlider->SetScrollPos(GetFirstVisibleLine(), TRUE);
        return 0;
    case WM_PASTE:
        if (m_bNoPaste) return 0;
        break;
    case WM_COPY:
    case WM_CUT:
        // The edit holds the real password, as the stars exist only in the drawing, so it must not
        // reach the clipboard.
        if (m_bPassword) return 0;
        break;
    case WM_CHAR: {
        SyncSlider();
        const UINT c = static_cast<UINT>(wParam);
        // Backspace has to pass. A zero is refused only as the first character: in an empty field
        // 0 is dropped, while 1 and then 0 gives 10.
        if (m_bDigitsOnly && c != VK_BACK) {
            if (c < '0' || c > '9') return 0;
            if (c == '0' && GetWindowText().empty() && !m_bLeadingZero) return 0;
        }
        if (m_bNoSpace && c == ' ') return 0;
        // Characters from the keyboard carry a repeat count and scan code in lParam, so they are
        // not 0 and pass.
        if (!m_bInputMethod && lParam == 0) return 0;
        if (c == VK_BACK) {
            int nStart = 0, nEnd = 0;
            GetSel(nStart, nEnd);
            const std::string strText = GetWindowText();
            // A '#' with two digits is deleted as one unit. In "hi#07" with the caret at 5,
            // characters 2 to 5 are selected, and the edit's own backspace then removes the
            // selection.
            if (nStart == nEnd && nStart >= 3 && nStart <= static_cast<int>(strText.size())) {
                const char* p = strText.c_str() + nStart - 3;
                if (p[0] == '#' && p[1] >= '0' && p[1] <= '9' && p[2] >= '0' && p[2] <= '9') SetSel(nStart - 3, nStart);
            }
        }
        // Enter is refused once the lines fill the field, with or without a slider.
        if (c == VK_RETURN && GetLineCount() >= VisibleLines()) return 0;
        const LRESULT r = CEdit::WindowProc(message, wParam, lParam);
        // Runs after the edit has taken the character, since only then does the line count include
        // a new wrap.
        Trim();
        return r;
    }
    case WM_LBUTTONDOWN:
        // The flag is cleared with the text, so later clicks leave what was typed alone.
        if (m_bClearOnFirstClick) {
            SetText("");
            m_bClearOnFirstClick = FALSE;
        }
        SetFocus();
        break;
    case WM_RBUTTONDOWN:
        if (m_bDigitsOnly) return 0;
        break;
    case WM_ENABLE:
        // The cover follows the edit's state, so a disabled single-line field takes no clicks.
        if (m_nMode == MODE_SINGLE && m_btnCover.GetSafeHwnd()) m_btnCover.EnableWindow(static_cast<BOOL>(wParam));
        break;
    default: break;
    }
    return CEdit::WindowProc(message, wParam, lParam);
}

// --- CMyKeyStatic ------------------------------------------------------------

LRESULT CMyKeyStatic::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN) {
        // Ctrl is swallowed rather than passed on. The mask keeps just the repeat count of lParam,
        // so the parent sees no scan code or previous-state bit.
        if (wParam != VK_CONTROL)
            if (CWnd* pParent = GetParent()) pParent->PostMessage(WM_KEYDOWN, wParam, lParam & 0xFFFF);
        return 0;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == 1 || LOWORD(wParam) == 2)) return 1;
    return CStatic::WindowProc(message, wParam, lParam);
}
