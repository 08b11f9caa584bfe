// The values the login road leaves for the rest of the client: the account
// id, the message version sent to the game server and the game server's number.
#pragma once

#include "platform/core/Types.h"

// Account id of the hand-over (0 before it).
extern DWORD g_idAccount;
// Message version sent with the game-server login: 228.
extern int g_nMsgVer;
// Number of the game server of the hand-over.
extern int g_nServerNo;

// The 32-bit key of the game connection's send cipher after the login
// message, from the account id and the login key of the hand-over. The
// client and the test server both use this; its constants are settings.
DWORD BuildSessionKey(DWORD idAccount, DWORD dwLoginKey);
