// The colour mark-up of the script dialog's texts: "</#R>" and the other
// letter tags or "</#RRGGBB>" change the colour, a line wraps at a byte
// width or a line feed, and each run of one colour on one line becomes a
// segment placed from the text's origin. Widths count bytes (a double-byte
// character is two) and a character of font size s is s / 2 wide per byte.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Types.h"

struct ScriptTextSegment {
    DWORD dwColor = 0;  // with the alpha 0xFF000000
    int nX = 0;
    int nY = 0;
    std::string strText;
};

// The line gap added to the font size between two lines.
constexpr int kScriptLineGap = 5;

// The segments of a text in font size nFontSize, starting in dwColor, wrapped
// at nWrapBytes bytes (48 when 0 or less). Empty runs make no segment. With
// bWordWrap a word that would pass the width moves to the next line whole
// when a space stands before it, and that space is not drawn.
std::vector<ScriptTextSegment> LayoutScriptText(const char* pszText, int nFontSize, DWORD dwColor, int nWrapBytes,
                                                BOOL bWordWrap = FALSE);

// The colour of a tag's content between "</" and ">" (its "#" included);
// FALSE when the content is no colour tag.
BOOL ReadScriptColorTag(const std::string& strContent, DWORD& dwColor);
