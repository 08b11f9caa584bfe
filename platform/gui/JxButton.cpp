/*
 * Turns presses and releases into clicks and draws captions for buttons and check boxes. A press
 * only sets a flag; the release decides whether it was a click, then toggles the check state and
 * notifies the parent. Check boxes share this path and differ only in how they are drawn.
 */
#include "platform/gui/JxButton.h"

#include <algorithm>

#include "platform/gui/DiZarMgr.h"
#include "platform/gui/GuiDraw.h"

CJxButton::CJxButton() { m_nFontFormat = JX_FORMAT_CENTER; }

void CJxButton::SetChecked(int nChecked) {
    CJxCtrl::SetChecked(nChecked);
    AdjustFrame();
}

void CJxButton::OnLButtonDown(UINT, POINT) {
    if (m_bEnabled) m_bPressed = 1;
}

// The second press of a quick pair arrives as a double click, so without this its release would
// not count.
void CJxButton::OnLButtonDblClk(UINT nFlags, POINT pt) { OnLButtonDown(nFlags, pt); }

void CJxButton::OnLButtonUp(UINT, POINT pt) {
    const bool click = m_bPressed && m_bEnabled && m_bVisible && HitTest(pt);
    m_bPressed = 0;
    if (!click) return;
    m_nChecked = m_nChecked ? 0 : 1;
    if (m_pMgr && !m_strSound.empty()) m_pMgr->PlaySound(m_strSound.c_str());
    // Comes last, so the dialog's handler finds the new check state and the press already cleared.
    NotifyParent(JXN_CLICKED);
}

void CJxButton::OnRButtonDown(UINT, POINT) {
    if (m_bEnabled) m_bRPressed = 1;
}

void CJxButton::OnRButtonUp(UINT, POINT pt) {
    const bool click = m_bRPressed && m_bEnabled && m_bVisible && HitTest(pt);
    m_bRPressed = 0;
    if (click) NotifyParent(JXN_RCLICKED);
}

BOOL CJxButton::EnableWindow(BOOL bEnable) {
    BOOL was = CJxCtrl::EnableWindow(bEnable);
    // Otherwise a press made before disabling could still click after the button is enabled again.
    if (!bEnable) m_bPressed = m_bRPressed = 0;
    return was;
}

CJxCheck::CJxCheck() { m_nFontFormat = JX_FORMAT_LEFT; }

void CJxCheck::ShowPlainBlock() {
    CJxCtrl::ShowPlainBlock();
    // In a control 20 high the box is 12 wide and starts 4 below the top; a lower control shrinks
    // it.
    const int side = std::min<int>(m_rcWindow.bottom - m_rcWindow.top, 12);
    const int top = m_rcWindow.top + (m_rcWindow.bottom - m_rcWindow.top - side) / 2;
    RECT box{m_rcWindow.left + 2, top, m_rcWindow.left + 2 + side, top + side};
    platform::gui::DrawFramedBlock(box, m_nChecked ? 0xffe0e0e0 : 0xff101010, 0xffe0e0e0);
}

// "A&&B&C" gives "A&BC", and a lone '&' at the end is dropped.
std::string CJxButton::ShownCaption(const std::string& strCaption) {
    std::string out;
    out.reserve(strCaption.size());
    for (size_t i = 0; i < strCaption.size(); ++i) {
        if (strCaption[i] != '&') {
            out += strCaption[i];
        } else if (i + 1 < strCaption.size() && strCaption[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

void CJxButton::ShowWindowText() {
    if (!m_bShowText || m_strText.empty()) return;
    DrawText(m_rcWindow, ShownCaption(m_strText), m_bEnabled ? m_dwFontColor : 0x808080);
}

void CJxCheck::ShowWindowText() {
    if (!m_bShowText || m_strText.empty()) return;
    RECT rect = m_rcWindow;
    // Clears the box, which ends at most 14 pixels from the left.
    rect.left += 18;
    DrawText(rect, ShownCaption(m_strText), m_bEnabled ? m_dwFontColor : 0x808080);
}
