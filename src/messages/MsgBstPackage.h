// Creature store items (type 1117, sent and received): a 20-byte head and
// creature records of 152 bytes.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgBstPackage : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1117;
    enum { MSG_SIZE = 172, HEAD_SIZE = 20, RECORD_SIZE = 152 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    BOOL Create(BYTE ucAction, BYTE ucKind, OBJID idStore, DWORD dwValue18, DWORD dwValue14);
    BOOL Create(BYTE ucAction, BYTE ucKind, OBJID idStore, DWORD dwValue18, DWORD dwValue14, OBJID idDepot);
    void Process(void* pInfo) override;
};
