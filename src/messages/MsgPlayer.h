// Another player or monster enters view (type 1014, received).
#pragma once

#include "network/NetMsg.h"

class CPlayer;

class CMsgPlayer : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1014;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Finds the role in its map's player set or makes it anew (a low-id role
    // always anew), fills it from the fixed part and the names, and places it.
    void Process(void* pInfo) override;

    // The role of show mode 1: kept outside every scene for the player-view
    // windows until the next one comes.
    static CPlayer* GetPreviewRole();
    static void ReleasePreviewRole();
};
