// Role action answer (type 2241, sent and received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgRoleAction2241 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2241;
    enum { MSG_SIZE = 24 };

    // The common check alone: any type the factory hands it passes.
    BOOL Create(const char* pBuf, unsigned short usLen) override { return CNetMsg::Create(pBuf, usLen); }
    // The action byte at 4 (1 and 2 move, 3 jump), the data at 8, the role at
    // 12 and the cell at 20 and 22.
    BOOL Create(BYTE ucAction, DWORD dwData, OBJID idRole, WORD usPosX, WORD usPosY);
    // The jump: action 3 without data.
    BOOL Create(OBJID idRole, WORD usPosX, WORD usPosY);
    void Process(void* pInfo) override;
};
