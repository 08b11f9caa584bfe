// The PK game the server runs for the hero: its state word (0: none).
#pragma once

#include "platform/core/Types.h"

class CPkGame {
public:
    // Back to the state before login.
    void Reset() { *this = CPkGame{}; }
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }
    // One kill of the hero in the running game.
    void AddKill() { ++m_nKills; }
    int GetKills() const { return m_nKills; }
    // The PK game feature of the revive panel.
    BOOL IsFeatureOn() const { return m_bFeature; }
    void SetFeature(BOOL bOn) { m_bFeature = bOn; }
    void ResetKills() { m_nKills = 0; }

private:
    int m_nState = 0;
    int m_nKills = 0;
    BOOL m_bFeature = FALSE;
};

CPkGame* GetPkGame();
