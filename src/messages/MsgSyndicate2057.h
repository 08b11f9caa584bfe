// The syndicate totem's rank and item lists (type 2057, received).
#pragma once

#include "network/NetMsg.h"

class CMsgSyndicate2057 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2057;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
