// What the mouse holds: the main window's record of the icon lifted from a
// grid, kept until a drop, a world click or a cancel ends the hold.
#pragma once

#include "platform/core/Types.h"

struct CHeldThing {
    // The screen point of the cell the icon came from.
    int nPointX = 0;
    int nPointY = 0;
    // The held point less the main window's top-left corner.
    int nOffsetX = 0;
    int nOffsetY = 0;
    // What the cell shows (item type, magic type, record id).
    DWORD idHeld = 0;
    // The cell's key: the item id for items.
    DWORD dwKey = 0;
    // The grid's drag state: a store slot or an equipment position.
    DWORD dwDragState = 0;
    // The grid code of the last pick-up, kept after the hold ends.
    DWORD dwGridCode = 0;
    // 0 item, 1 skill picture, 2 magic skill, 3 role data picture, 4 magic
    // skill drawn for id 0 too, 5 shop item, 6 stored item, 7 equipped item,
    // 12 creature skill record.
    BYTE ucKind = 0;
};

// Grid codes of the interface's icon grids.
enum {
    GRID_SECOND_QUICKBAR = 3,
    GRID_SELL_LIST = 20,
    GRID_ITEM_BAG = 21,
    GRID_TRADE = 24,
    GRID_DEPOT = 25,
    GRID_SKILL_PICTURE = 28,
    GRID_EQUIPMENT = 53,
    GRID_CANCEL = 60,
    GRID_CREATURE_PACKAGE = 61,
    GRID_MAIN_QUICKBAR = 84,
};
