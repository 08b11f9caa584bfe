// The hero's side of the security card: the challenge the server sent and
// the requests that answer it. Codes and numbers are sent and then wiped;
// nothing here logs them.
#include <cstdio>

#include "base/BaseFunc.h"
#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "messages/MsgStringAction.h"

namespace {

constexpr int kActionCardCode = 51;
constexpr int kActionCardAsk = 53;
constexpr int kActionCardNumber = 9797;
constexpr int kActionCardState = 9798;

// A message that held a secret, zeroed before it leaves the stack.
template <class T>
BOOL SendAndWipe(T& msg) {
    const BOOL bSent = msg.Send();
    WipeBytes(const_cast<char*>(msg.GetBuf()), CNetMsg::MSG_BUF_SIZE);
    return bSent;
}

}  // namespace

void CHero::SetCardQuery(char a, char b, char c) {
    m_szCardQuery[0] = a;
    m_szCardQuery[1] = b;
    m_szCardQuery[2] = c;
    m_szCardQuery[3] = '\0';
}

const char* CHero::GetCardQuery() {
    m_szCardQuery[3] = '\0';
    return m_szCardQuery;
}

BOOL CHero::SendCardCode(const int nCodes[3], int nMode) {
    if (!nCodes) return FALSE;
    char szText[256];
    std::snprintf(szText, sizeof szText, "%d %d %d", nCodes[0], nCodes[1], nCodes[2]);
    CMsgStringAction msg;
    const BOOL bSent = msg.Create(kActionCardCode, szText, nMode) && SendAndWipe(msg);
    WipeBytes(szText, sizeof szText);
    return bSent;
}

BOOL CHero::RequestString53(int nData) {
    CMsgStringAction msg;
    return msg.Create(kActionCardAsk, nullptr, nData) && msg.Send();
}

BOOL CHero::RequestCardRemove(DWORD dwData) {
    CMsgAction msg;
    return msg.CreateValued(GetID(), GetID(), dwData, kActionCardNumber) && SendAndWipe(msg);
}

BOOL CHero::RequestCardState1() {
    CMsgAction msg;
    return msg.CreateValued(GetID(), GetID(), 1, kActionCardState) && msg.Send();
}

BOOL CHero::RequestCardState2() {
    CMsgAction msg;
    return msg.CreateValued(GetID(), GetID(), 2, kActionCardState) && msg.Send();
}

BOOL CHero::RequestCardLater(DWORD dwLead) {
    CMsgAction msg;
    return msg.CreateValuedMarked(dwLead, GetID(), 2, kActionCardState) && msg.Send();
}
