/*
 * Sends the requests of message 1035 through one shared requester; a request succeeds only when
 * its message is both built and sent.
 */
#include "items/SacrificeRequester.h"

#include "hero/Hero.h"
#include "messages/MsgSacrifice1035.h"

BOOL CSacrificeRequester::SendAction8() { return Send(8, g_objHero.GetID(), 0); }

BOOL CSacrificeRequester::Send(int nAction, DWORD dwA, DWORD dwB) {
    CMsgSacrifice1035 msg;
    return msg.Create(nAction, dwA, dwB) && msg.Send();
}

CSacrificeRequester* GetSacrificeMgr() {
    static CSacrificeRequester s_objRequester;
    return &s_objRequester;
}
