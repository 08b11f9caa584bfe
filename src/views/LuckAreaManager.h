// The territory manager: refreshed after the hero's data arrives.
#pragma once

class CLuckAreaManager {
public:
    void Refresh() { ++m_nRefreshes; }
    int GetRefreshCount() const { return m_nRefreshes; }

private:
    int m_nRefreshes = 0;
};

inline CLuckAreaManager* GetLuckAreaManager() {
    static CLuckAreaManager s_objMgr;
    return &s_objMgr;
}
