// Script dialog lines (type 2070, received; answers go as 2032).
#pragma once

#include "network/NetMsg.h"

class CMsgScriptDialog : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2070;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
