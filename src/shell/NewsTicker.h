// The news ticker of the main window: every few seconds one news item,
// picked at random, becomes a chat line and enters the news list; every few
// minutes the news of the chosen channels is fetched again on one worker
// thread through the news library. The thread works on copies of the
// channel list and hands its result back under a lock; the main thread reads
// the news only while no fetch runs.
#pragma once

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Library.h"
#include "platform/core/Types.h"
#include "platform/net/NewsModule.h"

class CNewsTicker {
public:
    enum { TITLE_BYTES = 50, FIRST_SHOW_MS = 1000, CHAT_CHANNEL = 2018, TEXT_NEWS = 143361 };
    enum { SHARE_KEY_DEFAULT = 0x80, QUIET_CHANNEL = 2017 };
    using NewsItem = std::array<char, NEWS_ITEM_SIZE>;
    struct Channel {
        int nIndex;
        std::vector<NewsItem> vecItems;
    };

    CNewsTicker() = default;
    ~CNewsTicker();
    CNewsTicker(const CNewsTicker&) = delete;
    CNewsTicker& operator=(const CNewsTicker&) = delete;

    // Per frame: the first show a second after the first call, then one
    // item per show interval and a new fetch per fetch interval.
    void Process();
    void ShowRandomItem();
    // Shows the item of that place in the gathered list (another one when it
    // repeats the link shown last).
    void ShowItemAt(int nPick);
    void StartFetch();
    // A new fetch when news is shown and a channel chosen; otherwise Stop.
    void Restart();
    void KeepForShare();
    // Sends the kept item as the hero's chat line with its link.
    void ShareCurrentItem();
    // Opens an http or https link whose host is an allowed site or below one.
    void OpenLink(const char* pszUrl);
    void Stop();

    // Waits for a running fetch to end (exit, tests).
    void WaitForFetch();
    BOOL IsFetching() const { return m_bRunning.load() ? TRUE : FALSE; }
    int GetItemCount() const;
    const std::string& GetCurrentTitle() const { return m_strTitle; }
    const std::string& GetCurrentLink() const { return m_strLink; }
    const std::string& GetShareTitle() const { return m_strShareTitle; }
    // The byte the share link is XORed with: "ini/GameSetUp.ini" [News]
    // ShareLinkKey, 0x80 to 0xff (0x80 otherwise).
    static BYTE ShareLinkKey();
    // The news a fetch handed back, for tests.
    void SetChannelsForTest(std::vector<Channel> vecChannels);

    // The return to the login screen clears it.
    void SetPending(BOOL bPending) { m_bPending = bPending; }
    BOOL IsPending() const { return m_bPending; }

private:
    struct Job {
        int nIndex;
        std::string strUrl;
    };
    void FetchThread(std::vector<Job> vecJobs);
    void JoinFinished();
    BOOL LoadNewsLibrary();
    void ResetTimers();

    HMODULE m_hLibrary = nullptr;
    QueryHttpNewsManagerFn m_pfnQuery = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bStop{false};
    std::mutex m_lock;                   // the manager pointer and the hand-over
    INewsManager* m_pManager = nullptr;  // while a fetch runs
    std::vector<Channel> m_vecChannels;
    std::string m_strLink, m_strTitle;
    std::string m_strShareTitle, m_strShareLink;
    BOOL m_bStarted = FALSE;
    BOOL m_bShown = FALSE;
    BOOL m_bFetched = FALSE;
    DWORD m_dwStart = 0, m_dwLastShow = 0, m_dwLastFetch = 0;
    BOOL m_bPending = FALSE;
};

CNewsTicker& GetNewsTicker();
