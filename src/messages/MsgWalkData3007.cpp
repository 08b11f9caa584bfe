/*
 * Packs a path of the hero into one packet, checking count and steps before the buffer is touched.
 */
#include "messages/MsgWalkData3007.h"

#include <cstring>

#include "messages/MsgBuild.h"

BOOL CMsgWalkData3007::Create(OBJID idUser, WORD usPosX, WORD usPosY, WORD usStepCount, BYTE ucMode,
                              const BYTE* pSteps) {
    if (usStepCount > MAX_STEPS || (usStepCount > 0 && !pSteps)) return FALSE;
    Init();
    // A head of 20 bytes plus three at the end: 5 steps give 28, and the largest count, 1001,
    // gives 1024.
    msgbuild::PutHeader(m_bufMsg, usStepCount + 23u, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, idUser);
    msgbuild::PutWord(m_bufMsg + 8, usPosX);
    msgbuild::PutWord(m_bufMsg + 10, usPosY);
    msgbuild::PutWord(m_bufMsg + 12, usStepCount);
    m_bufMsg[14] = static_cast<char>(ucMode);
    if (usStepCount > 0) std::memcpy(m_bufMsg + 20, pSteps, usStepCount);
    return TRUE;
}
