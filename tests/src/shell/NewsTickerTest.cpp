// The news ticker: which item a pick shows, the title's cut, the chat line
// and the news list, the timers of Process, the fetch over the news library
// from a loopback HTTP peer on one worker thread, the links it opens and the
// shared line.
#include "shell/NewsTicker.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/core/Shell.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/VirtualClock.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgOptions.h"
#include "ui/main/DlgNewsList.h"

namespace {

CNewsTicker::NewsItem Item(const std::string& title, const std::string& link) {
    CNewsTicker::NewsItem item{};
    std::strncpy(item.data(), title.c_str(), NEWS_LINK_OFFSET - 1);
    std::strncpy(item.data() + NEWS_LINK_OFFSET, link.c_str(), NEWS_ITEM_SIZE - NEWS_LINK_OFFSET - 1);
    return item;
}

class NewsTickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder.Write("data/text/news.txt", "143361\t%d%d news: %s\n100026\tall\n");
        m_folder.Write("data/roledataex/code.tsv",
                       "Code\tValue\tText\n10000\t1\t\nNewsShowInterval\t5000\t\nNewsFetchInterval\t60000\t\n"
                       "NewsSites\t0\tnews.example.org;.sample.net\n");
        m_folder.Write("data/roledataex/36.tsv", "Name\tUrl\nFirst\t" + m_peer.Url("/one") + "\nSecond\t" +
                                                     m_peer.Url("/two") + "\nThird\t\n");
        platform::data::ReloadDataLibraries();
        platform::net::InstallNewsModule();
        GetDlgOptions().Reset();
        GetChatMsgManager().ClearLines(1);
    }
    void TearDown() override { GetDlgOptions().Reset(); }
    // The chat keeps one news line: each shown item replaces it.
    static std::string NewsText() {
        const CChatLine* pLine = GetChatMsgManager().GetNewsLine();
        return pLine ? pLine->strText : "";
    }

    testkit::ClientFolder m_folder;
    testkit::VirtualClock m_clock{100000};
    testkit::HttpPeer m_peer;
    CNewsTicker m_ticker;
};

TEST_F(NewsTickerTest, APickShowsItsItemOrTheOneBeforeWhenItRepeatsTheLastLink) {
    m_ticker.SetChannelsForTest({{0, {Item("Only", "http://news.example.org/1")}}});
    for (int i = 0; i < 3; ++i) {
        m_ticker.ShowRandomItem();
        EXPECT_EQ("Only", m_ticker.GetCurrentTitle());
    }
    m_ticker.SetChannelsForTest(
        {{0, {Item("First", "http://news.example.org/a")}}, {1, {Item("Second", "HTTP://NEWS.example.org/B")}}});
    m_ticker.ShowItemAt(0);
    EXPECT_EQ("First", m_ticker.GetCurrentTitle());
    m_ticker.ShowItemAt(0);  // repeats the first: the one before it, the last
    EXPECT_EQ("Second", m_ticker.GetCurrentTitle());
    m_ticker.ShowItemAt(0);
    EXPECT_EQ("First", m_ticker.GetCurrentTitle());
    m_ticker.ShowItemAt(1);
    EXPECT_EQ("Second", m_ticker.GetCurrentTitle());
    m_ticker.ShowItemAt(1);  // the second compared without case: the first
    EXPECT_EQ("First", m_ticker.GetCurrentTitle());
}

TEST_F(NewsTickerTest, TitlesAreCutAtFiftyBytesAndGoToTheChatAndTheNewsList) {
    const std::string fifty(50, 'a');
    const std::string chinese = std::string(49, 'b') + "中文";  // a character across the cut
    m_ticker.SetChannelsForTest({{0, {Item(fifty, "l1"), Item(fifty + "z", "l2"), Item(chinese, "l3")}}});
    m_ticker.ShowItemAt(0);
    EXPECT_EQ(fifty, m_ticker.GetCurrentTitle());
    EXPECT_EQ("20 news: " + fifty, NewsText());
    m_ticker.ShowItemAt(1);
    EXPECT_EQ(fifty + "...", m_ticker.GetCurrentTitle());
    EXPECT_EQ("20 news: " + fifty + "...", NewsText());
    m_ticker.ShowItemAt(2);
    EXPECT_EQ(std::string(49, 'b') + "...", m_ticker.GetCurrentTitle());
    const std::string strLast = NewsText();
    EXPECT_EQ("20 news: " + std::string(49, 'b') + "...", strLast);
    const auto& items = GetDlgNewsList().GetItems();
    ASSERT_GE(items.size(), 3u);
    EXPECT_STREQ("l3", items.front().data() + NEWS_LINK_OFFSET);
    // The news setting off: nothing is shown.
    m_folder.Write("data/roledataex/code.tsv", "Code\tValue\tText\n10000\t0\t\n");
    platform::data::ReloadDataLibraries();
    m_ticker.ShowRandomItem();
    EXPECT_EQ(strLast, NewsText());
}

TEST_F(NewsTickerTest, TheListKeepsTheSixteenNewestItems) {
    CDlgNewsList list;
    for (int i = 0; i < 20; ++i) list.AddNews(Item("t" + std::to_string(i), "").data());
    ASSERT_EQ(16u, list.GetItems().size());
    EXPECT_STREQ("t19", list.GetItems().front().data());
    EXPECT_STREQ("t4", list.GetItems().back().data());
}

