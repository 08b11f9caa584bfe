// The framework's push button: a child window that tells its parent of a
// click (WM_COMMAND with BN_CLICKED) when the left button is let go over it.
// An owner-drawn button (BS_OWNERDRAW) leaves its face to the parent, which
// gets WM_DRAWITEM with the button's device context at every painting.
#pragma once

#include <cstdint>

#include "platform/mfc/Paint.h"
#include "platform/mfc/Wnd.h"

constexpr UINT BN_CLICKED = 0;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODS_SELECTED = 0x0001;

struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    uintptr_t itemData;
};

class CButton : public CWnd {
public:
    CButton() = default;

    UINT GetButtonStyle() const { return m_uStyle; }
    // The face is drawn again with the new style.
    void SetButtonStyle(UINT uStyle, BOOL bRedraw = TRUE);

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;

private:
    UINT m_uStyle = 0;
    BOOL m_bPressed = FALSE;
};
