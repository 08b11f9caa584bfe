/*
 * Shows the tip of a linked object in a window sized to fit it. ShowLinkTip draws the tip once far
 * off screen, reads the size that the shell dialog noted, resizes the window and stamps the time.
 * Show then waits out the delay and draws the tip at the window's own place. Both fetch the object
 * from the chat link manager anew, so no pointer to it is kept here.
 */
#include "ui/relations/DlgTimedBlank.h"

#include "platform/core/Clock.h"
#include "platform/ui/Messages.h"
#include "shell/MyShellDlg.h"
#include "views/ChatLinkMgr.h"

namespace {

// The object the last link query brought back.
CItem* TipLinkObject() { return GetChatLinkMgr()->GetLinkObject(); }

}  // namespace

void CDlgTimedBlank::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

void CDlgTimedBlank::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgTimedBlank::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnClose);
    RECT rcWindow{0, 0, 0, 0}, rcClose{0, 0, 0, 0};
    GetWindowRect(&rcWindow);
    // With the window's top at 100 and the button's bottom at 124 the offset is 24.
    m_btnClose.GetWindowRect(&rcClose);
    // The part of the window above the tip: its close button row.
    m_nHeightOffset = rcClose.bottom > rcWindow.top ? rcClose.bottom - rcWindow.top : 0;
    return TRUE;
}

void CDlgTimedBlank::DrawTip(CItem* pItem, int x, int y) const {
    if (!g_pShellDlg || !pItem) return;
    if (m_nKind == TIP_CREATURE)
        g_pShellDlg->ShowBestionItemTip(pItem, x, y);
    else
        g_pShellDlg->ShowItemTip(pItem, 0, 1, 0, x, y);
}

void CDlgTimedBlank::ShowLinkTip(int nKind) {
    m_nKind = nKind;
    CItem* pItem = TipLinkObject();
    if (!pItem || !g_pShellDlg) return;
    // Zeroed first, so the size of an earlier tip cannot be taken for this one's.
    g_pShellDlg->m_nTipWidth = g_pShellDlg->m_nTipHeight = 0;
    DrawTip(pItem, MEASURE_AT, MEASURE_AT);
    m_nTipWidth = g_pShellDlg->m_nTipWidth;
    m_nTipHeight = g_pShellDlg->m_nTipHeight;
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    MoveWindow(rc.left, rc.top, m_nTipWidth, m_nTipHeight + m_nHeightOffset);
    m_dwOpened = timeGetTime();
    // 0 means that no delay is running, so a clock reading of 0 is stored as 1.
    if (m_dwOpened == 0) m_dwOpened = 1;
}

BOOL CDlgTimedBlank::Show() {
    if (!IsWindowVisible()) return FALSE;
    if (m_dwOpened != 0) {
        // The unsigned difference stays right when the clock wraps: opened at 0xFFFFFFF0 and read
        // at 0x10 gives 32 ms. Until the delay is over nothing is drawn, not even the window
        // itself.
        if (timeGetTime() - m_dwOpened < SHOW_DELAY_MS) return TRUE;
        m_dwOpened = 0;
    }
    if (CItem* pItem = TipLinkObject()) {
        // The tip hangs left of its point: the window's right edge puts it
        // inside the window, under the close button's row.
        RECT rc{0, 0, 0, 0};
        GetWindowRect(&rc);
        DrawTip(pItem, rc.right, rc.top + m_nHeightOffset);
    }
    return CKvDialog::Show();
}

LRESULT CDlgTimedBlank::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam)
            BringWindowToTop();
        else
            m_dwOpened = 0;
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
