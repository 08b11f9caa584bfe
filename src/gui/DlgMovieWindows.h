// The two movie popups over the main window: each creates its movie control
// when shown and destroys it when hidden, so every showing plays from the
// start, and closes itself when the movie reports "MOVIEOVER".
#pragma once

#include <string>

#include "gui/DlgFollowBase.h"
#include "gui/MovieControl.h"

// Shared by both: the control of the template's size at (0, 0).
class CDlgMovieBase : public CDlgFollowBase {
public:
    CDlgMovieBase(UINT nTemplateId, UINT nControlId) : CDlgFollowBase(nTemplateId), m_nControlId(nControlId) {}
    ~CDlgMovieBase() override { DestroyMovie(); }

    void SetMoviePath(const char* pszPath) { m_strMovie = pszPath ? pszPath : ""; }
    const std::string& GetMoviePath() const { return m_strMovie; }
    CMovieControl* GetMovie() const { return m_pMovie; }
    // The movie's command: "MOVIEOVER" ends it, others are ignored.
    virtual void OnMovieCommand(const char* pszCommand, const char* pszArgs);

protected:
    void CreateMovie();
    void DestroyMovie();

    CMovieControl* m_pMovie = nullptr;
    std::string m_strMovie;
    UINT m_nControlId;
};

// Dialog 921: plays its movie whenever it is shown; the end of a movie of an
// invitation the hero sent is reported to the server.
class CDlgMoviePanel : public CDlgMovieBase {
public:
    enum { IDD = 921, IDC_MOVIE = 3597 };
    CDlgMoviePanel() : CDlgMovieBase(IDD, IDC_MOVIE) {}
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMovieCommand(const char* pszCommand, const char* pszArgs) override;
};

// Dialog 1208: plays a movie at a place over the main window; the movie gets
// neither right clicks nor key input.
class CDlgMovieWindow : public CDlgMovieBase {
public:
    enum { IDD = 1208, IDC_MOVIE = 5229 };
    CDlgMovieWindow() : CDlgMovieBase(IDD, IDC_MOVIE) {}
    // A running movie is closed first; x and y are from the main window's corner.
    void PlayMovie(const char* pszPath, int x, int y, int nWidth, int nHeight);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
};

// The main window's movie window (registered with the main window's dialogs).
CDlgMovieWindow& GetDlgMovieWindow();
