// Life skill / magic level update (type 1132, received).
#pragma once

#include "network/NetMsg.h"

class CMsgLifeSkill : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1132;

    // The common check alone: any type the factory hands it passes.
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CNetMsg::Create(pBuf, usLen); }
    // Training codes 500 to 599 store level + 1; a life skill whose record
    // exists stores the level as sent.
    void Process(void* pInfo) override;
};
