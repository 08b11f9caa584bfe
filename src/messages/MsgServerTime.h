// Server time synchronisation (type 1123): the client's request and the
// server's answer share one 16-byte layout.
#pragma once

#include "network/NetMsg.h"
#include "platform/core/Types.h"

class CMsgServerTime : public CNetMsg {
public:
    enum { _MSG_SERVERTIME = 1123, MSG_SIZE = 16 };
    static constexpr WORD MSG_TYPE = _MSG_SERVERTIME;

    CMsgServerTime();

    // Takes a received packet: its header size must equal the length, the
    // length must be 16, and its type must be 1123.
    BOOL Create(const char* pBuf, unsigned short usLen) override;
    // The query: size 16, type 1123 and the action; always TRUE.
    BOOL Create(int nAction);
    // Action 0 sets the server clock from the answer and the hero's clock
    // offset; other actions are ignored.
    void Process(void* pInfo) override;
    // The local time (seconds since 1970) the last answer arrived at; the
    // chat reports count the lines since then.
    static long long GetReportTime() { return s_tReportTime; }
    static void SetReportTime(long long tTime) { s_tReportTime = tTime; }

private:
#pragma pack(push, 1)
    struct MsgInfo {
        WORD unMsgSize;
        WORD unMsgType;
        WORD usAction;
        WORD usReserved;
        DWORD dwServerTime;  // seconds since 1970 UTC
        DWORD dwZone;        // seconds, subtracted for the server's local time
    };
#pragma pack(pop)
    static_assert(sizeof(MsgInfo) == MSG_SIZE, "packet layout");

    MsgInfo* m_pInfo;
    static inline long long s_tReportTime = 0;
};
