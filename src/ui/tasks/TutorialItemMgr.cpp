/*
 * Keeps a map from item type to the id of the client-made item in package 0, and changes bag and
 * map together. AddItem enters an item in the map only once the bag has taken it; RemoveItem and
 * Clear use the stored ids to delete from the bag. Each change posts a bag refresh command.
 */
#include "ui/tasks/TutorialItemMgr.h"

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ItemList.h"

namespace {

constexpr DWORD kTextBagFull = 161313;
constexpr DWORD kCmdBagRefresh = 1003;

}  // namespace

CTutorialItemMgr g_objTutorialItemMgr;

int CTutorialItemMgr::GetItemId(DWORD idType) const {
    const auto it = m_mapItem.find(idType);
    // 0 can mean "not held" because the ids given out start at -1 and go down.
    return it == m_mapItem.end() ? 0 : it->second;
}

void CTutorialItemMgr::Clear() {
    if (CItemPackage* pBag = g_objHero.GetPackage(0))
        for (const auto& entry : m_mapItem) pBag->DelItem(static_cast<DWORD>(entry.second), TRUE);
    PostCmd(kCmdBagRefresh, 0);
    m_mapItem.clear();
}

void CTutorialItemMgr::RemoveItem(DWORD idType) {
    const auto it = m_mapItem.find(idType);
    if (it == m_mapItem.end()) return;
    if (CItemPackage* pBag = g_objHero.GetPackage(0)) pBag->DelItem(static_cast<DWORD>(it->second), TRUE);
    m_mapItem.erase(it);
    PostCmd(kCmdBagRefresh, 0);
}

BOOL CTutorialItemMgr::AddItem(DWORD idType) {
    if (idType == 0 || HasItem(idType)) return FALSE;
    CHero& hero = g_objHero;
    if (hero.GetPackageAmount(0) >= CHero::GetPackageCapacity(0)) {
        GetChatMsgManager().AddRefusalById(kTextBagFull);
        return FALSE;
    }
    // The next id no held tutorial item uses.
    int nId = m_nNextId - 1;
    // The scan restarts after each clash because the map is ordered by type, not by id.
    for (bool bTaken = true; bTaken;) {
        bTaken = false;
        for (const auto& entry : m_mapItem)
            if (entry.second == nId) {
                --nId;
                bTaken = true;
                break;
            }
    }
    // Stored before the item is created, so a failed attempt still uses up its id.
    m_nNextId = nId;
    const DWORD idItem = static_cast<DWORD>(nId);
    CItem* pItem = new CItem;
    if (!pItem->Create(idItem, idType)) {
        delete pItem;
        return FALSE;
    }
    CItemPackage* pBag = hero.GetPackage(0);
    // Clears out an item the bag may still hold under this id although the map does not know it.
    if (pBag) pBag->DelItem(idItem, TRUE);
    pItem->m_bClientItem = TRUE;
    if (!pBag || !pBag->AddItem(pItem, FALSE)) {
        // Until the bag accepts the item it belongs to this method, which must delete it on
        // failure.
        delete pItem;
        return FALSE;
    }
    m_mapItem[idType] = nId;
    PostCmd(kCmdBagRefresh, 0);
    return TRUE;
}
