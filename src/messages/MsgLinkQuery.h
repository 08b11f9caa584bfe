// Query sent when a rich-text link is clicked (type 1041, sent).
#pragma once

#include "network/NetMsg.h"

class CMsgLinkQuery : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1041;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
