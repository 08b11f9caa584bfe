// The hero's side of a trade with another player: the requests of the trade
// window and menus, and the updates the trade and item messages apply. Every
// change the window shows posts its command.
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "items/Distil.h"
#include "items/Item.h"
#include "map/GameMap.h"
#include "messages/MsgTrade.h"
#include "role/GamePlayerSet.h"
#include "role/GameUI.h"

namespace {

enum : WORD {
    TRADE_APPLY = 1,
    TRADE_QUIT = 2,
    TRADE_ADDITEM = 6,
    TRADE_ADDMONEY = 7,
    TRADE_OK = 10,
    TRADE_ADDEMONEY = 13,
};

int SendTrade(DWORD dwData, WORD usAction) {
    CMsgTrade msg;
    return msg.Create(dwData, usAction) ? msg.Send() : 0;
}

CPlayer* SceneRole(OBJID id) {
    CGameMap* pMap = g_objHero.GetMap();
    CGamePlayerSet* pSet = pMap ? pMap->GetPlayerSet() : nullptr;
    return pSet && id != 0 ? pSet->GetPlayer(id, FALSE) : nullptr;
}

void PostItemRefresh() {
    PostCmd(1003, 0);
    PostCmd(1012, 0);
}

}  // namespace

int CHero::ApplyTrade(CRole* pRole) { return pRole ? SendTrade(pRole->GetID(), TRADE_APPLY) : 0; }
int CHero::AcceptTrade() { return SendTrade(m_objTrade.idRequester, TRADE_APPLY); }

int CHero::CancelTrade() {
    ++m_nTradeCancels;
    return SendTrade(GetID(), TRADE_QUIT);
}

int CHero::ConfirmTrade() {
    const int nSent = SendTrade(GetID(), TRADE_OK);
    m_objTrade.bAgreed = TRUE;
    return nSent;
}

void CHero::AddTradeItem(CItem* pItem) {
    if (!pItem || pItem->GetLock() == 2 || pItem->GetLock() == 3) return;
    if (GetDistil()->HasItem(pItem->GetID())) return;
    // A name proves no right: the best item of its sort is confirmed with
    // every partner.
    if (SceneRole(m_objTrade.idPartner)) {
        const CFriendInfo* pFriend = GetFriend(m_objTrade.idPartner, 0);
        const bool bTrustedFriend = pFriend && pFriend->nState <= 0;
        if (!bTrustedFriend && GetGameUI()->IsBestOfKind(pItem)) {
            PostItemRefresh();
            PostCmd(pFriend ? 1197 : 3500, 127635);
            return;
        }
    }
    CMsgTrade msg;
    if (msg.Create(pItem->GetID(), TRADE_ADDITEM)) {
        m_objTrade.vecOwnItem.push_back(pItem);
        DelItem(pItem->GetID(), 0);
        msg.Send();
    }
    PostItemRefresh();
}

void CHero::AddTradeMoney(DWORD dwAmount) {
    if (m_dwMoney < dwAmount) {
        ShowRefusal(100039);
        return;
    }
    CMsgTrade msg;
    if (msg.Create(dwAmount, TRADE_ADDMONEY)) {
        m_dwMoney -= dwAmount;
        m_objTrade.dwMoney += dwAmount;
        msg.Send();
    }
    PostCmd(1009, 0);
    PostCmd(1004, 0);
}

void CHero::AddTradeEMoney(DWORD dwAmount) {
    if (m_dwMoney2 < dwAmount) {
        ShowRefusal(100039);
        return;
    }
    CMsgTrade msg;
    if (msg.Create(dwAmount, TRADE_ADDEMONEY)) {
        m_dwMoney2 -= dwAmount;
        m_objTrade.dwStones += dwAmount;
        msg.Send();
    }
    PostCmd(1009, 0);
    PostCmd(1004, 0);
}

