// Small role update: the role script triggers (type 2236, sent and received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgRole2236 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2236;
    enum { MSG_SIZE = 28 };
    // Actions.
    enum { ACTION_TRIGGER = 1, ACTION_TOTAL = 2, ACTION_RESET = 3, ACTION_STEP = 4 };

    // Size and type preset; the builders write only their fields over them.
    CMsgRole2236();

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Action 1: the trigger a role runs and its parameter.
    BOOL CreateTrigger(OBJID idRole, DWORD idTrigger, DWORD dwParam);
    // Action 2: the sender's running total.
    BOOL CreateTotal(OBJID idRole, DWORD dwTotal);
    // Action 3: the role's script ended.
    BOOL CreateReset(OBJID idRole);
    // Action 4: a script step value.
    BOOL CreateStep(OBJID idRole, WORD usStep);
    void Process(void* pInfo) override;

private:
    void SetAction(WORD usAction, OBJID idRole);
};
