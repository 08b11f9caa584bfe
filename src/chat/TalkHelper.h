// Helpers of the talk lines: the clock the server last set for them.
#pragma once

#include "platform/core/Types.h"

class CTalkHelper {
public:
    void SetClock(DWORD dwClock) { m_dwClock = dwClock; }
    DWORD GetClock() const { return m_dwClock; }

private:
    DWORD m_dwClock = 0;
};

inline CTalkHelper* GetTalkHelper() {
    static CTalkHelper s_objHelper;
    return &s_objHelper;
}
