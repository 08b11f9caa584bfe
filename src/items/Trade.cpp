#include "items/Trade.h"

#include "hero/Hero.h"
#include "items/Item.h"

BOOL CTrade::RemoveMyItem(DWORD idItem) {
    for (auto it = vecOwnItem.begin(); it != vecOwnItem.end(); ++it) {
        if (!*it || (*it)->GetID() != idItem) continue;
        CItem* pItem = *it;
        vecOwnItem.erase(it);
        // A full package releases the item rather than losing it.
        if (!g_objHero.AddItem(pItem, 0, 0)) g_objHero.ReleaseItem(pItem);
        return TRUE;
    }
    return FALSE;
}
