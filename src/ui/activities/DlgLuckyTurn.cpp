/*
 * Runs a prize wheel as a movie inside a dialog. Enabling the window creates the movie and
 * disabling it destroys it; commands go to the movie through one variable, and its answers arrive
 * in OnMovieCommand. The hero's current wheel number selects the prize rows in the client data.
 * StartWheel sends the pictures before the start command, and SetNowAward records the prize that
 * is announced when the movie reports its end.
 */
#include "ui/activities/DlgLuckyTurn.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/core/Files.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataLibraries.h"
#include "platform/ui/MessageBox.h"

namespace wheel {

constexpr const char* kMovieFile = "/data2/main/LuckyTurn.dat";
constexpr const char* kMovieFolder = "/data2/main/";
constexpr const char* kToMovie = "VCTOFLASH";
constexpr DWORD kCmdPrizeNotice = 920, kCmdHelp = 68;
constexpr size_t kShortCommand = 64, kLongCommand = 520;

// Null if client data, table or row is missing. The index is the prize's place within the hero's
// wheel, counted from 1 by StartWheel.
const platform::data::CAwardInfo* Prize(int nIndex) {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable86* pTable = pData ? pData->GetTable86() : nullptr;
    return pTable ? pTable->Find(static_cast<int>(g_objHero.m_server.dwLuckyTurn), nIndex) : nullptr;
}

// The number of prizes of the hero's wheel: its rows in the table.
int PrizeCount() {
    IClientDataMgr* pData = QueryClientDataMgr();
    platform::data::IClientDataTable86* pTable = pData ? pData->GetTable86() : nullptr;
    if (!pTable) return 0;
    int nCount = 0;
    for (int i = 0; i < pTable->GetAmount(); ++i) {
        const platform::data::CAwardInfo* pRow = pTable->GetRecord(i);
        if (pRow && pRow->idDraw == static_cast<int>(g_objHero.m_server.dwLuckyTurn)) ++nCount;
    }
    return nCount;
}

// A picture of the client folder: a relative path that never climbs out of it.
bool IsClientPicture(const std::string& strPath) {
    // A leading separator would make the path absolute, and a colon covers drive prefixes such as
    // C:.
    if (strPath.empty() || strPath[0] == '/' || strPath[0] == '\\' || strPath.find(':') != std::string::npos)
        return false;
    size_t nStart = 0;
    // Both kinds of separator split the path and whole parts are compared: a\..\b is refused,
    // while a..b passes. The <= lets a path ending in a separator reach its empty last part, where
    // the search finds nothing and the loop ends.
    while (nStart <= strPath.size()) {
        const size_t nEnd = strPath.find_first_of("/\\", nStart);
        const std::string strPart = strPath.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
        if (strPart == "..") return false;
        if (nEnd == std::string::npos) break;
        nStart = nEnd + 1;
    }
    return true;
}

}  // namespace wheel

std::string CDlgLuckyTurn::MoviePath(const std::string& strFolder) {
    std::string strPath = strFolder;
    std::replace(strPath.begin(), strPath.end(), '\\', '/');
    return strPath;
}

void CDlgLuckyTurn::MakeMovie() {
    // An earlier movie goes first, so reopening never leaves two. If creation fails m_pMovie stays
    // null, which the other methods test before using it.
    DestroyMovie();
    SetMoviePath((platform::HomeFolder() + wheel::kMovieFile).c_str());
    CreateMovie();
    if (!m_pMovie) return;
    m_pMovie->Play();
    m_pMovie->BringWindowToTop();
    m_pMovie->SetVariable("VAR_MAINPATH", (MoviePath(platform::HomeFolder()) + wheel::kMovieFolder).c_str());
}

void CDlgLuckyTurn::SendToMovie(const char* pszCommand) {
    if (m_pMovie) m_pMovie->SetVariable(wheel::kToMovie, pszCommand);
}

