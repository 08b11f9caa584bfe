// Breaking control texts into lines for drawing. Widths follow the graphics
// library's fixed cells: a single byte is half the size wide, a GBK pair the
// whole size; a pair is never split.
#pragma once

#include <string>
#include <vector>

namespace platform::gui {

// Splits at line feeds ("\r\n" too). An empty text gives one empty line.
std::vector<std::string> SplitLines(const std::string& text);
// Splits at line feeds and wherever the next character would pass `width`.
std::vector<std::string> WrapLines(const std::string& text, int width, int size);
// Width of a text of one line in fixed cells.
int CellWidth(const std::string& text, int size);
// Whether byte `i` of a text starts a GBK pair that is complete.
bool IsPairAt(const std::string& text, size_t i);
// Character boundaries: the start of the character that holds byte `pos`
// (the text's size for a position past it), the start of the character
// before `pos`, and the end of the character that starts at `pos`.
int SnapToChar(const std::string& text, int pos);
int PrevCharStart(const std::string& text, int pos);
int NextCharEnd(const std::string& text, int pos);

}  // namespace platform::gui
