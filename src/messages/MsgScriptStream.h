// One ranking page (type 1134, received): its rows go to the ranking list
// store under the page key and the ranking window is told.
#pragma once

#include "network/NetMsg.h"

class CMsgScriptStream : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1134;
    enum { KEY_AT = 8, VALUE_AT = 12, AMOUNT_AT = 18, ROWS_AT = 20, ROW_SIZE = 44, NAME_SIZE = 16 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
