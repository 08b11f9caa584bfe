// The framework's edit window and scroll bar. The edit keeps its text as the
// window text (GBK), a selection of byte positions that never split a
// double-byte character, a formatting rectangle, horizontal scrolling of a
// single line or the first visible line of a multi-line edit, and the
// clipboard. Characters are the library font's half size wide (one byte, one
// width) and lines the font size high, so positions are plain arithmetic.
// It paints nothing: its owners draw it.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc/Wnd.h"

constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_GETRECT = 0x00B2;
constexpr UINT EM_SETRECT = 0x00B3;
constexpr UINT EM_LINESCROLL = 0x00B6;
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_GETLINECOUNT = 0x00BA;
constexpr UINT EM_LINEINDEX = 0x00BB;
constexpr UINT EM_LINELENGTH = 0x00C1;
constexpr UINT EM_REPLACESEL = 0x00C2;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_LINEFROMCHAR = 0x00C9;
constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;
constexpr UINT EM_POSFROMCHAR = 0x00D6;
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;

constexpr DWORD ES_MULTILINE = 0x0004;
// The notification code of WM_COMMAND an edit sends its parent when the
// player changed its text.
constexpr WORD EN_CHANGE = 0x0300;

constexpr UINT SB_CTL = 2;

class CEdit : public CWnd {
public:
    CEdit() = default;
    // A child edit; ES_MULTILINE in the style makes it multi-line.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);
    // For an edit bound from a template.
    void SetEditStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
    BOOL IsMultiLine() const { return (m_dwStyle & ES_MULTILINE) ? TRUE : FALSE; }

    void SetSel(int nStart, int nEnd) { SendMessage(EM_SETSEL, static_cast<WPARAM>(nStart), nEnd); }
    void GetSel(int& nStart, int& nEnd) const;
    void LimitText(int nChars) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0); }
    int GetLineCount() const;
    int LineIndex(int nLine) const;
    int LineFromChar(int nIndex) const;
    int GetFirstVisibleLine() const;
    // Client point of a character; (-1, -1) past the text of a single line.
    POINT PosFromChar(int nIndex) const;
    void ReplaceSel(const char* pszText);

    // The edit's own handling of its messages (its owners' default handling);
    // a typed, pasted, cut or deleted change of the text is told to the parent
    // (EN_CHANGE).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT EditProc(UINT message, WPARAM wParam, LPARAM lParam);
    struct Line {
        int nStart;
        int nEnd;  // past the last byte shown, before the line break
        int nNext;
    };
    std::vector<Line> Lines(const std::string& strText) const;
    int CharWidth() const;
    int LineHeight() const;
    int VisibleChars() const;
    int VisibleLines() const;
    void Normalise(const std::string& strText);
    void Select(int nAnchor, int nCaret);
    void ScrollCaret();
    // Inserts at the selection what fits the limit (whole characters);
    // FALSE when nothing did.
    BOOL Insert(const std::string& strBytes);
    void EraseSelection();
    void OnEditChar(UINT nChar);
    void OnEditKey(UINT nKey);

    DWORD m_dwStyle = 0;
    int m_nLimit = 30000;
    int m_nAnchor = 0;
    int m_nCaret = 0;
    int m_nFirstChar = 0;  // single line
    int m_nFirstLine = 0;  // multi-line
    BOOL m_bRectSet = FALSE;
    RECT m_rcFormat{0, 0, 0, 0};
    BYTE m_ucLead = 0;
};

// The framework's scroll bar control: a range, a position, and a notifying
// set that sends its owner WM_VSCROLL with wParam 102.
class CScrollBar : public CWnd {
public:
    enum { NOTIFY_SET = 102 };
    void SetOwner(CWnd* pOwner) { m_pOwner = pOwner; }
    void SetScrollRange(int nMin, int nMax, BOOL bRedraw = TRUE);
    void GetScrollRange(int* pMin, int* pMax) const;
    int GetScrollPos() const { return m_nPos; }
    // Kept inside the range; with bNotify the owner hears of it.
    int SetScrollPos(int nPos, BOOL bNotify = FALSE);

private:
    CWnd* m_pOwner = nullptr;
    int m_nMin = 0, m_nMax = 0, m_nPos = 0;
};

// The input method's composition window of a window, kept for the desktop
// side (and tests): its current position and area, client pixels.
struct COMPOSITIONFORM {
    DWORD dwStyle;
    POINT ptCurrentPos;
    RECT rcArea;
};
constexpr DWORD CFS_RECT = 0x0001;
BOOL ImmSetCompositionWindow(HWND hWnd, const COMPOSITIONFORM* pForm);
namespace platform::mfc {
// The last form set for the window; FALSE when none.
BOOL GetCompositionWindow(HWND hWnd, COMPOSITIONFORM* pForm);
}  // namespace platform::mfc
