// The quiz contest window, made on first use by the command handlers. So
// far: whether it exists, its visibility and place, and the game-start and
// reset calls of the main window.
#pragma once

#include "platform/core/Types.h"

class CDlgMindCompete {
public:
    // The contest window's steps: its end, results, answer marks and data.
    void SetCounterBase(int nBase) { m_nCounterBase = nBase; }
    // Rebuilds itself for the contest mode; shown (with 1) unless the frame is minimised, enabled and raised.
    void Refresh(int nShow) {
        if (nShow) ShowWindow(1);
        EnableWindow(TRUE);
        ++m_nRefreshes;
    }
    void EndContest(int nMode) { m_nEndMode = nMode, ++m_nEnds; }
    void ShowResult(int nResult) { m_nResult = nResult; }
    void ShowAnswerMark(int nMark, int nSecond) { m_nAnswerMark = nMark, m_nAnswerSecond = nSecond; }
    void SetContestData(int nData) { m_nContestData = nData; }
    int m_nCounterBase = 0;
    int m_nRefreshes = 0;
    int m_nEndMode = 0;
    int m_nEnds = 0;
    int m_nResult = 0;
    int m_nAnswerMark = 0;
    int m_nAnswerSecond = 0;
    int m_nContestData = 0;
    // The slide-in counter: the window slides open while it climbs to 108.
    int GetCounter() const { return m_nCounter; }
    void SetCounter(int nCounter) { m_nCounter = nCounter; }
    void SetSlideIn(BOOL bSlide) { m_bSlideIn = bSlide; }
    BOOL IsSlidingIn() const { return m_bSlideIn; }
    void BringToTop() { ++m_nRaises; }
    int m_nCounter = 0;
    BOOL m_bSlideIn = FALSE;
    int m_nRaises = 0;

    void ShowWindow(int nCmdShow) { m_bVisible = nCmdShow != 0; }
    BOOL IsWindowVisible() const { return m_bVisible; }
    void OnGameStart() { ++m_nGameStarts; }
    // Moves the window's top-left corner; it keeps its template size.
    void MoveTo(int x, int y) { m_ptPos = POINT{x, y}; }
    POINT GetPos() const { return m_ptPos; }
    void Reset() { ++m_nResets; }
    void EnableWindow(BOOL bEnable) { m_bEnabled = bEnable; }
    // Put away for good: disabled and hidden (the contest window also stops
    // its movie).
    void Close() {
        EnableWindow(FALSE);
        ShowWindow(0);
    }
    // The embedded browser takes input only while enabled.
    void EnableBrowser(BOOL bEnable) { m_bBrowserEnabled = bEnable; }
    BOOL IsBrowserEnabled() const { return m_bBrowserEnabled; }
    BOOL IsWindowEnabled() const { return m_bEnabled; }
    // Starts the window's closing step (mode 1 from the close-all step).
    void BeginClose(int nMode) {
        m_nCloseMode = nMode;
        ++m_nCloses;
    }
    // Looks for the contest's current question again (the contest window fills it).
    void SearchQuestion() { ++m_nSearches; }
    int m_nSearches = 0;
    int m_nGameStarts = 0;
    int m_nResets = 0;
    int m_nCloses = 0;
    int m_nCloseMode = 0;

private:
    BOOL m_bVisible = FALSE;
    BOOL m_bEnabled = TRUE;
    BOOL m_bBrowserEnabled = TRUE;
    POINT m_ptPos{0, 0};
};

// Null until CreateDlgMindCompete; DeleteDlgMindCompete frees it.
CDlgMindCompete* GetDlgMindCompete();
CDlgMindCompete* CreateDlgMindCompete();
void DeleteDlgMindCompete();
