// The mirror client: addresses, the request head, the connection race and
// the fetch against the loopback HTTP peer.
#include <gtest/gtest.h>

#include "login/MirrorClient.h"
#include "tests/src/login/LoginFixture.h"
#include "tests/support/HttpPeer.h"

namespace {

TEST(MirrorClientTest, ParseUrl) {
    struct Case {
        const char* url;
        bool ok;
        const char *host, *path, *file;
        int port;
    } cases[] = {
        {"http://h:8080/dir/list.dat", true, "h", "dir/list.dat", "list.dat", 8080},
        {"http://h/list.dat", true, "h", "list.dat", "list.dat", 80},
        {"http://h:8080", false, "", "", "", 0},
        {"http://h", false, "", "", "", 0},
        {"h/list.dat", false, "", "", "", 0},
        {"http://h/dir/", false, "", "", "", 0},
        {"http://:80/a", false, "", "", "", 0},
        {"http://h:x/a", false, "", "", "", 0},
        {"http://h:99999/a", false, "", "", "", 0},
    };
    for (const Case& c : cases) {
        std::string file = "-", path = "-", host = "-";
        int port = -1;
        EXPECT_EQ(c.ok, !!CMirrorClient::ParseUrl(c.url, file, path, host, port)) << c.url;
        if (!c.ok) continue;
        EXPECT_EQ(c.host, host) << c.url;
        EXPECT_EQ(c.path, path) << c.url;
        EXPECT_EQ(c.file, file) << c.url;
        EXPECT_EQ(c.port, port) << c.url;
    }
}

TEST(MirrorClientTest, RequestHead) {
    std::string head;
    CMirrorClient::BuildRequest(head, "h", "dir/list.dat", nullptr, nullptr, 0, 0);
    EXPECT_EQ(0u, head.find("GET /dir/list.dat HTTP/1.1\r\nHost: h\r\n"));
    EXPECT_NE(std::string::npos, head.find(std::string("User-Agent: ") + g_pszMirrorUserAgent + "\r\n"));
    EXPECT_NE(std::string::npos, head.find("Connection: close\r\n"));
    EXPECT_EQ(std::string::npos, head.find("Range"));
    EXPECT_EQ(std::string::npos, head.find("Referer"));
    EXPECT_EQ("\r\n\r\n", head.substr(head.size() - 4));

    CMirrorClient::BuildRequest(head, "h", "a", "c=1", "http://r/", 10, 20);
    EXPECT_NE(std::string::npos, head.find("Referer:http://r/\r\n"));
    EXPECT_NE(std::string::npos, head.find("Set Cookie:0c=1\r\n"));
    EXPECT_NE(std::string::npos, head.find("Range: bytes=10-20\r\n"));
    CMirrorClient::BuildRequest(head, "h", "a", nullptr, nullptr, 10, 5);
    EXPECT_NE(std::string::npos, head.find("Range: bytes=10-\r\n"));
}

class MirrorFetchTest : public LoginTest {
protected:
    // A mirror address of the peer.
    std::string Mirror(const std::string& path = "/dir/list.dat") const { return m_peer.Url(path); }
    static std::string DeadMirror() { return "http://" + DeadAddress() + "/dir/list.dat"; }

    testkit::HttpPeer m_peer;
};

TEST_F(MirrorFetchTest, StatusAndLength) {
    struct Case {
        int status;
        std::string body;
        bool ok;
        int length;
    } cases[] = {
        {200, "list body", true, 9}, {206, "part", true, 4}, {416, "x", false, 0},
        {404, "missing", false, 0},  {200, "", true, 0},     {200, "1", true, 0},
    };
    for (const Case& c : cases) {
        testkit::HttpResponse r;
        r.status = c.status;
        r.body = c.body;
        m_peer.Queue(r);
        CMirrorClient client;
        EXPECT_EQ(c.ok, !!client.Download({Mirror()})) << c.status << " " << c.body;
        EXPECT_EQ(c.length, client.GetBodyLength()) << c.status << " " << c.body;
        if (c.length > 0) {
            EXPECT_EQ(c.body, reinterpret_cast<const char*>(client.GetBody()));
            EXPECT_EQ(0, client.GetBody()[c.length]);
        }
    }
    const auto requests = m_peer.Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ("GET", requests[0].method);
    EXPECT_EQ("/dir/list.dat", requests[0].target);
    EXPECT_EQ("127.0.0.1", requests[0].Header("Host"));
    EXPECT_EQ(g_pszMirrorUserAgent, requests[0].Header("User-Agent"));
}

TEST_F(MirrorFetchTest, TheOnlyLiveMirrorOfThreeIsUsed) {
    testkit::HttpResponse r;
    r.body = "from the second";
    m_peer.Queue(r);
    CMirrorClient client;
    ASSERT_TRUE(client.Download({DeadMirror(), Mirror("/b/list.dat"), DeadMirror()}));
    EXPECT_EQ("b/list.dat", client.GetPath());
    EXPECT_EQ(m_peer.Port(), client.GetPort());
    EXPECT_STREQ("from the second", reinterpret_cast<const char*>(client.GetBody()));
}

TEST_F(MirrorFetchTest, NoLiveOrParsableMirrorFails) {
    CMirrorClient client;
    EXPECT_FALSE(client.Download({}));
    EXPECT_FALSE(client.Download({"http://h:8080", "nonsense"}));
    EXPECT_FALSE(client.Download({DeadMirror(), DeadMirror()}));
    EXPECT_FALSE(client.Fetch());
}

TEST_F(MirrorFetchTest, OversizedLengthIsRefusedBeforeReading) {
    m_peer.QueueRaw("HTTP/1.1 200 OK\r\nContent-Length: 1048577\r\n\r\nabc");
    CMirrorClient client;
    EXPECT_FALSE(client.Download({Mirror()}));
    EXPECT_EQ(nullptr, client.GetBody());
    m_peer.QueueRaw("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\nabc");
    EXPECT_FALSE(client.Download({Mirror()}));
}

TEST_F(MirrorFetchTest, BrokenAnswersFail) {
    const char* answers[] = {
        "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort",  // closed before the body ends
        "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n",           // head never ends
        "garbage-without-blank\r\n\r\n",
        "",
    };
    for (const char* answer : answers) {
        m_peer.QueueRaw(answer);
        CMirrorClient client;
        EXPECT_FALSE(client.Download({Mirror()})) << answer;
    }
    // A head longer than 4096 bytes is cut there; its status line still counts.
    m_peer.QueueRaw("HTTP/1.1 200 OK\r\nX-Fill: " + std::string(5000, 'x') + "\r\n\r\n");
    CMirrorClient client;
    EXPECT_TRUE(client.Download({Mirror()}));
    EXPECT_EQ(CMirrorClient::HEAD_SIZE, client.GetHeadLength());
}

TEST_F(MirrorFetchTest, OneDeadlineForTheWholeAnswer) {
    // The peer takes the request and never answers: the fetch ends when the
    // receive time-out has passed once (virtual clock), not per byte.
    m_peer.SetSilent(true);
    CMirrorClient client;
    client.SetTimeouts(1000, 1000, 1000);
    const DWORD start = timeGetTime();
    EXPECT_FALSE(client.Download({Mirror()}));
    const DWORD spent = timeGetTime() - start;
    EXPECT_GE(spent, 1000u);
    EXPECT_LT(spent, 1100u);
}

}  // namespace
