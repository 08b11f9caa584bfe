/*
 * Runs a countdown against the timeGetTime clock. Start fixes the end time and shows the window;
 * from then on Show redraws the bar from the time left, posts one warning command and hides the
 * window at zero. No timer is set here, so the warning and the end are noticed only when Show
 * runs.
 */
#include "ui/relations/DlgReturnCountdown.h"

#include "base/PostCmd.h"
#include "platform/core/Clock.h"
#include "platform/ui/Messages.h"

namespace {

constexpr DWORD kCmdCountdownState = 599;
constexpr DWORD kCmdCountdownHidden = 601;
constexpr int kWarnBeforeMs = 10000;
constexpr int kBarRangeMs = 180000;

}  // namespace

void CDlgReturnCountdown::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BAR_BG, m_imgBarBg);
    DDX_Control(pDX, IDC_BAR, m_barTime);
    DDX_Control(pDX, IDC_PICTURE, m_imgPicture);
    DDX_Control(pDX, IDC_RETURN, m_btnReturn);
}

void CDlgReturnCountdown::PreSetParam() {
    CKvDialog::PreSetParam();
    m_barTime.PreSetParam(0, 100, 1, 0, nullptr);
}

void CDlgReturnCountdown::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_RETURN, [] { PostCmd(kCmdCountdownState, 2); });
}

BOOL CDlgReturnCountdown::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_imgBarBg, FALSE);
    // The bar is drawn by Show with the time left.
    AddCtrl(&m_imgPicture, FALSE);
    AddCtrl(&m_btnReturn);
    m_imgPicture.m_bFrameHold = 1;
    return TRUE;
}

void CDlgReturnCountdown::Start(int nSeconds) {
    m_bWarned = FALSE;
    // The sum may wrap with the clock; the subtraction in GetRemaining undoes that.
    m_dwEndTime = timeGetTime() + static_cast<DWORD>(nSeconds) * 1000u;
    ShowWindow(SW_SHOW);
    m_barTime.ResetValue(0, kBarRangeMs);
}

int CDlgReturnCountdown::GetRemaining() const {
    // Signed: a frame that comes late must still see the end as passed.
    const int nLeft = static_cast<int>(m_dwEndTime - timeGetTime());
    return nLeft > 0 ? nLeft : 0;
}

BOOL CDlgReturnCountdown::Show() {
    if (!CKvDialog::Show() || !IsWindowVisible()) return FALSE;
    const int nLeft = GetRemaining();
    m_barTime.Show(nLeft, 0, 0);
    // The flag limits the warning to one per Start. A stay of ten seconds or less warns on its
    // first drawn frame.
    if (!m_bWarned && nLeft <= kWarnBeforeMs) {
        m_bWarned = TRUE;
        PostCmd(kCmdCountdownState, 3);
    }
    if (nLeft <= 0) ShowWindow(SW_HIDE);
    return TRUE;
}

LRESULT CDlgReturnCountdown::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A wParam of 0 means the window is being hidden, whether by Show at the end or by another
    // caller.
    if (message == WM_SHOWWINDOW && wParam == 0) PostCmd(kCmdCountdownHidden, 0);
    return CKvDialog::WindowProc(message, wParam, lParam);
}
