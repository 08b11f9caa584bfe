// Tracks the hero's creature-care actions: the value of the last one and the
// steps handed on with the current value.
#pragma once

class CActionTrackMgr {
public:
    void SetValue(int nValue) {
        m_nValue = nValue;
        ++m_nValues;
    }
    void Step(int nValue, int nCurrent) {
        m_nLastStep = nValue;
        m_nLastCurrent = nCurrent;
        ++m_nSteps;
    }
    int GetValue() const { return m_nValue; }
    int GetValueCount() const { return m_nValues; }
    int GetStepCount() const { return m_nSteps; }
    int GetLastStep() const { return m_nLastStep; }
    int GetLastCurrent() const { return m_nLastCurrent; }
    void Reset() { *this = CActionTrackMgr(); }

private:
    int m_nValue = 0;
    int m_nValues = 0;
    int m_nSteps = 0;
    int m_nLastStep = 0;
    int m_nLastCurrent = 0;
};

// Built on first use.
inline CActionTrackMgr* GetActionTrackMgr() {
    static CActionTrackMgr* s_pMgr = new CActionTrackMgr;
    return s_pMgr;
}
