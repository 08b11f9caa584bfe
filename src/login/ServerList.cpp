#include "login/ServerList.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/BaseFunc.h"
#include "base/IniLineReader.h"

namespace {

constexpr int kServerListMaxGroups = 256;
constexpr int kServerListMaxServers = 256;

// The keys of a group section, by the name in front of their number.
enum ServerField { FIELD_SERVER, FIELD_NAME, FIELD_IP, FIELD_KEY_IP, FIELD_BIND_IP, FIELD_MIN_DELAY, FIELD_NONE };

// "Name12" to "Name" and 12 when the number is written as "%d" writes it
// and lies within 1..nMax; 0 otherwise.
int SplitNumbered(const std::string& strText, std::string& strName, int nMax) {
    size_t nDigits = strText.size();
    while (nDigits > 0 && strText[nDigits - 1] >= '0' && strText[nDigits - 1] <= '9') --nDigits;
    const size_t nCount = strText.size() - nDigits;
    if (nCount == 0 || nCount > 3 || strText[nDigits] == '0') return 0;
    const int n = std::atoi(strText.c_str() + nDigits);
    if (n < 1 || n > nMax) return 0;
    strName.assign(strText, 0, nDigits);
    return n;
}

ServerField FieldOf(const std::string& strName) {
    static const char* const kNames[] = {"Server", "ServerName", "Ip", "KeyIp", "BindIp", "MinDelay"};
    for (int i = 0; i < FIELD_NONE; ++i)
        if (strName == kNames[i]) return static_cast<ServerField>(i);
    return FIELD_NONE;
}

// One pass over the list's lines. As the section reader keeps them, the
// first section of a title counts and within it the last value of a key.
class CServerListReader : public CIniLineReader {
public:
    BOOL Read(const char* pszPath, int nMode, CServerGroupList& groups) {
        if (!OpenFile(pszPath, nMode)) return FALSE;
        const bool bWhole = ReadSections(
            pszPath, [this](const std::string& strTitle) { OnTitle(strTitle); },
            [this](const std::string& strKey, const std::string& strValue) { OnPair(strKey, strValue); });
        Close();
        if (!bWhole && !m_bAnyTitle) return FALSE;
        if (!m_bHeaderSeen) return FALSE;
        MakeGroups(groups);
        return TRUE;
    }

private:
    struct GroupDraft {
        bool bSeen = false;
        int nAmount = 0;
        std::vector<CServerEntry> servers;
    };
    enum { IN_OTHER = -1, IN_HEADER = 0 };

    void OnTitle(const std::string& strTitle) {
        m_bAnyTitle = true;
        m_nIn = IN_OTHER;
        if (strTitle == "Header") {
            if (!m_bHeaderSeen) m_nIn = IN_HEADER;
            m_bHeaderSeen = true;
            return;
        }
        std::string strName;
        const int nGroup = SplitNumbered(strTitle, strName, kServerListMaxGroups);
        if (nGroup == 0 || strName != "Group" || m_drafts[nGroup].bSeen) return;
        m_drafts[nGroup].bSeen = true;
        m_nIn = nGroup;
    }

    void OnPair(const std::string& strKey, const std::string& strValue) {
        if (m_nIn == IN_OTHER) return;
        if (m_nIn == IN_HEADER) {
            if (strKey == "GroupAmount") {
                m_nGroupAmount = std::atoi(strValue.c_str());
                return;
            }
            std::string strName;
            const int nGroup = SplitNumbered(strKey, strName, kServerListMaxGroups);
            if (nGroup != 0 && strName == "Group") m_names[nGroup] = strValue;
            return;
        }
        GroupDraft& draft = m_drafts[m_nIn];
        if (strKey == "ServerAmount") {
            draft.nAmount = std::atoi(strValue.c_str());
            return;
        }
        std::string strName;
        const int nServer = SplitNumbered(strKey, strName, kServerListMaxServers);
        const ServerField field = nServer ? FieldOf(strName) : FIELD_NONE;
        if (field == FIELD_NONE) return;
        while (static_cast<int>(draft.servers.size()) < nServer) {
            draft.servers.emplace_back();
            draft.servers.back().index = static_cast<int>(draft.servers.size());
        }
        CServerEntry& entry = draft.servers[static_cast<size_t>(nServer - 1)];
        const char* pszValue = strValue.c_str();
        switch (field) {
        case FIELD_SERVER: SafeStrCopy(entry.szServer, sizeof entry.szServer, pszValue); break;
        case FIELD_NAME: SafeStrCopy(entry.szServerName, sizeof entry.szServerName, pszValue); break;
        case FIELD_IP: SafeStrCopy(entry.szIp, sizeof entry.szIp, pszValue); break;
        case FIELD_KEY_IP: SafeStrCopy(entry.szKeyIp, sizeof entry.szKeyIp, pszValue); break;
        case FIELD_BIND_IP: SafeStrCopy(entry.szBindIp, sizeof entry.szBindIp, pszValue); break;
        case FIELD_MIN_DELAY: entry.nMinDelay = std::atoi(pszValue); break;
        case FIELD_NONE: break;
        }
    }

    void MakeGroups(CServerGroupList& groups) {
        const int nGroups = m_nGroupAmount > kServerListMaxGroups ? kServerListMaxGroups : m_nGroupAmount;
        for (int g = 1; g <= nGroups; ++g) {
            groups.emplace_back();
            CServerGroup& group = groups.back();
            group.index = g;
            SafeStrCopy(group.name, sizeof group.name, m_names[g].c_str());
            GroupDraft& draft = m_drafts[g];
            int nServers = draft.bSeen ? draft.nAmount : 0;
            if (nServers > kServerListMaxServers) nServers = kServerListMaxServers;
            for (int s = 1; s <= nServers; ++s) {
                if (s <= static_cast<int>(draft.servers.size())) {
                    group.servers.push_back(draft.servers[static_cast<size_t>(s - 1)]);
                } else {
                    group.servers.emplace_back();
                    group.servers.back().index = s;
                }
            }
        }
    }

    bool m_bAnyTitle = false;
    bool m_bHeaderSeen = false;
    int m_nIn = IN_OTHER;
    int m_nGroupAmount = 0;
    std::string m_names[kServerListMaxGroups + 1];
    GroupDraft m_drafts[kServerListMaxGroups + 1];
};

}  // namespace

BOOL ReadServerListFile(const char* pszPath, int nMode, CServerGroupList& groups) {
    CServerListReader reader;
    return reader.Read(pszPath, nMode, groups);
}
