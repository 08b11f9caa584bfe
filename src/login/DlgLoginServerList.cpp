// The login window's server list: loading, the web refresh and the texts
// that describe the list to the login movie.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "base/DebugLog.h"
#include "login/DlgLogin.h"
#include "login/MirrorClient.h"
#include "platform/core/Files.h"
#include "platform/core/Profile.h"
#include "platform/net/Sockets.h"

namespace {

constexpr const char* kServerListSetupFile = "ini/GameSetUp.ini";
constexpr const char* kServerListWebFile = "serverweb.dat";
constexpr const char* kServerListFile = "server.dat";
constexpr const char* kServerListTempFile = "server.dat.tmp";
constexpr int kServerListMaxUrls = 64;

}  // namespace

// The path is kept even when the read fails, and a null path is kept as an empty string. The old
// groups are cleared first, so a failed load does not leave the previous list standing.
BOOL CDlgLogin::LoadServerList(const char* pszPath) {
    ClearServerList();
    m_strServerListPath = pszPath ? pszPath : "";
    return ReadServerListFile(pszPath, 1, m_groups);
}

// Differs from LoadServerList only in passing 0 instead of 1 as the second argument of
// ReadServerListFile; both fill the same m_groups, so the later call wins.
BOOL CDlgLogin::LoadOemServerList(const char* pszPath) {
    ClearServerList();
    m_strServerListPath = pszPath ? pszPath : "";
    return ReadServerListFile(pszPath, 0, m_groups);
}

// On an unknown group or server, or a null pnOut, the result is FALSE and the caller's value is
// left untouched.
BOOL CDlgLogin::GetMinDelay(int nGroup, int nServer, int* pnOut) const {
    const CServerEntry* p = FindServer(nGroup, nServer);
    if (!p || !pnOut) return FALSE;
    *pnOut = p->nMinDelay;
    return TRUE;
}

// FALSE means the web refresh is switched off or UrlNum is missing. TRUE can still come with an
// empty vector, for instance when UrlNum is 0 or Url1 is absent, so the caller has to test for
// that too.
BOOL CDlgLogin::ReadServerListUrls(std::vector<std::string>& vecUrls) const {
    vecUrls.clear();
    if (GetPrivateProfileIntA("Serverdata", "Fromweb", 0, kServerListSetupFile) == 0) return FALSE;
    char szNum[32] = "";
    // Read as text so that a missing UrlNum, which ends here, can be told from a UrlNum of 0,
    // which goes on to an empty list.
    GetPrivateProfileStringA("Serverdata", "UrlNum", "", szNum, sizeof szNum, kServerListSetupFile);
    if (!szNum[0]) return FALSE;
    int nUrls = std::atoi(szNum);
    if (nUrls > kServerListMaxUrls) nUrls = kServerListMaxUrls;
    for (int i = 1; i <= nUrls; ++i) {
        char szKey[32];
        std::snprintf(szKey, sizeof szKey, "Url%d", i);
        char szUrl[512] = "";
        GetPrivateProfileStringA("Serverdata", szKey, "", szUrl, sizeof szUrl, kServerListSetupFile);
        // Keys count from 1 and the first gap ends the list: with UrlNum=5 and only Url1, Url2 and
        // Url4 set, two addresses are returned and Url4 is not reached.
        if (!szUrl[0]) break;
        vecUrls.push_back(szUrl);
    }
    return TRUE;
}

// TRUE only when a body of at least two bytes was fetched and written to serverweb.dat. Whether
// that body is a server list is checked later, by ReplaceServerListFromWeb.
BOOL CDlgLogin::DownloadServerList() {
    std::vector<std::string> vecUrls;
    if (!ReadServerListUrls(vecUrls) || vecUrls.empty()) return FALSE;
    WSADATA wsa;
    if (WSAStartup(0x0101, &wsa) != 0) return FALSE;
    BOOL bOk = FALSE;
    {
        CMirrorClient client;
        if (client.Download(vecUrls) && client.GetBodyLength() >= 2) {
            const std::string strBody(reinterpret_cast<const char*>(client.GetBody()),
                                      static_cast<size_t>(client.GetBodyLength()));
            bOk = platform::WriteWholeFile(kServerListWebFile, strBody) ? TRUE : FALSE;
        }
    }
    WSACleanup();
    return bOk;
}

