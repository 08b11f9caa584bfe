// The cultivation manager: while its state value is above 0 the hero is busy
// cultivating and a map change waits.
#pragma once

class CXiuzhenManager {
public:
    // Back to the state before login.
    void Reset() { *this = CXiuzhenManager{}; }
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }
    // Shows the cultivation view (an item used while it is open goes there).
    void Show() { ++m_nShows; }
    int GetShowCount() const { return m_nShows; }
    // The per-frame step.
    void Process() { ++m_nSteps; }
    int m_nSteps = 0;

private:
    int m_nState = 0;
    int m_nShows = 0;
};

inline CXiuzhenManager* GetXiuzhenManager() {
    static CXiuzhenManager s_objMgr;
    return &s_objMgr;
}