TEST_F(NewsTickerTest, ProcessShowsASecondAfterItsFirstCallThenByTheShowInterval) {
    m_ticker.SetChannelsForTest({{0, {Item("A", "a"), Item("B", "b")}}});
    m_ticker.Process();
    EXPECT_EQ("", NewsText());
    m_clock.Advance(999);
    m_ticker.Process();
    EXPECT_EQ("", NewsText());
    m_clock.Advance(1);
    m_ticker.Process();
    const std::string strFirst = NewsText();
    EXPECT_NE("", strFirst);
    m_clock.Advance(4999);
    m_ticker.Process();
    EXPECT_EQ(strFirst, NewsText());
    m_clock.Advance(1);
    m_ticker.Process();
    const std::string strSecond = NewsText();
    EXPECT_NE(strFirst, strSecond) << "the other item";
    // The options' news switch off: nothing.
    GetDlgOptions().SetShowNews(0);
    EXPECT_FALSE(GetChatMsgManager().IsNewsEnabled());
    m_clock.Advance(10000);
    m_ticker.Process();
    EXPECT_EQ(strSecond, NewsText());
}

TEST_F(NewsTickerTest, AFetchReadsTheChosenChannelsOnOneWorkerThread) {
    // Channel one answers (UTF-8 on the wire), channel two fails.
    m_peer.Queue(testkit::HttpResponse{200, "OK", {}, "Storm ahead\thttp://news.example.org/s\n"
                                                      "bad line without tab\n\tno title\r\n"
                                                      "\xE9\x9B\xA8\thttps://news.example.org/r\r\n"});
    m_peer.Queue(testkit::HttpResponse{500, "Error", {}, "x\ty\n"});
    // No channel chosen: no fetch.
    m_ticker.StartFetch();
    EXPECT_FALSE(m_ticker.IsFetching());
    GetDlgOptions().SetChannel(0, 1);
    GetDlgOptions().SetChannel(1, 1);
    GetDlgOptions().SetChannel(2, 1);  // chosen, but without an address
    m_ticker.StartFetch();
    m_ticker.WaitForFetch();
    EXPECT_FALSE(m_ticker.IsFetching());
    EXPECT_EQ(2, m_ticker.GetItemCount());
    m_ticker.ShowItemAt(1);
    EXPECT_EQ("\xD3\xEA", m_ticker.GetCurrentTitle());  // GBK
    EXPECT_EQ("https://news.example.org/r", m_ticker.GetCurrentLink());
    EXPECT_EQ(2u, m_peer.RequestCount());
    // A second fetch stops and joins the first; the channels are replaced.
    m_peer.SetDefault(testkit::HttpResponse{200, "OK", {}, "Calm\thttp://news.example.org/c\n"});
    m_ticker.StartFetch();
    m_ticker.StartFetch();
    m_ticker.WaitForFetch();
    EXPECT_EQ(2, m_ticker.GetItemCount());
}

TEST_F(NewsTickerTest, OnlyWebLinksOfAllowedSitesAreOpened) {
    std::vector<std::string> opened;
    platform::SetShellHandler([&](HWND, const char*, const char* file, const char*, const char*, int) {
        opened.push_back(file);
        return 42;
    });
    const char* const links[] = {
        "http://news.example.org/a",          // the site itself
        "https://deep.news.example.org/b",    // below it
        "http://sample.net:8080/c",           // ".sample.net" names sample.net
        "http://evil.org/news.example.org",   // the site text only in the path
        "http://news.example.org.evil.org/",  // the site text as a prefix of the host
        "http://news.example.org@evil.org/",  // a user name
        "ftp://news.example.org/x",           // another scheme
        "javascript:news.example.org",        //
        "",                                   //
    };
    for (const char* link : links) m_ticker.OpenLink(link);
    m_ticker.OpenLink(nullptr);
    platform::SetShellHandler(nullptr);
    ASSERT_EQ(3u, opened.size());
    EXPECT_EQ("http://news.example.org/a", opened[0]);
    EXPECT_EQ("https://deep.news.example.org/b", opened[1]);
    EXPECT_EQ("http://sample.net:8080/c", opened[2]);
}

TEST_F(NewsTickerTest, TheSharedLineCarriesTheTitleAndTheLinkXoredWithTheKey) {
    m_ticker.ShareCurrentItem();  // nothing kept
    EXPECT_EQ(0x80, CNewsTicker::ShareLinkKey());
    m_ticker.SetChannelsForTest({{0, {Item("Hi", "AB")}}});
    m_ticker.ShowItemAt(0);
    m_ticker.KeepForShare();
    EXPECT_EQ("Hi", m_ticker.GetShareTitle());
    GetDlgChatBar().SetChannel(CNewsTicker::QUIET_CHANNEL);
    g_objHero.m_strLastTalkWords.clear();
    m_ticker.ShareCurrentItem();
    EXPECT_TRUE(g_objHero.m_strLastTalkWords.empty());
    GetDlgChatBar().SetChannel(2000);
    GetDlgChatBar().SetTarget("Friend", 0);
    m_ticker.ShareCurrentItem();
    EXPECT_EQ(std::string("HiHYLINK=") + static_cast<char>('A' ^ 0x80) + static_cast<char>('B' ^ 0x80),
              g_objHero.m_strLastTalkWords);
    EXPECT_EQ("Friend", g_objHero.m_strLastTalkName);
    // A key below 0x80 in the settings is not taken: an ASCII link never turns into a NUL byte.
    m_folder.Write("ini/GameSetUp.ini", "[News]\nShareLinkKey=65\n");
    EXPECT_EQ(0x80, CNewsTicker::ShareLinkKey());
    m_folder.Write("ini/GameSetUp.ini", "[News]\nShareLinkKey=200\n");
    EXPECT_EQ(200, CNewsTicker::ShareLinkKey());
    GetDlgChatBar().SetTarget("", 0);
}

}  // namespace
