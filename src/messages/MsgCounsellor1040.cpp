#include "messages/MsgCounsellor1040.h"

#include <cstring>

#include "messages/MsgBuild.h"

BOOL CMsgCounsellor1040::Create(int nKind, const void* pRecord) {
    if (!pRecord) return FALSE;
    Init();
    msgbuild::PutDword(m_bufMsg + 4, static_cast<DWORD>(nKind));
    std::memcpy(m_bufMsg + 8, pRecord, RECORD_SIZE);
    msgbuild::PutHeader(m_bufMsg, 8 + RECORD_SIZE, MSG_TYPE);
    return TRUE;
}
