// The hero's ranking requests.
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"

void CHero::QueryRanking(int nKind, DWORD dwValue) {
    CMsgStringAction msg;
    // Kind 2000 asks with action 131; every other kind uses 130.
    if (msg.Create(nKind == 2000 ? 131 : 130, nullptr, static_cast<int>(dwValue))) msg.Send();
}
