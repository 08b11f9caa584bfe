// General action message, 28 bytes, action codes 9528 to 9928 (type 1010, sent and received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

class CRole;

// Action codes the client sends.
enum {
    actionChgDir = 9528,
    actionPose = 9530,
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

// Role position, movement and removal; poses, appearance and role effects.
enum {
    actionLeaveMap = 9545,
    actionSetRWeapon = 9548,
    actionClearRWeapon = 9549,
    actionUpLevel = 9550,
    actionPkMode = 9556,
    actionChgFace = 9562,
    actionMapEffect = 9567,
    actionShowMoney = 9580,
    actionKickBack = 9584,
    actionRoleEffect = 9587,
    actionTeleportBegin = 9618,
    actionTeleportEnd = 9619,
    actionSpecialMove = 9620,
    actionDelRole = 9624,
    actionCoolPose = 9677,
    actionBless = 9690,
    actionTransScroll = 9750,
    actionUltraAddition = 9768,
    actionLotteryEffect = 9769,
    actionSetTarget = 9807,
    actionGuardian = 9828,
    actionSkill305 = 9843,
    actionRunTrigger = 9863,
    actionPosCorrect = 9869,
    actionNumenCarry = 9872,
    actionShiftPosA = 9877,
    actionShiftPosB = 9878,
    actionMoveKind114 = 9891,
    actionMapFlags = 9892,
    actionSkill7019 = 9893,
    actionPullRole = 9901,
    actionCatchInterrupt = 9903,
    actionQueueKind190 = 9906,
    actionMoveKind42 = 9919,
    actionStateImmune = 9920,
    actionUnHitEffect = 9921,
};

// Hero state, timers, offline training and items.
enum {
    actionStopHeroMove = 9566,
    actionHeroStatusA = 9622,
    actionHeroStatusB = 9626,
    actionHeroFlag23 = 9676,
    actionStopAutoAction = 9682,
    actionBonusTime = 9688,
    actionBonusEffect = 9689,
    actionToggleState = 9757,
    actionOfflineTraining = 9758,
    actionOfflineCheck = 9759,
    actionTimerValue = 9773,
    actionItemPowerValue = 9788,
    actionCounsellorItem = 9789,
    actionClientFlagNotice = 9797,
    actionClientNotice = 9798,
    actionClearGemSlot = 9844,
    actionSecurityAdvice = 9851,
    actionQuerySecurityAdvice = 9852,
    actionSecurityAdvice2 = 9853,
    actionLuckyTurnSet = 9923,
    actionLuckyTurnSend = 9924,
    actionLuckyTurnResult = 9925,
    actionLuckyTurnEnd = 9926,
    actionItemTypeNotice = 9928,
};

// Team, booth, relations, syndicate, broadcasts and interface notices.
enum {
    actionTeamLeaderPos = 9564,
    actionTeamMark = 9569,
    actionTeamMemberFlag = 9751,
    actionCreateBooth = 9570,
    actionBoothStart = 9572,
    actionCloseBooth = 9573,
    actionBoothQuery = 9707,
    actionBoothBuy = 9708,
    actionBoothAction9709 = 9709,
    actionBoothAction9710 = 9710,
    actionBoothDeposit = 9711,
    actionBoothDeposit2 = 9712,
    actionBoothAction9713 = 9713,
    actionBoothAction9714 = 9714,
    actionQueryPlayerLook = 9576,
    actionQueryRelation = 9582,
    actionQueryFriendInfo = 9560,
    actionTutorApply = 9599,
    actionStudentApply = 9600,
    actionTutorAnswer9601 = 9601,
    actionTutorAnswer9602 = 9602,
    actionTutorAction9603 = 9603,
    actionTutorMemberQuery = 9604,
    actionTutorAction9606 = 9606,
    actionTutorNotice = 9621,
    actionRelationAction = 9633,
    actionQueryPlayerCard = 9837,
    actionRelationSet10 = 9861,
    actionRelationSet9 = 9862,
    actionSynAction9598 = 9598,
    actionSynQuery9841 = 9841,
    actionSynQuery9848 = 9848,
    actionSynNotice = 9854,
    actionBroadcastAction9697 = 9697,
    actionBroadcastAction9698 = 9698,
    actionBroadcastAction9699 = 9699,
    actionBroadcastAction9700 = 9700,
    actionBroadcastAction9777 = 9777,
    actionBroadcastAction9778 = 9778,
    actionBroadcastAction9779 = 9779,
    actionBroadcastAction9780 = 9780,
    actionTalkNotice = 9860,
    actionPostCommand = 9575,
    actionSynNoop = 9578,
    actionUiNotice = 9596,
    actionContinueYes = 9629,
    actionContinueNo = 9630,
    actionNotice1204A = 9747,
    actionNotice1204B = 9748,
    actionNotice1205 = 9749,
    actionRefreshItems = 9755,
    actionEventNotice = 9770,
    actionAwardNotice = 9827,
    actionNotice1416 = 9836,
    actionNpcConfirm = 9894,
    actionAgreeReply = 9922,
};

// The hero's creatures.
enum {
    actionCreatePet = 9737,
    actionPetDelMagic = 9585,
    actionPetGrade = 9765,
    actionCoolDown = 9907,
    actionPetTalent = 9752,
    actionPetAffinity = 9634,
    actionPetCalcine9738 = 9738,
    actionPetCalcine9739 = 9739,
    actionPetCalcine9740 = 9740,
    actionPetRebuild = 9741,
    actionPetFusion = 9742,
    actionPetAction9743 = 9743,
    actionPetStarQuery = 9744,
    actionPetFusion1 = 9745,
    actionPetFusion2 = 9746,
    actionPetStarResult = 9753,
    actionPetStarQuery2 = 9754,
    actionPetFusion6 = 9756,
    actionPetExchange = 9760,
    actionPetFusion3 = 9761,
    actionPetFusion4 = 9762,
    actionPetDetail = 9764,
    actionPetPurchaseQuery = 9784,
    actionPetStarRank = 9835,
    actionTotem9839 = 9839,
    actionTotem9840 = 9840,
    actionTotem9842 = 9842,
    actionTotem9846 = 9846,
    actionTotem9849 = 9849,
    actionTotem9850 = 9850,
    actionPetBarSkill = 9897,
    actionPetBarAction = 9899,
};

// Codes the hero only sends.
enum {
    actionRevive1 = 9687,
    actionRevive2 = 9859,
    actionStateTimeout = 9558,
    actionReviveOption1 = 9631,
    actionReviveOption2 = 9632,
    actionHeroRequest9553 = 9553,
    actionHeroRequest9628 = 9628,
    actionTaskAction9607 = 9607,
    actionTaskAction9608 = 9608,
    actionTaskAction9610 = 9610,
    actionTaskAction9611 = 9611,
    actionTaskAction9615 = 9615,
    actionTaskAction9617 = 9617,
    actionHeroRequest9715 = 9715,
    actionHeroRequest9766 = 9766,
    actionHeroRequest9767 = 9767,
    actionClickRequest = 9774,
    actionTitle = 9783,
    actionHeroIdle = 9787,
    actionHeroRequest9838 = 9838,
    actionChangeCoat = 9847,
    actionRemoteBrowse = 9855,
    actionSpecialSkill = 9866,
    actionSpecialSkill2 = 9867,
    actionEnterHall = 9868,
    actionRaiseRequest = 9896,
};

// The range of the action codes and the four received codes that query an
// unknown role.
enum {
    ACTION_CODE_FIRST = 9528,
    ACTION_CODE_LAST = 9928,
    actionJump = 9546,
    actionMine = 9563,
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

    // Every field of a record as it is (a record sent back to the server).
    BOOL Create(const Record& rec);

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
