// Creature store items (type 1117, sent and received): a 20-byte head and
// creature records of 152 bytes.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

// The server's hosting record of a creature in a keeper's hosting store
// (action 5, store kind 90); it keeps its values until the next record.
struct TransformHostInfo {
    DWORD idItem = 0;
    int nMainScore = 0;
    DWORD nNeedScore = 0;
    int nUsedScore = 0;
    DWORD nTransformTimes = 0;
    // Hosting seconds left when the record arrived; 0: not hosted.
    DWORD nHostSeconds = 0;
    DWORD nMagicStone = 0;
    DWORD dwRecvTime = 0;
};
extern TransformHostInfo g_objTransformHostInfo;

class CMsgBstPackage : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1117;
    enum { MSG_SIZE = 172, HEAD_SIZE = 20, RECORD_SIZE = 152 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    BOOL Create(BYTE ucAction, BYTE ucKind, OBJID idStore, DWORD dwValue18, DWORD dwValue14);
    BOOL Create(BYTE ucAction, BYTE ucKind, OBJID idStore, DWORD dwValue18, DWORD dwValue14, OBJID idDepot);
    void Process(void* pInfo) override;
    // Fills the hosting record from this message (action 5, store kind 90).
    void SetTransformInfo();
};
