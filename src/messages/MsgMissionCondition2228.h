// A mission notice without fields (type 2228, received): posts 3809.
#pragma once

#include "base/PostCmd.h"
#include "network/NetMsg.h"

class CMsgMissionCondition2228 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2228;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* /*pInfo*/) override { PostCmd(3809, 0); }
};
