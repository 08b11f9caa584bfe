// The movie control the login window and the movie windows play their
// movies in: set the movie, play, stop, the text variables and the command
// event the movie raises.
#pragma once

#include "platform/mfc/MovieHost.h"

class CMovieControl : public CMovieHost {
public:
    CMovieControl() = default;
    ~CMovieControl() override = default;

    // A visible child control of the parent at `rect`.
    BOOL Create(const RECT& rect, CWnd* pParent, UINT nID) { return CreateHost(rect, pParent, nID); }
    // Stops, destroys and frees the control of pMovie (null: nothing); the
    // pointer is cleared first so that nothing reaches the control while it
    // goes, and a failure on the way is swallowed.
    static void Release(CMovieControl*& pMovie) {
        if (!pMovie) return;
        CMovieControl* pGoing = pMovie;
        pMovie = nullptr;
        try {
            pGoing->Stop();
            pGoing->DestroyWindow();
            delete pGoing;
        } catch (...) {
        }
    }
};
