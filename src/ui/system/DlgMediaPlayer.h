// The media window (dialog 828). So far: the movie it was asked to play and
// whether it was stopped, until its player control is built.
#pragma once

#include <string>

#include "platform/core/Types.h"

class CDlgMediaPlayer {
public:
    void PlayMovie(const char* pszMovie) {
        m_strMovie = pszMovie ? pszMovie : "";
        m_bPlaying = TRUE;
        ++m_nPlays;
    }
    void Stop() {
        m_bPlaying = FALSE;
        ++m_nStops;
    }
    BOOL IsPlaying() const { return m_bPlaying; }
    const std::string& GetMovie() const { return m_strMovie; }
    int m_nPlays = 0;
    int m_nStops = 0;

private:
    std::string m_strMovie;
    BOOL m_bPlaying = FALSE;
};

inline CDlgMediaPlayer& GetDlgMediaPlayer() {
    static CDlgMediaPlayer s_dlg;
    return s_dlg;
}
