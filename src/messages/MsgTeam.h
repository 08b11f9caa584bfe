// Team actions (type 1023, sent and received): 16 bytes with the action and
// the role it is about; action 30 carries the team's value, action 31 the
// members' values.
#pragma once

#include <deque>

#include "network/NetMsg.h"
#include "role/RoleId.h"

enum {
    TEAMACT_CREATE = 0,
    TEAMACT_APPLYJOIN = 1,
    TEAMACT_LEAVE = 2,
    TEAMACT_ACCEPTINVITE = 3,
    TEAMACT_INVITE = 4,
    TEAMACT_ACCEPTAPPLY = 5,
    TEAMACT_DISMISS = 6,
    TEAMACT_KICK = 7,
    TEAMACT_DEFSHARE_ON = 8,
    TEAMACT_DEFSHARE_OFF = 9,
    TEAMACT_RULE1_OFF = 10,
    TEAMACT_RULE1_ON = 11,
    TEAMACT_RULE2_OFF = 12,
    TEAMACT_RULE2_ON = 13,
    TEAMACT_RULE3_OFF = 15,
    TEAMACT_RULE3_ON = 16,
    TEAMACT_RULE4_OFF = 17,
    TEAMACT_RULE4_ON = 18,
    TEAMACT_RULE5_OFF = 19,
    TEAMACT_RULE5_ON = 20,
    TEAMACT_SETLEADER = 21,
    TEAMACT_NEWLEADER = 22,
    TEAMACT_LEADERLEAVE = 23,
    TEAMACT_AUTOACCEPT_OFF = 24,
    TEAMACT_AUTOACCEPT_ON = 25,
    TEAMACT_AUTOJOIN_OFF = 28,
    TEAMACT_AUTOJOIN_ON = 29,
    TEAMACT_TEAMVALUE = 30,
    TEAMACT_MEMBERVALUES = 31,
    TEAMACT_STATUSCMD3 = 32,
    TEAMACT_STATUSCMD4 = 33,
    TEAMACT_BOARDAPPLY = 34,
    TEAMACT_REQUEST35 = 35,
    TEAMACT_BOARDINVITE = 36,
    TEAMACT_REQUEST37 = 37,
};

// A team position record the map marks: its action (12 and 13 are drawn),
// cell, map and record count.
struct CTeamPosRecord {
    DWORD dwAction;
    int nCellX;
    int nCellY;
    DWORD idMap;
    int nCount;
};

class CMsgTeam : public CNetMsg {
public:
    // The process-wide team position records.
    static std::deque<CTeamPosRecord>& GetPosRecords();
    static constexpr WORD MSG_TYPE = 1023;
    static constexpr unsigned MSG_SIZE = 16;
    static constexpr unsigned VALUE_HEAD = 8;
    static constexpr unsigned VALUE_RECORD = 12;

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // The only builder: the role and the action; always TRUE.
    BOOL Create(OBJID idPlayer, WORD usAction);
    void Process(void* pInfo) override;
};
