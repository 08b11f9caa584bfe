// The server list: loading, the addresses of the web refresh and the
// replacement of "server.dat" by a downloaded list.
#include <gtest/gtest.h>

#include "base/ScrambledFile.h"
#include "tests/src/login/LoginFixture.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/ScrambledData.h"

namespace {

// Group2 is named in the header but has no section, and Beta has no BindIp2, so one text covers a
// group without servers and a server with a missing key. Ip1 carries a port and Ip2 does not.
constexpr const char kEastWest[] =
    "[Header]\nGroupAmount=2\nGroup1=East\nGroup2=West\n"
    "[Group1]\nServerAmount=2\n"
    "Server1=alpha-key\nServerName1=Alpha\nIp1=10.0.0.1:9958\nKeyIp1=10.0.0.1:9000\nBindIp1=10.0.0.1:9100\nMinDelay1=40\n"
    "Server2=beta-key\nServerName2=Beta\nIp2=10.0.0.2\nKeyIp2=10.0.0.2:9000\nMinDelay2=0\n";

class ServerListTest : public LoginTest {
protected:
    // The list files are stored scrambled, so tests write this result and not the plain text. The
    // seed is asked for on each call.
    std::string Scrambled(const std::string& text) const { return testkit::Scramble(text, GetScrambleSeed()); }
};

TEST_F(ServerListTest, GroupsAndLookups) {
    m_folder.Write("server.dat", Scrambled(kEastWest));
    ASSERT_TRUE(Dlg().LoadServerList(".\\server.dat"));
    EXPECT_EQ(".\\server.dat", Dlg().GetServerListPath());
    ASSERT_EQ(2u, Dlg().GetServerGroups().size());
    EXPECT_EQ(2u, Dlg().GetServerGroups().front().servers.size());
    EXPECT_EQ(0u, Dlg().GetServerGroups().back().servers.size());  // no [Group2]
    // The marker tells an empty answer from no answer: a missing BindIp gives true and writes "",
    // while a failed lookup gives false and leaves the buffer alone. It is set again below because
    // GetBindIp has emptied it.
    char text[64] = "untouched";
    EXPECT_TRUE(Dlg().GetGroupName(2, text));
    EXPECT_STREQ("West", text);
    EXPECT_TRUE(Dlg().GetBindIp(1, 2, text));
    EXPECT_STREQ("", text);  // Beta has no BindIp
    int delay = -1;
    EXPECT_TRUE(Dlg().GetMinDelay(1, 1, &delay));
    EXPECT_EQ(40, delay);
    std::strcpy(text, "untouched");
    // Groups and servers count from 1. Group 2 exists without servers and group 1 ends at server
    // 2, so both lookups miss.
    EXPECT_FALSE(Dlg().GetServer(2, 1, text));
    EXPECT_FALSE(Dlg().GetServer(1, 3, text));
    EXPECT_STREQ("untouched", text);
    // Loading again starts from an empty list; a missing file leaves it empty.
    EXPECT_TRUE(Dlg().LoadServerList(".\\server.dat"));
    EXPECT_EQ(2u, Dlg().GetServerGroups().size());
    EXPECT_FALSE(Dlg().LoadServerList("missing.dat"));
    EXPECT_TRUE(Dlg().GetServerGroups().empty());
}

TEST_F(ServerListTest, RefreshAddresses) {
    // Result and count are separate because UrlNum=0 succeeds with no address. In the first case
    // Url2 is missing, and Url3 is not reached although UrlNum is 3, so one address comes back.
    struct Case {
        const char* section;
        bool ok;
        size_t count;
    } cases[] = {
        {"[Serverdata]\nFromweb=1\nUrlNum=3\nUrl1=http://a/l.dat\nUrl3=http://c/l.dat\n", true, 1},
        {"[Serverdata]\nFromweb=1\nUrlNum=2\nUrl1=http://a/l.dat\nUrl2=http://b/l.dat\n", true, 2},
        {"[Serverdata]\nFromweb=1\nUrlNum=0\n", true, 0},
        {"[Serverdata]\nFromweb=0\nUrlNum=1\nUrl1=http://a/l.dat\n", false, 0},
        {"[Serverdata]\nUrlNum=1\nUrl1=http://a/l.dat\n", false, 0},
        {"[Serverdata]\nFromweb=1\nUrl1=http://a/l.dat\n", false, 0},
    };
    for (const Case& c : cases) {
        m_folder.Write("ini/GameSetUp.ini", c.section);
        // The old entry must be gone after a failure too: if it stayed, the cases that expect 0
        // would see 1.
        std::vector<std::string> urls = {"stale"};
        EXPECT_EQ(c.ok, !!Dlg().ReadServerListUrls(urls)) << c.section;
        EXPECT_EQ(c.count, urls.size()) << c.section;
    }
}

TEST_F(ServerListTest, WebRefreshReplacesTheListOnlyWithAList) {
    testkit::HttpPeer peer;
    m_folder.Write("ini/GameSetUp.ini", "[Serverdata]\nFromweb=1\nUrlNum=1\nUrl1=" + peer.Url("/lists/server.dat") + "\n");
    const std::string old = Scrambled("[Header]\nGroupAmount=1\nGroup1=Old\n");
    // A refresh has two stages with separate results. Bodies of "1" or nothing are not even kept
    // as serverweb.dat; a text that is no list, or a list of 0 groups, is kept there but does not
    // replace server.dat.
    struct Case {
        std::string body;
        bool downloaded;
        bool replaced;
    } cases[] = {
        {Scrambled(kEastWest), true, true},
        {Scrambled("not a list at all"), true, false},
        {Scrambled("[Header]\nGroupAmount=0\n"), true, false},
        {"1", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        // Each round needs its own start: the first case replaces server.dat, and a serverweb.dat
        // left by an earlier round would pass for a new download.
        m_folder.Write("server.dat", old);
        m_folder.Remove("serverweb.dat");
        testkit::HttpResponse r;
        r.body = c.body;
        peer.Queue(r);
        Dlg().LoadNormalServerList();
        EXPECT_EQ(c.downloaded, m_folder.Exists("serverweb.dat")) << c.body;
        if (c.downloaded) {
            EXPECT_EQ(c.body, m_folder.Read("serverweb.dat"));
        }
        EXPECT_EQ(c.replaced ? c.body : old, m_folder.Read("server.dat")) << c.body;
        EXPECT_FALSE(m_folder.Exists("server.dat.tmp"));
        // The old list has one group and the new one two, so the count tells which of them was
        // loaded.
        EXPECT_EQ(c.replaced ? 2u : 1u, Dlg().GetServerGroups().size()) << c.body;
    }
    EXPECT_EQ(0, platform::net::OpenSocketSessions());
}

}  // namespace
