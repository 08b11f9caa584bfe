// The hero's mercenary tasks (type 2049, sent and received), 266 bytes when
// sent; the request values are not aligned.
#pragma once

#include "network/NetMsg.h"

class CMsgMercenary : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2049;
    static constexpr WORD SENT_SIZE = 266;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared: the action at 4, the first value at 6 and, but for actions 1
    // and 5, the second at 10.
    BOOL Create(int nAction, DWORD dwData1, DWORD dwData2);
    void Process(void* pInfo) override;
};