void CDlgLuckyTurn::StartWheel(int nStart) {
    if (!m_pMovie) return;
    const std::string& strFolder = platform::HomeFolder();
    const int nCount = wheel::PrizeCount();
    // Assumes the rows of a wheel are numbered from 1 without gaps, as the count is the upper
    // bound; a number not found is skipped.
    for (int i = 1; i <= nCount; ++i) {
        const platform::data::CAwardInfo* pPrize = wheel::Prize(i);
        if (!pPrize) continue;
        if (!wheel::IsClientPicture(pPrize->strPicture)) {
            LogMsg("CDlgLuckyTurn: prize picture outside the client folder refused (wheel %u, prize %d)",
                   static_cast<unsigned>(g_objHero.m_server.dwLuckyTurn), i);
            // Only this prize goes without its picture; the others and the start command are still
            // sent.
            continue;
        }
        char szCommand[wheel::kLongCommand];
        // Prize 5 with picture a.png in folder /x gives CMD_SET_AWARD_ITEM|5|/x\a.png. snprintf
        // cuts a longer command to the buffer and still terminates it.
        std::snprintf(szCommand, sizeof szCommand, "CMD_SET_AWARD_ITEM|%d|%s\\%s", pPrize->nPrize, strFolder.c_str(),
                      pPrize->strPicture.c_str());
        SendToMovie(szCommand);
    }
    char szStart[wheel::kShortCommand];
    std::snprintf(szStart, sizeof szStart, "CMD_START|%d", nStart);
    SendToMovie(szStart);
    m_nStart = nStart;
}

void CDlgLuckyTurn::SetNowAward(int nIndex) {
    if (!m_pMovie) return;
    const platform::data::CAwardInfo* pPrize = wheel::Prize(nIndex);
    if (!pPrize || platform::HomeFolder().empty()) return;
    char szCommand[wheel::kLongCommand];
    // The movie is given the row's prize number, while m_nNowAward keeps the row index for the
    // notice.
    std::snprintf(szCommand, sizeof szCommand, "CMD_SET_NOW_AWARD|%d", pPrize->nPrize);
    SendToMovie(szCommand);
    m_nNowAward = nIndex;
}

void CDlgLuckyTurn::ShowDialog() {
    CDlgMovieBase::ShowDialog();
    if (!m_pMovie) return;
    const POINT pt = GetDrawPos();
    m_pMovie->ShowAt(pt.x, pt.y);
}

void CDlgLuckyTurn::Close() {
    // Disabling is what closes the window: the WM_ENABLE branch of WindowProc then destroys the
    // movie.
    if (IsOpen()) EnableWindow(FALSE);
}

void CDlgLuckyTurn::OnMovieCommand(const char* pszCommand, const char*) {
    if (!pszCommand) return;
    if (std::strcmp(pszCommand, "CMDBACK_STARTGAME") == 0) {
        g_objHero.RequestWheel();
    } else if (std::strcmp(pszCommand, "CMDBACK_GAMEEND") == 0) {
        // With an award set, the end of the game posts the notice with its index and leaves the
        // window open; without one the window closes. Commands not named here are ignored.
        if (m_nNowAward) PostCmd(wheel::kCmdPrizeNotice, static_cast<DWORD>(m_nNowAward));
        else Close();
    } else if (std::strcmp(pszCommand, "CMDBACK_HELP") == 0) {
        PostCmd(wheel::kCmdHelp, 0);
    } else if (std::strcmp(pszCommand, "CMDBACK_CLOSE") == 0 || std::strcmp(pszCommand, "CMDBACK_TIME_END") == 0) {
        Close();
    }
}

LRESULT CDlgLuckyTurn::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) {
        if (wParam) {
            MakeMovie();
            // A fresh opening starts without an award, so one from the last round is not announced
            // again.
            m_nNowAward = 0;
        } else {
            DestroyMovie();
        }
    } else if (message == WM_DESTROY) {
        DestroyMovie();
    } else if (message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL)) {
        // The frame swallows Escape's command: the movie is told here.
        OnCancel();
        // The cancel command stops here, while WM_CLOSE goes on to the base class.
        if (message == WM_COMMAND) return 1;
    } else if (message == WM_COMMAND && LOWORD(wParam) == IDC_CLOSE) {
        Close();
        return 0;
    }
    return CDlgMovieBase::WindowProc(message, wParam, lParam);
}

// Only sets a variable in the movie and closes nothing itself; the movie can close the window by
// sending CMDBACK_CLOSE.
void CDlgLuckyTurn::OnCancel() {
    if (m_pMovie) m_pMovie->SetVariable("VAR_EXIT", "0");
}
