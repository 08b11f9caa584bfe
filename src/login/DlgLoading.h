// The loading screen between the login and the first game frame (dialog
// 1300): a child window of the main window whose surface is one movie
// control playing "data2/main/loading.dat". The movie stops half-way
// (progress "50") until the main window marks the game ready; at its end
// (progress "100") the client enters the game state and the screen hides.
#pragma once

#include <string>

#include "gui/MovieControl.h"
#include "platform/core/Types.h"
#include "platform/ui/Messages.h"

class CDlgLoading {
public:
    enum { IDD = 1300, IDC_MOVIE = 5000 };
    // Timer 6666 finishes the loading, 6667 resumes the movie once ready.
    enum { TIMER_FINISH = 6666, TIMER_RESUME = 6667, TIMER_MS = 100 };

    CDlgLoading() = default;
    // The main window's screen lives for the run; its windows go with the process.
    virtual ~CDlgLoading() = default;
    CDlgLoading(const CDlgLoading&) = delete;
    CDlgLoading& operator=(const CDlgLoading&) = delete;

    // The hidden child window of the main window; a window made before is
    // destroyed first.
    BOOL Create(UINT nIDTemplate, HWND hParent);
    void DestroyWindow();
    HWND GetSafeHwnd() const { return m_hWnd; }

    // Showing makes a fresh movie control and starts the movie; hiding
    // destroys the control.
    void ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const { return m_bVisible; }

    // The main window calls it (command 1060) while the screen is shown.
    void SetReady() { m_bReady = TRUE; }
    BOOL IsReady() const { return m_bReady; }

    // A movie variable; nothing while there is no control.
    void SetVariable(const char* pszName, const char* pszValue);
    std::string GetVariable(const char* pszName) const;
    void ResetKeyDown() { SetVariable("VAR_SETKEYDOWN", "0"); }

    // The movie's commands.
    void OnMovieCommand(const char* pszCommand, const char* pszArgs);
    // Swallows right presses.
    BOOL PreTranslateMessage(const MSG* pMsg) const;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    CMovieControl* GetMovie() const { return m_pMovie; }

private:
    void CreateMovie();
    void DestroyMovie();
    void OnTimer(UINT_PTR nIDEvent);

    HWND m_hWnd = nullptr;
    CMovieControl* m_pMovie = nullptr;
    BOOL m_bReady = FALSE;
    BOOL m_bVisible = FALSE;
};

// The main window's loading screen.
CDlgLoading& GetDlgLoading();
