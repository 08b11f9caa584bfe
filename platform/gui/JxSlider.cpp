#include "platform/gui/JxSlider.h"

#include <algorithm>

#include "platform/gui/GuiDraw.h"
#include "platform/gui/JxDialog.h"

void CJxSlider::PreSetParam(int nMax, int nStep) {
    SetSliderMax(nMax);
    m_nStep = nStep;
}

void CJxSlider::SetSliderMax(int nMax) {
    m_wMax = static_cast<WORD>(std::clamp(nMax, 0, 0xffff));
    m_nValue = std::clamp(m_nValue, 0, static_cast<int>(m_wMax));
}

void CJxSlider::SetSliderValue(int nValue, BOOL bNotify) {
    m_nValue = std::clamp(nValue, 0, static_cast<int>(m_wMax));
    if (bNotify) Notify(GUI_SLIDER_SET);
}

BOOL CJxSlider::IsVertical() const {
    return m_rcWindow.bottom - m_rcWindow.top >= m_rcWindow.right - m_rcWindow.left;
}

int CJxSlider::ValueAt(POINT pt) const {
    const bool vertical = IsVertical();
    const int length = vertical ? m_rcWindow.bottom - m_rcWindow.top : m_rcWindow.right - m_rcWindow.left;
    const int travel = std::max(1, length - m_nThumb);
    const int at = (vertical ? pt.y - m_rcWindow.top : pt.x - m_rcWindow.left) - m_nThumb / 2;
    return static_cast<int>((static_cast<long long>(std::clamp(at, 0, travel)) * m_wMax + travel / 2) / travel);
}

RECT CJxSlider::ThumbRect() const {
    const bool vertical = IsVertical();
    const int length = vertical ? m_rcWindow.bottom - m_rcWindow.top : m_rcWindow.right - m_rcWindow.left;
    const int travel = std::max(0, length - m_nThumb);
    const int offset = m_wMax ? static_cast<int>(static_cast<long long>(travel) * m_nValue / m_wMax) : 0;
    if (vertical) {
        return RECT{m_rcWindow.left, m_rcWindow.top + offset, m_rcWindow.right, m_rcWindow.top + offset + m_nThumb};
    }
    return RECT{m_rcWindow.left + offset, m_rcWindow.top, m_rcWindow.left + offset + m_nThumb, m_rcWindow.bottom};
}

void CJxSlider::Notify(WPARAM code) {
    CJxBaseWindow* owner = m_pOwner ? m_pOwner : m_pParent;
    if (owner) owner->SendMessageA(IsVertical() ? WM_VSCROLL : WM_HSCROLL, code, m_nValue);
}

void CJxSlider::OnLButtonDown(UINT, POINT pt) {
    if (!m_bEnabled) return;
    m_bDragging = TRUE;
    m_nValue = ValueAt(pt);
    Notify(GUI_SLIDER_DRAG);
}

void CJxSlider::OnMouseDrag(POINT pt) {
    if (!m_bDragging) return;
    int value = ValueAt(pt);
    if (value == m_nValue) return;
    m_nValue = value;
    Notify(GUI_SLIDER_DRAG);
}

void CJxSlider::OnLButtonUp(UINT, POINT) {
    if (!m_bDragging) return;
    m_bDragging = FALSE;
    Notify(GUI_SLIDER_RELEASE);
}

void CJxSlider::OnMouseWheel(UINT, short zDelta, POINT) {
    if (!m_bEnabled || zDelta == 0) return;
    const int step = std::max(1, m_nStep);
    SetSliderValue(m_nValue + (zDelta > 0 ? -step : step), TRUE);
}

// A slider draws its thumb only: the caption its template gives names the
// control for the layout's author and is never shown.
void CJxSlider::ShowContent() { platform::gui::DrawFramedBlock(ThumbRect(), 0xe0a0a8c0, 0xffe0e8ff); }
