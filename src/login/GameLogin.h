// The login connection's steps over the one game connection: the picture-key
// request, the bind check, the account server and the account requests.
// Holds no state; made on the stack for each use.
#pragma once

#include "login/LoginText.h"
#include "platform/core/Types.h"

class CGameLogin {
public:
    enum { HOST_SIZE = 64, ACCOUNT_PORT = 9958, CONNECT_TIME_OUT = 5, LOGIN_KIND = 5 };

    // host = the text before the first ":" (the text cut to 63 characters
    // first), port = atoi of the rest; FALSE without ":".
    static BOOL ParseHostPort(const char* pszText, char* pszHost, int* pPort);

    // The account server's host (the text cut to 63 characters, up to ":")
    // and its port: the number after ":", 9958 without one.
    static void ParseAccountServer(const char* pszIp, char* pszHost, int* pPort);

    BOOL RequestLoginKey(const char* pszKeyIp);
    BOOL SendBindCheck(const char* pszBindIp, const char* pszAccount, const char* pszMachineId,
                       const char* pszServerHost, int nServerPort);
    BOOL ConnectAccountServer(const char* pszIp);

    // The account requests; 0 when handled, -1 for missing holders or texts
    // over 128 characters (form 1 and 2 with [AccountSetup] Type 1).
    int GameLoginServerEx(int nKind, const CLoginText* pAccount, const CLoginText* pPassword,
                          const char* pszServerKey, const CLoginText* pProtectCode);
    int GameLoginServerEx(const CLoginText* pAccount, const CLoginText* pPassword, const char* pszServerKey,
                          const CLoginText* pProtectCode);
    int GameLoginServerKey(int nKind, const CLoginText* pAccount, const CLoginText* pPassword,
                           const char* pszServerKey, const char* pszPicKey, const BYTE* pMarks,
                           const CLoginText* pProtectCode);
    int GameLoginServerBound(const CLoginText* pAccount, const CLoginText* pPassword, int nBoundCode,
                             const BYTE* pMarks, const char* pszPicKey, const char* pszServerKey,
                             const CLoginText* pProtectCode);

private:
    int LoginWithPasswordText(const CLoginText* pAccount, const CLoginText* pPassword, const char* pszServerKey,
                              const char* pszTooLongText);
};
