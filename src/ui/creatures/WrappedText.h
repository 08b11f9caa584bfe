// Text broken into lines by a width in character cells, the way the creature
// tips draw descriptions: a byte below 0x80 is one cell, a double-byte
// character two; a line ends once the pen passes the width less two cells,
// and after a '#'. A lead byte 0x81 to 0xFE always keeps its trail byte, so a
// character is never split. At most 255 bytes of a text are read.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

namespace wrapped_text {

// The lines of a text for a width and a cell width (pixels); none for an
// empty text. A break on the last byte adds no empty line.
std::vector<std::string> Split(const char* pszText, int nWidth, int nCellWidth);

}  // namespace wrapped_text

// The number of lines DrawWrappedText draws.
int CountWrappedLines(const char* pszText, int nWidth, int nCellWidth);
// Draws the lines from (x, y), each nLineHeight lower than the one before.
void DrawWrappedText(int x, int y, int nWidth, const char* pszText, DWORD dwColour, int nCellWidth, int nLineHeight,
                     const char* pszFont, int nFontSize);
