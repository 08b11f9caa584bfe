// Extended NPC appears (type 1109, received).
#pragma once

#include "network/NetMsg.h"

class CMsgNpcInfoEx : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1109;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // As 2030 for characters with life and level: the view and data by kind.
    void Process(void* pInfo) override;
};
