// The family actions (type 2051, sent and received): action, id, two values and texts in a string pack at 20.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgFamily : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2051;
    enum { PACK_OFFSET = 20 };
    enum {
        FAMILYACT_SETINFO = 1,
        FAMILYACT_INVITE = 2,
        FAMILYACT_INVITE_ANSWER = 3,
        FAMILYACT_APPLY = 4,
        FAMILYACT_APPLY_ANSWER = 5,
        FAMILYACT_LIST = 12,
        FAMILYACT_MEMBER = 16,
        FAMILYACT_LIST2 = 18,
        FAMILYACT_DELMEMBER = 19,
        FAMILYACT_LIST3 = 23,
        FAMILYACT_SETWORD = 24,
        FAMILYACT_TERRITORY = 25,
        FAMILYACT_TERRITORY_LIST = 27,
        FAMILYACT_ITEMS = 28,
        FAMILYACT_GAIN = 31,
        FAMILYACT_NOTICE = 33,
    };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // A request: the action, two data words and an empty string pack.
    BOOL Create(WORD usAction, DWORD dwData1, DWORD dwData2);
    void Process(void* pInfo) override;
};
