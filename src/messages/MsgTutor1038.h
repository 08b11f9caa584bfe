// One tutor relation record (type 1038, received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

// Each message holds a single record without a count; Process adds it to the tutor's first rank
// list.
class CMsgTutor1038 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1038;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
