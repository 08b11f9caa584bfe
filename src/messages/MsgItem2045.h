// A few numeric values of one of the hero's items (type 2045, received):
// the item id, the number of pairs and the (kind, value) pairs.
#pragma once

#include "network/NetMsg.h"

class CMsgItem2045 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2045;
    enum { PAIR_OFFSET = 12, PAIR_SIZE = 8 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
