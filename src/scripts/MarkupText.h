// A short text with inline colour and style codes ("#R", "#G", "#B", "#Y",
// "#W", "#K", "#F" flashing, "#u" underline, "##" a "#") and emotion icons,
// wrapped to a width; the text of the scripts' centred tips.
#pragma once

#include <vector>

#include "base/ZrString.h"
#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CMarkupText {
public:
    struct Segment {
        int nPos = 0;  // where its text starts in the source
        int x = 0;
        int y = 0;
        CZrString strText;
        DWORD dwColor = 0xFFFFFF;
        DWORD dwStyle = 0;  // bit 0 flashing, bit 1 underlined
    };
    struct Line {
        int x = 0;
        int y = 0;
        bool bEmotion = false;
        std::vector<Segment> vecSegment;
    };

    CMarkupText() = default;
    virtual ~CMarkupText() = default;

    void SetMaxWidth(int nWidth);
    void SetColor(DWORD dwColor) { m_dwColor = dwColor; }
    // A null text is ignored.
    void SetText(const char* pszText, int nEmotionSet);
    CMySize GetSize() const { return CMySize{m_nWidth, m_nHeight}; }
    void Draw(int x, int y);

    int GetLineAmount() const { return static_cast<int>(m_vecLine.size()); }
    const Line* GetLine(int nIndex) const {
        return nIndex >= 0 && nIndex < GetLineAmount() ? &m_vecLine[static_cast<size_t>(nIndex)] : nullptr;
    }
    void SetFontSize(int nSize) { m_nFontSize = nSize; }

private:
    void LayOut();
    // The colour of a flashing segment at a time: from its colour and back
    // every 2,000 ms.
    static DWORD FlashColor(DWORD dwColor, DWORD dwNow);

    int m_nMaxWidth = -1;
    DWORD m_dwColor = 0xFFFFFF;
    CZrString m_strText;
    int m_nEmotionSet = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<Line> m_vecLine;
    int m_nFontSize = 20;
    int m_nLineSpace = 2;
    DWORD m_dwStyle = 0;
};
