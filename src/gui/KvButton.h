// The button and check-box subclasses the GUI-library dialogs are filled with:
// the standard button (it reports clicks to the tutorial), a flashing button
// that cycles its picture until first pressed, and a drag button that measures
// how far the cursor moved between press and release; the hover button shows
// its pressed, disabled or normal picture and restarts it every 500 ms while
// the cursor is over it.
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
    // Cleared: the button blinks again; set: it rests.
    void SetPressedOnce(BOOL bPressed) { m_bPressedOnce = bPressed ? 1 : 0; }

private:
    int m_bPressedOnce = 0;
};

class CKvHoverButton : public CJxButton {
public:
    enum { RESTART_MS = 500 };
    CKvHoverButton() = default;
    // (normal, disabled, unused, pressed); the background becomes the normal picture.
    void SetPictures(const char* pszNormal, const char* pszDisabled, const char* pszUnused, const char* pszPressed);
    void AdjustFrame() override;
    BOOL Show() override;
    // A left release is reported to the beginner-task manager, then the base handles it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* GetCurrentPicture() const { return m_szCurrent; }
    BOOL IsHovered() const { return m_bHover; }
    // How often the background picture was set while hovering, for tests.
    int GetRestartCount() const { return m_nRestarts; }

private:
    char m_szNormal[64] = {};
    char m_szPressed[64] = {};
    char m_szDisabled[64] = {};
    char m_szCurrent[64] = {};
    BOOL m_bHover = FALSE;
    DWORD m_dwSetTime = 0;
    int m_nRestarts = 0;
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
