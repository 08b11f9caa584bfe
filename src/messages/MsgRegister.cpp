/*
 * Fills the 140-byte registration packet from the caller's texts and values and the client's
 * global machine id. Create checks the four texts before it touches the buffer, so a refused call
 * leaves the earlier contents as they were. Received messages of this type are just logged.
 */
#include "messages/MsgRegister.h"

#include <cstring>

#include "base/DebugLog.h"
#include "login/MachineId.h"
#include "messages/MsgBuild.h"

namespace {
bool RegisterTextFits(const char* szText) {
    // strnlen looks at no more than 16 bytes, so an unterminated text is refused too; 15
    // characters is the longest that passes, leaving room for a terminator.
    return szText && strnlen(szText, CMsgRegister::NAME_SIZE) < CMsgRegister::NAME_SIZE;
}
}  // namespace

BOOL CMsgRegister::Create(const char* szTag, const char* szName, const char* szName2, const char* szTag2,
                          DWORD dwLook, DWORD dwData120, WORD usData124, DWORD idAccount, BYTE ucData126,
                          BYTE ucData127, BYTE ucData128, DWORD dwData132, BYTE ucData136) {
    if (!RegisterTextFits(szTag) || !RegisterTextFits(szName) || !RegisterTextFits(szName2) ||
        !RegisterTextFits(szTag2))
        return FALSE;
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutBounded(m_bufMsg + 4, NAME_SIZE, szTag);
    msgbuild::PutBounded(m_bufMsg + 20, NAME_SIZE, szName);
    msgbuild::PutBounded(m_bufMsg + 36, NAME_SIZE, szName2);
    msgbuild::PutBounded(m_bufMsg + 52, NAME_SIZE, szTag2);
    // This field ends at 109, so the account id at 112 starts on a four-byte boundary.
    msgbuild::PutBounded(m_bufMsg + 68, MACHINE_ID_SIZE, g_szMachineId);
    msgbuild::PutDword(m_bufMsg + 112, idAccount);
    msgbuild::PutDword(m_bufMsg + 116, dwLook);
    msgbuild::PutDword(m_bufMsg + 120, dwData120);
    msgbuild::PutWord(m_bufMsg + 124, usData124);
    m_bufMsg[126] = static_cast<char>(ucData126);
    m_bufMsg[127] = static_cast<char>(ucData127);
    m_bufMsg[128] = static_cast<char>(ucData128);
    msgbuild::PutDword(m_bufMsg + 132, dwData132);
    m_bufMsg[136] = static_cast<char>(ucData136);
    return TRUE;
}

void CMsgRegister::Process(void*) { LogMsg("%s", "Invalid msg CMsgRegister in client."); }
