// The PK game the server runs for the hero: its state word (0: none).
#pragma once

class CPkGame {
public:
    // Back to the state before login.
    void Reset() { *this = CPkGame{}; }
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }
    // One kill of the hero in the running game.
    void AddKill() { ++m_nKills; }
    int GetKills() const { return m_nKills; }
    void ResetKills() { m_nKills = 0; }

private:
    int m_nState = 0;
    int m_nKills = 0;
};

CPkGame* GetPkGame();
