// The timed rate: a rate bonus (tenths of a percent) the server grants until
// an end tick; the status icon bar shows it while it is active.
#pragma once

#include "platform/core/Types.h"

class CTimedRateManager {
public:
    // Active while a rate is set and its end tick has not passed.
    BOOL IsActive() const;
    int GetRate() const { return m_nRate; }
    DWORD GetEndTick() const { return m_dwEndTick; }
    void Set(int nRate, DWORD dwEndTick) {
        m_nRate = nRate;
        m_dwEndTick = dwEndTick;
    }
    void Reset() { Set(0, 0); }

private:
    int m_nRate = 0;
    DWORD m_dwEndTick = 0;
};

CTimedRateManager* GetTimedRateManager();
