// Entering or leaving an instance mission (type 2223, sent and received), 24 bytes.
#pragma once

#include "network/NetMsg.h"

class CMsgDungeon2223 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2223;
    static constexpr WORD MSG_SIZE = 24;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared: action at 4, mission at 6, role at 12, result at 20.
    BOOL Create(int nAction, WORD usMission, OBJID idRole, int nResult);
    void Process(void* pInfo) override;
};
