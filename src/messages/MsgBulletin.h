// Bulletin entries (type 1111, received).
#pragma once

#include "network/NetMsg.h"

class CMsgBulletin : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1111;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Action 3: the bulletin's entries, one for every full triple of strings.
    void Process(void* pInfo) override;
};
