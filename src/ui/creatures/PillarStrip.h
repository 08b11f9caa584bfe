// The scrolled strip of pillars that the creature book and the totem hall
// share: a view narrower than the strip, scrolled by steps, by dragging and by
// a slider of 0 to 100, over a 1024-pixel background that pans with it.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

namespace platform::data {
class IDataAni;
}

struct CPillarStrip {
    BOOL bDrag = FALSE;
    int nDragStart = 0;
    int nViewWidth = 0;
    int nWidth = 0;
    int nScroll = 0;
    int nScrollStep = 0;
    int nBackWidth = 0;
    int nBackStep = 0;  // the background's pan for one scroll step
    int nBackOffset = 0;

    bool Scrolls() const { return nWidth > nViewWidth; }
    // The slider moved to a value of 0 to 100.
    void ScrollToSlider(int nValue);
    // The slider's value for the scroll; 0 when the strip does not scroll.
    int SliderValue() const;
    // One step left (negative) or right; false when that step would reach an end.
    bool ScrollBy(int nDirection);
    // The pointer dragged to x since the press at nDragStart.
    void DragTo(int x);
    // A frame's scrolling by the pointer: resting in an edge zone (not while
    // dragging) or holding the button on an arrow; the direction, 0 for none.
    int EdgeDirection(bool bInLeftZone, bool bInRightZone, bool bOnHeldLeftArrow, bool bOnHeldRightArrow) const;
    // The background at a screen point, its window of the view's width taken
    // from the pan offset and wrapped at 1024 pixels; drawn nHeight high from
    // nSourceHeight rows of the picture.
    void DrawBack(platform::data::IDataAni& back, int x, int y, int nSourceHeight, int nHeight) const;
};

// Coloured runs of a tip, written left to right and line by line inside its
// box; each colour is a game text read as hexadecimal.
class CTipRuns {
public:
    // The font's character size, 6 x 12 when the font gives none.
    static CMySize CharSize();
    // The tip box "DialogNorMsg" stretched over the rectangle.
    static void DrawBox(int nLeft, int nTop, int nWidth, int nHeight);

    CTipRuns(int nLeft, int nTop);
    void Put(const char* pszText, DWORD idColour);
    void NewLine();

private:
    int m_nLeft;
    int m_nX;
    int m_nY;
    int m_nLineHeight;
};
