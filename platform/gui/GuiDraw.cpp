/*
 * Draws pictures, framed blocks and text for the GUI by passing the work on to animation objects
 * and CMyBitmap. The picture functions look their animation up through FindAni on each call and
 * return false without drawing when there is none, so a caller can draw something plain instead.
 * Nothing is kept here between calls.
 */
#include "platform/gui/GuiDraw.h"

#include <algorithm>

#include "platform/data/GameDataSet.h"
#include "platform/gfx/MyBitmap.h"

namespace platform::gui {

platform::data::IDataAni* FindAni(const char* file, const char* title) {
    if (!file || !*file || !title || !*title) return nullptr;
    IGameDataSet* data = GameDataSetQuery();
    return data ? data->GetDataAni(file, title, 1, 30000) : nullptr;
}

bool DrawPicture(const char* file, const char* title, int frame, int x, int y) {
    platform::data::IDataAni* ani = FindAni(file, title);
    if (!ani || ani->GetFrameAmount() <= 0) return false;
    // A frame out of range draws frame 0 instead of failing.
    if (frame < 0 || frame >= ani->GetFrameAmount()) frame = 0;
    ani->Show(frame, x, y, 0, 0);
    return true;
}

bool DrawPictureStretched(const char* file, const char* title, int frame, const RECT& rect) {
    platform::data::IDataAni* ani = FindAni(file, title);
    if (!ani || ani->GetFrameAmount() <= 0) return false;
    if (frame < 0 || frame >= ani->GetFrameAmount()) frame = 0;
    ani->ShowEx(frame, rect.left, rect.top, nullptr, rect.right - rect.left, rect.bottom - rect.top, 0, 0);
    return true;
}

bool DrawLoopingPicture(const char* file, const char* title, DWORD elapsed, int x, int y) {
    platform::data::IDataAni* ani = FindAni(file, title);
    if (!ani || ani->GetFrameAmount() <= 0) return false;
    // With 3 frames and 750 ms gone, 750 / 100 = 7 and 7 % 3 = 1, so frame 1 is drawn.
    ani->Show(static_cast<int>((elapsed / 100) % static_cast<DWORD>(ani->GetFrameAmount())), x, y, 0, 0);
    return true;
}

bool GetPictureSize(const char* file, const char* title, int* width, int* height) {
    platform::data::IDataAni* ani = FindAni(file, title);
    int w = 0, h = 0;
    // On failure the caller's variables are left untouched; on success either pointer may be null.
    if (!ani || !ani->GetSize(0, w, h)) return false;
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

void DrawFramedBlock(const RECT& rect, DWORD fill, DWORD frame) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    CMyBitmap::ShowBlock(rect.left, rect.top, rect.right, rect.bottom, fill);
    // The frame's right and bottom are one less than the fill's: a block given 0 to 10 is framed
    // from 0 to 9.
    CMyBitmap::ShowRect(rect.left, rect.top, rect.right - 1, rect.bottom - 1, frame);
}

int TextBlockTop(int height, int textHeight, int lines) {
    // Text 12 high in a box of 20 starts at 4; text higher than the box starts at 0, not above it.
    if (lines == 1) return std::max(0, (height - textHeight) / 2);
    // With the inset of 2, a block 28 high in a box of 30 just fits and starts at 2; one 29 high
    // starts at 0.
    return textHeight + kTextInsetY <= height ? kTextInsetY : 0;
}

void DrawTextLine(int x, int y, const std::string& text, DWORD color, int size) {
    if (text.empty()) return;
    // The OR sets full alpha whatever alpha the colour came with.
    CMyBitmap::ShowString(x, y, color | 0xff000000, text.c_str(), nullptr, size);
}

int TextWidth(const std::string& text, int size) {
    if (text.empty()) return 0;
    return CMyBitmap::CalcuTextExtent(text.c_str(), nullptr, size).iWidth;
}

}  // namespace platform::gui

CMySize MyShowGUIStringEx(int x, int y, DWORD color, const char* text, const char* font, int size, int value,
                          int style, DWORD effectColor) {
    if (!text) return CMySize{0, 0};
    return CMyBitmap::ShowStringEx(x, y, color, text, font, size, value, static_cast<RENDER_TEXT_STYLE>(style),
                                   effectColor);
}
