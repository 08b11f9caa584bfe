/*
 * Formats a cell and a direction as text, such as "10 20 3", and sends it as a string action; the
 * two public methods differ only in the action number. Success needs both Create and Send to
 * succeed.
 */
#include "items/CellActionSender.h"

#include <cstdio>

#include "messages/MsgStringAction.h"

BOOL CCellActionSender::SendCellAction468(int nPosX, int nPosY, int nDir) {
    return Send(STRACT_REQUEST468, nPosX, nPosY, nDir);
}

BOOL CCellActionSender::SendCellAction470(int nPosX, int nPosY, int nDir) {
    return Send(STRACT_REQUEST470, nPosX, nPosY, nDir);
}

BOOL CCellActionSender::Send(int nAction, int nPosX, int nPosY, int nDir) {
    char szText[128];
    std::snprintf(szText, sizeof szText, "%d %d %d", nPosX, nPosY, nDir);
    CMsgStringAction msg;
    return msg.Create(nAction, szText, 0) && msg.Send();
}

// The object is never deleted, so the pointer stays valid until the process ends.
CCellActionSender* GetCellActionSender() {
    static CCellActionSender* s_pSender = new CCellActionSender;
    return s_pSender;
}
