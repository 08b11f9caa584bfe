// Sets/clears a two-value mark on a role (type 1042, received).
#pragma once

#include "network/NetMsg.h"

class CMsgRoleMark1042 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1042;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
