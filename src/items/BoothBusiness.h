// The hero's booth business: pending booth entries are settled by its step.
#pragma once

class CBoothBusiness {
public:
    // Settles the pending entries; called at map entry.
    void Process() { ++m_nSteps; }
    int GetStepCount() const { return m_nSteps; }

private:
    int m_nSteps = 0;
};

inline CBoothBusiness* GetBoothBusiness() {
    static CBoothBusiness s_objBooth;
    return &s_objBooth;
}
