/*
 * Breaks a text into lines by counting cells, without measuring the font; counting and drawing
 * both go through Split, so their line counts agree for the same text, width and cell width.
 */
#include "ui/creatures/WrappedText.h"

#include <cstring>

#include "platform/gfx/MyBitmap.h"

namespace wrapped_text {

namespace {
constexpr size_t kMaxBytes = 255;
}

std::vector<std::string> Split(const char* pszText, int nWidth, int nCellWidth) {
    std::vector<std::string> lines;
    if (!pszText) return lines;
    const std::string text(pszText, strnlen(pszText, kMaxBytes));
    // With nWidth 100 and nCellWidth 6 the limit is 88: fourteen single cells reach 84, and the
    // fifteenth passes it at 90 but still belongs to the line it ends.
    const int nLimit = nWidth - 2 * nCellWidth;
    std::string line;
    int nPen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char uc = static_cast<unsigned char>(text[i]);
        bool bBreak = false;
        // A lead byte with nothing after it, as when the 255-byte cut falls inside a character,
        // takes the other branch as one cell.
        if (uc >= 0x81 && uc <= 0xFE && i + 1 < text.size()) {
            line += text[i];
            line += text[++i];
            nPen += 2 * nCellWidth;
            bBreak = nPen > nLimit;
        } else {
            line += text[i];
            nPen += nCellWidth;
            bBreak = nPen > nLimit || uc == '#';
        }
        if (bBreak) {
            lines.push_back(line);
            line.clear();
            nPen = 0;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace wrapped_text

int CountWrappedLines(const char* pszText, int nWidth, int nCellWidth) {
    return static_cast<int>(wrapped_text::Split(pszText, nWidth, nCellWidth).size());
}

void DrawWrappedText(int x, int y, int nWidth, const char* pszText, DWORD dwColour, int nCellWidth, int nLineHeight,
                     const char* pszFont, int nFontSize) {
    int nRow = 0;
    for (const std::string& line : wrapped_text::Split(pszText, nWidth, nCellWidth))
        CMyBitmap::ShowString(x, y + nLineHeight * nRow++, dwColour, line.c_str(), pszFont, nFontSize, 0,
                              _TEXT_STYLE_NORMAL, 0xFF000000);
}
