/*
 * Picks the window of an entry that holds the current timeGetTime tick, on which both the on/off
 * value and the position shift rest; the first match in vector order wins, so the order decides
 * between overlapping windows.
 */
#include "effects/TimeConfig.h"

#include "platform/core/Clock.h"

CTimeConfigEntry* CTimeConfig::GetEntry(int id) {
    auto it = m_mapEntry.find(id);
    return it == m_mapEntry.end() ? nullptr : &it->second;
}

const CTimeWindow* CTimeConfig::FindWindow(const CTimeConfigEntry* pEntry) const {
    if (!pEntry)
        return nullptr;
    const DWORD now = timeGetTime();
    for (const CTimeWindow& w : pEntry->vecWindow) {
        if (now >= w.dwBegin && now < w.dwEnd)
            return &w;
    }
    return nullptr;
}

int CTimeConfig::IsActive(const CTimeConfigEntry* pEntry) const {
    const CTimeWindow* w = FindWindow(pEntry);
    return w ? w->nValue : 0;
}

int CTimeConfig::GetPosition(const CTimeConfigEntry* pEntry, int x, int y, int* pX, int* pY) const {
    const CTimeWindow* w = FindWindow(pEntry);
    // On 0 the output positions are left untouched, so the caller must not read them unset.
    if (!w || !pX || !pY)
        return 0;
    *pX = x + w->nOffsetX;
    *pY = y + w->nOffsetY;
    return 1;
}

CTimeConfig* GetTimeConfig() {
    static CTimeConfig s_config;
    return &s_config;
}
