// Query sent when a chat link is clicked (type 1041, sent).
#pragma once

#include "network/NetMsg.h"

class CMsgLinkQuery : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1041;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The id at 8, the two values at 12 and 14 and the two texts as a string
    // pack at 16 (a null text goes as an empty one).
    BOOL Create(WORD usA, WORD usB, const char* pszFirst, DWORD idObj, const char* pszSecond);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
