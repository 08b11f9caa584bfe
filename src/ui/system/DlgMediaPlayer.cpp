/*
 * Ties the media player to the enabled state of its window. Play enables and places the window and
 * hands over the address; a null address or a stopped report disables it. WM_ENABLE then shows the
 * window, or hides it and closes the player, so both ways of closing meet there.
 */
#include "ui/system/DlgMediaPlayer.h"

#include "base/PostCmd.h"
#include "platform/mfc/Dialog.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellDlg.h"

CDlgMediaPlayer::CDlgMediaPlayer() : CDlgFollowBase(IDD) { SetGameCursor(TRUE); }

CDlgMediaPlayer& GetDlgMediaPlayer() {
    static CDlgMediaPlayer s_dlg;
    return s_dlg;
}

void CDlgMediaPlayer::DoDataExchange(CDataExchange* pDX) {
    CDlgFollowBase::DoDataExchange(pDX);
    // The template may lack the player child; OnInitDialog then creates the host at the template's
    // size.
    if (GetDlgItemHwnd(IDC_PLAYER)) DDX_Control(pDX, IDC_PLAYER, m_objPlayer);
}

BOOL CDlgMediaPlayer::OnInitDialog() {
    const BOOL bResult = CDlgFollowBase::OnInitDialog();
    if (!m_objPlayer.GetSafeHwnd()) {
        RECT rc{0, 0, 0, 0};
        LoadTemplateRect(&rc);
        m_objPlayer.CreateHost(RECT{0, 0, rc.right - rc.left, rc.bottom - rc.top}, this, IDC_PLAYER);
    }
    m_objPlayer.SetStateSink([this](int nState) { OnPlayStateChange(nState); });
    return bResult;
}

void CDlgMediaPlayer::Play(int x, int y, int nWidth, int nHeight, const char* pszAddress) {
    if (!pszAddress) {
        ++m_nStops;
        EnableWindow(FALSE);
        return;
    }
    ++m_nPlays;
    m_strMovie = pszAddress;
    EnableWindow(TRUE);
    m_ptPlace = POINT{x, y};
    RECT rcMain{0, 0, 0, 0};
    if (g_hwnd) ::GetWindowRect(g_hwnd, &rcMain);
    if (GetSafeHwnd()) MoveWindow(rcMain.left + x, rcMain.top + y, nWidth, nHeight, TRUE);
    if (!m_objPlayer.GetSafeHwnd()) return;
    m_objPlayer.MoveWindow(0, 0, nWidth, nHeight, TRUE);
    // Cleared before the new address is set, so a flag left by the previous movie is not taken for
    // this one; OnPlayStateChange sets it again.
    m_bPlaying = FALSE;
    m_objPlayer.SetURL(pszAddress);
    // Returns the keyboard focus to the main window, so keys go there and not to the popup.
    if (g_hwnd) ::SetFocus(g_hwnd);
}

void CDlgMediaPlayer::PlayMovie(const char* pszMovie) {
    RECT rc{0, 0, 0, 0};
    LoadTemplateRect(&rc);
    const POINT pt = GetOffset();
    // A null movie closes the window, as in Play.
    Play(pt.x, pt.y, rc.right - rc.left, rc.bottom - rc.top, pszMovie);
}

void CDlgMediaPlayer::OnPlayStateChange(int nState) {
    if (nState == CMediaHost::STATE_STOPPED) {
        m_bPlaying = FALSE;
        EnableWindow(FALSE);
    } else if (nState == CMediaHost::STATE_PLAYING) {
        m_bPlaying = TRUE;
    }
}

LRESULT CDlgMediaPlayer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) {
        if (wParam) {
            CMyDialog::ShowWindow(SW_SHOW);
        } else {
            CMyDialog::ShowWindow(SW_HIDE);
            m_objPlayer.Close();
            m_bPlaying = FALSE;
        }
    }
    return CDlgFollowBase::WindowProc(message, wParam, lParam);
}
