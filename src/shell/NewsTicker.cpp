/*
 * Gathers news items on a worker thread, shows them one at a time as chat lines, shares a kept
 * item through the hero's chat and opens links to permitted hosts. StartFetch, directly or through
 * Restart, begins the flow: FetchThread fills a local list, moves it into m_vecChannels and clears
 * m_bRunning. Process does nothing while that flag is set; afterwards it shows items through
 * ShowRandomItem and ShowItemAt and starts the later fetches. ShowItemAt records the current title
 * and link, which KeepForShare must copy before ShareCurrentItem has anything to send.
 */
#include "shell/NewsTicker.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "base/DebugLog.h"
#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/core/Rand.h"
#include "platform/core/Shell.h"
#include "platform/core/ShowCommands.h"
#include "platform/data/RoleData.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgOptions.h"
#include "ui/main/DlgNewsList.h"

namespace {

constexpr const char* kNewsLibrary = "Sorvitch.dll";
constexpr const char* kNewsSetting = "10000";
constexpr int kShareBytes = 254;
constexpr int kReceiverBytes = 31;

const platform::data::CNewsInfo* NewsConfig() {
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData ? pData->QueryInfo36() : nullptr;
}

BOOL NewsSettingOn() {
    IRoleDataEx* pData = RoleDataQueryEx();
    return pData && pData->QueryInfo37(kNewsSetting) != 0 ? TRUE : FALSE;
}

std::string CutBytes(const std::string& strText, int nBytes) {
    if (static_cast<int>(strText.size()) <= nBytes) return strText;
    // The extra zero byte ends the text even when the copy fills all nBytes.
    std::vector<char> buffer(static_cast<size_t>(nBytes) + 1, '\0');
    CopyDBCSString(buffer.data(), strText.c_str(), nBytes);
    return buffer.data();
}

// The host of an http or https address, lower-cased; empty for any other
// address or one that carries a user name.
std::string LinkHost(const std::string& strUrl) {
    size_t nStart = 0;
    if (strncasecmp(strUrl.c_str(), "http://", 7) == 0)
        nStart = 7;
    else if (strncasecmp(strUrl.c_str(), "https://", 8) == 0)
        nStart = 8;
    else
        return "";
    const size_t nEnd = strUrl.find_first_of("/?#", nStart);
    std::string strAuthority = strUrl.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
    if (strAuthority.find('@') != std::string::npos) return "";
    strAuthority = strAuthority.substr(0, strAuthority.find(':'));
    for (char& c : strAuthority) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Refuses what a plain host name can't hold, such as a backslash, a percent sign or the
    // bracket of an IPv6 literal. The unsigned char matters: a negative value passed to isalnum is
    // undefined.
    for (unsigned char c : strAuthority)
        if (!std::isalnum(c) && c != '.' && c != '-') return "";
    return strAuthority;
}

// An allowed site text as a host: "news.example.org", "http://example.org/x" and
// ".example.org" all name their host.
std::string SiteHost(const std::string& strSite) {
    std::string strHost = LinkHost(strSite);
    if (strHost.empty()) strHost = LinkHost("http://" + strSite);
    while (!strHost.empty() && strHost.front() == '.') strHost.erase(0, 1);
    return strHost;
}

BOOL IsAllowedHost(const std::string& strHost, const std::string& strSite) {
    if (strHost.empty() || strSite.empty()) return FALSE;
    if (strHost == strSite) return TRUE;
    return strHost.size() > strSite.size() && strHost.compare(strHost.size() - strSite.size(), strSite.size(), strSite) == 0 &&
                   strHost[strHost.size() - strSite.size() - 1] == '.'
               ? TRUE
               : FALSE;
}

}  // namespace

// The order matters: the worker runs code of the library, so it must have ended before the library
// is freed. A std::thread destroyed while still joinable would also terminate the program.
CNewsTicker::~CNewsTicker() {
    Stop();
    WaitForFetch();
    if (m_hLibrary) FreeLibrary(m_hLibrary);
}

