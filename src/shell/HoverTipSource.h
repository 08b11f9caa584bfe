// What a feature window tells the hover tip dispatch about itself: whether
// it is shown and what its hovered cell holds. A window registers its source
// under the tip source id it posts; an id without a source answers "not shown".
#pragma once

#include "platform/core/Types.h"

class CItem;
struct CItemLinkRecord;

class IHoverTipSource {
public:
    virtual ~IHoverTipSource() = default;
    virtual BOOL IsShown() = 0;
    // The item of the hovered cell; null for an empty cell.
    virtual CItem* GetHoveredItem() = 0;
    // The item type and amount of the hovered cell when it shows a type, not
    // an item (rewards and prizes): the tip shows a temporary item of it.
    virtual BOOL GetHoveredItemType(DWORD& idType, DWORD& dwAmount) {
        (void)idType;
        (void)dwAmount;
        return FALSE;
    }
    // The link record of the hovered cell (the redeem and claim windows).
    virtual const CItemLinkRecord* GetHoveredLink() { return nullptr; }
    // The creature item and the skill-record value of the hovered cell (the
    // creature windows); FALSE when the cell has none.
    virtual BOOL GetHoveredRecord(DWORD& idItem, DWORD& dwValue) {
        (void)idItem;
        (void)dwValue;
        return FALSE;
    }
    // A point of its own for the tip (main-window client pixels), the anchor
    // of a tip placed beside the window; FALSE: the tip position.
    virtual BOOL GetTipPoint(POINT& pt) {
        (void)pt;
        return FALSE;
    }
};

// Null removes the id's source.
void SetHoverTipSource(int nId, IHoverTipSource* pSource);
IHoverTipSource* GetHoverTipSource(int nId);
// TRUE when the id's window has a source that is shown.
BOOL IsHoverSourceShown(int nId);
