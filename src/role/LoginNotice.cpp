// The login notice and the IP-location query of the previous login's address.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/core/Profile.h"
#include "platform/core/Threads.h"
#include "platform/net/Http.h"
#include "role/GameUIImpl.h"

namespace {

constexpr const char* kSetupFile = "ini/GameSetUp.ini";
constexpr const char* kSection = "QueryIpInfo";
// The agent text of the request; the service may want its own.
constexpr const char* kDefaultAgent = "GameClient";

constexpr DWORD kCmdIpInfoDone = 1646;
constexpr DWORD kCmdNoticeLogin = 1476;
constexpr DWORD kCmdNoticeOther = 3700;
constexpr DWORD kTextIpUnknown = 146045;
constexpr DWORD kTextNoticeLogin = 240001;
constexpr DWORD kTextNoticeOtherTail = 240002;
constexpr DWORD kTextNoticeOther = 240003;

constexpr int kUrlSize = 256;
constexpr DWORD kAnswerSize = 1024;
constexpr size_t kLineSize = 256;

// Line n (0 or 1) of the answer: the bytes up to the next line feed, at most
// 256 and never half a GBK character.
std::string AnswerLine(const char* pszAnswer, int nLine) {
    const char* p = pszAnswer;
    if (nLine == 1) {
        p = std::strchr(pszAnswer, '\n');
        if (!p) return std::string();
        ++p;
    }
    const char* pEnd = std::strchr(p, '\n');
    size_t nLen = pEnd ? static_cast<size_t>(pEnd - p) : std::strlen(p);
    if (nLen > kLineSize) nLen = GbkWholeLength(p, kLineSize);
    return std::string(p, nLen);
}

// The worker's answer waits here until the interface thread takes it over: the
// worker never touches the bridge object, which may be reset or destroyed
// while the query runs.
std::mutex g_ipInfoLock;
std::string g_strIpInfoAnswer;
bool g_bIpInfoAnswered = false;

unsigned IpInfoThread(const std::string& strUrl, const std::string& strAgent) {
    char szAnswer[kAnswerSize + 1] = {};
    HINTERNET hInternet = InternetOpenA(strAgent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    HINTERNET hUrl = hInternet ? InternetOpenUrlA(hInternet, strUrl.c_str(), nullptr, 0, INTERNET_FLAG_RELOAD, 0)
                               : nullptr;
    DWORD dwRead = 0;
    if (hUrl && InternetReadFile(hUrl, szAnswer, kAnswerSize, &dwRead) && dwRead <= kAnswerSize)
        szAnswer[dwRead] = 0;
    else
        szAnswer[0] = 0;

    const std::string strLine1 = AnswerLine(szAnswer, 0);
    const std::string strLine2 = AnswerLine(szAnswer, 1);
    {
        std::lock_guard<std::mutex> lock(g_ipInfoLock);
        g_strIpInfoAnswer = std::atoi(strLine1.c_str()) == 1 && !strLine2.empty() ? strLine2
                                                                                   : GameText(kTextIpUnknown);
        g_bIpInfoAnswered = true;
    }
    PostCmd(kCmdIpInfoDone, 0);
    if (hUrl) InternetCloseHandle(hUrl);
    if (hInternet) InternetCloseHandle(hInternet);
    return 0;
}

void SplitPacked(DWORD v, unsigned (&parts)[3]) {
    parts[0] = v / 10000;
    parts[1] = (v / 100) % 100;
    parts[2] = v % 100;
}

}  // namespace

const std::string& CGameUI::TakeIpInfoAnswer() {
    std::lock_guard<std::mutex> lock(g_ipInfoLock);
    if (g_bIpInfoAnswered) {
        m_strIpInfo = g_strIpInfoAnswer;
        g_bIpInfoAnswered = false;
    }
    return m_strIpInfo;
}

int CGameUI::SetLoginInfo(DWORD dwPacked1, DWORD dwPacked2, DWORD dwIp, DWORD, int nFlag) {
    m_dwPacked1 = dwPacked1;
    m_dwPacked2 = dwPacked2;
    m_dwLoginIp = dwIp;
    m_ucLoginFlag = nFlag == 1 ? 1 : 0;
    return 1;
}

// The query sends the player's previous-login address to an outside service,
// so both forms honour the switch and an unset address.
HANDLE CGameUI::QueryIpInfo() { return QueryIpInfoIfEnabled(); }

HANDLE CGameUI::QueryIpInfoIfEnabled() {
    if (GetPrivateProfileIntA(kSection, "Enable", 0, kSetupFile) == 0) return nullptr;
    char szPrefix[kUrlSize] = {};
    GetPrivateProfileStringA(kSection, "Url", "0", szPrefix, sizeof szPrefix, kSetupFile);
    if (szPrefix[0] == 0 || std::strcmp(szPrefix, "0") == 0) return nullptr;
    char szAgent[kUrlSize] = {};
    GetPrivateProfileStringA(kSection, "Agent", kDefaultAgent, szAgent, sizeof szAgent, kSetupFile);

    const BYTE* pIp = reinterpret_cast<const BYTE*>(&m_dwLoginIp);
    char szUrl[kUrlSize] = {};
    FormatString(szUrl, sizeof szUrl, "%s%u.%u.%u.%u", szPrefix, pIp[0], pIp[1], pIp[2], pIp[3]);
    const std::string strUrl(szUrl), strAgent(szAgent);
    return BeginThread([strUrl, strAgent] { return IpInfoThread(strUrl, strAgent); });
}

BOOL CGameUI::ComposeLoginNotice() {
    unsigned v1[3], v2[3];
    SplitPacked(m_dwPacked1, v1);
    SplitPacked(m_dwPacked2, v2);
    const char* pszName = g_objHero.GetName();
    char szNotice[256] = {};
    if (m_ucLoginFlag) {
        FormatGameText(szNotice, sizeof szNotice, GameText(kTextNoticeLogin),
                       {pszName, v1[0], v1[1], v1[2], v2[0], v2[1], v2[2], TakeIpInfoAnswer().c_str()});
    } else {
        FormatGameText(szNotice, sizeof szNotice, GameText(kTextNoticeOther),
                       {pszName, v1[0], v1[1], v1[2], v2[0], v2[1], v2[2], TakeIpInfoAnswer().c_str(),
                        GameText(kTextNoticeOtherTail)});
    }
    m_strNotice = szNotice;
    m_bNoticePending = TRUE;
    return PostCmd(m_ucLoginFlag ? kCmdNoticeLogin : kCmdNoticeOther, 0);
}
