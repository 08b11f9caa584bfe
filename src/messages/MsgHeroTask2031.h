// Hero task update, 16 bytes (type 2031, sent and received): the character
// at 4, a data word at 8, the action at 12 and a sub-code at 14.
#pragma once

#include "messages/MsgBuild.h"
#include "network/NetMsg.h"

class CMsgHeroTask2031 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2031;
    enum { MSG_SIZE = 16 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    BOOL Create(WORD usAction, OBJID idNpc, DWORD dwData, WORD usSubCode) {
        Init();
        msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
        msgbuild::PutDword(m_bufMsg + 4, idNpc);
        msgbuild::PutDword(m_bufMsg + 8, dwData);
        msgbuild::PutWord(m_bufMsg + 12, usAction);
        msgbuild::PutWord(m_bufMsg + 14, usSubCode);
        return TRUE;
    }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
