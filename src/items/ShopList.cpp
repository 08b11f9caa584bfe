/*
 * Keeps the item objects of one open shop for the shop window. Open has the shop data fill the
 * list and raises the open flag only on success; the getters depend on that flag, and Close lowers
 * it and releases the items. Mall details are looked up again by item type.
 */
#include "items/ShopList.h"

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "items/ShopData.h"
#include "map/GameMap.h"
#include "platform/core/Gbk.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

CShopList g_objShopList;

namespace {

// The shop's keeper, when in view, looks towards the hero.
void FaceShopkeeper(DWORD idShop) {
    CPlayer* pKeeper = GetPlayerSet().GetPlayer(idShop, 0);
    CGameMap* pMap = GetGameMap();
    if (!pKeeper || !pMap) return;
    const int nDir = pMap->GetDirection(pKeeper->GetPosX(), pKeeper->GetPosY(), g_objHero.GetPosX(), g_objHero.GetPosY());
    pKeeper->SetViewPart(13, nDir);
}

}  // namespace

// Items left by SetType(0) go with the list.
CShopList::~CShopList() {
    for (CItem* pItem : m_setItem) pItem->Release();
}

BOOL CShopList::Open(DWORD idShop) {
    // After SetType(0) this returns at once with the old items still held; GetItemList then
    // releases them before it refills the list.
    Close();
    if (idShop == 0) {
        g_objChatMsgManager.AddMsg(GameText(100084), 2005, 0xff0000, 0, 0, 0);
        return FALSE;
    }
    if (!GetShopData().GetItemList(idShop, m_setItem, m_szName, m_dwType)) return FALSE;
    m_bOpen = TRUE;
    m_idShop = idShop;
    FaceShopkeeper(idShop);
    return TRUE;
}

void CShopList::Close() {
    if (!m_bOpen) return;
    m_bOpen = FALSE;
    for (CItem* pItem : m_setItem) pItem->Release();
    m_setItem.clear();
}

CItem* CShopList::GetItem(int nIndex) const {
    return nIndex >= 0 && nIndex < GetAmount() ? m_setItem[static_cast<size_t>(nIndex)] : nullptr;
}

CItem* CShopList::GetItemByType(DWORD idType) const {
    if (!m_bOpen) return nullptr;
    for (CItem* pItem : m_setItem)
        if (pItem->GetTypeID() == idType) return pItem;
    return nullptr;
}

// The record is found by type, not by index, because GetItemList may leave goods out. A closed
// shop gives 0, since GetItem then answers null.
DWORD CShopList::GetHatchKind(int nIndex) const {
    const CItem* pItem = m_idShop == CShopData::ID_MALL ? GetItem(nIndex) : nullptr;
    const MallItemRecord* pRec = pItem ? GetShopData().FindMallRecord(static_cast<int>(pItem->GetTypeID())) : nullptr;
    return pRec ? pRec->dwHatchKind : 0;
}

// Only the first mall record of the type decides: a type listed first as "egg" and later as
// "recommend" answers false.
BOOL CShopList::IsRecommended(int nIndex) const {
    const CItem* pItem = m_idShop == CShopData::ID_MALL ? GetItem(nIndex) : nullptr;
    const MallItemRecord* pRec = pItem ? GetShopData().FindMallRecord(static_cast<int>(pItem->GetTypeID())) : nullptr;
    return pRec && platform::GbkEqualNoCase(pRec->szCategory, "recommend");
}
