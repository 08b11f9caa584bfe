// Castle building changes (type 1137, received).
#pragma once

#include "network/NetMsg.h"

// The word at 4 picks build, remove, move or level change for the building keyed at 8.
class CMsgCastle1137 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1137;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
