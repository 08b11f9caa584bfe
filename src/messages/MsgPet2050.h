// A creature's detail record (type 2050, received), 104 bytes: kind 12 a
// creature the hero views, 13 one of the hero's own.
#pragma once

#include "network/NetMsg.h"

class CMsgPet2050 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2050;
    static constexpr unsigned RECORD_AT = 12;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
