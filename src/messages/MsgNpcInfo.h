// NPC appears (type 2030, sent and received).
#pragma once

#include "network/NetMsg.h"

class CMsgNpcInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2030;
    enum { MSG_SIZE = 36 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The request: the cell at 8 and 10, the look code at 12; always TRUE.
    BOOL Create(WORD usPosX, WORD usPosY, DWORD dwLookType);
    // Puts a new role of the id (an old one is removed first) into its map's
    // player set with the view, name and kind of its role data record; kind
    // 122 is a combat region, not a role.
    void Process(void* pInfo) override;
};