BYTE CNewsTicker::ShareLinkKey() {
    const UINT nKey = GetPrivateProfileIntA("News", "ShareLinkKey", SHARE_KEY_DEFAULT, "ini/GameSetUp.ini");
    // The range is checked before the cast, since 0x180 would otherwise shrink to 0x80 unnoticed.
    // A key from 0x80 up has the high bit set, so XOR never turns an ASCII byte into zero, which
    // would end the text early.
    return nKey >= 0x80 && nKey <= 0xff ? static_cast<BYTE>(nKey) : static_cast<BYTE>(SHARE_KEY_DEFAULT);
}

int CNewsTicker::GetItemCount() const {
    // The worker replaces the list while this flag is set, so the list may not be read then.
    if (m_bRunning) return 0;
    size_t n = 0;
    for (const Channel& channel : m_vecChannels) n += channel.vecItems.size();
    return static_cast<int>(n);
}

void CNewsTicker::SetChannelsForTest(std::vector<Channel> vecChannels) {
    // A fetch still running would overwrite the given list at its hand-over.
    WaitForFetch();
    m_vecChannels = std::move(vecChannels);
}

void CNewsTicker::ResetTimers() {
    m_bStarted = m_bShown = m_bFetched = FALSE;
    m_dwStart = m_dwLastShow = m_dwLastFetch = 0;
}

// A worker that has finished stays joinable until joined. With m_bRunning already false it has
// almost nothing left to do, so this hardly blocks.
void CNewsTicker::JoinFinished() {
    if (!m_bRunning && m_thread.joinable()) m_thread.join();
}

void CNewsTicker::Process() {
    if (m_bRunning) return;
    JoinFinished();
    const CDlgOptions& options = GetDlgOptions();
    // An empty list ends the call before the timers, so the first fetch has to come from
    // StartFetch or Restart.
    if (GetItemCount() == 0 || !options.m_bShowNews) return;
    const DWORD dwNow = GetTickCount();
    if (!m_bStarted) {
        m_bStarted = TRUE;
        m_dwStart = dwNow;
        return;
    }
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps past zero.
    if (dwNow - m_dwStart < FIRST_SHOW_MS) return;
    const platform::data::CNewsInfo* pConfig = NewsConfig();
    // Clamped before the cast, as a negative interval would become a huge unsigned one.
    const DWORD dwShowMs = pConfig ? static_cast<DWORD>(std::max(0, pConfig->nShowInterval)) : 0;
    const DWORD dwFetchMs = pConfig ? static_cast<DWORD>(std::max(0, pConfig->nFetchInterval)) : 0;
    if (!m_bShown || dwNow - m_dwLastShow >= dwShowMs) {
        ShowRandomItem();
        m_bShown = TRUE;
        m_dwLastShow = dwNow;
    }
    if (m_bFetched && dwNow - m_dwLastFetch >= dwFetchMs) {
        StartFetch();
        // Also stamped when StartFetch finds the setting off or no library, so the next try waits
        // a full interval instead of coming with the next call.
        m_dwLastFetch = dwNow;
    }
}

void CNewsTicker::ShowRandomItem() {
    const int n = GetItemCount();
    if (n == 0 || !NewsSettingOn()) return;
    // Scales a random value below 32768 to an index: 16384 with 10 items gives 5. The long long
    // keeps the product from overflowing, and the min below holds the index in range should rand()
    // return more.
    const long long nPick = static_cast<long long>(rand()) * n / 32768;
    ShowItemAt(static_cast<int>(std::min<long long>(nPick, n - 1)));
}

