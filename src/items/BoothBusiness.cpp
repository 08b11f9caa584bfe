#include "items/BoothBusiness.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgItem.h"
#include "views/BoothSaleRecords.h"

CBoothBusiness::~CBoothBusiness() {
    DeleteAll();
    if (m_pSaleRecords) m_pSaleRecords->Release();
}

CBoothSaleRecords* CBoothBusiness::GetSaleRecords() {
    if (!m_pSaleRecords) m_pSaleRecords = GetBoothSaleRecords();
    return m_pSaleRecords;
}

void CBoothBusiness::AddItem(DWORD idItem, DWORD dwPrice, BOOL bRequest, BOOL bStones) {
    CHero& hero = g_objHero;
    CItem* pItem = hero.FindItem(idItem, 1);
    if (bRequest) {
        if (!pItem || pItem->TestMonopoly(2) || dwPrice == 0) return;
        if (hero.IsAccountLocked()) {
            PostCmd(2002, 0);
            return;
        }
        CMsgItem msg;
        if (msg.Create(idItem, dwPrice, bStones ? ITEMACT_BOOTH_ADD_STONE : ITEMACT_BOOTH_ADD)) msg.Send();
        return;
    }
    if (!pItem || GetItem(idItem)) return;
    pItem->m_dwBoothPrice = bStones ? 0 : dwPrice;
    pItem->m_nBoothEMoney = bStones ? static_cast<int>(dwPrice) : 0;
    hero.DelItem(idItem, 0);
    // On sale the booth owns the item (an item the hero does not own is only taken out).
    if (hero.OwnsItem(pItem)) {
        hero.ForgetItem(pItem);
        m_deqItem.push_back(pItem);
    }
    // Currency 1 for a price in magic stones; the kind flag marks a money price.
    GetSaleRecords()->Add(idItem, pItem->GetTypeID(), dwPrice, bStones ? 1 : 0, bStones ? 0 : 1);
    PostCmd(1063, 0);
    PostCmd(1003, 0);
}

void CBoothBusiness::TakeBack(DWORD idItem, BOOL bRemote) {
    CMsgItem msg;
    if (msg.Create(idItem, m_idBooth, bRemote ? ITEMACT_BOOTH_DEL_REMOTE : ITEMACT_BOOTH_DEL)) msg.Send();
}

BOOL CBoothBusiness::RemoveItem(DWORD idItem, int nMode) {
    for (auto it = m_deqItem.begin(); it != m_deqItem.end(); ++it) {
        if ((*it)->GetID() != idItem) continue;
        CItem* pItem = *it;
        if (nMode == 0 || nMode == 2)
            GetSaleRecords()->Remove(idItem);
        else
            GetSaleRecords()->Settle(idItem, nMode == 1 ? 1 : 0);
        m_deqItem.erase(it);
        pItem->m_dwBoothPrice = 0;
        pItem->m_nBoothEMoney = 0;
        if (!g_objHero.AddItem(pItem, 0, 0)) pItem->Release();
        PostCmd(1063, 0);
        PostCmd(1003, 0);
        return TRUE;
    }
    return FALSE;
}

void CBoothBusiness::DeleteAll() {
    for (CItem* pItem : m_deqItem) pItem->Release();
    m_deqItem.clear();
}

CItem* CBoothBusiness::GetItemByIndex(int nIndex) const {
    return nIndex >= 0 && nIndex < GetItemAmount() ? m_deqItem[static_cast<size_t>(nIndex)] : nullptr;
}

CItem* CBoothBusiness::GetItem(DWORD idItem) const {
    for (CItem* pItem : m_deqItem)
        if (pItem->GetID() == idItem) return pItem;
    return nullptr;
}

CBoothBusiness* GetBoothBusiness() {
    static CBoothBusiness s_objBooth;
    return &s_objBooth;
}
