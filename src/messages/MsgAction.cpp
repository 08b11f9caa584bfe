#include "messages/MsgAction.h"

#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "network/NetSettings.h"
#include "platform/core/Clock.h"

namespace {

// The login query chain in step order.
constexpr int kActionLoginChain[] = {9541, 9542, 9543, 9554, 9555, 9557, 9605, 9716, 9636, 9834, 9638, 9639};
constexpr int kActionLoginSteps = sizeof kActionLoginChain / sizeof kActionLoginChain[0];

void ActionPutHead(char* pBuf, DWORD dwLead, OBJID idUser, int nPosX, int nPosY, int nDir, int nAction) {
    msgbuild::PutHeader(pBuf, CMsgAction::MSG_SIZE, CMsgAction::MSG_TYPE);
    msgbuild::PutDword(pBuf + 4, dwLead);
    msgbuild::PutDword(pBuf + 8, idUser);
    msgbuild::PutWord(pBuf + 12, static_cast<WORD>(nPosX));
    msgbuild::PutWord(pBuf + 14, static_cast<WORD>(nPosY));
    msgbuild::PutWord(pBuf + 16, static_cast<WORD>(nDir));
    msgbuild::PutWord(pBuf + 24, static_cast<WORD>(nAction));
}

}  // namespace

int GetLoginChainStep(int nAction) {
    for (int i = 0; i < kActionLoginSteps; ++i)
        if (kActionLoginChain[i] == nAction) return i;
    return -1;
}

// The step an id selects: (id + the chain offset setting) modulo 12.
DWORD ActionDataMarker(int nAction, DWORD dwData, OBJID idHero) {
    const int nStep = GetLoginChainStep(nAction);
    if (nStep < 0) return dwData;
    const DWORD dwPicked = (idHero + GetNetSettings().dwLoginChainOffset) % kActionLoginSteps;
    return static_cast<int>(dwPicked) == nStep ? idHero : 0;
}

BOOL CMsgAction::Create(OBJID idUser, int nPosX, int nPosY, int nDir, int nAction, DWORD dwData) {
    if (idUser == 0) return FALSE;
    Init();
    ActionPutHead(m_bufMsg, timeGetTime(), idUser, nPosX, nPosY, nDir, nAction);
    msgbuild::PutDword(m_bufMsg + 20, ActionDataMarker(nAction, dwData, g_objHero.GetID()));
    return TRUE;
}

BOOL CMsgAction::Create(OBJID idUser, int nPosX, int nPosY, int nDir, int nAction, WORD usLow, WORD usHigh,
                        DWORD dwStamp) {
    if (idUser == 0) return FALSE;
    Init();
    ActionPutHead(m_bufMsg, dwStamp ? dwStamp : timeGetTime(), idUser, nPosX, nPosY, nDir, nAction);
    msgbuild::PutWord(m_bufMsg + 20, usLow);
    msgbuild::PutWord(m_bufMsg + 22, usHigh);
    return TRUE;
}

BOOL CMsgAction::Create(OBJID idUser, int nAction) { return Create(idUser, 0, 0, 0, nAction, DWORD{0}); }