void CNewsTicker::ShowItemAt(int nPick) {
    std::vector<const NewsItem*> vecAll;
    if (m_bRunning) return;
    for (const Channel& channel : m_vecChannels)
        for (const NewsItem& item : channel.vecItems) vecAll.push_back(&item);
    const int n = static_cast<int>(vecAll.size());
    if (n == 0 || nPick < 0 || nPick >= n) return;
    // Steps back one place on a repeat, from the first item round to the last. With a single item
    // the step lands on itself, so it is shown again.
    if (strcasecmp(vecAll[static_cast<size_t>(nPick)]->data() + NEWS_LINK_OFFSET, m_strLink.c_str()) == 0)
        nPick = nPick == 0 ? n - 1 : nPick - 1;
    const NewsItem& item = *vecAll[static_cast<size_t>(nPick)];
    const std::string strFull(item.data(), strnlen(item.data(), NEWS_LINK_OFFSET));
    std::string strTitle = CutBytes(strFull, TITLE_BYTES);
    if (strTitle.size() < strFull.size()) strTitle += "...";
    m_strLink.assign(item.data() + NEWS_LINK_OFFSET, strnlen(item.data() + NEWS_LINK_OFFSET, NEWS_ITEM_SIZE - NEWS_LINK_OFFSET));
    m_strTitle = strTitle;
    char szLine[256];
    if (FormatGameText(szLine, sizeof szLine, GameText(TEXT_NEWS), {2, 0, strTitle.c_str()}))
        GetChatMsgManager().AddMsg(szLine, CHAT_CHANNEL, 0xffffff, 0, 0, 0);
    GetDlgNewsList().AddNews(item.data());
}

// Keeps the handle and the entry point once found; a failed attempt is repeated on the next call.
BOOL CNewsTicker::LoadNewsLibrary() {
    if (!m_hLibrary) m_hLibrary = LoadLibraryA(kNewsLibrary);
    if (m_hLibrary && !m_pfnQuery)
        m_pfnQuery = reinterpret_cast<QueryHttpNewsManagerFn>(GetProcAddress(m_hLibrary, "QueryHttpNewsManager"));
    return m_pfnQuery ? TRUE : FALSE;
}

void CNewsTicker::StartFetch() {
    const CDlgOptions& options = GetDlgOptions();
    if (!options.m_bShowNews || !options.HasAnyChannel()) {
        ResetTimers();
        return;
    }
    if (!NewsSettingOn() || !LoadNewsLibrary()) return;
    // The thread works on a copy of the chosen channels.
    std::vector<Job> vecJobs;
    if (const platform::data::CNewsInfo* pConfig = NewsConfig()) {
        for (size_t i = 0; i < pConfig->vecChannel.size(); ++i)
            if (options.GetChannel(static_cast<unsigned>(i)) && !pConfig->vecChannel[i].strUrl.empty())
                vecJobs.push_back(Job{static_cast<int>(i), pConfig->vecChannel[i].strUrl});
    }
    // Assigning to a joinable std::thread terminates the program, so the old worker is stopped and
    // joined first. The caller blocks until it ends.
    if (m_thread.joinable()) {
        Stop();
        m_thread.join();
    }
    // Cleared only after the join, or the old worker could miss its stop. m_bRunning is set before
    // the thread exists, because a quick worker could otherwise clear it first and leave it set
    // for good.
    m_bStop = false;
    m_bRunning = true;
    m_thread = std::thread(&CNewsTicker::FetchThread, this, std::move(vecJobs));
}

void CNewsTicker::Restart() {
    const CDlgOptions& options = GetDlgOptions();
    if (options.m_bShowNews && options.HasAnyChannel())
        StartFetch();
    else
        Stop();
}

