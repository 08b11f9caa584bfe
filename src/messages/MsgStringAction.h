// String action: a data word, an action and packed strings (type 1015, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgStringAction : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1015;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Builders: data word at 4 (or two 16-bit words at 4 and 6), action at 8,
    // then the string pack with the text (none for a null text). FALSE when
    // the text does not fit the pack.
    BOOL Create(int nAction, const char* szText, int nData);
    // The text travels as a role name: FALSE for a null text or one of 16
    // characters or more.
    BOOL Create(int nAction, const char* szText, WORD usData1, WORD usData2);
    BOOL Create(int nAction, WORD usData1, WORD usData2);
    BOOL Create(int nAction);
    void Process(void* pInfo) override { ProcessNothing(pInfo); }
};
