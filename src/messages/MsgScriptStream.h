// Script stream commands for CScriptStreamMgr (type 1134, received).
#pragma once

#include "network/NetMsg.h"

class CMsgScriptStream : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1134;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
