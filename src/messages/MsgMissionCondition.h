// The instance mission's conditions (type 2224, received): an action byte
// and a string pack of condition texts.
#pragma once

#include "network/NetMsg.h"

class CMsgMissionCondition : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2224;
    static constexpr unsigned PACK_AT = 5;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
