// The map's ground items by item id. Until ground items are built it holds
// none: its frame step and its clearing have nothing to do.
#pragma once

#include "platform/gfx/MyPos.h"

class CMapItemManager {
public:
    void Process() {}
    void Clear() {}
    void DeleteAll() {}
    // Drops the items far from a cell.
    void DropFar(CMyPos /*posCell*/) {}
};
