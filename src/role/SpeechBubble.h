// The text bubble over a speaking role: a framed balloon with up to eight
// lines laid out cell by cell in the game font, or a single animated emote
// when the text is "#" and two digits.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

namespace platform::data {
class IDataAni;
}

class CSpeechBubble {
public:
    enum { TEXT_SIZE = 512, MAX_LINES = 8 };

    CSpeechBubble();

    // A null or too long text (128 characters or more, or 512 at a scale
    // above 1.0) is ignored and the bubble keeps what it had.
    void SetText(const char* pszText, DWORD dwDuration, float fScale);
    // Side: a direction 0..7; 0, 5, 6 and 7 open the bubble to the left.
    int Show(int x, int y, int nSide, int nPetStyle);
    BOOL IsShowing() const;
    BOOL HasExpired() const;
    void Clear() { m_szText[0] = '\0'; }

    const char* GetText() const { return m_szText; }
    BOOL IsEmote() const { return m_cEmote != 0; }
    BOOL OpensLeft() const { return m_nOpensLeft != 0; }
    float GetScale() const { return m_fScale; }
    DWORD GetDuration() const { return m_dwDuration; }
    DWORD GetStart() const { return m_dwStart; }

    // The cells the text takes in a line of L cells (for the layout): calls
    // pDraw(cell, pointer to the text, bytes, kind) for each piece; kind 0 a
    // byte, 1 a double-byte character, 2 an inline emote. English wraps words.
    template <typename F>
    static void LayOut(const char* pszText, int nCells, bool bEnglish, F&& draw);

private:
    // pFrameAni is the balloon of the style; pTextAni the plain balloon,
    // whose presence the text needs.
    int DrawFrame(platform::data::IDataAni* pFrameAni, int nPetStyle);
    void DrawText(int nFrameTop, int nPetStyle, platform::data::IDataAni* pTextAni);

    char m_szText[TEXT_SIZE];
    int m_nX;
    int m_nY;
    int m_nOpensLeft;
    CMySize m_sizeFont;
    DWORD m_dwStart;
    char m_cEmote;
    DWORD m_dwDuration;
    float m_fScale;
};

template <typename F>
void CSpeechBubble::LayOut(const char* pszText, int nCells, bool bEnglish, F&& draw) {
    if (!pszText || nCells <= 0)
        return;
    const int nLimit = nCells * MAX_LINES;
    int c = 0;
    int nWrapLine = 0;  // first cell of the English wrap line
    for (int i = 0; pszText[i] != '\0';) {
        if (c >= nLimit)
            return;
        const unsigned char ch = static_cast<unsigned char>(pszText[i]);
        if (ch == ' ' && bEnglish) {
            int nWord = 0;
            while (pszText[i + 1 + nWord] != '\0' && pszText[i + 1 + nWord] != ' ')
                ++nWord;
            if (c + nWord >= nWrapLine + nCells) {
                nWrapLine += nCells;
                c = nWrapLine;
                ++i;
                continue;
            }
            draw(c, pszText + i, 1, 0);
            ++c;
            ++i;
            continue;
        }
        if (ch >= 0x80) {
            // A lead byte without its trail at the end is not drawn.
            if (pszText[i + 1] == '\0')
                return;
            if (c % nCells == nCells - 1)
                ++c;
            if (c >= nLimit)
                return;
            draw(c, pszText + i, 2, 1);
            c += 2;
            i += 2;
            continue;
        }
        if (ch == '#' && pszText[i + 1] >= '0' && pszText[i + 1] <= '9' && pszText[i + 2] >= '0' &&
            pszText[i + 2] <= '9') {
            if (c % nCells == nCells - 1)
                c += 2;
            if (c >= nLimit)
                return;
            draw(c, pszText + i, 3, 2);
            c += 3;
            i += 3;
            continue;
        }
        draw(c, pszText + i, 1, 0);
        ++c;
        ++i;
    }
}
