/*
 * Runs the hero's own booth as pairs of request and confirmation. Open with 0, AddItem with
 * bRequest and TakeBack only send messages; Open with an id, AddItem without bRequest and
 * RemoveItem apply the results. Items move between the hero's packages and m_deqItem, and these
 * moves post 1063 and 1003. The sales record is updated alongside when an item is put up or
 * removed.
 */
#include "items/BoothBusiness.h"

#include <cstdlib>
#include <cstring>

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgAction.h"
#include "messages/MsgItem.h"
#include "messages/MsgTalk.h"
#include "platform/core/Clock.h"
#include "platform/core/Gbk.h"
#include "platform/data/ClientData.h"
#include "views/BoothSaleRecords.h"

// Items still on sale are released here, not handed back to the packages as Close does.
CBoothBusiness::~CBoothBusiness() {
    DeleteAll();
    if (m_pSaleRecords) m_pSaleRecords->Release();
}

namespace {

// The client data setting text as a number (0 when missing).
int SettingNumber(DWORD idText) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const char* pszText = pData && pData->QueryStrData() ? pData->QueryStrData()->GetText(idText) : nullptr;
    return pszText ? std::atoi(pszText) : 0;
}

void BoothRefusal(int idText) { g_objChatMsgManager.AddMsgById(idText, 2005, 0xff0000); }

}  // namespace

// Both prices are zeroed before the item goes back, so it carries no old booth price in the
// packages. If the package refuses the item, the booth still owns it and releases it.
void CBoothBusiness::ReturnItems() {
    for (CItem* pItem : m_deqItem) {
        pItem->m_dwBoothPrice = 0;
        pItem->m_nBoothEMoney = 0;
        if (!g_objHero.AddPackageItem(pItem, true, false)) pItem->Release();
        PostCmd(1063, 0);
        PostCmd(1003, 0);
    }
    m_deqItem.clear();
}

BOOL CBoothBusiness::Open(DWORD idBooth) {
    CHero& hero = g_objHero;
    if (hero.IsMoving()) return FALSE;
    ReturnItems();
    if (idBooth != 0) {
        m_idBooth = idBooth;
        m_dwOpenTime = m_dwLastTime = timeGetTime();
        m_bOpen = TRUE;
        hero.DoAction(hero.GetRoleData(75), nullptr);
        PostCmd(1116, 0);
        return TRUE;
    }
    // The booth state is reset before the checks below, so a refused request also leaves the hero
    // without a booth and with the items returned.
    m_idBooth = 0;
    m_bOpen = FALSE;
    hero.SetDir(0);
    CMyPos posHero{0, 0};
    hero.GetPos(posHero);
    // The settings are subtracted from the cell at offset (0, +1). With the hero at (100, 200) and
    // both settings 3, the request names (97, 198); a missing setting counts as 0.
    const int x = posHero.x + 0 - SettingNumber(340023);
    const int y = posHero.y + 1 - SettingNumber(340024);
    if (hero.m_dwBoothBlock != 0) {
        BoothRefusal(100186);
        return FALSE;
    }
    if (hero.TestStatusBit(120)) {
        BoothRefusal(290449);
        return FALSE;
    }
    const OBJID idInteract = hero.GetInteractRoleId();
    CMsgAction msg;
    if (msg.Create(hero.GetID(), x, y, 0, 9570, static_cast<WORD>(x), static_cast<WORD>(y),
                   idInteract ? idInteract : timeGetTime()))
        msg.Send();
    return TRUE;
}

void CBoothBusiness::Close() {
    ReturnItems();
    m_dwAdvert = 0;
    m_idBooth = 0;
    m_bOpen = FALSE;
    // Stamps the closing time, since GetOpenDuration stops updating it once the id is 0. A booth
    // opened at 10000 and closed at 25000 goes on answering 15000.
    m_dwLastTime = timeGetTime();
}

DWORD CBoothBusiness::GetOpenDuration() {
    if (m_idBooth != 0) m_dwLastTime = timeGetTime();
    // Unsigned subtraction keeps the result right even when the millisecond clock wraps past zero
    // between the two times.
    return m_dwLastTime - m_dwOpenTime;
}

void CBoothBusiness::Hawk(const char* pszText) {
    if (!pszText || std::strlen(pszText) > static_cast<size_t>(MAX_HAWK_TEXT)) return;
    platform::CopyGbk(m_szHawk, sizeof m_szHawk, pszText);
    CMsgTalk msg;
    if (msg.Create(g_objHero.GetName(), "大家", pszText, nullptr, 0xffffff, 0, 2104, 0)) msg.Send();
    g_objHero.SetBoothText(pszText, 0);
}

// Only the text over the hero is emptied; m_szHawk stays, so GetHawkText still returns the last
// text.
void CBoothBusiness::StopHawking() {
    CMsgAction msg;
    if (msg.Create(g_objHero.GetID(), 9573)) msg.Send();
    g_objHero.SetBoothText("", 0);
}

CBoothSaleRecords* CBoothBusiness::GetSaleRecords() {
    if (!m_pSaleRecords) m_pSaleRecords = GetBoothSaleRecords();
    return m_pSaleRecords;
}

void CBoothBusiness::AddItem(DWORD idItem, DWORD dwPrice, BOOL bRequest, BOOL bStones) {
    CHero& hero = g_objHero;
    CItem* pItem = hero.FindItem(idItem, 1);
    if (bRequest) {
        // A request changes nothing locally: the item stays in the packages until the confirmation
        // comes through this method with bRequest FALSE.
        if (!pItem || pItem->TestMonopoly(2) || dwPrice == 0) return;
        if (hero.IsAccountLocked()) {
            PostCmd(2002, 0);
            return;
        }
        CMsgItem msg;
        if (msg.Create(idItem, dwPrice, bStones ? ITEMACT_BOOTH_ADD_STONE : ITEMACT_BOOTH_ADD)) msg.Send();
        return;
    }
    // A second confirmation for an item already on sale is ignored, which keeps it from being
    // listed or recorded twice.
    if (!pItem || GetItem(idItem)) return;
    // Exactly one of the two fields takes the price and the other is zeroed: 500 in stones gives
    // m_nBoothEMoney 500 and m_dwBoothPrice 0.
    pItem->m_dwBoothPrice = bStones ? 0 : dwPrice;
    pItem->m_nBoothEMoney = bStones ? static_cast<int>(dwPrice) : 0;
    // On sale the booth owns the item.
    if (hero.DelPackageItem(idItem, false)) m_deqItem.push_back(pItem);
    // Currency 1 for a price in magic stones; the kind flag marks a money price.
    GetSaleRecords()->Add(idItem, pItem->GetTypeID(), dwPrice, pItem->m_ucAdditionLevel, bStones ? 0 : 1);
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
        // The item leaves the deque before it is handed over or released, so the booth keeps no
        // pointer to something it no longer owns.
        m_deqItem.erase(it);
        pItem->m_dwBoothPrice = 0;
        pItem->m_nBoothEMoney = 0;
        if (!g_objHero.AddPackageItem(pItem, false, false)) pItem->Release();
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
