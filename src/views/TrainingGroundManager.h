// The training-ground roster manager.
#pragma once

class CTrainingGroundManager {
public:
    // Back to the state before login.
    void Reset() { *this = CTrainingGroundManager{}; }
    void SetActive(int nActive) { m_nActive = nActive; }
    int IsActive() const { return m_nActive; }

private:
    int m_nActive = 0;
};

inline CTrainingGroundManager* GetTrainingGroundManager() {
    static CTrainingGroundManager s_objMgr;
    return &s_objMgr;
}
