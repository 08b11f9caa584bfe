/*
 * Builds the frame window that owns the shell dialog and keeps the dialog's title bar attached to
 * it. Create makes the frame, then the dialog with the frame as its parent, then places the bar;
 * later activation brings the bar back to the frame's top edge. Events are mostly passed on: moves
 * and close requests go to the dialog, process notices to the process manager, and copied data
 * becomes a message object that is processed at once.
 */
#include "gui/MyWnd.h"

#include <cstring>

#include "base/PostCmd.h"
#include "gui/DlgTitleBar.h"
#include "hero/KeyedDataMgr.h"
#include "platform/mfc/Resources.h"
#include "platform/ui/MessageParams.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MProcessManager.h"
#include "shell/MyCopyDataMsg.h"

CMyWnd* g_pMyWnd = nullptr;

namespace {

constexpr UINT kWaClickActive = 2;
constexpr DWORD kCmdFrameMoved = 856;
constexpr DWORD kCmdClose = 1;

}  // namespace

CMyWnd::CMyWnd() : m_dlgShell(nullptr) {
    m_hIcon = AfxLoadIcon(128);
    // The other clients of this user send their records and notices here.
    m_bReachableFromOtherProcesses = true;
}

CMyWnd::~CMyWnd() {
    // Done in the body, while the dialog member still exists for the messages this may cause.
    if (GetSafeHwnd()) DestroyWindow();
}

BOOL CMyWnd::Create() {
    const char* pszClass = AfxRegisterWndClass(0, AfxLoadStandardCursor(IDC_ARROW), nullptr, nullptr);
    if (!CreateEx(0, pszClass, "MyWnd", WS_POPUP, CRect(0, 0, kFrameWidth, kFrameHeight), nullptr, 0))
        return FALSE;
    if (!m_dlgShell.Create(CMyShellDlg::IDD, this)) return FALSE;
    const int nShowCmd = CMProcessManager::Instance()->GetShowCmd();
    m_dlgShell.ShowWindow(nShowCmd);
    RECT rcMain;
    m_dlgShell.GetWindowRect(&rcMain);
    const int nBarX = rcMain.left;
    const int nBarY = rcMain.top - CDlgTitleBar::kBarHeight;
    CDlgTitleBar& bar = m_dlgShell.m_dlgTitleBar;
    if (bar.GetSafeHwnd()) {
        bar.MoveWindow(nBarX, nBarY, kFrameWidth, CDlgTitleBar::kBarHeight, TRUE);
        bar.ShowWindow(nShowCmd);
    }
    GetKeyedDataMgr()->SetStripPos(nBarX, nBarY);
    return TRUE;
}

void CMyWnd::OnShowWindow(BOOL bShow, UINT nStatus) {
    // Until the dialog has finished its setup, showing the frame leaves it alone.
    if (bShow && m_dlgShell.GetSafeHwnd() && m_dlgShell.m_bInitOk) {
        m_dlgShell.ShowWindow(CMProcessManager::Instance()->GetShowCmd());
        m_dlgShell.SetWindowPos(reinterpret_cast<const CWnd*>(HWND_TOP), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        m_dlgShell.SetFocus();
    }
    SendMessage(WM_SETICON, 1, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, 0, reinterpret_cast<LPARAM>(m_hIcon));
    CWnd::OnShowWindow(bShow, nStatus);
}

// The base handler is not called, so closing is left to the dialog's exit request.
void CMyWnd::OnClose() { m_dlgShell.OnExitRequest(0); }

// Keeps the bar's size and sets its bottom edge on the frame's top: frame top 100 and bar height
// 30 give 70.
void CMyWnd::GlueTitleBar() {
    CDlgTitleBar& bar = m_dlgShell.m_dlgTitleBar;
    if (!bar.GetSafeHwnd()) return;
    RECT rcFrame, rcBar;
    GetWindowRect(&rcFrame);
    bar.GetWindowRect(&rcBar);
    const int nBarHeight = rcBar.bottom - rcBar.top;
    bar.MoveWindow(rcFrame.left, rcFrame.top - nBarHeight, rcBar.right - rcBar.left, nBarHeight, TRUE);
}

void CMyWnd::OnActivateApp(BOOL bActive, DWORD dwThreadID) {
    if (bActive && m_dlgShell.m_bInitOk) GlueTitleBar();
    CWnd::OnActivateApp(bActive, dwThreadID);
}

void CMyWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
    CWnd::OnActivate(nState, pWndOther, bMinimized);
    // Losing activation, state 0, passes this test: the dialog gives up topmost either way, but
    // the bar is moved only on gaining it.
    if (bMinimized || nState > kWaClickActive) return;
    if (m_dlgShell.GetSafeHwnd())
        m_dlgShell.SetWindowPos(reinterpret_cast<const CWnd*>(HWND_NOTOPMOST), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    if (nState != WA_INACTIVE) GlueTitleBar();
}

void CMyWnd::OnMove(int x, int y) {
    CWnd::OnMove(x, y);
    // Posted, not sent, so this handler finishes before the dialog reacts.
    if (m_dlgShell.GetSafeHwnd()) m_dlgShell.PostMessage(WM_MY_MESSAGE, kCmdFrameMoved, MAKELPARAM(x, y));
}

LRESULT CMyWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MPROCESS_NOTIFY) {
        CMProcessManager* pManager = CMProcessManager::Instance();
        switch (wParam) {
        case 2001:
        case 2022: pManager->OnClientNotice(static_cast<int>(wParam), nullptr, static_cast<DWORD>(lParam), ""); break;
        case 2024: pManager->ShowClient(static_cast<int>(lParam)); break;
        case 2012:
            if (m_dlgShell.GetSafeHwnd()) m_dlgShell.PostMessage(WM_MY_MESSAGE, kCmdClose, 0);
            break;
        default: break;
        }
    }
    // Handled notices reach the base class too, as no case returns.
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CMyWnd::OnCopyData(CWnd* pWnd, COPYDATASTRUCT* pCopyData) {
    if (pCopyData && pCopyData->lpData && pCopyData->cbData >= 2 && pCopyData->cbData <= kMaxCopyData) {
        const unsigned char* pData = static_cast<const unsigned char*>(pCopyData->lpData);
        // The first two bytes hold a size, low byte first: 10 01 in hex gives 272. The check above
        // makes sure both are present, and a size of 0 or above the limit is ignored.
        const DWORD dwSize = static_cast<DWORD>(pData[0]) | (static_cast<DWORD>(pData[1]) << 8);
        if (dwSize >= 1 && dwSize <= kMaxCopyData) {
            CMyCopyDataMsg* pMsg =
                CMyCopyDataMsg::CreateFromBlock(static_cast<const char*>(pCopyData->lpData), pCopyData->cbData);
            if (pMsg) pMsg->Process(0);
        }
    }
    return CWnd::OnCopyData(pWnd, pCopyData);
}
