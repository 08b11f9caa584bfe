// The plain-text markup of styled texts: line-break escapes, colour tags
// ("</#R>", "</S16>", "</D>" ...) and elements ("<path id=\"1\">Gate</path>",
// "<img title=\"x\"/>") that make text runs, links, item references and pictures.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Types.h"

// Backslash-n, backslash-b and "/b" each become one line feed. A double-byte
// character is never taken apart: its trail byte does not start an escape.
void ReplaceLineBreakEscapes(std::string& text);
// TRUE when the text holds a line feed or one of the escapes above.
bool HasLineBreak(const std::string& text);

// Text styles of the colour tags; they exclude each other.
enum RICH_TEXT_STYLE {
    RICH_STYLE_NORMAL = 0,
    RICH_STYLE_BLINK = 1,
    RICH_STYLE_UNDERLINE = 2,
};

// What a colour tag changes: colour (0xRRGGBB), font size and style.
struct ColorTagState {
    DWORD dwColor = 0xffffff;
    int nFontSize = 14;
    int nStyle = RICH_STYLE_NORMAL;
};

enum COLOR_TAG_RESULT {
    COLOR_TAG_PLAIN,     // the '<' is ordinary text
    COLOR_TAG_UNCLOSED,  // "</" without any '>' after it: the '<' is kept but not measured
    COLOR_TAG_APPLIED,   // the tag took effect; scanning goes on after its '>'
};

// Reads a colour tag starting at text[pos]. On COLOR_TAG_APPLIED `current` is
// changed (`defaults` serve the "D" and bare "S" bodies) and *next is the index
// after the tag's '>'.
COLOR_TAG_RESULT ReadColorTag(const char* text, size_t length, size_t pos, const ColorTagState& defaults,
                              ColorTagState& current, size_t* next);

// One node of a parsed rich text: a plain run (name "null", no attributes) or
// an element with its content.
struct RichTextNode {
    std::string strContent;
    std::string strName;
    std::map<std::string, std::string> mapAttr;

    // The value of an attribute; empty when absent.
    const std::string& GetAttr(const std::string& key) const;
    // Leading decimal digits of the attribute; 0 when none.
    int GetAttrInt(const std::string& key) const;
};

// Splits a text (escapes already replaced) into nodes. With `checkClosingName`
// an element whose closing name differs from its name is an error. Returns
// false on an error; the nodes made before it stay in `nodes`.
bool ParseRichText(const std::string& text, bool checkClosingName, std::vector<RichTextNode>& nodes);

// What an element name produces.
enum RICH_ELEMENT_KIND {
    RICH_ELEMENT_NULL,   // plain run
    RICH_ELEMENT_COLOR,  // coloured run, may blink
    RICH_ELEMENT_PATH,   // underlined link
    RICH_ELEMENT_ITEM,   // run that reports its id under the cursor
    RICH_ELEMENT_IMG,    // picture of an animation
    RICH_ELEMENT_OTHER,  // dropped with its content
};
RICH_ELEMENT_KIND GetRichElementKind(const std::string& name);

// Colour of a run: the "color" attribute read as hexadecimal, or `defaultColor`
// when the attribute is empty or holds no hex digit.
DWORD GetRichRunColor(const RichTextNode& node, DWORD defaultColor);
// Link text of a "path" element: id, x, y and the whole content joined by blanks.
std::string MakeRichLinkText(const RichTextNode& node);
// Animation file of an "img" element ("ani/ItemMinIcon.Ani" when "strAni" is empty).
std::string GetRichImageFile(const RichTextNode& node);
// A "color" element whose "flash" is "true" blinks.
bool IsRichRunFlashing(const RichTextNode& node);

// Leading hexadecimal value of a text as "%x" reads it (blanks, sign and "0x"
// accepted). Returns false when no digit could be read.
bool ReadHexNumber(const char* text, DWORD* value);
// Leading decimal value of a text; 0 when none.
int ReadDecimalNumber(const char* text);
