// Drawing helpers of the GUI library: pictures of animation titles, and the
// plain look of windows and controls that have no picture (a framed
// translucent block and the caption), so screen shots stay readable.
#pragma once

#include <string>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

namespace platform::data {
class IDataAni;
}

namespace platform::gui {

// Colours of the plain look (ARGB).
constexpr DWORD kWindowFill = 0xff202838;
constexpr DWORD kWindowFrame = 0xff8090b0;
constexpr DWORD kCtrlFill = 0x90304060;
constexpr DWORD kCtrlFrame = 0xffa0b0c8;
constexpr DWORD kPressedFill = 0xc0506898;
constexpr DWORD kHoverFill = 0xb0405888;
constexpr DWORD kDisabledFill = 0x80383838;
constexpr DWORD kSelectionFill = 0xa02060c0;
constexpr DWORD kTipFill = 0xe0101018;

// Room a text keeps from the edges of its box where the box has it to spare:
// a left- or right-aligned line starts this far in, and wrapped lines start
// this far down, so the text does not touch the frame drawn round the box.
constexpr int kTextInsetX = 3;
constexpr int kTextInsetY = 2;

// Where a block of `lines` lines, `textHeight` high, starts below the top of
// a box `height` high: one line centred in the height, more lines the inset
// down when they fit with it, else at the top.
int TextBlockTop(int height, int textHeight, int lines);

// The animation of a title in a file; null when either is missing or empty.
platform::data::IDataAni* FindAni(const char* file, const char* title);
// Draws a frame of a title at its natural size; false when there is no such picture.
bool DrawPicture(const char* file, const char* title, int frame, int x, int y);
// Draws a frame of a title stretched over a rectangle; false when there is no such picture.
bool DrawPictureStretched(const char* file, const char* title, int frame, const RECT& rect);
// Draws the frame of a looping picture that is due after `elapsed` ms (10 frames a second).
bool DrawLoopingPicture(const char* file, const char* title, DWORD elapsed, int x, int y);
// Size of frame 0 of a title; false when there is no such picture.
bool GetPictureSize(const char* file, const char* title, int* width, int* height);

void DrawFramedBlock(const RECT& rect, DWORD fill, DWORD frame = kCtrlFrame);
// One line of text at (x, y); colour 0xRRGGBB gets full opacity. Size 0 is the default.
void DrawTextLine(int x, int y, const std::string& text, DWORD color, int size);
// Width of a text as the graphics library measures it.
int TextWidth(const std::string& text, int size);

}  // namespace platform::gui

// The GUI library's text drawing: the graphics library's ShowStringEx with the
// library's arguments (a colour without alpha is opaque).
CMySize MyShowGUIStringEx(int x, int y, DWORD color, const char* text, const char* font, int size, int value,
                          int style, DWORD effectColor);
