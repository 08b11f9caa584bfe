// The territory manager: refreshed after the hero's data arrives; holds the
// luck areas by id.
#pragma once

#include <map>
#include <string>

#include "platform/core/Types.h"

struct CLuckArea {
    DWORD idKind = 0;
    DWORD dwExpiry = 0;  // seconds
    int nWidth = 0;
    int nHeight = 0;
    std::string strOwner;
};

class CLuckAreaManager {
public:
    void Refresh() { ++m_nRefreshes; }
    int GetRefreshCount() const { return m_nRefreshes; }
    // Null when the manager holds no such area.
    const CLuckArea* FindArea(DWORD idArea) const {
        auto it = m_mapArea.find(idArea);
        return it == m_mapArea.end() ? nullptr : &it->second;
    }
    void SetArea(DWORD idArea, const CLuckArea& area) { m_mapArea[idArea] = area; }
    void ClearAreas() { m_mapArea.clear(); }

private:
    int m_nRefreshes = 0;
    std::map<DWORD, CLuckArea> m_mapArea;
};

inline CLuckAreaManager* GetLuckAreaManager() {
    static CLuckAreaManager s_objMgr;
    return &s_objMgr;
}
