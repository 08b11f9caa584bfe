// The wedding ceremony's message (type 2235, 20 bytes, sent and received):
// u8 action at 4, the couple at 8 and 12, the ceremony map at 16.
#pragma once

#include "network/NetMsg.h"

class CMsgConfirm2235 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2235;
    static constexpr unsigned MSG_SIZE = 20;

    CMsgConfirm2235();
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The requests: action 3, action 6, or a given code; nothing else is set.
    BOOL Create3() { return Create(3); }
    BOOL Create6() { return Create(6); }
    BOOL Create(int nAction);
    // 1 starts the ceremony, 2 ends it by the server, 3 posts window command
    // 1010, 4 stores the couple and the map, 6 ends it and asks to leave the
    // map; other codes do nothing.
    void Process(void* pInfo) override;
};
