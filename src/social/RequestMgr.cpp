/*
 * Closes pending social requests: both methods first remove the request, then send the answer its
 * kind needs.
 */
#include "social/RequestMgr.h"

#include "messages/MsgTrade.h"

namespace {

enum { kRequestTradeAccept = 1, kRequestTradeRefuse = 18 };

void SendTradeAction(OBJID idRole, WORD usAction) {
    CMsgTrade msg;
    if (msg.Create(idRole, usAction)) msg.Send();
}

}  // namespace

void CRequestMgr::SendAnswer(OBJID idRole, int nKind) {
    RemoveRequest(idRole, nKind);
    // Other kinds are only removed here; no message goes out.
    if (nKind == KIND_TRADE) SendTradeAction(idRole, kRequestTradeAccept);
}

void CRequestMgr::Refuse(OBJID idRole, int nKind) {
    RemoveRequest(idRole, nKind);
    AddRefusal(idRole, nKind);
    if (nKind == KIND_TRADE) SendTradeAction(idRole, kRequestTradeRefuse);
    if (nKind == KIND_SYN_APPLY || nKind == KIND_SYN_INVITE) {
        CMsgSyndicate msg;
        // 143 turns down an application to the syndicate, 144 an invitation.
        if (msg.Create(nKind == KIND_SYN_APPLY ? 143 : 144, idRole)) msg.Send();
    }
}

CRequestMgr* GetRequestMgr() {
    static CRequestMgr s_objMgr;
    return &s_objMgr;
}
