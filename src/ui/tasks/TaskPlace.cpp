/*
 * Starts the walk to a task's cell, on this map or across maps, and parses the place links that
 * name such cells.
 */
#include "ui/tasks/TaskPlace.h"

#include <cstdio>

#include "base/PostCmd.h"
#include "map/GameMap.h"
#include "ui/tasks/AutoRunSerial.h"
#include "ui/tasks/DlgPathPanel.h"

void GoToTaskPlace(int idMap, int nCellX, int nCellY, const char* pszName) {
    CGameMap* pMap = GetGameMap();
    if (pMap && static_cast<int>(pMap->GetID()) == idMap) {
        // A cross-map run still under way is stopped before the new walk target is set.
        GetAutoRunSerial()->SetRunning(0);
        GetDlgPathPanel().SetWalkTarget(nCellX, nCellY, pszName);
        PostCmd(332, 0);
        return;
    }
    GetAutoRunSerial()->StartAutoRun(idMap, nCellX, nCellY);
}

bool ReadPlaceLink(const char* pszLink, PlaceLink& link) {
    if (!pszLink) return false;
    char szName[64] = "";
    // The width 63 leaves room for the terminator; a failed read may already have changed the
    // link's numbers.
    if (std::sscanf(pszLink, "%d %d %d %63s", &link.idMap, &link.nCellX, &link.nCellY, szName) != 4) return false;
    link.strName = szName;
    return true;
}
