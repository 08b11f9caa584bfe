// The tutor information block and the tutor requests (type 2042, sent and received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CMsgTutor2042 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2042;
    enum { PACK_OFFSET = 28, PACK_SIZE = 993, MSG_FIXED = 32 };
    enum { TUTOR2042_SEND_TEXT = 0, TUTOR2042_QUERY = 1, TUTOR2042_QUERY_SELF = 2, TUTOR2042_INFO = 3, TUTOR2042_QUERY4 = 4 };
    // Each builder sends the message: two texts (action 0; FALSE, nothing
    // sent, when they do not fit), the hero's own query (2) and the query
    // of an id (action 1 or 4).
    BOOL Create(const char* pszText1, const char* pszText2);
    BOOL Create();
    BOOL Create(DWORD dwAction, OBJID idRole);

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};
