// The creature totem manager of the hero's syndicate.
#pragma once

class CPetTotemManager {
public:
    // Set once the hero's data has been asked for at world entry.
    void SetQueryFlag(int nFlag) { m_nQueryFlag = nFlag; }
    int GetQueryFlag() const { return m_nQueryFlag; }
    int GetTotemLevel() const { return m_nTotemLevel; }
    void SetTotemLevel(int nLevel) { m_nTotemLevel = nLevel; }

private:
    int m_nQueryFlag = 0;
    int m_nTotemLevel = 0;
};

inline CPetTotemManager* GetPetTotemManager() {
    static CPetTotemManager s_objMgr;
    return &s_objMgr;
}
