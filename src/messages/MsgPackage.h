// Store and warehouse item lists (type 1102, sent and received): a 20-byte
// head and item records of 96 bytes.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgPackage : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1102;
    enum { MSG_SIZE = 116, HEAD_SIZE = 20, RECORD_SIZE = 96 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    BOOL Create(BYTE ucAction, BYTE ucKind, OBJID idStore, OBJID idItem);
    BOOL Create(BYTE ucAction, BYTE ucKind, OBJID idStore, OBJID idItem, OBJID idDepot);
    void Process(void* pInfo) override;
};
