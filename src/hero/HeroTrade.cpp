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

// Gives 0 when the message cannot be built; otherwise the result is that of Send.
int SendTrade(DWORD dwData, WORD usAction) {
    CMsgTrade msg;
    return msg.Create(dwData, usAction) ? msg.Send() : 0;
}

// Finds a role only in the player set of the hero's current map. Id 0, no map or no player set
// gives null.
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
// Accepting sends the same action as asking, only with the requester's id, so a trade is agreed by
// each side applying to the other.
int CHero::AcceptTrade() { return SendTrade(m_objTrade.idRequester, TRADE_APPLY); }

// Counts the cancel and tells the server, but leaves m_objTrade as it is; closing it is the work
// of EndTrade.
int CHero::CancelTrade() {
    ++m_nTradeCancels;
    return SendTrade(GetID(), TRADE_QUIT);
}

int CHero::ConfirmTrade() {
    const int nSent = SendTrade(GetID(), TRADE_OK);
    // Marks only the hero's side. The partner's side is set in OnPartnerConfirm.
    m_objTrade.bAgreed = TRUE;
    return nSent;
}

// Moves an item from the package into the hero's side of the trade. Items with lock 2 or 3 and
// items taking part in a distillation are turned away without a word.
void CHero::AddTradeItem(CItem* pItem) {
    if (!pItem || pItem->GetLock() == 2 || pItem->GetLock() == 3) return;
    CDistil* pDistil = GetDistil();
    if (pDistil->FindDistillingById(pItem->GetID()) || pDistil->FindDistillateById(pItem->GetID())) return;
    // A name proves no right: the best item of its sort is confirmed with
    // every partner.
    if (SceneRole(m_objTrade.idPartner)) {
        const CFriendInfo* pFriend = GetFriend(m_objTrade.idPartner, 0);
        // Grade 0 or below passes without a question. For the best item of its kind, a friend of
        // grade 2 leads to command 1197 and a partner who is no friend to 3500; in both cases the
        // item stays in the package.
        const bool bTrustedFriend = pFriend && pFriend->partnerGrade <= 0;
        if (!bTrustedFriend && GetGameUI()->IsBestOfKind(pItem)) {
            PostItemRefresh();
            PostCmd(pFriend ? 1197 : 3500, 127635);
            return;
        }
    }
    CMsgTrade msg;
    // The message is built first, so a failure there leaves package and trade untouched. After
    // that the item enters the trade list before it leaves the package, and the sending comes
    // last.
    if (msg.Create(pItem->GetID(), TRADE_ADDITEM)) {
        m_objTrade.AddMyItem(pItem);
        DelPackageItem(pItem->GetID(), false);
        AdoptItem(pItem);
        msg.Send();
    }
    PostItemRefresh();
}

void CHero::AddTradeMoney(DWORD dwAmount) {
    // The amounts are unsigned: taking 150 from 100 would wrap to a huge sum, so the test must
    // precede the subtraction.
    if (m_dwMoney3 < dwAmount) {
        ShowRefusal(100039);
        return;
    }
    CMsgTrade msg;
    if (msg.Create(dwAmount, TRADE_ADDMONEY)) {
        m_dwMoney3 -= dwAmount;
        m_objTrade.AddMyMoney(dwAmount);
        msg.Send();
    }
    PostCmd(1009, 0);
    PostCmd(1004, 0);
}

// The counterpart of AddTradeMoney for m_dwMoney. A locked account is turned away first, with
// command 2002, before the amount is looked at.
void CHero::AddTradeEMoney(DWORD dwAmount) {
    if (m_nAccountLock == 1) {
        PostCmd(2002, 0);
        return;
    }
    if (m_dwMoney < dwAmount) {
        ShowRefusal(100039);
        return;
    }
    CMsgTrade msg;
    if (msg.Create(dwAmount, TRADE_ADDEMONEY)) {
        m_dwMoney -= dwAmount;
        m_objTrade.AddMyEMoney(dwAmount);
        msg.Send();
    }
    PostCmd(1009, 0);
    PostCmd(1004, 0);
}

void CHero::EndTrade(BOOL bSuccess) {
    m_objTrade.End(bSuccess);
    PostCmd(bSuccess ? 1006 : 1007, 0);
}

void CHero::OpenTrade(OBJID idPartner) {
    // A trade still open is ended as failed before the new one starts, so the two do not mix.
    if (m_objTrade.bOpen) m_objTrade.End(FALSE);
    // A partner not on the hero's map cannot be traded with, so the server is told to quit and no
    // window command is posted.
    if (!SceneRole(idPartner)) {
        CancelTrade();
        return;
    }
    m_objTrade.SetApplicant(idPartner, TRUE);
    m_objTrade.Open(idPartner);
    PostCmd(1005, 0);
}

void CHero::AddTradeRequester(OBJID idRole) {
    m_objTrade.SetApplicant(idRole, FALSE);
    // The applicant is noted in any case, but the request is listed only for a role found on the
    // map.
    if (SceneRole(idRole)) AddTradeRequest(idRole);
}

// The amount is the partner's whole offer, not an increase. An unchanged one returns early and
// posts nothing; the parameter 0 or 1 of command 1008 tells the two kinds of money apart.
void CHero::SetPartnerMoney(DWORD dwAmount) {
    if (dwAmount == m_objTrade.dwOtherMoney) return;
    m_objTrade.SetOtherMoney(dwAmount);
    PostCmd(1008, 0);
}

void CHero::SetPartnerEMoney(DWORD dwAmount) {
    if (dwAmount == m_objTrade.dwOtherEMoney) return;
    m_objTrade.SetOtherEMoney(dwAmount);
    PostCmd(1008, 1);
}

// Replaces the hero's offered sum outright, where AddTradeMoney adds to it, and does not touch
// m_dwMoney3.
void CHero::SetTradeMoney(DWORD dwAmount) {
    if (dwAmount == m_objTrade.dwMoney) return;
    m_objTrade.SetMyMoney(dwAmount);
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
    // A special mount posts a command of its own on top of what adding the item does.
    if (pItem->IsSpecialMount()) PostCmd(1821, 0);
}

CItem* CHero::GetMyTradeItem(int nIndex) const { return m_objTrade.GetMyItem(nIndex); }

CItem* CHero::GetOtherTradeItem(int nIndex) const { return m_objTrade.GetOtherItem(nIndex); }
