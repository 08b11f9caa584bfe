// The battle-map game message (type 2532). The client also answers the
// server's target-pick request with it.
#pragma once

#include "network/NetMsg.h"

class CMsgBattleMap2532 : public CNetMsg {
public:
    static constexpr WORD MSG_TYPE = 2532;
    static constexpr WORD MSG_SIZE = 31;  // the fixed part and an empty string pack
    static constexpr unsigned PACK_AT = 30;

    CMsgBattleMap2532();

    BOOL Create(const char* pBuf, unsigned short usLen) override;
    // Action, the value at 20 (the request id) and the value at 16 (the
    // picked role, 0 for none). Size and type stay as the constructor wrote them.
    BOOL Create(int nAction, unsigned idRequest, unsigned idTarget);
    // 1 opens the window, 2 a target-pick request (cursor data id and request
    // id), 3 and 4 place a player's mark and its result.
    void Process(void* pInfo) override;

private:
#pragma pack(push, 1)
    struct MsgInfo {
        WORD unMsgSize;
        WORD unMsgType;
        DWORD idRole;
        DWORD dwReserved8;
        DWORD dwReserved12;
        DWORD dwValue16;
        DWORD dwValue20;
        DWORD dwValue24;
        WORD usAction;
        BYTE ucStrings;  // the string pack's count
    };
#pragma pack(pop)
    static_assert(sizeof(MsgInfo) == MSG_SIZE, "packet layout");

    MsgInfo* m_pInfo;
};
