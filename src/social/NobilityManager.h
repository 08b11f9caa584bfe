// The nobility manager: the hero's nobility record and a stored value word.
#pragma once

#include "platform/core/Types.h"

class CNobilityManager {
public:
    void StoreValue(DWORD dwValue) { m_dwValue = dwValue; }
    DWORD GetStoredValue() const { return m_dwValue; }

private:
    DWORD m_dwValue = 0;
};

inline CNobilityManager* GetNobilityManager() {
    static CNobilityManager s_objMgr;
    return &s_objMgr;
}
