// Records for the counsellor manager (type 1040, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgCounsellor1040 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1040;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    enum { RECORD_SIZE = 44 };
    // Kind at 4, then the 44-byte record.
    BOOL Create(int nKind, const void* pRecord);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
