#include "messages/MsgSyndicate.h"

#include <cstring>

BOOL CMsgSyndicate::Create(int nAction, DWORD idSyn) {
    Init();
    const WORD usSize = MSG_SIZE;
    const WORD usType = MSG_TYPE;
    const WORD usAction = static_cast<WORD>(nAction);
    std::memcpy(m_bufMsg, &usSize, 2);
    std::memcpy(m_bufMsg + 2, &usType, 2);
    std::memcpy(m_bufMsg + 4, &usAction, 2);
    std::memcpy(m_bufMsg + 8, &idSyn, 4);
    return TRUE;
}
