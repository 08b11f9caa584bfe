// The text and picture static of the framework dialogs: its own window stays
// hidden and the owner draws it every frame at its drawing origin. One class,
// several modes: a picture (type 1), one aligned line with caret marks, a
// wrapped text (type 2), colour tags on a grid of character cells (escape
// flag), rich elements (rich flag) and the question or answers of a quiz.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gui/RichTextMarkup.h"
#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"
#include "platform/mfc/Wnd.h"
#include "ui/activities/QuizRecord.h"

// A stretch of text in one colour on one line of the grid. nX and nY are pixels from the static's
// own position, before alignment is added.
struct CMyRichSegment {
    DWORD dwColor = 0;
    int nX = 0;
    int nY = 0;
    std::string strText;
};

// A picture, or a text piece that stays on one line. Size is filled for pictures and item runs;
// elsewhere it stays 0, which keeps the cursor test from hitting.
struct CMyRichItem {
    std::string strText;  // a picture's title
    int nX = 0;
    int nY = 0;
    DWORD dwColor = 0;
    BYTE bPicture = 0;
    std::string strAni;
    int nWidth = 0;
    int nHeight = 0;
    DWORD dwId = 0;
    BYTE bUnderline = 0;
};

// Call SetSkin first, then the setters, then SetWindowText, and Show once per frame.
class CMyRichStatic : public CStatic {
public:
    CMyRichStatic() = default;
    ~CMyRichStatic() override = default;

    int SetSkin(int nOriginX, int nOriginY, BYTE ucType, const char* pszText, const char* pszSkin, BYTE bStretch);
    void SetFontType(int n);
    void SetFontSize(int nCharWidth, int nLineHeight);
    // Acts at once on wrapped, quiz and single-line text; segments and rich items took their
    // colour when the text was set.
    void SetTextColor(DWORD dwColor) { m_dwColor = dwColor; }
    void SetQuizRecord(const QuizRecord& record, int nIndex);
    // 0 is left, 1 centred, 2 right; used by the single line and the colour segments only.
    void SetAlign(int nAlign) { m_nAlign = nAlign; }
    // Mode 1 marks the first and last character, 2 the whole box; only the single line draws them.
    void SetCaretMode(int nMode, DWORD dwColor) {
        m_nCaretMode = nMode;
        m_dwCaretColor = dwColor;
    }
    void SetLight(int nLight, int nFrame) {
        m_nLight = nLight;
        m_nLightFrame = nFrame;
    }
    // A minimum step between lines of wrapped and quiz text, but an extra gap between those of
    // rich text.
    void SetLineSpacing(int nSpacing) { m_nLineSpacing = nSpacing; }
    void SetEmote(BOOL bEmote, WORD usFaceWidth, WORD usFaceHeight) {
        m_bEmote = bEmote;
        m_usFaceWidth = usFaceWidth;
        m_usFaceHeight = usFaceHeight;
    }

    virtual void SetWindowText(const char* pszText, BYTE bEscape, BYTE bRich);
    virtual void SetText(const char* pszText, BYTE bEscape) { SetWindowText(pszText, bEscape, 0); }
    virtual void GetWindowText(std::string& strText, BOOL bRaw) const { strText = bRaw ? m_szText : m_szPlain; }
    virtual int GetText(char* pszBuffer, int nLength, BOOL bRaw) const;

    void Show(int nDlgX, int nDlgY);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMove(int x, int y) override;
    BOOL IsCursorInside() const;

    // Frames drawn, segments and rich items, the wrapped lines of the last draw.
    int GetShowCount() const { return m_nShowCount; }
    const std::vector<CMyRichSegment>& GetSegments() const { return m_vecSegment; }
    const std::vector<CMyRichItem>& GetRichItems() const { return m_vecRichItem; }
    const std::vector<std::string>& GetShownLines() const { return m_vecShownLine; }
    int GetLayoutCount() const { return m_nLayoutCount; }
    int GetFontSizeIndex() const { return m_nFontSizeIndex; }
    BYTE IsEscapeMode() const { return m_bEscape; }
    CMySize GetCellSize() const { return m_sizeCell; }
    DWORD GetTextColor() const { return m_dwColor; }
    // Moves the drawing only; the real window stays where it is.
    void SetPosition(int x, int y) {
        m_nPosX = x;
        m_nPosY = y;
    }
    void SetWidth(int nWidth) {
        m_nWidth = nWidth;
        m_nBoxWidth = nWidth;
    }

private:
    void BuildColorSegments();
    void ShowColorSegments(int x, int y);
    void LayoutElements();
    void ShowElements(int x, int y);
    void ShowWrappedText(int x, int y);
    void ShowQuizText(int x, int y);
    void ShowOneLine(int x, int y);
    // At least 1, since the wrap code divides by it and the cell is zero until SetSkin or
    // SetFontSize.
    int CharWidth() const { return m_sizeCell.iWidth > 0 ? m_sizeCell.iWidth : 1; }
    int LineHeight() const { return m_sizeCell.iHeight; }

    int m_nPosX = 0;
    int m_nPosY = 0;
    int m_nFontSizeIndex = 0;
    int m_nAlign = 0;
    DWORD m_dwColor = 0xffffffff;
    BYTE m_ucType = 0;
    int m_bPicture = 0;
    char m_szPicture[64] = {};
    char m_szSkin[64] = "NULL";
    int m_nLight = -1;
    int m_nLightFrame = 0;
    // Size for the stretched background and the mode 2 mark; wrapping and alignment use m_nWidth,
    // which OnMove updates alone.
    int m_nBoxWidth = 0;
    int m_nBoxHeight = 0;
    BYTE m_bStretch = 0;
    int m_nBgOffsetX = 2;
    int m_nBgOffsetY = 2;
    int m_nPicOffsetX = 0;
    int m_nPicOffsetY = 0;
    char m_szFont[32] = {};
    int m_nLineSpacing = 0;
    DWORD m_dwCaretColor = 0x80ff0000;
    int m_nCaretMode = 0;
    int m_bOwnText = 1;
    std::unique_ptr<QuizRecord> m_pQuiz;
    int m_nQuizIndex = 0;
    WORD m_usFaceWidth = 0;
    WORD m_usFaceHeight = 0;
    int m_bEmote = 0;
    CMySize m_sizeCell{0, 0};
    int m_nWidth = 0;
    std::vector<CMyRichSegment> m_vecSegment;
    // The text as set, though in escape mode with its line breaks already replaced.
    char m_szText[1024] = {};
    char m_szPlain[1024] = {};
    BYTE m_bEscape = 0;
    BYTE m_bRich = 0;
    // Holds nodes only while SetWindowText runs.
    std::vector<RichTextNode> m_vecNode;
    std::vector<CMyRichItem> m_vecRichItem;
    // Set while an item is under the cursor, so that leaving it is reported once.
    BYTE m_bHover = 0;

    int m_nShowCount = 0;
    int m_nLayoutCount = 0;
    std::vector<std::string> m_vecShownLine;
};
