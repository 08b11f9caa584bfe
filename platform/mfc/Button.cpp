/*
 * Turns the mouse messages of a button window into a WM_COMMAND for the parent, and hands painting
 * either to the framework's control painter or, for the owner-drawn style, to the parent. Button
 * down sets the pressed flag; the release and the owner-drawn item state read it.
 */
#include "platform/mfc/Button.h"

void CButton::SetButtonStyle(UINT uStyle, BOOL bRedraw) {
    m_uStyle = uStyle;
    if (bRedraw && GetSafeHwnd()) ::InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
}

void CButton::OnPaint() {
    // The low four bits hold one button type, not separate flags, so they are compared as a whole.
    if ((m_uStyle & 0x0F) != BS_OWNERDRAW) {
        platform::mfc::PaintControl(GetSafeHwnd());
        return;
    }
    PAINTSTRUCT ps;
    if (!::BeginPaint(GetSafeHwnd(), &ps)) return;
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = m_bPressed ? ODS_SELECTED : 0;
    dis.hwndItem = GetSafeHwnd();
    dis.hDC = ps.hdc;
    GetClientRect(&dis.rcItem);
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_DRAWITEM, static_cast<WPARAM>(dis.CtlID), reinterpret_cast<LPARAM>(&dis));
    ::EndPaint(GetSafeHwnd(), &ps);
}

void CButton::OnLButtonDown(UINT, CPoint) { m_bPressed = TRUE; }

void CButton::OnLButtonUp(UINT, CPoint point) {
    const BOOL bWasPressed = m_bPressed;
    // Cleared before the parent is told, so a handler that repaints the button sees it released.
    m_bPressed = FALSE;
    RECT rc;
    GetClientRect(&rc);
    const bool bInside = point.x >= rc.left && point.x < rc.right && point.y >= rc.top && point.y < rc.bottom;
    if (!bWasPressed || !bInside || !IsWindowEnabled()) return;
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID()) | (BN_CLICKED << 16),
                             reinterpret_cast<LPARAM>(GetSafeHwnd()));
}
