// The engine-drawn text input of the framework dialogs: a real edit window of
// zero size keeps the text, caret, selection, scrolling and clipboard; an
// invisible button over its place forwards the mouse to it, and the owner
// draws the visible slice, the selection and the caret once per frame.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/mfc/Edit.h"

// Covers the edit's place and posts every mouse message on to it.
class CMyForwardButton : public CWnd {
public:
    void SetTarget(CWnd* pTarget) { m_pTarget = pTarget; }
    CWnd* GetTarget() const { return m_pTarget; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CWnd* m_pTarget = nullptr;
};

class CMyEdit : public CEdit {
public:
    enum { WM_MYEDIT_SETRECT = 1133, SLIDER_MOVED = 100, SLIDER_SET = 102, MAX_CHARS = 1023 };
    enum { MODE_SINGLE = 0, MODE_CHAT = 1, MODE_LINK = 2 };

    CMyEdit() = default;
    ~CMyEdit() override;

    // Takes the place from the window (after the layout configuration), puts
    // the cover over it (once) and shrinks the edit to nothing. Mode 0, 1 or 2.
    BOOL SetSkin(int nDlgX, int nDlgY, int nMode, const char* pszBackground, DWORD dwSelColor, DWORD dwTextColor);
    void Show(int nDlgX, int nDlgY);
    void SetText(const char* pszText);

    // The owning dialog's options.
    BOOL m_bDigitsOnly = FALSE;
    BOOL m_bNoSpace = FALSE;
    BOOL m_bNoPaste = FALSE;
    BOOL m_bLeadingZero = FALSE;
    BOOL m_bPassword = FALSE;
    BOOL m_bClearOnFirstClick = FALSE;
    // The owning dialog's slider, or null.
    CScrollBar* m_pSlider = nullptr;

    int GetMode() const { return m_nMode; }
    int GetCharWidth() const { return m_nCharWidth; }
    int GetVisibleChars() const { return m_nVisibleChars; }
    BOOL HasInputMethod() const { return m_bInputMethod; }
    const char* GetBackground() const { return m_szBackground; }
    CMyForwardButton& GetCover() { return m_btnCover; }
    // What the last Show drew, for tests: the slice of a single line, the
    // first visible index and where the caret went (-1 when not drawn).
    const std::string& GetShownSlice() const { return m_strShownSlice; }
    const std::string& GetShownSelection() const { return m_strShownSel; }
    int GetShownFirst() const { return m_nShownFirst; }
    int GetShownCaretX() const { return m_nShownCaretX; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void ShowSingleLine();
    void ShowMultiLine();
    void SyncSlider();
    void Trim();
    int VisibleLines() const;
    BOOL HasFocus() const;
    BOOL CaretOn() const;

    CMyForwardButton m_btnCover;
    int m_nDrawX = 0, m_nDrawY = 0;
    int m_nCtrlX = 0, m_nCtrlY = 0;
    int m_nWidth = 0, m_nHeight = 0;
    char m_szBackground[64] = {};
    int m_nBackFrame = 0;
    int m_nMode = MODE_SINGLE;
    BOOL m_bInputMethod = TRUE;
    int m_nAnchor = 0;
    int m_nFontSize = 12;
    int m_nCharWidth = 6;
    int m_nVisibleChars = 0;
    DWORD m_dwTextColor = 0xffffffff;
    DWORD m_dwSelColor = 0xff000000;
    int m_nSelLength = 0;
    std::string m_strShownSlice;
    std::string m_strShownSel;
    int m_nShownFirst = 0;
    int m_nShownCaretX = -1;
};

// A static of the main window that holds the keyboard focus for it: key
// presses go on to the parent, Enter and Esc commands are swallowed.
class CMyKeyStatic : public CStatic {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