void CHero::EndTrade(BOOL bSuccess) {
    CTrade& trade = m_objTrade;
    std::vector<CItem*> vecMine, vecTheirs;
    vecMine.swap(trade.vecOwnItem);
    vecTheirs.swap(trade.vecOtherItem);
    std::vector<CItem*>& vecKept = bSuccess ? vecTheirs : vecMine;
    std::vector<CItem*>& vecGone = bSuccess ? vecMine : vecTheirs;
    for (CItem* pItem : vecKept)
        if (!AddItem(pItem, 0, 0)) ReleaseItem(pItem);
    for (CItem* pItem : vecGone) ReleaseItem(pItem);
    if (bSuccess) {
        m_dwMoney += trade.dwOtherMoney;
        m_dwMoney2 += trade.dwOtherStones;
    } else {
        m_dwMoney += trade.dwMoney;
        m_dwMoney2 += trade.dwStones;
    }
    std::vector<OBJID> vecRequest;
    vecRequest.swap(trade.vecRequest);
    const OBJID idRequester = trade.idRequester;
    const std::string strRequester = trade.strRequesterName;
    trade = CTrade{};
    trade.vecRequest.swap(vecRequest);
    trade.SetPartner(idRequester, strRequester.c_str(), FALSE);
    PostCmd(bSuccess ? 1006 : 1007, 0);
}

void CHero::OpenTrade(OBJID idPartner) {
    if (m_objTrade.bInUse) EndTrade(FALSE);
    CPlayer* pPartner = SceneRole(idPartner);
    if (!pPartner) {
        CancelTrade();
        return;
    }
    m_objTrade.SetPartner(idPartner, pPartner->GetName(), TRUE);
    m_objTrade.bInUse = TRUE;
    m_objTrade.bOpen = TRUE;
    m_objTrade.bAgreed = m_objTrade.bOtherAgreed = FALSE;
    PostCmd(1005, 0);
}

void CHero::AddTradeRequester(OBJID idRole) {
    CPlayer* pRole = SceneRole(idRole);
    if (!pRole) return;
    m_objTrade.SetPartner(idRole, pRole->GetName(), FALSE);
    AddTradeRequest(idRole);
}

void CHero::SetPartnerMoney(DWORD dwAmount) {
    if (dwAmount == m_objTrade.dwOtherMoney) return;
    m_objTrade.dwOtherMoney = dwAmount;
    PostCmd(1010, 0);
    PostCmd(1008, 0);
}

void CHero::SetPartnerEMoney(DWORD dwAmount) {
    if (dwAmount == m_objTrade.dwOtherStones) return;
    m_objTrade.dwOtherStones = dwAmount;
    PostCmd(1010, 0);
    PostCmd(1008, 1);
}

void CHero::SetTradeMoney(DWORD dwAmount) {
    if (dwAmount == m_objTrade.dwMoney) return;
    m_objTrade.dwMoney = dwAmount;
    PostCmd(1009, 0);
}

void CHero::OnPartnerConfirm() {
    m_objTrade.bOtherAgreed = TRUE;
    PostCmd(1013, 0);
}

void CHero::RemoveTradeItem(DWORD idItem) {
    m_objTrade.RemoveMyItem(idItem);
    PostItemRefresh();
}

void CHero::AddPartnerItem(CItem* pItem) {
    if (!pItem) return;
    AddOtherTradeItem(pItem);
    if (pItem->IsSpecialMount()) PostCmd(1821, 0);
}

CItem* CHero::GetMyTradeItem(int nIndex) const {
    const auto& vec = m_objTrade.vecOwnItem;
    return nIndex >= 0 && nIndex < static_cast<int>(vec.size()) ? vec[static_cast<size_t>(nIndex)] : nullptr;
}

CItem* CHero::GetOtherTradeItem(int nIndex) const {
    const auto& vec = m_objTrade.vecOtherItem;
    return nIndex >= 0 && nIndex < static_cast<int>(vec.size()) ? vec[static_cast<size_t>(nIndex)] : nullptr;
}
