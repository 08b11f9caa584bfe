// The member records of the tutor system (type 2038, sent and received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgTutorList : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2038;
    enum { MSG_SIZE = 80 };
    enum { TUTORLIST_DEL = 1, TUTORLIST_SET = 2, TUTORLIST_UPDATE = 3, TUTORLIST_QUERY = 4 };
    // The action at 4, size 80.
    BOOL Create(BYTE ucAction);

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
