// Slider: a value from 0 to a 16-bit maximum, moved by dragging its thumb,
// by a press on its track and by the wheel (one step). Every move tells its
// owner (its dialog when none is set): WM_VSCROLL for an upright slider,
// WM_HSCROLL for a lying one, wParam GUI_SLIDER_DRAG, _RELEASE or _SET and
// lParam the value.
#pragma once

#include "platform/gui/JxCtrl.h"

class CJxSlider : public CJxCtrl {
public:
    CJxSlider() = default;
    // (maximum, step)
    void PreSetParam(int nMax, int nStep);
    void SetOwner(CJxBaseWindow* pOwner) { m_pOwner = pOwner; }
    CJxBaseWindow* GetOwner() const { return m_pOwner; }
    int GetSliderValue() const { return m_nValue; }
    // Kept within 0 and the maximum; with bNotify the owner is told (GUI_SLIDER_SET).
    void SetSliderValue(int nValue, BOOL bNotify);
    // The thumb's length along the slider, in pixels.
    void SetSliderWidth(int nWidth) { m_nThumb = nWidth > 0 ? nWidth : 1; }
    int GetSliderMax() const { return m_wMax; }
    void SetSliderMax(int nMax);
    int GetSliderStep() const { return m_nStep; }
    BOOL IsVertical() const;

    void OnLButtonDown(UINT nFlags, POINT pt) override;
    void OnMouseDrag(POINT pt) override;
    void OnLButtonUp(UINT nFlags, POINT pt) override;
    void OnMouseWheel(UINT nFlags, short zDelta, POINT pt) override;

protected:
    void ShowContent() override;
    int ValueAt(POINT pt) const;
    void Notify(WPARAM code);
    RECT ThumbRect() const;

    WORD m_wMax = 100;
    int m_nStep = 1;
    int m_nValue = 0;
    int m_nThumb = 10;
    BOOL m_bDragging = FALSE;
    CJxBaseWindow* m_pOwner = nullptr;
};
