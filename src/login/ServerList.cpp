#include "login/ServerList.h"

#include <cstdio>

#include "base/BaseFunc.h"
#include "base/IniData.h"

namespace {

constexpr int kServerListMaxGroups = 256;
constexpr int kServerListMaxServers = 256;

void CopyServerKey(const CIniSection* pSection, const char* pszFormat, int n, char* pszOut, int nSize) {
    char szKey[32];
    std::snprintf(szKey, sizeof szKey, pszFormat, n);
    SafeStrCopy(pszOut, nSize, pSection ? pSection->GetString(szKey, "") : "");
}

}  // namespace

BOOL ReadServerListFile(const char* pszPath, int nMode, CServerGroupList& groups) {
    CIniData ini;
    if (!ini.Open(pszPath, nMode) && ini.GetSectionCount() == 0) return FALSE;
    const CIniSection* pHeader = ini.GetSection("Header");
    if (!pHeader) return FALSE;
    int nGroups = pHeader->GetData("GroupAmount", 0);
    if (nGroups > kServerListMaxGroups) nGroups = kServerListMaxGroups;
    for (int g = 1; g <= nGroups; ++g) {
        CServerGroup group;
        group.index = g;
        CopyServerKey(pHeader, "Group%d", g, group.name, sizeof group.name);
        char szTitle[32];
        std::snprintf(szTitle, sizeof szTitle, "Group%d", g);
        const CIniSection* pSection = ini.GetSection(szTitle);
        int nServers = pSection ? pSection->GetData("ServerAmount", 0) : 0;
        if (nServers > kServerListMaxServers) nServers = kServerListMaxServers;
        for (int s = 1; s <= nServers; ++s) {
            CServerEntry entry;
            entry.index = s;
            CopyServerKey(pSection, "Server%d", s, entry.szServer, sizeof entry.szServer);
            CopyServerKey(pSection, "ServerName%d", s, entry.szServerName, sizeof entry.szServerName);
            CopyServerKey(pSection, "Ip%d", s, entry.szIp, sizeof entry.szIp);
            CopyServerKey(pSection, "KeyIp%d", s, entry.szKeyIp, sizeof entry.szKeyIp);
            CopyServerKey(pSection, "BindIp%d", s, entry.szBindIp, sizeof entry.szBindIp);
            char szKey[32];
            std::snprintf(szKey, sizeof szKey, "MinDelay%d", s);
            entry.nMinDelay = pSection->GetData(szKey, 0);
            group.servers.push_back(entry);
        }
        groups.push_back(group);
    }
    return TRUE;
}
