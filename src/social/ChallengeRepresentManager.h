// The hero's hall-of-fame statue challenge: whether one runs, the value it
// was started with, and its result.
#pragma once

#include "platform/core/Types.h"

class CChallengeRepresentManager {
public:
    // Stores the value, the running flag and the start time.
    void Start(int nValue);
    // Sets the result flag and its value.
    void SetResult(int nValue);
    BOOL IsRunning() const { return m_bRunning; }
    int GetValue() const { return m_nValue; }
    BOOL HasResult() const { return m_bResult; }
    int GetResult() const { return m_nResult; }
    DWORD GetStartTime() const { return m_dwStart; }
    void Reset() { *this = CChallengeRepresentManager{}; }

private:
    BOOL m_bRunning = FALSE;
    int m_nValue = 0;
    DWORD m_dwStart = 0;
    BOOL m_bResult = FALSE;
    int m_nResult = 0;
};

CChallengeRepresentManager& GetChallengeRepresentManager();
