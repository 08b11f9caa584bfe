// Full item record (type 1008, received): by its action the client creates
// a new item or refreshes one and puts it where the action says.
#pragma once

#include "network/NetMsg.h"

class CItem;
class CMsgReader;

class CMsgItemInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1008;
    enum { MSG_FIXED_SIZE = 75, STRING_PACK_OFFSET = 75 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
