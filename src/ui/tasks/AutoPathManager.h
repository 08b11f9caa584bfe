// The automatic walk to a cell of the current map: a request is refused in
// states where the hero may not walk by itself, the path is searched on a
// worker thread over the manager's own path finder, the result reaches the
// GUI thread as command 1607 (data 1 found, 2 stopped, 3 arrived, 6 the search
// failed), and each walked path's end checks the arrival, searches again when
// the hero stopped short and gives up when it makes no progress.
#pragma once

#include <atomic>
#include <ctime>
#include <string>

#include "platform/core/Types.h"

class IAStar;
class IPath;

class CAutoPathManager {
public:
    // MoveTo's answers.
    enum { MOVE_REFUSED = 0, MOVE_STARTED = 1, MOVE_AT_TARGET = 2 };
    // The data of command 1607 (5 comes from the map's search, 4 from the castle manager).
    enum { NOTICE_FOUND = 1, NOTICE_STOPPED = 2, NOTICE_ARRIVED = 3, NOTICE_SEARCH_FAILED = 6 };
    // The search's bound: cells expanded, and the grid of the finder.
    enum { SEARCH_STEP_LIMIT = 180000, GRID_SIZE = 1024, MAX_RESEARCHES = 9, STUCK_SECONDS = 5 };

    CAutoPathManager();
    virtual ~CAutoPathManager();
    CAutoPathManager(const CAutoPathManager&) = delete;
    CAutoPathManager& operator=(const CAutoPathManager&) = delete;

    // A walk to (x, y) under a name (null: none); bRandom moves the goal by
    // up to a cell in each axis; the arrival value is posted with 1507 on
    // arrival; the flag is the caller's. MOVE_AT_TARGET when the hero stands there.
    virtual int MoveTo(int x, int y, const char* pszName, int bRandom, int nArriveValue, BYTE bFlag);
    // Ends the request in any state; posts 1607 with 2 and 4031 with 15.
    virtual void Stop();
    virtual BOOL IsSearching() { return m_bSearching; }
    virtual BOOL IsWalking() { return m_bWalking; }
    // The hero's walk along a path has ended: 1 arrived or given up, 0 under way.
    virtual int CheckArrival();
    // Command 1607 with 1: the hero walks the path found.
    virtual void StartWalk();
    virtual void StartSearchThread();
    // Asks the search to end and waits for its thread.
    virtual void StopSearchThread();
    // The worker's search; true when a path of at least one step was found.
    virtual bool SearchPath();
    // Stops a request under way with the notice 142507: 1, else 0.
    virtual int Interrupt();
    // Forgets the request without touching the search thread.
    virtual void Reset();
    virtual void SetArrivalData(int nData) { m_nArrivalData = nData; }
    virtual BOOL IsSearchFailed() { return m_bSearchFailed.load() ? TRUE : FALSE; }
    virtual BYTE GetMoveFlag() { return m_bFlag; }
    virtual void GetTarget(int* pX, int* pY);
    virtual void GetRequestedTarget(int* pX, int* pY);

    // Command 1607 with 6: the 280088 line of a failed search, and the end of
    // its request (IsSearchFailed stays until the next MoveTo).
    void OnSearchFailed();
    // Waits until the search under way has ended by itself (tests).
    void WaitForSearch();
    // A search thread was started and not yet joined.
    bool HasSearchThread() const { return m_hThread != nullptr; }

private:
    // What the GUI thread hands the worker when a search starts.
    struct SearchInput {
        int nFromX, nFromY, nToX, nToY;
        BOOL bClimb, bSameLevel;
        int nHeightLimit;
    };
    void JoinSearchThread();
    void PostArrival();
    // Ends the request after a give-up or a failed search.
    void EndFailed();
    static void HeroCell(int& x, int& y);

    HANDLE m_hThread = nullptr;
    int m_nLastX = 0, m_nLastY = 0;
    int m_nTargetX = 0, m_nTargetY = 0;
    std::string m_strName;
    BOOL m_bSearching = FALSE;
    BOOL m_bWalking = FALSE;
    int m_nResearches = 0;
    IAStar* m_pAStar = nullptr;
    int m_nArrivalData = 0;
    int m_nArriveValue = 0;
    BYTE m_bFlag = 1;
    int m_nRequestedX = 0, m_nRequestedY = 0;
    // Written before the worker starts, read by it.
    SearchInput m_input{};
    // Written by the worker.
    IPath* m_pSearchPath = nullptr;
    std::atomic<int> m_nSearchCount{0};
    std::atomic<long long> m_llStuckSince{0};
    std::atomic<bool> m_bSearchFailed{false};
    // The worker's reports, valid until the next search starts or the thread is stopped.
    std::atomic<bool> m_bPathReady{false};
    std::atomic<bool> m_bFailurePending{false};
};

CAutoPathManager* GetAutoPathManager();
