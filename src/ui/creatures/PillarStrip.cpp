/*
 * Does the scroll arithmetic and background drawing for a strip wider than its view, and writes
 * tip text run by run. The slider, steps and dragging all change nScroll and move nBackOffset
 * along with it, and DrawBack turns that offset into one or two pieces of the picture.
 */
#include "ui/creatures/PillarStrip.h"

#include <algorithm>

#include "base/GameTextFormat.h"
#include "gui/ControlPicture.h"
#include "platform/data/DataAni.h"
#include "platform/gfx/MyBitmap.h"

namespace {
constexpr int kBackWrap = 1024;
}

void CPillarStrip::ScrollToSlider(int nValue) {
    if (!Scrolls()) return;
    // With a strip of 1500 and a view of 500, value 40 scrolls to 400; a background width of 1024
    // then pans to 273.
    nScroll = nValue * (nWidth - nViewWidth) / 100;
    nBackOffset = nScroll * nBackWidth / nWidth;
}

int CPillarStrip::SliderValue() const {
    // Scrolls() also rules out a division by zero. Both conversions truncate, so a value may come
    // back lower: over a range of 150, 33 scrolls to 49, which reads as 32.
    return Scrolls() ? nScroll * 100 / (nWidth - nViewWidth) : 0;
}

bool CPillarStrip::ScrollBy(int nDirection) {
    if (nDirection < 0) {
        // A step that would land exactly on the end is refused too, and nothing changes.
        if (nScroll - nScrollStep <= 0) return false;
        nScroll -= nScrollStep;
        nBackOffset -= nBackStep;
        if (nBackOffset <= 0) nBackOffset = kBackWrap;
    } else {
        if (nScroll + nScrollStep + nViewWidth >= nWidth) return false;
        nScroll += nScrollStep;
        nBackOffset += nBackStep;
        if (nBackOffset >= kBackWrap) nBackOffset = 0;
    }
    return true;
}

void CPillarStrip::DragTo(int x) {
    if (!bDrag || !Scrolls()) return;
    nScroll = std::clamp(nScroll + (x - nDragStart), 0, nWidth - nViewWidth);
    nBackOffset = nScroll * nBackWidth / nWidth;
}

int CPillarStrip::EdgeDirection(bool bInLeftZone, bool bInRightZone, bool bOnHeldLeftArrow,
                                bool bOnHeldRightArrow) const {
    if (!Scrolls()) return 0;
    // Left is tested first and wins if both sides apply. A held arrow counts even during a drag.
    if ((!bDrag && bInLeftZone) || bOnHeldLeftArrow) return -1;
    if ((!bDrag && bInRightZone) || bOnHeldRightArrow) return 1;
    return 0;
}

void CPillarStrip::DrawBack(platform::data::IDataAni& back, int x, int y, int nSourceHeight, int nHeight) const {
    // Offset 900 with a view of 500 draws columns 900 to 1024, 124 wide, then columns 0 to 376
    // right after them.
    const int nFirst = std::min(nBackOffset + nViewWidth, kBackWrap);
    const RECT rcSource{nBackOffset, 0, nFirst, nSourceHeight};
    back.ShowEx(0, x, y, &rcSource, nFirst - nBackOffset, nHeight, 255, 0);
    if (nBackOffset + nViewWidth > kBackWrap) {
        const RECT rcRest{0, 0, nBackOffset + nViewWidth - kBackWrap, nSourceHeight};
        back.ShowEx(0, x + nFirst - nBackOffset, y, &rcRest, rcRest.right, nHeight, 255, 0);
    }
}

CMySize CTipRuns::CharSize() {
    CMySize size{0, 0};
    CMyBitmap::GetFontSize(size);
    if (size.iWidth <= 0) size.iWidth = 6;
    if (size.iHeight <= 0) size.iHeight = 12;
    return size;
}

void CTipRuns::DrawBox(int nLeft, int nTop, int nWidth, int nHeight) {
    if (platform::data::IDataAni* pBox = ControlPicture("DialogNorMsg"))
        pBox->ShowEx(0, nLeft, nTop, nullptr, nWidth, nHeight, 255, 0);
}

CTipRuns::CTipRuns(int nLeft, int nTop)
    : m_nLeft(nLeft + 2), m_nX(nLeft + 2), m_nY(nTop + 2), m_nLineHeight(CharSize().iHeight + 2) {}

void CTipRuns::Put(const char* pszText, DWORD idColour) {
    // The pen moves by the drawn width, so the next run follows directly.
    m_nX += CMyBitmap::ShowStringEx(m_nX, m_nY, GameTextHex(idColour), pszText ? pszText : "").iWidth;
}

void CTipRuns::NewLine() {
    m_nX = m_nLeft;
    m_nY += m_nLineHeight;
}
