// The walk to a place that a task window names: within the current map
// through the route panel's walk target and command 332, to another map by
// the cross-map route.
#pragma once

#include <string>

// A place link of a rich text: "<map id> <x> <y> <name>".
struct PlaceLink {
    int idMap = 0;
    int nCellX = 0;
    int nCellY = 0;
    std::string strName;
};
// FALSE unless the link reads as its four fields; the name is its first word,
// cut to 63 bytes.
bool ReadPlaceLink(const char* pszLink, PlaceLink& link);

void GoToTaskPlace(int idMap, int nCellX, int nCellY, const char* pszName);
