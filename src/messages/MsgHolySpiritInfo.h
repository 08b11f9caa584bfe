// The companion spirits (type 2233, received): the hero's spirit, the look
// of another player's, a look preview and a spirit appearing with its owner.
#pragma once

#include "network/NetMsg.h"

class CHolySpirit;
class CPlayer;

class CMsgHolySpiritInfo : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2233;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    void Process(void* pInfo) override;
};

// The look record of table 87 for the owner's profession sort and look digit
// at the spirit's level applied to the spirit: what each step takes.
enum { SPIRIT_LOOK_VIEW = 1, SPIRIT_LOOK_HAIR = 2, SPIRIT_LOOK_FACE = 4, SPIRIT_LOOK_VALUE_A = 8,
       SPIRIT_LOOK_EFFECT = 16 };
void ApplySpiritLook(CHolySpirit& spirit, const CPlayer& owner, int nLookDigit, int nLevel, int nParts);
