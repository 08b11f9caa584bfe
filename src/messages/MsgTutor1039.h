// The tutor relation lists (type 1039, received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

// Process reads 36-byte entries from offset 8, and only when the word at 4 is 1.
class CMsgTutor1039 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1039;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