void CNewsTicker::FetchThread(std::vector<Job> vecJobs) {
    std::vector<Channel> vecChannels;
    // An exception leaving a thread function would terminate the program.
    try {
        INewsManager* pManager = m_pfnQuery ? m_pfnQuery() : nullptr;
        {
            // Published under the lock so that Stop can reach the manager during a Fetch.
            std::lock_guard<std::mutex> guard(m_lock);
            m_pManager = pManager;
        }
        for (const Job& job : vecJobs) {
            if (!pManager) break;
            // A stop discards the channels gathered so far too, so the hand-over then leaves an
            // empty list.
            if (m_bStop) {
                vecChannels.clear();
                break;
            }
            const char* pItems = nullptr;
            int nCount = 0;
            // A channel that fails or brings nothing is skipped and the others still count.
            if (!pManager->Fetch(job.strUrl.c_str(), &pItems, &nCount) || !pItems || nCount <= 0) continue;
            Channel channel{job.nIndex, {}};
            channel.vecItems.resize(static_cast<size_t>(std::min(nCount, platform::net::kMaxNewsItems)));
            for (size_t k = 0; k < channel.vecItems.size(); ++k) {
                // Record k starts at k * NEWS_ITEM_SIZE in one flat block, the title first and the
                // link at NEWS_LINK_OFFSET. The two zero bytes end both texts, which the
                // strcasecmp in ShowItemAt relies on.
                std::memcpy(channel.vecItems[k].data(), pItems + k * NEWS_ITEM_SIZE, NEWS_ITEM_SIZE);
                channel.vecItems[k][NEWS_LINK_OFFSET - 1] = '\0';
                channel.vecItems[k][NEWS_ITEM_SIZE - 1] = '\0';
            }
            vecChannels.push_back(std::move(channel));
        }
        if (m_bStop) vecChannels.clear();
    } catch (...) {
        LogMsg("NewsFetchThread: exception caught, the fetch ends");
        vecChannels.clear();
    }
    std::lock_guard<std::mutex> guard(m_lock);
    // Released and cleared under the lock, so Stop never calls a released manager.
    if (m_pManager) {
        m_pManager->Stop();
        m_pManager->Release();
        m_pManager = nullptr;
    }
    m_vecChannels = std::move(vecChannels);
    m_dwLastFetch = GetTickCount();
    m_bFetched = TRUE;
    // Must stay the last store: whoever reads false may use the list and the fetch time written
    // above.
    m_bRunning = false;
}

void CNewsTicker::Stop() {
    // Set before the lock is taken, so a worker that has not yet published its manager still sees
    // the stop at its first job. The call does not wait for the worker to end.
    m_bStop = true;
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_pManager) m_pManager->Stop();
}

void CNewsTicker::WaitForFetch() {
    if (m_thread.joinable()) m_thread.join();
}

// Copies the item, so that items shown later don't change what gets shared.
void CNewsTicker::KeepForShare() {
    m_strShareTitle = m_strTitle;
    m_strShareLink = m_strLink;
}

void CNewsTicker::ShareCurrentItem() {
    if (m_strShareTitle.empty()) return;
    std::string strLink = CutBytes(m_strShareLink, kShareBytes);
    const BYTE ucKey = ShareLinkKey();
    for (char& c : strLink) c = static_cast<char>(static_cast<BYTE>(c) ^ ucKey);
    // The title goes first and the whole line is capped at 254 bytes. A 53-byte title and the 7
    // bytes of "HYLINK=" leave 194 for the link, and a longer one loses its end.
    std::string strText = CutBytes(m_strShareTitle, kShareBytes) + ("HYLINK=" + strLink).substr(0, kShareBytes);
    if (strText.size() > static_cast<size_t>(kShareBytes)) strText.resize(kShareBytes);
    CDlgChatBar& bar = GetDlgChatBar();
    if (bar.GetChannel() == QUIET_CHANNEL) return;
    const std::string strReceiver = CutBytes(bar.GetTarget(), kReceiverBytes);
    // No name: the line goes to everyone on the bar's channel, as a line to no role does.
    g_objHero.Talk(strReceiver.empty() ? GameText(100026) : strReceiver.c_str(), strText.c_str(), "", 0xffffff,
                   static_cast<DWORD>(bar.GetChannel()), 0);
}

void CNewsTicker::OpenLink(const char* pszUrl) {
    if (!pszUrl || !pszUrl[0]) return;
    const std::string strHost = LinkHost(pszUrl);
    const platform::data::CNewsInfo* pConfig = NewsConfig();
    if (strHost.empty() || !pConfig) return;
    // The first matching site opens the link once; with no match nothing happens.
    for (const std::string& strSite : pConfig->vecSite) {
        if (!IsAllowedHost(strHost, SiteHost(strSite))) continue;
        ShellExecuteA(nullptr, "open", pszUrl, nullptr, nullptr, SW_SHOWNORMAL);
        return;
    }
}

CNewsTicker& GetNewsTicker() {
    static CNewsTicker s_ticker;
    return s_ticker;
}
