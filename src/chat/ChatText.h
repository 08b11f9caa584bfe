// The free text functions of the chat: a text with face codes ("#" and two
// digits), coloured and underlined segments, the split of a text into lines
// of a width in double-byte characters, colour-tagged strings and a local
// calendar time.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class IDataIcon;

// Draws (bDraw set) or only measures a text in which "#" and two digits is
// the role data's face of that number, drawn nFaceWidth x nFaceHeight; a
// code without a face is text. A line feed starts a new line. Drawing uses
// the set-up record's font at nFontSize (the set-up size when 0), measuring
// pszMeasureFont at the same size. With a face-icon set of the data set the
// faces come from it instead. Answers the widest line in pixels (0 for null).
int ShowChatText(int x, int y, DWORD dwColor, const char* pszText, IDataIcon* pFaces, int nFaceWidth,
                 int nFaceHeight, const char* pszMeasureFont, int nFontSize, int bDraw, int nReserved);

// One segment of a text: where it ends in the whole text, its colour and
// whether it is underlined.
struct CTextSegment {
    int nEnd = 0;
    DWORD dwColor = 0;
    int nUnderline = 0;
};
// Draws the text (the whole text from offset nStart on) segment by segment
// from (x, y); underlined segments get a white line 12 pixels below y.
void ShowTextSegments(const std::vector<CTextSegment>& vecSegments, const char* pszText, int x, int y, int nStart);

// Seconds since 1970 of the local calendar time.
time_t MakeLocalTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond);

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
