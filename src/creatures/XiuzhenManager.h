// The cultivation manager: while its state value is above 0 the hero is busy
// cultivating and a map change waits.
#pragma once

class CXiuzhenManager {
public:
    int GetState() const { return m_nState; }
    void SetState(int nState) { m_nState = nState; }

private:
    int m_nState = 0;
};

inline CXiuzhenManager* GetXiuzhenManager() {
    static CXiuzhenManager s_objMgr;
    return &s_objMgr;
}
