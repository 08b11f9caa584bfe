// Instance-dungeon data (type 2221, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgDungeon2221 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2221;
    enum { MSG_SIZE = 32, HEAD_SIZE = 8, RECORD_SIZE = 24 };
    // The list query: the data word, the rest zero.
    BOOL Create(DWORD dwData);

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
