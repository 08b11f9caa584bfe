// The process-wide time-of-day configuration: entries of time windows, each
// window with an on/off value and a position offset.
#pragma once

#include <map>
#include <vector>

#include "platform/core/Types.h"

struct CTimeWindow {
    DWORD dwBegin;  // clock times, begin included, end excluded
    DWORD dwEnd;
    int nValue;     // nonzero: active
    int nOffsetX;   // added to a position inside the window
    int nOffsetY;
};

struct CTimeConfigEntry {
    std::vector<CTimeWindow> vecWindow;
};

class CTimeConfig {
public:
    // Null when no entry has the id.
    CTimeConfigEntry* GetEntry(int id);
    void SetEntry(int id, const CTimeConfigEntry& entry) { m_mapEntry[id] = entry; }
    void Clear() { m_mapEntry.clear(); }

    // The value of the first window holding the current time; 0 for a null
    // entry or when no window holds it.
    int IsActive(const CTimeConfigEntry* pEntry) const;
    // Nonzero with the position of (x, y) in the first window holding the
    // current time.
    int GetPosition(const CTimeConfigEntry* pEntry, int x, int y, int* pX, int* pY) const;

private:
    const CTimeWindow* FindWindow(const CTimeConfigEntry* pEntry) const;

    std::map<int, CTimeConfigEntry> m_mapEntry;
};

CTimeConfig* GetTimeConfig();
