/*
 * Holds the login globals and mixes account id and login key into an odd, hence nonzero, key.
 */
#include "network/ServerLogin.h"

#include "network/NetSettings.h"

DWORD g_idAccount = 0;
int g_nMsgVer = 228;
int g_nServerNo = 0;

DWORD BuildSessionKey(DWORD idAccount, DWORD dwLoginKey) {
    const CNetSettings& settings = GetNetSettings();
    const DWORD dwMixed = idAccount * settings.dwSessionKeyFactor + dwLoginKey;
    return (dwMixed ^ settings.dwSessionKeyMask) | 1u;
}
