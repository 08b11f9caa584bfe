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
