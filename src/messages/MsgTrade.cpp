// The trade steps the server tells: requests, the window's opening and
// closing, the partner's offers and agreement, and refusals.
#include "messages/MsgTrade.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "role/GamePlayerSet.h"
#include "social/RequestMgr.h"

BOOL CMsgTrade::Create(DWORD dwData, WORD usAction) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, dwData);
    msgbuild::PutWord(m_bufMsg + 8, usAction);
    return TRUE;
}

void CMsgTrade::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    const DWORD dwData = r.U32(4);
    CHero& hero = g_objHero;
    CHeroTrade& trade = hero.GetTrade();
    switch (r.U16(8)) {
    case 1:
        if (GetRequestMgr()->AddRequest(dwData, CRequestMgr::KIND_TRADE) == 0 && GetPlayerSet().GetPlayer(dwData, FALSE))
            hero.AddTradeRequest(dwData);
        break;
    case 3: {
        if (trade.bInUse) hero.ResetTrade();
        CPlayer* pPartner = GetPlayerSet().GetPlayer(dwData, FALSE);
        if (pPartner) hero.SetTradePartner(dwData, pPartner->GetName());
        else hero.ResetTrade();
        break;
    }
    case 4:
    case 5:
        hero.SetTradeOpen(r.U16(8) == 4);
        break;
    case 8:
        if (trade.dwOtherMoney != dwData) {
            trade.dwOtherMoney = dwData;
            PostCmd(1010, 0);
            PostCmd(1008, 0);
        }
        break;
    case 12:
        if (trade.dwOtherStones != dwData) {
            trade.dwOtherStones = dwData;
            PostCmd(1010, 0);
            PostCmd(1008, 1);
        }
        break;
    case 9:
        if (trade.dwMoney != dwData) {
            trade.dwMoney = dwData;
            PostCmd(1009, 0);
        }
        break;
    case 10:
        trade.bOtherAgreed = TRUE;
        PostCmd(1013, 0);
        break;
    case 11:
        hero.DelTradeItem(dwData);
        break;
    case 15:
    case 16:
        PostCmd(1219, r.U16(8) == 16 ? 1 : 0);
        break;
    case 17:
        PostCmd(1629, 0);
        break;
    case 18:
        GetRequestMgr()->AddRefusal(dwData, CRequestMgr::KIND_TRADE);
        break;
    default:
        break;
    }
    PostCmd(1003, 0);
}
