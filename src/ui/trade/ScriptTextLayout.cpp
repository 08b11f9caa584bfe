#include "ui/trade/ScriptTextLayout.h"

#include <cstring>

#include "gui/RichTextMarkup.h"

namespace {

constexpr DWORD kScriptOpaque = 0xFF000000;
constexpr int kScriptDefaultWrap = 48;

}  // namespace

BOOL ReadScriptColorTag(const std::string& strContent, DWORD& dwColor) {
    if (strContent.size() < 2 || strContent[0] != '#') return FALSE;
    if (strContent.size() == 2) {
        switch (strContent[1]) {
            case 'B': dwColor = 0x0000FF; break;
            case 'G': dwColor = 0x00FF00; break;
            case 'K': dwColor = 0x000000; break;
            case 'R': dwColor = 0xFF0000; break;
            case 'W': dwColor = 0xFFFFFF; break;
            case 'Y': dwColor = 0xFFFF00; break;
            default: return FALSE;
        }
    } else {
        DWORD dwValue = 0;
        if (!ReadHexNumber(strContent.c_str() + 1, &dwValue)) dwValue = 0;
        dwColor = dwValue;
    }
    dwColor |= kScriptOpaque;
    return TRUE;
}

namespace {

// The bytes of the word that starts at pszWord: up to a space, a line feed,
// a double-byte character (a line may break before one) or the end; colour
// tags take no width, nor does a "<" that opens no tag.
int WordBytes(const char* pszWord) {
    int nBytes = 0;
    for (const char* p = pszWord; *p && *p != ' ' && *p != '\n';) {
        if (static_cast<unsigned char>(*p) >= 0x81 && p[1]) break;
        if (p[0] == '<' && p[1] == '/') {
            const char* pEnd = std::strchr(p + 2, '>');
            DWORD dwColor = 0;
            if (!pEnd) {
                ++p;
                continue;
            }
            if (ReadScriptColorTag(std::string(p + 2, static_cast<size_t>(pEnd - p - 2)), dwColor)) {
                p = pEnd + 1;
                continue;
            }
        }
        ++nBytes;
        ++p;
    }
    return nBytes;
}

}  // namespace

std::vector<ScriptTextSegment> LayoutScriptText(const char* pszText, int nFontSize, DWORD dwColor, int nWrapBytes,
                                                BOOL bWordWrap) {
    std::vector<ScriptTextSegment> out;
    if (!pszText) return out;
    const int nWrap = nWrapBytes > 0 ? nWrapBytes : kScriptDefaultWrap;
    const int nLineHeight = nFontSize + kScriptLineGap;
    const size_t nLength = std::strlen(pszText);
    ScriptTextSegment cur;
    cur.dwColor = dwColor | kScriptOpaque;
    int nLine = 0;
    int nLineBytes = 0;
    bool bWrapped = false;  // the line began at a wrap, not at a line feed
    auto close = [&]() {
        if (!cur.strText.empty()) out.push_back(cur);
        cur.strText.clear();
    };
    auto nextLine = [&]() {
        close();
        ++nLine;
        nLineBytes = 0;
        cur.nX = 0;
        cur.nY = nLineHeight * nLine;
    };
    size_t i = 0;
    while (i < nLength) {
        const char ch = pszText[i];
        if (ch == '<' && pszText[i + 1] == '/') {
            const char* pEnd = std::strchr(pszText + i + 2, '>');
            if (!pEnd) {
                // An unclosed "</" is kept as typed but takes no width.
                cur.strText += ch;
                ++i;
                continue;
            }
            const size_t nEnd = static_cast<size_t>(pEnd - pszText);
            DWORD dwTagColor = 0;
            if (ReadScriptColorTag(std::string(pszText + i + 2, nEnd - i - 2), dwTagColor)) {
                close();
                cur.dwColor = dwTagColor;
                cur.nX = nFontSize * nLineBytes / 2;
                cur.nY = nLineHeight * nLine;
                i = nEnd + 1;
                continue;
            }
        }
        if (ch == '\n') {
            nextLine();
            bWrapped = false;
            ++i;
            continue;
        }
        if (bWordWrap && ch == ' ') {
            // A space a wrap left at the start of a line is not drawn; one
            // before a word that would pass the width breaks the line there.
            if (nLineBytes == 0 && bWrapped) {
                ++i;
                continue;
            }
            if (nLineBytes > 0 && nLineBytes + 1 + WordBytes(pszText + i + 1) > nWrap) {
                nextLine();
                bWrapped = true;
                ++i;
                continue;
            }
        }
        const bool bDouble = static_cast<unsigned char>(ch) >= 0x81 && i + 1 < nLength;
        const size_t nWidth = bDouble ? 2 : 1;
        // A pair that would pass the width starts the next line.
        if (bWordWrap && bDouble && nLineBytes > 0 && nLineBytes + 2 > nWrap) nextLine();
        cur.strText.append(pszText + i, nWidth);
        nLineBytes += static_cast<int>(nWidth);
        i += nWidth;
        bWrapped = false;
        if (nLineBytes >= nWrap) {
            nextLine();
            bWrapped = true;
        }
    }
    close();
    return out;
}
