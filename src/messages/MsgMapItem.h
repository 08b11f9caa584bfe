// Ground items appear/disappear/pick up, and the terrain effect objects of
// kind 17 with the hero's marked places (type 1101, sent and received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgMapItem : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1101;
    enum { MSG_SIZE = 72 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The request: id at 4, cell at 12 and 14, the action byte at 16; the
    // builder sends it. FALSE (nothing sent) for id 0.
    BOOL Create(OBJID id, WORD usPosX, WORD usPosY, BYTE ucAction);
    void Process(void* pInfo) override;
};
