// The luck areas (type 2260, sent and received): area records for the
// luck-area manager, the guardian of an area and the manager's selections.
#pragma once

#include "network/NetMsg.h"

class CMsgLuckArea : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2260;
    static constexpr WORD MSG_SIZE = 64;
    static constexpr unsigned RECORD_AT = 16;
    static constexpr unsigned RECORD_SIZE = 48;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared: size 64, the action at 4, the value at 8, no records.
    BOOL Create(int nAction, DWORD dwValue);
    void Process(void* pInfo) override;
};
