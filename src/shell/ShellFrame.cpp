// The frame tick: counts frames, throttles the game while the frame window is
// minimised or in the background, runs the state machine and the recorder.
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "MYSHELL\\MyShellDlg"
#include "base/CrashGuard.h"
#include "base/SharedHelpers.h"
#include "chat/ChatRecordStore.h"
#include "login/DlgLogin.h"
#include "network/GameRecorder.h"
#include "platform/partners/MonitorManager.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/ClientState.h"
#include "shell/GameFrame.h"
#include "shell/MyShellDlg.h"

namespace {

// The game runs every 5th frame minimised and every 3rd in the background.
BOOL SkipThrottledFrame(HWND hFrame) {
    if (g_nStatus != _STATUS_NORMAL) return FALSE;
    if (IsIconic(hFrame)) return g_nFrameCount % 5 != 0;
    if (GetForegroundWindow() != hFrame) return g_nFrameCount % 3 != 0;
    return FALSE;
}

// The login window's pending value becomes its current ones while it shows.
void MovePendingLoginValue() {
    CDlgLogin& login = GetDlgLogin();
    if (!login.IsWindowVisible()) return;
    login.m_nCurrentValue = login.m_nCurrentValue2 = login.m_nPendingValue;
    login.m_nPendingValue = 0;
}

}  // namespace

void CMyShellDlg::OnTimer(UINT_PTR nIDEvent) {
    DEBUG_TRY
    if (nIDEvent == TIMER_DRAG) {
        if (m_bDragging) FollowTitleBarDrag();
        return;
    }
    ++g_nFrameCount;
    CDlgLogin& login = GetDlgLogin();
    if ((login.m_bMonitor || login.m_bMonitor2) && login.m_pMonitorMgr) login.m_pMonitorMgr->Process();
    MovePendingLoginValue();
    // The recorder steps on every tick, before the state's frame: what it
    // plays back (a click, a packet, a cursor move) comes in the tick of its
    // recorded time and is handled and drawn as it was when recorded, also
    // while the game runs only every few ticks.
    int nX = 0, nY = 0;
    GetMousePos(&nX, &nY);
    GetGameRecorder()->Update(GetSafeHwnd(), nX, nY);
    // The frame window; a main window without one stands for itself.
    HWND hFrame = ::GetParent(GetSafeHwnd());
    if (!hFrame) hFrame = GetSafeHwnd();
    // The chat history's open batch waits at most its second, also while
    // the frames are throttled.
    CommitDueChatRecords();
    if (SkipThrottledFrame(hFrame)) return;
    if (nIDEvent == TIMER_FRAME) OnRealShow();
    MovePendingLoginValue();
    CDialog::OnTimer(nIDEvent);
    DEBUG_CATCH("CMyShellDlg::OnTimer")
}

#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
