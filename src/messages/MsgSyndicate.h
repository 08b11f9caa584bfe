// Syndicate actions (type 1107, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgSyndicate : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1107;
    static constexpr WORD MSG_SIZE = 20;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // A request: the action at 4 and the syndicate id at 8 (action 6 asks for
    // the syndicate's name).
    BOOL Create(int nAction, DWORD idSyn);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
