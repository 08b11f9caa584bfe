// Contact requests, additions and removals (type 1036, sent and received),
// with the name in a string pack at 10.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

enum {
    CONTACT_APPLY = 1,
    CONTACT_ADD = 2,
    CONTACT_ADDED = 3,
    CONTACT_AGREE = 4,
    CONTACT_QUERY = 5,
    CONTACT_DEL = 6,
};

class CMsgContactPerson : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1036;
    enum { PACK_OFFSET = 10 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Size 11 + the pack; a null name is logged and sends an empty pack.
    BOOL Create(WORD usAction, OBJID idRole, const char* pszName);
    void Process(void* pInfo) override;
};
