#include "effects/ImgNumCounter.h"

#include "platform/core/Clock.h"

void CImgNumCounter::SetNumber(int nNumber, int nEnd, DWORD dwStep, int /*nValue*/) {
    m_bRunning = TRUE;
    m_nNumber = nNumber;
    m_nEnd = nEnd;
    m_dwStep = dwStep == 0 ? 1 : dwStep;
    m_dwStart = timeGetTime();
}

void CImgNumCounter::Clear() {
    m_bRunning = FALSE;
    m_nNumber = 0;
}

int CImgNumCounter::GetNumber() const {
    if (!m_bRunning) return 0;
    const long long nPassed = static_cast<long long>((timeGetTime() - m_dwStart) / m_dwStep);
    const long long nNow = static_cast<long long>(m_nNumber) - nPassed;
    const long long nFloor = m_nEnd >= 0 ? m_nEnd : 0;
    return static_cast<int>(nNow < nFloor ? nFloor : nNow);
}

CImgNumCounter* GetReviveNumCounter() {
    static CImgNumCounter s_objCounter;
    return &s_objCounter;
}

CImgNumCounter* GetStatusNumCounter() {
    static CImgNumCounter s_objCounter;
    return &s_objCounter;
}
