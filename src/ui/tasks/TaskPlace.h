// The walk to a place that a task window names: within the current map
// through the route panel's walk target and command 332, to another map by
// the cross-map route.
#pragma once

void GoToTaskPlace(int idMap, int nCellX, int nCellY, const char* pszName);
