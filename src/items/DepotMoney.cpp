/*
 * Sends the balance, deposit and withdrawal requests for the keeper of the open depot; a deposit
 * or withdrawal leaves the stored money alone until SetMoney brings new words.
 */
#include "items/DepotMoney.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgItem.h"

namespace {

void SendDepotAction(OBJID idKeeper, DWORD dwData, WORD usAction) {
    CMsgItem msg;
    if (msg.Create(idKeeper, dwData, usAction)) msg.Send();
}

}  // namespace

void CDepotMoney::Open(OBJID idKeeper) {
    // Set before Query, which sends the stored keeper.
    m_idKeeper = idKeeper;
    m_dwMoneyLow = m_dwMoneyHigh = 0;
    Query();
}

void CDepotMoney::Query() { SendDepotAction(m_idKeeper, 0, ITEMACT_QUERYMONEYSAVED); }

void CDepotMoney::Deposit(DWORD dwAmount) {
    // An amount equal to the hero's money passes.
    if (g_objHero.GetMoneyAmount() < dwAmount) return;
    SendDepotAction(m_idKeeper, dwAmount, ITEMACT_SAVEMONEY);
}

void CDepotMoney::Withdraw(DWORD dwAmount) {
    SendDepotAction(m_idKeeper, dwAmount, ITEMACT_DRAWMONEY);
}

void CDepotMoney::SetMoney(DWORD dwLow, DWORD dwHigh) {
    m_dwMoneyLow = dwLow;
    m_dwMoneyHigh = dwHigh;
    PostCmd(1016, 0);
}

void CDepotMoney::Clear() { m_idKeeper = m_dwMoneyLow = m_dwMoneyHigh = 0; }