BOOL CDlgLogin::ReplaceServerListFromWeb() {
    // Only a download that reads as a list with at least one group replaces
    // the list, and it does so whole: through a temporary file and a rename.
    CServerGroupList groups;
    if (!ReadServerListFile(kServerListWebFile, 1, groups) || groups.empty()) {
        LogMsg("%s", "serverweb.dat is not a server list: server.dat kept");
        return FALSE;
    }
    std::string strBody;
    // The raw bytes are read again because the parsed groups serve only as a check: server.dat
    // receives the downloaded content itself, not a rewritten form of it.
    if (!platform::ReadWholeFile(kServerListWebFile, strBody, CMirrorClient::MAX_BODY)) return FALSE;
    if (!platform::WriteWholeFile(kServerListTempFile, strBody)) return FALSE;
    // std::rename is a plain C call, so both names are resolved to real paths first, while the
    // platform helpers above take the short names.
    const std::string strTemp = platform::ResolvePath(kServerListTempFile);
    const std::string strTarget = platform::ResolvePath(kServerListFile);
    if (std::rename(strTemp.c_str(), strTarget.c_str()) != 0) {
        DeleteFileA(kServerListTempFile);
        return FALSE;
    }
    return TRUE;
}

// The web refresh is optional: both of its results are dropped, and server.dat is loaded whether
// it was just replaced or is still the earlier one.
void CDlgLogin::LoadNormalServerList() {
    if (DownloadServerList()) ReplaceServerListFromWeb();
    LoadServerList(".\\server.dat");
}

// Each name ends in "%" and "$" stands between entries. Two groups A and B give VAR_REGION
// "2#A%$B%"; if A holds servers S1 and S2, its VAR_SERVER is "1#2#S1%$S2%", that is position,
// server count, names. With no groups VAR_REGION is "0#" and VAR_SERVER is not set.
void CDlgLogin::FillServerLists() {
    std::string strRegion = std::to_string(m_groups.size()) + "#";
    bool bFirst = true;
    for (const CServerGroup& group : m_groups) {
        if (!bFirst) strRegion += "$";
        strRegion += group.name;
        strRegion += "%";
        bFirst = false;
    }
    SetVariable("VAR_REGION", strRegion.c_str());
    int nPos = 0;
    for (const CServerGroup& group : m_groups) {
        std::string strServer = std::to_string(++nPos) + "#" + std::to_string(group.servers.size()) + "#";
        bool bFirstServer = true;
        for (const CServerEntry& entry : group.servers) {
            if (!bFirstServer) strServer += "$";
            strServer += entry.szServerName;
            strServer += "%";
            bFirstServer = false;
        }
        // Set once per group under the same name, so the order of the groups matters and each text
        // carries its own position, counted from 1.
        SetVariable("VAR_SERVER", strServer.c_str());
    }
}

// The same data in another format: "|" closes every name, the last included, and no group position
// is sent. Groups A and B give "2#A|B|". Names are fetched by the stored index of the group and
// server, not by loop position.
void CDlgLogin::FillServerListsLegacy() {
    std::string strArea = std::to_string(m_groups.size()) + "#";
    for (const CServerGroup& group : m_groups) {
        char szName[64] = "";
        GetGroupName(group.index, szName);
        strArea += szName;
        strArea += "|";
    }
    SetVariable("VAR_SERVER_AREA", strArea.c_str());
    for (const CServerGroup& group : m_groups) {
        std::string strNames = std::to_string(group.servers.size()) + "#";
        for (const CServerEntry& entry : group.servers) {
            char szName[64] = "";
            GetServerName(group.index, entry.index, szName);
            strNames += szName;
            strNames += "|";
        }
        SetVariable("VAR_SERVER_NAME", strNames.c_str());
    }
}
