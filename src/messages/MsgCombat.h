// The hero's one-to-one combat (type 1030, 32 bytes, sent and received):
// request, refusal, begin with an arena, halt, pet mark and result.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

enum {
    COMBAT_REQUEST = 1,
    COMBAT_REFUSED = 3,
    COMBAT_BEGIN = 4,
    COMBAT_HERO = 5,
    COMBAT_HALT = 6,
    COMBAT_PETMARK = 7,
    COMBAT_RESULT = 8,
};

class CMsgCombat : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1030;
    enum { MSG_SIZE = 32 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The first role at 4, the second at 8, the type at 12; always TRUE.
    BOOL Create(OBJID idFirst, OBJID idSecond, WORD usType);
    void Process(void* pInfo) override;
};
