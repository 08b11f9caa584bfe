/*
 * Forwards a click only if the button went down here first, so a release dragged in from elsewhere
 * is ignored.
 */
#include "ui/trade/DlgBlankPopup.h"

CDlgBlankPopup::CDlgBlankPopup(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

LRESULT CDlgBlankPopup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        m_bPressed = TRUE;
    } else if (message == WM_LBUTTONUP) {
        if (m_bPressed && m_pTarget) m_pTarget->PostMessageA(MSG_CLICK, wParam, lParam);
        m_bPressed = FALSE;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
