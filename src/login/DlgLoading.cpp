#include "login/DlgLoading.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "base/PostCmd.h"
#include "platform/core/Files.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/ClientState.h"

namespace {

constexpr const char* kLoadingMovie = "/data2/main/loading.dat";

// The client folder with "/" separators, as the movie takes it.
std::string LoadingMainPath() {
    std::string strPath = platform::HomeFolder();
    for (char& c : strPath)
        if (c == '\\') c = '/';
    return strPath;
}

}  // namespace

BOOL CDlgLoading::Create(UINT /*nIDTemplate*/, HWND hParent) {
    DestroyWindow();
    m_hWnd = platform::ui::CreateWindowHandle(
        [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) { return WindowProc(message, wParam, lParam); });
    if (!m_hWnd) return FALSE;
    if (hParent) ::SetParent(m_hWnd, hParent);
    m_bVisible = FALSE;
    return TRUE;
}

void CDlgLoading::DestroyWindow() {
    DestroyMovie();
    m_bVisible = FALSE;
    if (!m_hWnd) return;
    HWND hWnd = m_hWnd;
    m_hWnd = nullptr;
    if (::IsWindow(hWnd)) ::DestroyWindow(hWnd);
}

void CDlgLoading::ShowWindow(int nCmdShow) {
    const BOOL bShow = nCmdShow != 0;
    if (m_hWnd && !::IsWindow(m_hWnd)) m_hWnd = nullptr;
    if (bShow) {
        CreateMovie();
    } else {
        DestroyMovie();
    }
    m_bVisible = bShow;
    if (m_hWnd) ::ShowWindow(m_hWnd, bShow ? SW_SHOW : SW_HIDE);
}

void CDlgLoading::CreateMovie() {
    DestroyMovie();
    const int nWidth = CMyBitmap::GetScreenWidth();
    const int nHeight = CMyBitmap::GetScreenHeight();
    if (m_hWnd) ::SetWindowPos(m_hWnd, nullptr, 0, 0, nWidth, nHeight, 0);
    m_pMovie = new CMovieControl;
    if (!m_pMovie->Create(RECT{0, 0, nWidth, nHeight}, nullptr, IDC_MOVIE)) {
        delete m_pMovie;
        m_pMovie = nullptr;
        return;
    }
    if (m_hWnd) ::SetParent(m_pMovie->GetSafeHwnd(), m_hWnd);
    m_pMovie->SetCommandSink([this](const char* pszCommand, const char* pszArgs) { OnMovieCommand(pszCommand, pszArgs); });
    char szMovie[600];
    std::snprintf(szMovie, sizeof szMovie, "%s%s", platform::HomeFolder().c_str(), kLoadingMovie);
    m_pMovie->SetMovie(szMovie);
    m_pMovie->Play();
    SetVariable("VAR_MAINPATH", LoadingMainPath().c_str());
}

void CDlgLoading::DestroyMovie() { CMovieControl::Release(m_pMovie); }

void CDlgLoading::SetVariable(const char* pszName, const char* pszValue) {
    if (m_pMovie) m_pMovie->SetVariable(pszName, pszValue);
}

std::string CDlgLoading::GetVariable(const char* pszName) const {
    return m_pMovie ? m_pMovie->GetVariable(pszName) : std::string();
}

void CDlgLoading::OnMovieCommand(const char* pszCommand, const char* pszArgs) {
    if (!pszCommand) return;
    const char* pszArg = pszArgs ? pszArgs : "";
    if (strcasecmp(pszCommand, "CMD_EXITOK") == 0) {
        PostCmd(0, 1);
    } else if (strcasecmp(pszCommand, "CMD_PROGRESS") == 0) {
        if (!m_hWnd) return;
        if (std::strcmp(pszArg, "100") == 0) {
            ::SetTimer(m_hWnd, TIMER_FINISH, TIMER_MS, nullptr);
        } else if (std::strcmp(pszArg, "50") == 0) {
            ::SetTimer(m_hWnd, TIMER_RESUME, TIMER_MS, nullptr);
        }
    }
}

BOOL CDlgLoading::PreTranslateMessage(const MSG* pMsg) const { return pMsg && pMsg->message == WM_RBUTTONDOWN; }

void CDlgLoading::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == TIMER_FINISH) {
        g_nStatus = _STATUS_NORMAL;
        m_bReady = FALSE;
        if (m_hWnd) ::KillTimer(m_hWnd, TIMER_FINISH);
        ShowWindow(SW_HIDE);
    } else if (nIDEvent == TIMER_RESUME) {
        if (m_bReady && m_pMovie) m_pMovie->Play();
    }
}

LRESULT CDlgLoading::WindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    switch (message) {
    case WM_TIMER:
        OnTimer(wParam);
        break;
    case WM_DESTROY:
        DestroyMovie();
        break;
    default:
        break;
    }
    return 0;
}

CDlgLoading& GetDlgLoading() {
    static CDlgLoading s_dlgLoading;
    return s_dlgLoading;
}
