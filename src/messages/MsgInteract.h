// One interaction between two roles (type 1022, 32 bytes, sent and
// received): attacks, kills, marriage proposals and a few effect and death
// notices.
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CPlayer;

enum {
    INTERACT_MELEEATTACK = 2,
    INTERACT_COURT = 8,
    INTERACT_MARRY = 9,
    INTERACT_DIVORCE = 10,
    INTERACT_KILLED = 14,
    INTERACT_SKILLCMD = 20,
    INTERACT_MAGICATTACK = 21,
    INTERACT_CASTMOTION = 22,
    INTERACT_KNOCKBACK = 24,
    INTERACT_RANGEDATTACK = 25,
    INTERACT_SPECIALTARGET = 28,
    INTERACT_SOULEFFECT = 32,
    INTERACT_RETURNEFFECT = 35,
    INTERACT_COURTACCEPT = 36,
    INTERACT_DEATHCOUNTDOWN = 37,
    INTERACT_DEATHEND = 38,
    INTERACT_FLOATNUMBER = 40,
    INTERACT_LINKROLE = 42,
};

class CMsgInteract : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1022;
    enum { MSG_SIZE = 32 };

    // The fields of a received message (0 outside its size).
    struct Record {
        DWORD dwTimeStamp;
        OBJID idSender;
        OBJID idTarget;
        WORD usPosX;
        WORD usPosY;
        WORD usAction;
        DWORD dwData;
        DWORD dwEffectFlags;
        WORD usMagicType() const { return static_cast<WORD>(dwData & 0xFFFF); }
        WORD usLevel() const { return static_cast<WORD>(dwData >> 16); }
    };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Builders: size 32, type 1022, the sender's clock at 4, then the fields.
    // Magic form: the magic type at 24 and the level at 26, scrambled with
    // the clock (network/MsgScramble.h); the target and the cell go as given
    // (a magic attack's sender scrambles them). The direction is not stored.
    // FALSE for sender 0.
    BOOL Create(WORD usAction, OBJID idSender, OBJID idTarget, WORD nPosX, WORD nPosY, WORD usMagicType,
                WORD usLevel, int nDir);
    // Data form: the data as one word at 16 (over the cell). FALSE for either id 0.
    BOOL Create(WORD usAction, OBJID idSender, OBJID idTarget, DWORD dwData);
    // Cell form: the cell at 16 and 18, the data at 24. FALSE for either id 0.
    BOOL Create(WORD usAction, OBJID idSender, OBJID idTarget, WORD nPosX, WORD nPosY, DWORD dwData);

    Record GetRecord() const;
    void Process(void* pInfo) override;

    // The PK notice of a kill (commands 1126 with 120 .. 125).
    static void NotifyPkKill(CPlayer* pKiller, CPlayer* pTarget);
    // The hero's death line on channel 2005 (texts 300376, 300377).
    static void ShowDeathNotice(CPlayer* pKiller);
};
