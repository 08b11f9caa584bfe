#include "items/BoothAssets.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgItem.h"

CBoothAssets::~CBoothAssets() {
    for (CItem* pItem : m_deqItem) pItem->Release();
}

void CBoothAssets::Query(OBJID idRole) {
    Clear();
    CMsgItem msg;
    if (msg.Create(idRole, idRole, ITEMACT_BOOTH_QUERY)) msg.Send();
}

int CBoothAssets::Clear() {
    if (m_idBooth == 0 && m_deqItem.empty()) return 0;
    for (CItem* pItem : m_deqItem) pItem->Release();
    m_deqItem.clear();
    m_idBooth = 0;
    PostCmd(1062, 0);
    return 1;
}

void CBoothAssets::AddItem(CItem* pItem) {
    if (!pItem) return;
    for (auto it = m_deqItem.begin(); it != m_deqItem.end(); ++it) {
        if ((*it)->GetID() == pItem->GetID()) {
            if (*it != pItem) (*it)->Release();
            m_deqItem.erase(it);
            break;
        }
    }
    m_deqItem.push_back(pItem);
    PostCmd(1062, 0);
}

BOOL CBoothAssets::RemoveItem(DWORD idItem) {
    for (auto it = m_deqItem.rbegin(); it != m_deqItem.rend(); ++it) {
        if ((*it)->GetID() != idItem) continue;
        CItem* pItem = *it;
        m_deqItem.erase(std::next(it).base());
        pItem->Release();
        PostCmd(1062, 0);
        return TRUE;
    }
    return FALSE;
}

void CBoothAssets::BuyItem(DWORD idItem, BOOL bRemote) {
    CItem* pItem = GetItem(idItem);
    if (!pItem) return;
    CMsgItem msg;
    if (!bRemote) {
        if (msg.Create(idItem, m_idBooth, ITEMACT_BOOTH_BUY)) msg.Send();
        return;
    }
    const BOOL bStones = pItem->m_nBoothEMoney > 0;
    const DWORD dwPrice = bStones ? static_cast<DWORD>(pItem->m_nBoothEMoney) : pItem->m_dwBoothPrice;
    if (msg.Create(idItem, dwPrice, static_cast<WORD>(bStones ? 1 : 0), m_usRemoteNumber, ITEMACT_BOOTH_BUY_REMOTE))
        msg.Send();
}

CItem* CBoothAssets::GetItemByIndex(int nIndex) const {
    return nIndex >= 0 && nIndex < GetItemAmount() ? m_deqItem[static_cast<size_t>(nIndex)] : nullptr;
}

CItem* CBoothAssets::GetItem(DWORD idItem) const {
    for (CItem* pItem : m_deqItem)
        if (pItem->GetID() == idItem) return pItem;
    return nullptr;
}

CBoothAssets* GetBoothAssets() {
    static CBoothAssets s_objBooth;
    return &s_objBooth;
}

CBoothAssets* GetRemoteBoothAssets() {
    static CBoothAssets s_objBooth;
    return &s_objBooth;
}
