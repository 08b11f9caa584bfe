// The hand-over from the account server to a game server, shared by the two
// relay messages (1055, 1057) and the login callback's text form.
#pragma once

#include "platform/core/Types.h"

struct ServerHandOver {
    DWORD idAccount = 0;
    DWORD dwKey = 0;
    DWORD dwServerNo = 0;
    const char* pszAddr = "";  // the first (or only) route
    int nPort = 0;
    const char* pszAddr2 = nullptr;  // the second route, null when there is none
    int nPort2 = 0;
    // The login callback's text form: no leaving report on the account link,
    // and an unreachable game server is shown in an "Error" box too.
    BOOL bFromText = FALSE;
};

// How the hand-over reaches the game server: CNetwork::Create of the one
// connection unless a tool or a fuzz target keeps it local (null restores it).
using HandOverConnectFn = BOOL (*)(const char* pszAddr, int nPort, int nTimeOut);
void SetHandOverConnect(HandOverConnectFn fnConnect);

// Leaves the account server (1100 and a first 1052 on its connection),
// connects to the chosen route, logs in there with the key and the message
// version, turns the send cipher to the session key and enters
// _STATUS_LOGIN. FALSE when the game server cannot be reached: _STATUS_EXIT
// with text 100100 queued.
BOOL RunServerHandOver(const ServerHandOver& handOver);

// The numbered text of a refusal code of the account or game server; 0 for
// a code without one (the server's own text is shown).
DWORD LoginRefusalText(DWORD dwCode);

// A refused hand-over (account id 0) by its code: _STATUS_EXIT (or
// _STATUS_ERROR) with the code's text queued, or the server's own text.
// bRelay2 for the two-route message, whose code 1 is queued too.
void RefuseServerHandOver(DWORD dwCode, const char* pszServerText, BOOL bRelay2);
