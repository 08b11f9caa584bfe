// The corps war (type 1033, sent and received): an action and records of a
// corps id (or value) and a name (or decimal text).
#pragma once

#include "network/NetMsg.h"

enum {
    CORPSWAR_START = 1,
    CORPSWAR_SIDEINFO = 3,
    CORPSWAR_END = 4,
    CORPSWAR_LISTA = 5,
    CORPSWAR_PAIR = 11,
    CORPSWAR_LISTB = 12,
    CORPSWAR_VALUE = 13,
    CORPSWAR_STATE = 14,
    CORPSWAR_WORD = 15,
    CORPSWAR_STOP = 16,
    CORPSWAR_TOWERS = 17,
    CORPSWAR_LISTC = 18,
    CORPSWAR_LISTD = 19,
    CORPSWAR_RESET = 20,
};

class CMsgActivity : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 1033;
    enum { MSG_SIZE = 28, RECORD_SIZE = 20 };

    BOOL Create(const char* pBuf, unsigned short usLen) override { return CreateOfType(pBuf, usLen, MSG_TYPE); }
    // Size 28 with the action; the 20-byte record at 8 when given.
    BOOL Create(WORD usAction, const BYTE* pRecord = nullptr);
    void Process(void* pInfo) override;
};
