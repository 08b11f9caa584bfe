// The PK game the server runs for the hero: its state word (0: none).
#pragma once

class CPkGame {
public:
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }

private:
    int m_nState = 0;
};

CPkGame* GetPkGame();
