// Cultivation: the hero departs with an effect, the destination map loads on
// the map manager's worker, which waits until the departure effect has ended,
// and the GUI thread switches maps and plays the arrival effect.
#pragma once

#include <atomic>

#include "platform/core/Types.h"
#include "platform/gfx/MyPos.h"

class CGameMap;

class CXiuzhenManager {
public:
    CXiuzhenManager() { Init(); }
    // Handle -1, everything else 0.
    int Init();
    // Back to the state before login.
    void Reset() { Init(); }
    // Notices 63 (flag set) or 60, 61, and the dialog notice 62.
    void ShowNotice(BOOL bFlag);
    void ShowNotice61();
    void OpenDialog();
    // The cultivation query (2231 action 108).
    void SendQuery();

    // Per frame: the state step, then a due map switch.
    void Process();
    void SetMap(CGameMap* pMap, int hMap);
    void GetMap(CGameMap** ppMap, int* pHandle) const;
    // Posts 3219, plays the departure and loads the map in the background.
    void Start(int nIgnored, int idMap);
    void Step();
    // 0, 1 and 2 only.
    void SetState(int nState);
    int GetState() const { return m_nState.load(); }
    void SetSwitchPending(int n) { m_bSwitchPending = n; }
    void SetTargetCell(int nPosX, int nPosY) { m_posTarget = CMyPos{nPosX, nPosY}; }
    CMyPos* GetTargetCell(CMyPos* pOut) const;

    // The worker's part: keeps the map, waits for the departure's end (at
    // most the wait), then marks the map loaded; a failed load goes back to 0.
    void OnMapLoaded(CGameMap* pMap, int hMap);
    // How long the worker waits for the departure effect (30,000 ms).
    static DWORD s_dwDepartureWait;

private:
    void SwitchMap();

    std::atomic<CGameMap*> m_pMap{nullptr};
    std::atomic<int> m_hMap{-1};
    CMyPos m_posTarget{0, 0};
    std::atomic<int> m_nState{0};
    int m_bSwitchPending = 0;
};

CXiuzhenManager* GetXiuzhenManager();
