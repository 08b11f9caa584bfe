// The creature-side contests (type 2100, sent and received), 28 bytes.
#pragma once

#include "network/NetMsg.h"

class CMsgPetSide2100 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2100;
    static constexpr WORD MSG_SIZE = 28;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Cleared: the third and fourth values 0, the fifth -1.
    BOOL Create(int nAction, int nKind, DWORD dwData1, DWORD dwData2, int nSide);
    // Cleared: the fourth value 0, the fifth -1.
    BOOL Create(int nAction, int nKind, DWORD dwData1, DWORD dwData2, DWORD dwData3, int nSide);
    void Process(void* pInfo) override;
};
