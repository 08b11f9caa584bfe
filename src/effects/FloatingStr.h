// A floating text over a role, built from a role-data floating-text record:
// an animation title played a number of loops at a frame time, then gone.
#pragma once

#include <string>

#include "platform/core/Types.h"

namespace platform::data {
struct CFloatingStrInfo;
}

class CFloatingStr {
public:
    // FALSE for a null record.
    BOOL Create(const platform::data::CFloatingStrInfo* pInfo, DWORD dwNow);
    void SetValue(int nValue) { m_nValue = nValue; }
    // FALSE once finished.
    BOOL Process(DWORD dwNow);
    void Show(int x, int y, DWORD dwNow);
    // Finishes on the next Process.
    void Stop() { m_bStopped = true; }
    const char* GetName() const { return m_strName.c_str(); }
    int GetValue() const { return m_nValue; }

private:
    std::string m_strName;
    int m_nValue = 0;
    DWORD m_dwStart = 0;
    DWORD m_dwLife = 0;
    DWORD m_dwColor = 0xffffffff;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    bool m_bStopped = false;
};
