// The luck-area manager: refreshed after the hero's data arrives; holds the
// luck areas by id, the current and second area and two selections.
#pragma once

#include <map>
#include <string>

#include "platform/core/Types.h"

struct CLuckArea {
    DWORD idArea = 0;
    DWORD idKind = 0;
    DWORD dwValue = 0;
    DWORD dwOccupier = 0;
    int nDays = 0;
    DWORD dwTableValue = 0;  // the kind's fee in the luck-area table
    DWORD dwExpiry = 0;  // seconds
    int nWidth = 0;      // the two positions the map shows for the cell
    int nHeight = 0;
    DWORD idMap = 0;
    std::string strMapName;
    std::string strOwner;
    BOOL bOccupied = FALSE;
    BOOL bGuardian = FALSE;  // handed over with the area's guardian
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
    // A flood of new ids stops at MAX_AREAS.
    enum { MAX_AREAS = 4096 };
    void SetArea(DWORD idArea, const CLuckArea& area) {
        if (m_mapArea.size() < MAX_AREAS || m_mapArea.count(idArea)) m_mapArea[idArea] = area;
    }
    void ClearAreas() { m_mapArea.clear(); }
    void DelArea(DWORD idArea) { m_mapArea.erase(idArea); }
    int GetAreaAmount() const { return static_cast<int>(m_mapArea.size()); }
    void SetCurrentArea(DWORD idArea) { m_idCurrent = idArea; }
    DWORD GetCurrentArea() const { return m_idCurrent; }
    void SetSecondArea(DWORD dwValue) { m_dwSecond = dwValue; }
    DWORD GetSecondArea() const { return m_dwSecond; }
    void SetFirstSelection(int nValue) { m_nSelection[0] = nValue; }
    void SetSecondSelection(int nValue) { m_nSelection[1] = nValue; }
    int GetFirstSelection() const { return m_nSelection[0]; }
    int GetSecondSelection() const { return m_nSelection[1]; }

private:
    int m_nRefreshes = 0;
    std::map<DWORD, CLuckArea> m_mapArea;
    DWORD m_idCurrent = 0;
    DWORD m_dwSecond = 0;
    int m_nSelection[2] = {};
};

inline CLuckAreaManager* GetLuckAreaManager() {
    static CLuckAreaManager s_objMgr;
    return &s_objMgr;
}
