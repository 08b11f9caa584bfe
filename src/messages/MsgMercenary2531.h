// The mercenary values (type 2531, sent and received): kind and value pairs.
#pragma once

#include "messages/MsgBuild.h"
#include "network/NetMsg.h"

class CMsgMercenary2531 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2531;
    // Room for the 20 bytes before the entries and exactly one entry of 8.
    static constexpr WORD SENT_SIZE = 28;
    static constexpr unsigned ENTRY_AT = 20;
    static constexpr unsigned ENTRY_SIZE = 8;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    BOOL Create(int nAction) {
        // Clearing the buffer first means that everything sent after the header is zero except the
        // action, which is cut to one byte.
        std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
        msgbuild::PutHeader(m_bufMsg, SENT_SIZE, MSG_TYPE);
        m_bufMsg[4] = static_cast<char>(nAction);
        return TRUE;
    }
    void Process(void* pInfo) override;
};
