/*
 * Builds the outgoing beginner-task report by copying each field to its fixed offset in the
 * cleared message buffer; a task id of 0 builds nothing.
 */
#include "messages/MsgBeginnerTask.h"

#include <cstring>

BOOL CMsgBeginnerTask::Create(DWORD idTask, DWORD dwValue, int nAction) {
    if (idTask == 0)
        return 0;
    Init();
    const WORD usSize = MSG_SIZE;
    const WORD usType = MSG_TYPE;
    const BYTE ucAction = static_cast<BYTE>(nAction);
    std::memcpy(m_bufMsg, &usSize, 2);
    std::memcpy(m_bufMsg + 2, &usType, 2);
    m_bufMsg[4] = static_cast<char>(ucAction);
    std::memcpy(m_bufMsg + 8, &idTask, 4);
    std::memcpy(m_bufMsg + 12, &dwValue, 4);
    return 1;
}
