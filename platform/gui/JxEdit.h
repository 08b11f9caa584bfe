// Text input. Text is GBK; caret and selection are byte positions that never
// fall inside a double-byte character. Typed characters arrive as WM_CHAR
// (one byte each: a lead byte waits for its trail byte) or WM_IME_CHAR (a
// whole character); backspace and delete remove whole characters. The byte
// limit refuses a character that would not fit whole. Every change of the
// text, typed or set by code, tells the dialog JXN_UPDATE and then
// JXN_CHANGE once; gaining and losing the focus tell JXN_SETFOCUS and
// JXN_KILLFOCUS.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/JxCtrl.h"

class CJxEdit : public CJxCtrl {
public:
    CJxEdit();
    ~CJxEdit() override;

    // (multi-line, caret and selection colour (0: the default), text colour)
    void PreSetParam(BOOL bMultiLine, DWORD dwColor, DWORD dwTextColor);
    // Off: double-byte characters are refused.
    void EnableChinese(BOOL bEnable) { m_bChinese = bEnable ? 1 : 0; }
    // Bytes; 0 or less: no limit.
    void SetLimitText(int nBytes) { m_nLimit = nBytes > 0 ? nBytes : 0; }
    int GetLimitText() const { return m_nLimit; }
    // Where the text starts inside the control.
    void SetOffset(int x, int y) { m_ptOffset = POINT{x, y}; }
    // Byte positions; an end of -1 (or past the text) is the end of the text.
    void SetSel(int nStart, int nEnd, BOOL bNoScroll = FALSE);
    void GetSel(int& nStart, int& nEnd) const;
    DWORD GetSel() const { return MAKELONG(static_cast<WORD>(m_nSelStart), static_cast<WORD>(m_nSelEnd)); }
    int GetCaret() const { return m_nCaret; }
    void SetFocus();
    BOOL IsFocus() const;
    // Digits only.
    void SetMoneyType(BOOL bMoney = TRUE) { m_bNumber = bMoney ? 1 : 0; }
    // The next typed key first empties the text.
    void SetCleanTxtDownFirst(BOOL bClean = TRUE) { m_bCleanFirst = bClean ? 1 : 0; }
    // Password entry: every byte is drawn as '*' (a double-byte character as
    // two, which take its width); the text itself is only read by the program.
    void SetPassword(BOOL bPassword) { m_bPassword = bPassword ? 1 : 0; }
    BOOL IsPassword() const { return m_bPassword; }
    void SetWindowTextA(const char* text) override;

    // Lines of a multi-line edit: broken at "\r\n" and wrapped at the maximum line length.
    int GetLineCount() const { return static_cast<int>(Lines().size()); }
    int GetLineLength(int nLine) const;
    int GetLineIndex(int nLine) const;
    // Bytes that fit a line of the control.
    int GetMaxLineLength() const { return m_nMaxLineLen; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnSize(int nWidth, int nHeight) override;
    BOOL InitData() override;
    // The text changed; runs before the dialog is told.
    virtual void OnTextChanged();
    // Called by the manager when the edit gains or loses the focus.
    void OnFocusChanged(BOOL bFocus);

    BYTE m_bNumber = 0;
    BYTE m_bChinese = 1;
    BYTE m_bCleanFirst = 0;
    BYTE m_bPassword = 0;

protected:
    struct Line {
        int nStart;
        int nLength;
    };
    std::vector<Line> Lines() const;
    void ShowContent() override;
    void OnChar(BYTE ch);
    // Replaces the selection with typed bytes (one character); refused when it does not fit.
    void Insert(const std::string& bytes);
    void Erase(int from, int to);
    void TextChanged();
    int PositionFromPoint(POINT pt) const;
    void KeepCaretVisible();
    int LineOf(int pos) const;

    int m_nLimit = 0;
    POINT m_ptOffset{2, 0};
    int m_nSelStart = 0;
    int m_nSelEnd = 0;
    int m_nCaret = 0;
    int m_nScroll = 0;  // first byte shown of a single-line edit
    int m_nMaxLineLen = 0;
    DWORD m_dwCaretColor = 0xffffff;
    BYTE m_btLead = 0;  // a lead byte waiting for its trail byte
    BOOL m_bInChange = FALSE;
};
