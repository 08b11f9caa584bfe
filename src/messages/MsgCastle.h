// The castle, nobility and tutor actions (type 1032, 28 bytes, sent and
// received).
#pragma once

#include "network/NetMsg.h"
#include "role/RoleId.h"

enum {
    CASTLEACT_GOTO = 1,
    CASTLEACT_NOBILITY_NOTE = 12,
    CASTLEACT_BUILD_LEVELUP = 14,
    CASTLEACT_BUILD = 20,
    CASTLEACT_STATE2 = 26,
    CASTLEACT_SELECT = 28,
    CASTLEACT_SETWORD = 29,
    CASTLEACT_CLEARTIMERS = 40,
    CASTLEACT_BLESS = 101,
    CASTLEACT_CMD1885 = 102,
    CASTLEACT_RESULT = 104,
    CASTLEACT_TEACHER_UP = 106,
    CASTLEACT_TUTOR_MEMBER = 120,
    CASTLEACT_PLAYER_SET = 130,
    CASTLEACT_PLAYER_RESET = 131,
    CASTLEACT_CMD3400 = 141,
};

class CMsgCastle : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1032;
    enum { MSG_SIZE = 28 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Every builder refuses action 0. A: the millisecond tick at 4, first
    // value at 8, id at 12 (refuses 0), x, y and a third value at 16, 18, 20,
    // data at 24.
    BOOL Create(WORD usAction, OBJID id, WORD usX, WORD usY, WORD usValue3, DWORD dwData, DWORD dwFirst);
    // B: first value at 8, two 16-bit values at 24 and 26.
    BOOL Create(WORD usAction, DWORD dwFirst, WORD usData1, WORD usData2);
    // C: data at 24.
    BOOL Create(WORD usAction, DWORD dwData);
    void Process(void* pInfo) override;
};
