#include "messages/MsgBattleMap2532.h"

#include <cstddef>

#include "base/PostCmd.h"
#include "views/GameUtilitySet.h"

namespace {
constexpr DWORD kCmdTargetPick = 4047;
}

CMsgBattleMap2532::CMsgBattleMap2532() : m_pInfo(reinterpret_cast<MsgInfo*>(m_bufMsg)) {
    m_pInfo->unMsgSize = MSG_SIZE;
    m_pInfo->unMsgType = MSG_TYPE;
}

BOOL CMsgBattleMap2532::Create(const char* pBuf, unsigned short usLen) {
    return CreateOfType(pBuf, usLen, MSG_TYPE);
}

BOOL CMsgBattleMap2532::Create(int nAction, unsigned idRequest, unsigned idTarget) {
    m_pInfo->usAction = static_cast<WORD>(nAction);
    m_pInfo->dwValue20 = idRequest;
    m_pInfo->dwValue16 = idTarget;
    return TRUE;
}

void CMsgBattleMap2532::Process(void*) {
    // Fields behind the packet's own size are left over from an earlier one.
    if (GetSize() < offsetof(MsgInfo, ucStrings)) return;
    switch (m_pInfo->usAction) {
    case 2:
        GetGameUtilitySet()->GetTargetPickRequest().Set(m_pInfo->dwValue24, m_pInfo->dwValue20);
        PostCmd(kCmdTargetPick, 0);
        break;
    default:
        break;
    }
}
