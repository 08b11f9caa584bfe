// A chat text drawn with face icons ("#" and two digits), and the split of a
// text into lines of a width in double-byte characters.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class IDataIcon;

void ShowChatText(int x, int y, DWORD dwColor, const char* pszText, IDataIcon* pFaces, int nFaceWidth,
                  int nFaceHeight, int nA, int nFontSize, int nB, int nC);

// Splits the first 255 bytes of a text into lines of at most 2 x nWidth bytes
// (at most 64), never inside a double-byte character, at every line feed and,
// in English, at the last blank of a line. Appends the lines without their
// closing line feed; answers the widest line and the summed height in pixels.
CMySize SplitTextByWidth(const char* pszText, int nWidth, std::vector<std::string>& vecLines);

// Draws a text whose tags "[/" eight hexadecimal digits "]" set the colour of
// what follows (white before the first). The text before a tag of value 0 or
// below is not drawn but keeps its room; a value above 0x7fffffff reads as
// 0x7fffffff. x moves by the font's character width a byte.
void ShowColorCodedString(int x, int y, const char* pszText, const char* pszFont, int nFontSize);
