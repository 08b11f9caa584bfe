// A syndicate record, the own or a viewed one (type 1114, received).
#pragma once

#include "network/NetMsg.h"

class CMsgSynMember1114 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1114;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
