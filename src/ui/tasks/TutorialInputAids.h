// The input aids a beginner task leads the player's hand with: the cursor
// lock pins the pointer to one screen point and can lock the keyboard, the
// click simulator presses and releases a button at a point, and the cursor
// mover glides the pointer to a point and reports the end of the move.
#pragma once

#include "base/MotionValue.h"
#include "platform/core/Types.h"

class CTutorialCursorLock {
public:
    virtual ~CTutorialCursorLock() = default;

    // On: the pointer is pinned where it is; off: the clip goes. Nothing
    // when the lock is in that state already.
    void Lock(BOOL bOn);
    // Pins the pointer at a screen point (a zero-size clip there).
    void LockAt(int x, int y);
    void Relock() { LockAt(m_nX, m_nY); }
    static void Unclip();
    // While set and the game is in the foreground, the keyboard hook
    // swallows every key.
    void SetKeyLock(BOOL bOn) { m_bKeyLock = bOn ? 1 : 0; }
    BOOL IsLocked() const { return m_bLocked != 0; }
    BOOL IsKeyLocked() const { return m_bKeyLock != 0; }
    int GetX() const { return m_nX; }
    int GetY() const { return m_nY; }
    // The main window's frame exists, is not minimised and is in the foreground.
    static BOOL IsGameForeground();

private:
    DWORD m_bLocked = 0;
    DWORD m_bKeyLock = 0;
    int m_nX = 0;
    int m_nY = 0;
};

class CMouseClicker {
public:
    virtual ~CMouseClicker() = default;

    // A left or right click at a point of the main window's client area
    // (either coordinate -1: where the pointer is): down, 100 ms, up, the
    // pointer pinned there for each.
    void Click(int x, int y);
    void RightClick(int x, int y);
    // Set by a simulated click; the input pre-routing reads and clears them.
    BOOL GetLeftClicked() const { return m_bLeftClicked != 0; }
    void SetLeftClicked(BOOL b) { m_bLeftClicked = b ? 1 : 0; }
    BOOL GetRightClicked() const { return m_bRightClicked != 0; }
    void SetRightClicked(BOOL b) { m_bRightClicked = b ? 1 : 0; }

private:
    void ClickWith(int x, int y, DWORD dwDown, DWORD dwUp);

    DWORD m_bLeftClicked = 0;
    DWORD m_bRightClicked = 0;
};

class CCursorMover {
public:
    typedef void (*DONE_CALLBACK)(DWORD nToken);
    virtual ~CCursorMover() = default;

    // Glides the pointer to a point of the main window's client area: 4000 ms
    // for 1024 pixels, shorter moves in proportion. The token of the move.
    DWORD MoveTo(int x, int y);
    // One frame: while the lock holds, the pointer follows the move; at its
    // end the callback gets the token.
    void Process();
    BOOL IsDone() const { return m_bDone != 0; }
    DWORD GetToken() const { return m_nToken; }
    void SetDoneCallback(DONE_CALLBACK pfn) { m_pfnDone = pfn; }

private:
    DONE_CALLBACK m_pfnDone = nullptr;
    CMotionValue m_objX;
    CMotionValue m_objY;
    DWORD m_bDone = 1;
    DWORD m_nToken = 0;
};

extern CMouseClicker g_objMouseClicker;
extern CCursorMover g_objCursorMover;
