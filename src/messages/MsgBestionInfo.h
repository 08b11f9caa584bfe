// A creature appears or its whole state comes again (type 1116, received):
// 68 bytes and a string pack with the name.
#pragma once

#include "network/NetMsg.h"

class CMsgBestionInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1116;
    static constexpr unsigned PACK_AT = 68;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

// The creature's grade tier of a grade value: 1 up to 1, 2 up to 5, 3 up to
// 20, 4 up to 100, 5 up to 120, 6 above.
int PetGradeTier(int nValue);
