// The stall site record under a booth (type 1129, received); the hero keeps it.
#pragma once

#include "network/NetMsg.h"

class CMsgSynMember1129 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1129;
    enum { PACK_OFFSET = 36 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
