// The corps manager of the hero's syndicate.
#pragma once

class CCorpsManager {
public:
    void SetQueryFlag(int nFlag) { m_nQueryFlag = nFlag; }
    int GetQueryFlag() const { return m_nQueryFlag; }
    // Forgets the corps records (the query flag stays).
    void Reset() { ++m_nResets; }
    int GetResetCount() const { return m_nResets; }

private:
    int m_nQueryFlag = 0;
    int m_nResets = 0;
};

inline CCorpsManager* GetCorpsManager() {
    static CCorpsManager s_objMgr;
    return &s_objMgr;
}
