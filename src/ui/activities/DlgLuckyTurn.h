// The lucky-turn wheel (dialog 880): a movie popup over the main window. The
// wheel and its spin are the movie's; the window feeds the movie the prizes
// of the hero's wheel (client table 86) and the prize the server chose, and
// turns the movie's commands into the server request and window actions.
#pragma once

#include <string>

#include "gui/DlgMovieWindows.h"

class CDlgLuckyTurn : public CDlgMovieBase {
public:
    enum { IDD = 880, IDC_MOVIE = 3001, IDC_CLOSE = 3232 };
    CDlgLuckyTurn() : CDlgMovieBase(IDD, IDC_MOVIE) {}

    // With a movie: the prizes of the wheel, then "CMD_START" with the value.
    void StartWheel(int nStart);
    // With a movie and a row of the wheel for the index: "CMD_SET_NOW_AWARD"
    // with its prize number; the index is kept for the game end.
    void SetNowAward(int nIndex);
    int GetStart() const { return m_nStart; }
    int GetNowAward() const { return m_nNowAward; }
    // The movie's command; the arguments are not used.
    void OnMovieCommand(const char* pszCommand, const char* pszArgs) override;
    // The client folder as the movie's paths take it: "\" turned into "/".
    static std::string MoviePath(const std::string& strFolder);
    // The engine draws the popup each frame: the movie goes at its place.
    void ShowDialog() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override;

private:
    void MakeMovie();
    void SendToMovie(const char* pszCommand);
    void Close();

    int m_nStart = 0;
    int m_nNowAward = 0;
};
