/*
 * Plays movies in framework popups, with the movie control living only while its window is
 * enabled. The panel plays each time it is enabled, while the movie window plays a given path on
 * request at a place relative to the main window. When the movie reports its end, the window is
 * disabled, and the WM_ENABLE handlers then destroy the control.
 */
#include "gui/DlgMovieWindows.h"

#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/ui/WindowAttributes.h"
#include "social/InvitationList.h"

namespace {
constexpr const char* kMovieOver = "MOVIEOVER";
}  // namespace

void CDlgMovieBase::CreateMovie() {
    // Repeated calls are harmless: an existing control is kept, and without a window nothing is
    // made.
    if (m_pMovie || !GetSafeHwnd()) return;
    RECT rc{0, 0, 0, 0};
    LoadTemplateRect(&rc);
    // Only the template's size counts: a rectangle from (40, 30) to (340, 230) gives a 300 by 200
    // control at the window's own corner.
    const int nWidth = rc.right - rc.left, nHeight = rc.bottom - rc.top;
    m_pMovie = new CMovieControl;
    if (!m_pMovie->Create(RECT{0, 0, nWidth, nHeight}, this, m_nControlId)) {
        delete m_pMovie;
        // Back to null, so that callers skip Play and a later call can try again.
        m_pMovie = nullptr;
        return;
    }
    // Set before the movie, so that commands sent from the start of loading reach the virtual
    // OnMovieCommand.
    m_pMovie->SetCommandSink([this](const char* pszCommand, const char* pszArgs) { OnMovieCommand(pszCommand, pszArgs); });
    m_pMovie->SetMovie(m_strMovie.c_str());
}

void CDlgMovieBase::DestroyMovie() { CMovieControl::Release(m_pMovie); }

void CDlgMovieBase::OnMovieCommand(const char* pszCommand, const char*) {
    if (pszCommand && std::strcmp(pszCommand, kMovieOver) == 0) EnableWindow(FALSE);
}

BOOL CDlgMoviePanel::OnInitDialog() {
    const BOOL bResult = CDlgMovieBase::OnInitDialog();
    CreateMovie();
    return bResult;
}

LRESULT CDlgMoviePanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) {
        if (wParam) {
            // Disabling destroyed the control, so each reopening needs a new one.
            CreateMovie();
            if (m_pMovie) m_pMovie->Play();
        } else {
            DestroyMovie();
        }
    }
    return CDlgMovieBase::WindowProc(message, wParam, lParam);
}

void CDlgMoviePanel::OnMovieCommand(const char* pszCommand, const char* pszArgs) {
    if (!pszCommand || std::strcmp(pszCommand, kMovieOver) != 0) return;
    CInvitationList* pInvitations = GetInvitationList();
    // The request goes out before the base class closes the panel, and only if the hero is the
    // sender of the invitation.
    if (pInvitations->IsSender(g_objHero.GetID())) pInvitations->SendRequest132();
    CDlgMovieBase::OnMovieCommand(pszCommand, pszArgs);
}

void CDlgMovieWindow::PlayMovie(const char* pszPath, int x, int y, int nWidth, int nHeight) {
    SetMoviePath(pszPath);
    // Closing first destroys the old control; otherwise CreateMovie would keep it and the new path
    // would not be loaded.
    if (IsOpen()) EnableWindow(FALSE);
    EnableWindow(TRUE);
    // Enabling a window made before leaves it hidden: the movie comes into view.
    ShowWindow(SW_SHOW);
    RECT rcMain{0, 0, 0, 0};
    const HWND hMain = g_hwnd;
    if (hMain) ::GetWindowRect(hMain, &rcMain);
    MoveWindow(rcMain.left + x, rcMain.top + y, nWidth, nHeight, TRUE);
    CreateMovie();
    if (m_pMovie) m_pMovie->Play();
}

LRESULT CDlgMovieWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE && !wParam) DestroyMovie();
    return CDlgMovieBase::WindowProc(message, wParam, lParam);
}

BOOL CDlgMovieWindow::PreTranslateMessage(MSG* pMsg) {
    // Right clicks and typed characters are swallowed here and do not reach the movie; they also
    // turn the game cursor on.
    if (pMsg && (pMsg->message == WM_RBUTTONDOWN || pMsg->message == WM_CHAR)) {
        SetGameCursor(TRUE);
        return TRUE;
    }
    return CDlgMovieBase::PreTranslateMessage(pMsg);
}

CDlgMovieWindow& GetDlgMovieWindow() {
    static CDlgMovieWindow s_dlg;
    return s_dlg;
}
