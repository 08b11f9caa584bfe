/*
 * Runs the registration movie in a dialog and carries messages both ways: variables set on the
 * movie tell it of a step back or a wish to leave, and its commands come in through
 * OnFlashCommand. The movie lives as long as the page is shown: WM_SHOWWINDOW creates it on
 * showing and destroys it on hiding. Faction and sex go straight into the creation data, while
 * leaving and registering are posted as commands.
 */
#include "ui/system/DlgRoleRegist.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "login/CreateRoleData.h"
#include "platform/core/Files.h"
#include "shell/MProcessManager.h"

namespace {

constexpr const char* kRegistMovie = "/data2/main/RoleRegist.dat";
constexpr const char* kRegistMainPath = "/data2/main/";
constexpr DWORD kCmdRegister = 3756;
constexpr DWORD kCmdChildReturn = 3739;
constexpr DWORD kCmdReturn = 1194;
constexpr DWORD kCmdExitNow = 0;

}  // namespace

void CDlgRoleRegist::SetAccount(const char* pszAccount, const char*) {
    SafeStrCopy(m_szAccount, sizeof m_szAccount, pszAccount ? pszAccount : "");
    GetCreateRoleData()->SetAccountName(m_szAccount);
}

void CDlgRoleRegist::Place(int nWidth, int nHeight) {
    // Either window may not exist yet, or no longer, so each is checked by itself.
    if (GetSafeHwnd()) MoveWindow(0, 0, nWidth, nHeight, TRUE);
    if (m_pFlash && m_pFlash->GetSafeHwnd()) m_pFlash->MoveWindow(0, 0, nWidth, nHeight, TRUE);
}

void CDlgRoleRegist::Minimize() {
    m_bMinimized = TRUE;
    // The page is shrunk and not hidden, because hiding would destroy the movie and lose the step
    // it is at.
    Place(0, 0);
}

void CDlgRoleRegist::Restore() {
    m_bMinimized = FALSE;
    Place(PAGE_WIDTH, PAGE_HEIGHT);
}

void CDlgRoleRegist::SetMovieVariable(const char* pszName, const char* pszValue) {
    // Without a movie the value is dropped, not kept for the next one.
    if (m_pFlash) m_pFlash->SetVariable(pszName, pszValue);
}

void CDlgRoleRegist::NotifyBack() { SetMovieVariable("VAR_PRESTEP", "0"); }

void CDlgRoleRegist::RequestExit() { SetMovieVariable("VAR_EXIT", "0"); }

void CDlgRoleRegist::CreateMovie() {
    // Showing the page twice must not leave an earlier control behind, so the old one goes first
    // and the movie starts anew.
    DestroyMovie();
    if (!GetSafeHwnd()) return;
    MoveWindow(0, 0, PAGE_WIDTH, PAGE_HEIGHT, TRUE);
    RECT rc{0, 0, 0, 0};
    GetWindowRect(&rc);
    m_pFlash = new CMovieControl;
    if (!m_pFlash->Create(RECT{0, 0, rc.right - rc.left, rc.bottom - rc.top}, this, IDC_MOVIE)) {
        delete m_pFlash;
        m_pFlash = nullptr;
        return;
    }
    m_pFlash->MoveWindow(0, 0, PAGE_WIDTH, PAGE_HEIGHT, TRUE);
    // Set before the movie is loaded, so that a command raised as it starts already has a
    // receiver.
    m_pFlash->SetCommandSink([this](const char* pszCommand, const char* pszArgs) { OnFlashCommand(pszCommand, pszArgs); });
    char szDir[257];
    SafeStrCopy(szDir, sizeof szDir, platform::HomeFolder().c_str());
    char szMovie[600];
    std::snprintf(szMovie, sizeof szMovie, "%s%s", szDir, kRegistMovie);
    m_pFlash->SetMovie(szMovie);
    m_pFlash->Play();
    // Only the variable is normalised; the movie's own name keeps the folder as it is.
    std::string strMainPath = std::string(szDir) + kRegistMainPath;
    for (char& c : strMainPath)
        if (c == '\\') c = '/';
    SetMovieVariable("VAR_MAINPATH", strMainPath.c_str());
}

void CDlgRoleRegist::DestroyMovie() {
    CMovieControl* pFlash = m_pFlash;
    // Cleared before the control is stopped, so a call that comes back in meanwhile finds no movie
    // and does not free it twice.
    m_pFlash = nullptr;
    if (!pFlash) return;
    try {
        pFlash->Stop();
        pFlash->DestroyWindow();
        delete pFlash;
    } catch (...) {
    }
}

void CDlgRoleRegist::OnFlashCommand(const char* pszCommand, const char* pszArgs) {
    if (!pszCommand) return;
    const char* pszArg = pszArgs ? pszArgs : "";
    // The names are compared letter by letter, odd spelling included, so they must stay just as
    // the movie sends them. An unknown command is ignored.
    if (std::strcmp(pszCommand, "RoleReturn") == 0) {
        PostCmd(CMProcessManager::Instance()->IsChildClient() ? kCmdChildReturn : kCmdReturn, 0);
    } else if (std::strcmp(pszCommand, "ExitCOnfirm") == 0) {
        PostCmd(kCmdExitNow, 1);
    } else if (std::strcmp(pszCommand, "CMD_FACTION") == 0) {
        // Text that is no number, or a missing argument, counts as 0.
        GetCreateRoleData()->SetFaction(std::atoi(pszArg));
    } else if (std::strcmp(pszCommand, "CMD_SEX") == 0) {
        GetCreateRoleData()->SetSex(std::atoi(pszArg));
    } else if (std::strcmp(pszCommand, "RoleRigister") == 0) {
        PostCmd(kCmdRegister, 0);
    }
}

BOOL CDlgRoleRegist::PreTranslateMessage(MSG* pMsg) {
    // The movie's own menu never opens.
    if (pMsg && pMsg->message == WM_RBUTTONDOWN) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgRoleRegist::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) {
        if (wParam) {
            m_bMinimized = FALSE;
            CreateMovie();
        } else {
            DestroyMovie();
        }
    } else if (message == WM_COMMAND) {
        const UINT nId = LOWORD(wParam);
        if (nId == IDCANCEL) RequestExit();
        // Both are kept from the base class, so Enter and Esc do not close the page; cancelling
        // only asks the movie.
        if (nId == IDOK || nId == IDCANCEL) return TRUE;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CDlgRoleRegist::OnInitDialog() {
    CDialog::OnInitDialog();
    return TRUE;
}

void CDlgRoleRegist::OnDestroy() {
    CDialog::OnDestroy();
    // Covers a window destroyed without being hidden first; after a hide there is nothing left to
    // free.
    DestroyMovie();
}

// The base class is not called, so the window stays open until the movie answers with its exit
// command.
void CDlgRoleRegist::OnClose() { RequestExit(); }

CDlgRoleRegist& GetDlgRoleRegist() {
    static CDlgRoleRegist s_dlgRoleRegist;
    return s_dlgRoleRegist;
}
