// The automatic path manager: runs the hero along a route to a far target.
#pragma once

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CAutoPathManager {
public:
    BOOL IsRunning() const { return m_bRunning; }
    BOOL IsActive() const { return m_bRunning; }
    // Non-zero while a route runs: the hero's path object then holds the route.
    int GetRunState() const { return m_bRunning ? 1 : 0; }
    // Goes on along the route once a skill effect has ended: while a route
    // runs, tells the main window (4031 with 14).
    void Continue();
    // Starts a route to the target cell (the route itself comes with the
    // route panels).
    void Start(CMyPos posTarget);
    void Stop() { m_bRunning = FALSE; }
    // Stops the automatic route (a hero command of another kind, a map change).
    void StopRoute() { m_bRunning = FALSE; }
    // Stops a running route and tells the player so (text 142507, channel
    // 2005, red); nothing while no route runs.
    void StopWithNotice();
    // The map of the next automatic walk, and the walk to a cell of it.
    void SetTargetMap(DWORD idMap) { m_idTargetMap = idMap; }
    DWORD GetTargetMap() const { return m_idTargetMap; }
    void Start(int nPosX, int nPosY, int /*nA*/, int /*nB*/, int /*nC*/, int /*nD*/) { Start(CMyPos{nPosX, nPosY}); }
    // Walks the hero to the cell for a purpose (the paired actions'
    // placement modes); 2 when it cannot.
    int GoTo(int nPosX, int nPosY, int nPurpose) {
        Start(CMyPos{nPosX, nPosY});
        m_nPurpose = nPurpose;
        return 0;
    }
    int GetPurpose() const { return m_nPurpose; }
    // Starts again towards a target.
    void Restart(CMyPos posTarget, int nA, int nB, int nC, int nD);
    CMyPos GetTarget() const { return m_posTarget; }
    int GetRestartCount() const { return m_nRestarts; }
    void Reset();

private:
    BOOL m_bRunning = FALSE;
    CMyPos m_posTarget{0, 0};
    int m_nRestarts = 0;
    DWORD m_idTargetMap = 0;
    int m_nPurpose = 0;
};

CAutoPathManager* GetAutoPathManager();
