/*
 * Holds the contents of a booth the hero looks at. Open records the owner, builds the title and
 * sends the query; items enter through AddItem and leave through RemoveItem or Clear, each of
 * which posts 1062. BuyItem checks the hero's means locally and then sends a request, leaving the
 * list as it is. The scene booth and the remote booth are two separate static objects that share
 * no state.
 */
#include "items/BoothAssets.h"

#include <cstdio>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "messages/MsgItem.h"
#include "platform/core/Gbk.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

CBoothAssets::~CBoothAssets() {
    for (CItem* pItem : m_deqItem) pItem->Release();
}

BOOL CBoothAssets::Open(OBJID idRole) {
    CPlayer* pRole = GetPlayerSet().GetPlayer(idRole, FALSE);
    if (!pRole) return FALSE;
    // Reached only once the role is found, so a failed Open leaves the booth shown before as it
    // was.
    Clear();
    if (pRole->m_Info.nRoleKind == 34) g_objHero.OpenInvestSessionWith(idRole);
    CMsgItem msg;
    if (msg.Create(idRole, idRole, ITEMACT_BOOTH_QUERY)) msg.Send();
    m_idBooth = idRole;
    char szTitle[256];
    std::snprintf(szTitle, sizeof szTitle, "%s%s", pRole->GetName(), GameText(100124));
    platform::CopyGbk(m_szTitle, sizeof m_szTitle, szTitle);
    return TRUE;
}

int CBoothAssets::Clear() {
    // The id alone tells whether a booth is shown: with id 0 nothing is released and nothing is
    // posted.
    if (m_idBooth == 0) return 0;
    for (CItem* pItem : m_deqItem) pItem->Release();
    m_deqItem.clear();
    m_szTitle[0] = '\0';
    m_idBooth = 0;
    PostCmd(1062, 0);
    return 1;
}

void CBoothAssets::AddItem(CItem* pItem) {
    if (!pItem) return;
    for (auto it = m_deqItem.begin(); it != m_deqItem.end(); ++it) {
        if ((*it)->GetID() == pItem->GetID()) {
            // When the same pointer is added again it must keep its reference, because it is put
            // back below; a different object with that id is released. In both cases the item ends
            // up last.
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
        // A reverse iterator's base() lies one past its element, so the next one's base() is the
        // element itself: for the last item, rbegin().base() is end() and next gives end() - 1.
        m_deqItem.erase(std::next(it).base());
        pItem->Release();
        PostCmd(1062, 0);
        return TRUE;
    }
    return FALSE;
}

void CBoothAssets::BuyItem(DWORD idItem, BOOL bRemote) {
    CItem* pItem = GetItem(idItem);
    auto refuse = [](int idText) { g_objChatMsgManager.AddMsgById(idText, 2005, 0xff0000); };
    if (!pItem) {
        refuse(100044);
        return;
    }
    // A negative price counts as 0; cast directly, -1 would become 4294967295 and fail the check
    // below.
    const DWORD dwEMoney = pItem->m_nBoothEMoney > 0 ? static_cast<DWORD>(pItem->m_nBoothEMoney) : 0;
    if (dwEMoney > g_objHero.GetEMoney()) {
        refuse(140501);
        return;
    }
    if (pItem->m_dwBoothPrice > g_objHero.GetMoneyAmount()) {
        refuse(100075);
        return;
    }
    if (dwEMoney > 0 && g_objHero.IsAccountLocked()) {
        PostCmd(2002, 0);
        return;
    }
    CMsgItem msg;
    if (!bRemote) {
        if (msg.Create(idItem, m_idBooth, ITEMACT_BOOTH_BUY)) msg.Send();
        return;
    }
    const BOOL bStones = pItem->m_nBoothEMoney > 0;
    // One price field serves both currencies here. With an emoney price of 50 and a money price of
    // 1000 the message carries 50 and flag 1; with 0 and 1000 it carries 1000 and flag 0.
    const DWORD dwPrice = bStones ? static_cast<DWORD>(pItem->m_nBoothEMoney) : pItem->m_dwBoothPrice;
    if (msg.Create(idItem, dwPrice, static_cast<WORD>(bStones ? 1 : 0), static_cast<WORD>(m_idBooth & 0xffff),
                   ITEMACT_BOOTH_BUY_REMOTE))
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
