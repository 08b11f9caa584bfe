// Map state (type 1110, received): which map the hero is in. It sets the
// current map's ids and switches the sky effects by the map's flags.
#pragma once

#include "network/NetMsg.h"

class CMsgScreenEvent : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1110;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // idMap at 4, idDoc at 8.
    void Process(void* pInfo) override;
};
