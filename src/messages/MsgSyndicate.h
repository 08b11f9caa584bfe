// Syndicate actions (type 1107, sent and received): the action, two values
// and names in a string pack at 17.
#pragma once

#include "network/NetMsg.h"

enum {
    SYNACT_APPLYJOIN = 1,
    SYNACT_INVITE = 2,
    SYNACT_LEAVE = 3,
    SYNACT_NAMED4 = 4,
    SYNACT_ENEMY_DEL = 8,
    SYNACT_ALLY_DEL = 10,
    SYNACT_SYNINFO = 14,
    SYNACT_WHITEFRAME = 17,
    SYNACT_BLACKFRAME = 18,
    SYNACT_DESTROY = 19,
    SYNACT_SETMARK = 20,
    SYNACT_SETVALUE21 = 21,
    SYNACT_NAMELIST = 110,
    SYNACT_DATE = 119,
    SYNACT_VIEWINFO = 120,
    SYNACT_SETRANK = 121,
    SYNACT_RESETRANK = 125,
    SYNACT_VIEWINFO2 = 137,
    SYNACT_HANDOVER = 138,
    SYNACT_RANK200 = 140,
    SYNACT_RANK200_QUERY = 141,
    SYNACT_APPLY_DONE = 143,
    SYNACT_INVITE_DONE = 144,
};

class CMsgSyndicate : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1107;
    static constexpr WORD MSG_SIZE = 20;
    enum { PACK_OFFSET = 17 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The action with one or two values (size 20; action 6 asks for the
    // name of the syndicate id), or with a name in the pack (size 19 + the
    // pack) and a value.
    BOOL Create(int nAction, DWORD dwData);
    BOOL Create(int nAction, DWORD dwData, DWORD dwData2);
    BOOL Create(int nAction, const char* pszName, DWORD dwData);
    BOOL Create(int nAction, const char* pszName);
    void Process(void* pInfo) override;
};
