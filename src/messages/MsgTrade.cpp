// The trade steps the server tells: requests, the window's opening and
// closing, the partner's offers and agreement, and refusals.
#include "messages/MsgTrade.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "social/RelationRequestHelper.h"

namespace {
// Action 1 looks refusals up under this kind and action 18 records them under it, so both must use
// the same value.
constexpr int kTradeRefusalKind = 5;
}

// Fills the buffer only; sending is left to the caller.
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
    switch (r.U16(8)) {
    case 1:
        // A request from a role with a noted refusal is dropped without a requester being added.
        if (!GetRelationRequestHelper()->HasRefused(dwData, kTradeRefusalKind)) hero.AddTradeRequester(dwData);
        break;
    case 3:
        hero.OpenTrade(dwData);
        break;
    case 4:
    case 5:
        // Actions 4 and 5 both end the trade; only 4 passes TRUE.
        hero.EndTrade(r.U16(8) == 4);
        break;
    case 8:
        hero.SetPartnerMoney(dwData);
        break;
    case 12:
        hero.SetPartnerEMoney(dwData);
        break;
    case 9:
        hero.SetTradeMoney(dwData);
        break;
    case 10:
        hero.OnPartnerConfirm();
        break;
    case 11:
        hero.RemoveTradeItem(dwData);
        break;
    case 15:
    case 16:
        PostCmd(1219, r.U16(8) == 16 ? 1 : 0);
        break;
    case 17:
        PostCmd(1629, 0);
        break;
    case 18:
        GetRelationRequestHelper()->NoteRefusalBy(dwData, kTradeRefusalKind);
        break;
    default:
        break;
    }
    // This is reached after every action, including unknown ones and a dropped request.
    PostCmd(1003, 0);
}
