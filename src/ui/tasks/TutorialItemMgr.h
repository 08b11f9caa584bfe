// The tutorial items: items that exist only on the client, put into the
// hero's main bag by the beginner lessons, one of a type, with ids counting
// down from -1 so that they never meet a server item's id.
#pragma once

#include <map>

#include "platform/core/Types.h"

class CTutorialItemMgr {
public:
    virtual ~CTutorialItemMgr() = default;

    // FALSE for type 0, a type already held, a full bag (chat line 161313)
    // or an item that cannot be made or that the bag refuses.
    BOOL AddItem(DWORD idType);
    // The item of the type leaves the bag and is forgotten.
    void RemoveItem(DWORD idType);
    BOOL HasItem(DWORD idType) const { return m_mapItem.count(idType) != 0; }
    int GetItemId(DWORD idType) const;
    // Every tutorial item leaves the bag; the ids keep counting down.
    void Clear();

private:
    int m_nNextId = 0;
    std::map<DWORD, int> m_mapItem;
};

extern CTutorialItemMgr g_objTutorialItemMgr;
