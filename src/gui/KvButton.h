// The button and check-box subclasses the GUI-library dialogs are filled with:
// the standard button (it reports clicks to the tutorial), a flashing button
// that cycles its picture until first pressed, and a drag button that measures
// how far the cursor moved between press and release.
#pragma once

#include "platform/gui/JxButton.h"

class CKvButton : public CJxButton {
public:
    CKvButton() = default;
    // A left release is reported to the beginner-task manager, then the base handles it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class CKvFlashButton : public CKvButton {
public:
    CKvFlashButton() = default;
    // Each frame: until pressed, the picture frame follows the clock (500 ms a frame).
    void Process();
    void OnLButtonDown(UINT nFlags, POINT pt) override;
    // Straight to the base button: the flash button reports no clicks.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AdjustFrame() override;
    BOOL IsPressedOnce() const { return m_bPressedOnce; }

private:
    int m_bPressedOnce = 0;
};

class CKvDragButton : public CJxButton {
public:
    CKvDragButton() = default;
    // Press keeps the cursor; release keeps the delta and sends the dialog 1124 (172, 0).
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    POINT GetDragDelta() const { return POINT{m_nDx, m_nDy}; }

private:
    int m_nPressX = 0;
    int m_nPressY = 0;
    int m_nDx = 0;
    int m_nDy = 0;
};

class CKvCheck : public CJxCheck {
public:
    CKvCheck() = default;
    // Returns the flag given rather than the former state.
    BOOL EnableWindow(BOOL bEnable) override;
};
