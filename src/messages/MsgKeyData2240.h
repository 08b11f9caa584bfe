// Keyed data records (type 2240, received).
#pragma once

#include "network/NetMsg.h"

class CMsgKeyData2240 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2240;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Shows the type's notice or asks the main window to open the type's window.
    void Process(void* pInfo) override;
};
