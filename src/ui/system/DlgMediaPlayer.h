// The media window (dialog 828): a following popup around the media host
// (child 5234) that plays an address at a place over the main window, shows
// the game's cursor, and closes itself when the player reports it stopped.
#pragma once

#include <string>

#include "gui/DlgFollowBase.h"
#include "platform/mfc/MediaHosts.h"

class CDlgMediaPlayer : public CDlgFollowBase {
public:
    enum { IDD = 828, IDC_PLAYER = 5234 };
    CDlgMediaPlayer();

    // With an address: opens at the main window's corner plus (x, y) with the
    // size and plays it; without one: closes the window.
    void Play(int x, int y, int nWidth, int nHeight, const char* pszAddress);
    // The invitation movie: played at the window's place with its template's
    // size; Stop closes the window.
    void PlayMovie(const char* pszMovie);
    void Stop() { Play(0, 0, 0, 0, nullptr); }
    // Set once the player reports it plays.
    BOOL IsPlaying() const { return m_bPlaying; }
    // The address last asked for.
    const std::string& GetMovie() const { return m_strMovie; }
    POINT GetLastPlace() const { return m_ptPlace; }
    CMediaHost& GetPlayer() { return m_objPlayer; }
    void OnPlayStateChange(int nState);

    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_nPlays = 0;
    int m_nStops = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CMediaHost m_objPlayer;
    std::string m_strMovie;
    POINT m_ptPlace{0, 0};
    BOOL m_bPlaying = FALSE;
};

CDlgMediaPlayer& GetDlgMediaPlayer();
