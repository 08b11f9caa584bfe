// One of the hero's own creatures is called out (type 2035, received, 24
// bytes): the creature's id at 4, its look at 8, its type at 12, the cell at
// 16 and 18 and the hero's item that holds it at 20.
#pragma once

#include "network/NetMsg.h"

class CMsgPetInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2035;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
