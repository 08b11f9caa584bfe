// Colour-text layout: one text with line-break escapes and colour tags turned
// into coloured segments on wrapped lines, measured without the font (half the
// font size per byte) and drawn through the graphics library.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyBitmap.h"

// One run of equal colour, size and style on one line.
// Font face, value and flag (shadowed text) of the client's current text set-up.
struct TextSettings {
    const char* pszFont = nullptr;
    int nValue = 0;
    BOOL bFlag = FALSE;
};
TextSettings ReadTextSettings();

struct ColorTextSegment {
    DWORD dwColor;    // 0xRRGGBB
    int nFontSize;
    int nX;           // from the start of its line
    int nY;           // from the top of its line: segments sit on the line's bottom
    int nLine;
    std::string strText;  // a closing line feed included
    int nStyle;       // RICH_TEXT_STYLE
};

struct ColorTextLine {
    int nX;       // alignment offset
    int nY;       // top below the origin
    int nWidth;   // estimated
    int nHeight;  // largest font size on the line plus the line spacing
};

class CColorTextLayout {
public:
    CColorTextLayout();
    // The origin set, then SetText when the text is not null.
    CColorTextLayout(int x, int y, const char* text, BOOL wrap, BOOL tags);
    virtual ~CColorTextLayout();

    // 0 for a null text (the layout stays as it was), else 1. Applies the
    // escapes and builds. `wrap` breaks at the wrap width, `tags` reads colour tags.
    int SetText(const char* text, BOOL wrap, BOOL tags);
    // Lays the text out as it stands; the previous layout is cleared first.
    void Build(const char* text, BOOL wrap, BOOL tags);
    void Show();
    void ShowAt(int x, int y);
    void Clear();

    // Wrap width; never below the default font size. Takes effect at the next SetText.
    void SetWidth(int width);
    // 0 left, 1 right, 2 centre; re-aligns the present lines.
    void SetAlign(int mode);
    CMySize GetSize() const;
    int GetLineWidth(int line) const;
    int GetLineCount() const;
    // Take effect at the next SetText.
    void SetDefaultColor(DWORD color);
    void SetDefaultFontSize(int size);
    void SetCharSpacing(int spacing);
    void SetLineSpacing(int spacing);

    const std::vector<ColorTextSegment>& GetSegments() const { return m_vecSegment; }
    const std::vector<ColorTextLine>& GetLines() const { return m_vecLine; }

private:
    void Align();
    int ByteAdvance(int fontSize) const { return fontSize / 2 + m_nCharSpacing; }

    int m_nOriginX = 0;
    int m_nOriginY = 0;
    std::vector<ColorTextSegment> m_vecSegment;
    std::vector<ColorTextLine> m_vecLine;
    int m_nWidth = 300;
    DWORD m_dwDefaultColor = 0xffffff;
    int m_nDefaultFontSize = 14;
    int m_nCharSpacing = 0;
    int m_nLineSpacing = 2;
    int m_nDefaultStyle = 0;
    int m_nAlign = 0;
    int m_nWidestLine = 0;
    int m_nTotalHeight = 0;
};
