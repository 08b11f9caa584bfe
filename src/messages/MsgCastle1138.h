// Castle building pages (type 1138, received); asks for the next page.
#pragma once

#include "network/NetMsg.h"

class CMsgCastle1138 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1138;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
