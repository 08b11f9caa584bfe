// Where a beginner step points: the screen point of an item, a slot or an
// anchor of a window, answered by the window that holds it. Each lookup
// writes the point and returns FALSE when the window has no such place.
#pragma once

#include "platform/core/Types.h"

class CGuidePosProvider {
public:
    virtual ~CGuidePosProvider() = default;

    // The bag cell of the guide token (item type 810010).
    BOOL GetSpecialItemPos(POINT* pOut);
    BOOL GetBagItemPos(DWORD idItem, POINT* pOut);
    // The bag's lookup by item type.
    BOOL GetBagTypePos(DWORD dwKey, POINT* pOut);
    BOOL GetBagType100Pos(POINT* pOut) { return GetBagTypePos(100, pOut); }
    BOOL GetExchangeSlotPos(POINT* pOut, int nSlot);
    // The bag cell of the tutorial item of that type; FALSE without one.
    BOOL GetTutorialItemPos(DWORD idType, POINT* pOut);
    BOOL GetBagItemPosEx(DWORD idItem, POINT* pOut, int nPage);
    BOOL GetBagTipItemPos(POINT* pOut);
    BOOL GetCreatureAnchor1(POINT* pOut);
    BOOL GetCreatureAnchor2(POINT* pOut);
};

extern CGuidePosProvider g_objGuidePos;
