// A player-kind role that strolls around its home cell on its own, resting
// between one and ten seconds between walks.
#pragma once

#include "role/Player.h"

class CWanderRole : public CPlayer {
public:
    CWanderRole();
    ~CWanderRole() override;

    void SetHome(int nPosX, int nPosY) {
        m_nHomeX = nPosX;
        m_nHomeY = nPosY;
    }
    void SetRange(int nRangeX, int nRangeY) {
        m_nRangeX = nRangeX;
        m_nRangeY = nRangeY;
    }
    // Stops the walk in progress; no new walk starts until Resume.
    void Pause();
    void Resume();
    // Hands the role a walk to the cell.
    void WalkTo(int nPosX, int nPosY);

    // The wandering step, then the player's.
    void Process(int nParam) override;
    // A finished walk starts a new rest.
    BOOL ProcessCommand() override;

    BOOL MayWander() const { return m_bMayWander; }
    BOOL IsPaused() const { return m_bPaused; }

private:
    DWORD m_dwRestStart;
    BOOL m_bMayWander = TRUE;
    int m_nHomeX = 0;
    int m_nHomeY = 0;
    int m_nRangeX = 5;
    int m_nRangeY = 5;
    BOOL m_bPaused = FALSE;
};
