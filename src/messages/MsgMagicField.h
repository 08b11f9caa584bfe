// Magic fields (type 2063, received): records of 72 bytes from offset 8
// that the magic-field manager adds (1 announced, 2 quiet) or removes (3).
#pragma once

#include "network/NetMsg.h"

class CMsgMagicField : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2063;
    static constexpr unsigned HEAD_SIZE = 8;
    static constexpr unsigned RECORD_SIZE = 72;
    static constexpr unsigned MAX_RECORDS = 14;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
