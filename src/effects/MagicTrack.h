// The skill-track records of magics: how often a moving role leaves a copy
// of itself and how long the copies stay, by magic, key and level.
#pragma once

#include <map>
#include <tuple>

#include "platform/core/Types.h"

struct CMagicTrackInfo {
    DWORD dwPeriod;       // copies a second
    BYTE ucKind;
    DWORD dwFirstDelay;   // ms a copy stands
    DWORD dwSecondDelay;  // ms it fades
};

class CMagicTrackData {
public:
    // FALSE when there is no record.
    BOOL Query(DWORD idMagic, DWORD dwKey, int nLevel, CMagicTrackInfo& info) const {
        auto it = m_mapTrack.find(std::make_tuple(idMagic, dwKey, nLevel));
        if (it == m_mapTrack.end())
            return FALSE;
        info = it->second;
        return TRUE;
    }
    void Set(DWORD idMagic, DWORD dwKey, int nLevel, const CMagicTrackInfo& info) {
        m_mapTrack[std::make_tuple(idMagic, dwKey, nLevel)] = info;
    }
    void Clear() { m_mapTrack.clear(); }

private:
    std::map<std::tuple<DWORD, DWORD, int>, CMagicTrackInfo> m_mapTrack;
};

inline CMagicTrackData* GetMagicTrackData() {
    static CMagicTrackData s_objData;
    return &s_objData;
}
