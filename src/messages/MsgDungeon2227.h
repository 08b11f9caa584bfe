// A one-byte mission request (type 2227, sent): 1 and 2 sign up or not, 3 asks.
#pragma once

#include "messages/MsgBuild.h"
#include "network/NetMsg.h"

class CMsgDungeon2227 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2227;
    static constexpr WORD MSG_SIZE = 5;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    BOOL Create(BYTE ucValue) {
        msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
        m_bufMsg[4] = static_cast<char>(ucValue);
        return TRUE;
    }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
