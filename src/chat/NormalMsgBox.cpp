#include "chat/NormalMsgBox.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/MyBitmap.h"

void ShowNormalMsgBox(const char* pszText, int x, int y, int nFontSize, int nWidth, int /*nFlag*/) {
    if (!pszText || !*pszText)
        return;
    if (nFontSize <= 0)
        nFontSize = 12;
    // Lines split at '\n', at most 16 lines of 255 bytes.
    char szLine[256];
    const char* p = pszText;
    int nLines = 0, nLongest = 0;
    const char* starts[16];
    int lengths[16];
    while (*p && nLines < 16) {
        const char* pEnd = std::strchr(p, '\n');
        const int nLen = static_cast<int>(pEnd ? pEnd - p : std::strlen(p));
        starts[nLines] = p;
        lengths[nLines] = std::min(nLen, 255);
        nLongest = std::max(nLongest, lengths[nLines]);
        ++nLines;
        if (!pEnd)
            break;
        p = pEnd + 1;
    }
    const int nBoxWidth = nWidth > 0 ? nWidth : nLongest * nFontSize / 2;
    CMyBitmap::ShowBlock(x, y, x + nBoxWidth + 8, y + nLines * nFontSize + 8, 0xc0101010);
    CMyBitmap::ShowRect(x, y, x + nBoxWidth + 7, y + nLines * nFontSize + 7, 0xffa08040);
    for (int i = 0; i < nLines; ++i) {
        std::memcpy(szLine, starts[i], static_cast<size_t>(lengths[i]));
        szLine[lengths[i]] = '\0';
        // A cut inside a GBK pair drops the lone lead byte.
        if (lengths[i] > 0 && CMyBitmap::IsDBCSLeadByte(szLine, lengths[i] - 1)) szLine[lengths[i] - 1] = '\0';
        CMyBitmap::ShowString(x + 4, y + 4 + i * nFontSize, 0xffffffff, szLine, nullptr, nFontSize);
    }
}
