// General action message, 28 bytes, action codes 9528 to 9928 (type 1010, sent and received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CRole;

// Action codes the client sends.
enum {
    actionFaceDir = 9528,
    actionSharedAction = 9530,
    actionChgMap = 9534,
    actionRevive = 9552,
    actionGhost = 9558,
    actionSynchro = 9559,
    actionQueryPlayer = 9565,
    actionReleaseBlock = 9787,
};

// The login query chain, world entry and map changes.
enum {
    actionFlyMap = 9535,
    actionEnterMap = 9541,
    actionGetItemSet = 9542,
    actionGetGoodFriend = 9543,
    actionGetWeaponSkillSet = 9554,
    actionGetMagicSet = 9555,
    actionGetSynAttr = 9557,
    actionQueryTutor = 9605,
    actionTransPos = 9623,
    actionQueryCharmSort = 9635,
    actionQuerySkillSet = 9636,
    actionQueryPwdState = 9638,
    actionQueryCard = 9639,
    actionCheckCarryStatus = 9716,
    actionGetFamilyAttr = 9834,
};

// The battle power and the play time.
enum {
    actionBattlePowerValue = 9845,
    actionOnlineTimeSwitch = 9856,
    actionOnlineTimeValue = 9857,
};

// The range of the action codes and the four received codes that query an
// unknown role.
enum {
    ACTION_CODE_FIRST = 9528,
    ACTION_CODE_LAST = 9928,
    actionEmotionRole = 9546,
    actionRoleSign = 9563,
};

class CMsgAction : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1010;
    enum { MSG_SIZE = 28 };

    // The fields of a received record; a field outside its size reads as 0.
    struct Record {
        DWORD dwTimeStamp;
        OBJID idUser;
        WORD usPosX;
        WORD usPosY;
        WORD usDir;
        DWORD dwData;
        WORD usAction;
    };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Builders. Each clears the packet first, so fields it does not write are
    // 0; FALSE (nothing written) for a role id of 0.
    // The clock at 4, the role, its cell and direction, the code and its data
    // (the login-chain codes carry the chain marker instead of the data).
    BOOL Create(OBJID idUser, int nPosX, int nPosY, int nDir, int nAction, DWORD dwData = 0);
    // The same with the data as two 16-bit halves (a cell), no marker, and
    // the leading word given (0: the clock).
    BOOL Create(OBJID idUser, int nPosX, int nPosY, int nDir, int nAction, WORD usLow, WORD usHigh,
                DWORD dwStamp = 0);
    // The clock, the role and the code.
    BOOL Create(OBJID idUser, int nAction);

    // Builders whose leading word (offset 4) is a value the caller gives
    // instead of the clock. "Marked" ones put the login-chain marker of the
    // data into the data word. FALSE, nothing written, where the refusal says.
    // Value, role, data, code; refused for value or role 0.
    BOOL CreateValued(DWORD dwValue, OBJID idUser, DWORD dwData, int nAction);
    // Value, direction, data, code; refused for value 0.
    BOOL CreateValuedDir(DWORD dwValue, int nDir, DWORD dwData, int nAction);
    // Value, role, marked data, code; refused for role 0.
    BOOL CreateValuedMarked(DWORD dwValue, OBJID idUser, DWORD dwData, int nAction);
    // Value, role, code, marked 0; refused for value or role 0.
    BOOL CreateValuedMarked(DWORD dwValue, OBJID idUser, int nAction);
    // Value, role, cell, code, marked 0; x 0 leaves the whole cell 0; refused
    // for value or role 0.
    BOOL CreateValuedCell(DWORD dwValue, OBJID idUser, int nPosX, int nPosY, int nAction);
    // Role, value, marked data, direction, code; refused for role, value or data 0.
    BOOL CreateValuedDirMarked(OBJID idUser, DWORD dwValue, DWORD dwData, int nDir, int nAction);
    // Value, cell, direction, code, data, no role; refused for value 0.
    BOOL CreateValuedCellDir(DWORD dwValue, int nPosX, int nPosY, int nDir, int nAction, DWORD dwData);
    // Role, data, code; leading word 0; never refused.
    BOOL CreateUnstamped(OBJID idUser, DWORD dwData, int nAction);
    // Role, a 32-bit key at offsets 12-15, code; leading word 0; never refused.
    BOOL CreateKeyed(OBJID idUser, DWORD dwKey, int nAction);
    // Value, role, marked data, code, key at offsets 12-15; refused for role 0.
    BOOL CreateValuedKeyed(DWORD dwValue, OBJID idUser, DWORD dwData, int nAction, DWORD dwKey);

    // The received record, read within its size field.
    Record GetRecord() const;
    // Routes the code to its handler (see MsgActionProcess.cpp).
    void Process(void* pInfo) override;

    // A handler of one received code: the record and the role it names (the
    // hero included).
    using Handler = void (*)(Record& rec, CRole& role);
    // The handler of a code, or null for the ignore path (codes outside the
    // range included).
    static Handler GetHandler(int nAction);
};

// What the data word of a request of the code carries: the data itself, or
// for the twelve codes of the login query chain the hero's id on the one
// chain step the id selects and 0 on the others (the server uses the same rule).
DWORD ActionDataMarker(int nAction, DWORD dwData, OBJID idHero);
// The chain step (0..11) of a login-chain code, or -1 for other codes.
int GetLoginChainStep(int nAction);
