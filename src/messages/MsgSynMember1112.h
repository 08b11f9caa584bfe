// A syndicate member queried by name (type 1112, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgSynMember1112 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1112;
    enum { MSG_SIZE = 56 };
    // FALSE for a missing name or one longer than 15 characters.
    BOOL Create(const char* pszName);

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
