// Requests that reach the loopback peer: what goes on the wire and what comes
// back through InternetReadFile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/net/Http.h"
#include "tests/platform/net/InternetHandle.h"
#include "tests/support/Gbk.h"
#include "tests/support/HttpPeer.h"

namespace {

using nettest::InternetHandle;
using nettest::ReadAll;
using testkit::HttpPeer;
using testkit::HttpResponse;

// Sends requests to a loopback peer and compares what it recorded with what was asked for, then
// reads the queued answers back through the same handles. Each test opens a session and then
// either goes through connection and request or opens a URL directly. Answers have to be queued
// before the call that fetches them, since sending and opening return only once the peer has
// replied. The parameterised suites run one body over many POST bodies and header texts, with a
// new peer for each case.
const char kFormType[] = "Content-Type: application/x-www-form-urlencoded";

class HttpRequestTest : public ::testing::Test {
protected:
    void TearDown() override { platform::net::SetHttpTimeouts(0, 0); }
    HttpPeer peer;
};

// Gives 255 bytes, 0x01 to 0xFF. Zero bytes have a case of their own below.
std::string AllBytesButNul() {
    std::string s;
    for (int i = 1; i < 256; ++i) s += static_cast<char>(i);
    return s;
}

// The body is a std::string so that it carries its length and may hold zero bytes. The name
// becomes part of the gtest name, so it may use only letters, digits and underscores.
struct PostCase {
    const char* name;
    std::string body;
};

class PostBodyTest : public HttpRequestTest, public ::testing::WithParamInterface<PostCase> {};

TEST_P(PostBodyTest, CarriesAgentFormTypeAndBodyByteForByte) {
    const std::string& body = GetParam().body;
    InternetHandle session(InternetOpenA("MyAgent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    ASSERT_TRUE(session.get());
    // The server text already holds the peer's port, so the default port passed beside it must not
    // be used.
    InternetHandle connection(InternetConnectA(session, peer.HostPort().c_str(),
                                               INTERNET_DEFAULT_HTTP_PORT, nullptr, nullptr,
                                               INTERNET_SERVICE_HTTP, 0, 0));
    ASSERT_TRUE(connection.get());
    LPCSTR accept[] = {"Accept: */*", nullptr};
    InternetHandle request(HttpOpenRequestA(connection, "POST", "/dump/report.php", nullptr, nullptr,
                                            accept, 0, 0));
    ASSERT_TRUE(request.get());
    // A header length of (DWORD)-1 means the text ends at its zero. The body gets its real size
    // instead, so zero bytes inside it are sent like any others.
    ASSERT_TRUE(HttpSendRequestA(request, kFormType, static_cast<DWORD>(-1),
                                 const_cast<char*>(body.data()), static_cast<DWORD>(body.size())));

    ASSERT_EQ(peer.RequestCount(), 1u);
    const testkit::HttpRequest got = peer.Requests()[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.target, "/dump/report.php");
    EXPECT_EQ(got.Header("User-Agent"), "MyAgent");
    EXPECT_EQ(got.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(got.Header("Accept"), "*/*");
    // Holds for the empty body too, which must announce a length of 0 and not leave the header
    // out.
    EXPECT_EQ(got.Header("Content-Length"), std::to_string(body.size()));
    // An Expect header would have the client pause for a go-ahead before sending the body. The
    // 200000-byte case checks that size does not bring it in.
    EXPECT_FALSE(got.HasHeader("Expect"));
    // Compared as hex so that a mismatch in unprintable bytes can be read in the test output.
    EXPECT_EQ(testkit::Hex(got.body), testkit::Hex(body));
}

// WithNul passes its length of 6 explicitly; without it the string would stop at the first zero
// and hold only "a".
INSTANTIATE_TEST_SUITE_P(
    Bodies, PostBodyTest,
    ::testing::Values(
        // Narrow literals are GBK bytes in this build.
        PostCase{"GbkText", "client=测试服&msg=ReleaseVer:1.0 错误：读取失败=="},
        PostCase{"AllBytesButNul", AllBytesButNul()},
        PostCase{"WithNul", std::string("a\0b\0\0c", 6)},
        PostCase{"Empty", ""},
        PostCase{"Large", std::string(200000, '\xB0')}),
    [](const ::testing::TestParamInfo<PostCase>& info) { return info.param.name; });

TEST_F(HttpRequestTest, GbkLiteralIsReallyNonAscii) {
    // Guards the GbkText case above against a build without the GBK charset.
    EXPECT_EQ(std::string("测"), testkit::Gbk(u8"测"));
    // In GBK this character is B2 E2, while in UTF-8 it would begin with E6. The cast is needed
    // because a signed char would turn 0xB2 into a negative number.
    EXPECT_EQ(static_cast<unsigned char>(std::string("测")[0]), 0xB2);
}

// `present` names a header that must arrive with the value "yes", `absent` one that must not
// arrive at all. Either may be null, which skips that check.
struct HeaderCase {
    const char* name;
    std::string text;
    DWORD length;  // (DWORD)-1: zero-terminated
    const char* present;
    const char* absent;
};

class HeaderTextTest : public HttpRequestTest, public ::testing::WithParamInterface<HeaderCase> {};

// Each text contains the Content-Type and X-One lines, so both are checked in every case. A new
// case has to include them as well.
TEST_P(HeaderTextTest, SplitsIntoSeparateHeaders) {
    const HeaderCase& c = GetParam();
    InternetHandle session(InternetOpenA("MyAgent", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    InternetHandle connection(InternetConnectA(session, "127.0.0.1", peer.Port(), nullptr, nullptr,
                                               INTERNET_SERVICE_HTTP, 0, 0));
    InternetHandle request(HttpOpenRequestA(connection, "POST", "/h", nullptr, nullptr, nullptr, 0, 0));
    char body[] = "x=1";
    // The body length of 3 leaves out the terminating zero of the array.
    ASSERT_TRUE(HttpSendRequestA(request, c.text.c_str(), c.length, body, 3));
    ASSERT_EQ(peer.RequestCount(), 1u);
    const testkit::HttpRequest got = peer.Requests()[0];
    EXPECT_EQ(got.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(got.Header("X-One"), "1");
    if (c.present) {
        EXPECT_EQ(got.Header(c.present), "yes");
    }
    if (c.absent) {
        EXPECT_FALSE(got.HasHeader(c.absent));
    }
    EXPECT_EQ(got.body, "x=1");
}

// In CountedLength, sizeof less the terminating zero gives 59: 47 characters of Content-Type, 8 of
// X-One and two line ends of 2. X-Cut starts at offset 59 and is cut off. In NamelessLineDropped,
// X-One follows the two bad lines, which shows that the lines after them are still handled.
INSTANTIATE_TEST_SUITE_P(
    Forms, HeaderTextTest,
    ::testing::Values(
        HeaderCase{"ZeroTerminated",
                   "Content-Type: application/x-www-form-urlencoded\r\nX-One: 1\r\nX-Two: yes\r\n",
                   static_cast<DWORD>(-1), "X-Two", nullptr},
        HeaderCase{"NoFinalLineEnd",
                   "Content-Type: application/x-www-form-urlencoded\r\nX-One: 1\r\nX-Two: yes",
                   static_cast<DWORD>(-1), "X-Two", nullptr},
        HeaderCase{"LineFeedsOnly", "Content-Type: application/x-www-form-urlencoded\nX-One: 1\nX-Two: yes",
                   static_cast<DWORD>(-1), "X-Two", nullptr},
        // The length ends the text: what follows is not sent.
        HeaderCase{"CountedLength",
                   "Content-Type: application/x-www-form-urlencoded\r\nX-One: 1\r\nX-Cut: yes\r\n",
                   static_cast<DWORD>(sizeof "Content-Type: application/x-www-form-urlencoded\r\nX-One: 1\r\n" - 1),
                   nullptr, "X-Cut"},
        // A line without a name is dropped instead of breaking the request.
        HeaderCase{"NamelessLineDropped",
                   "Content-Type: application/x-www-form-urlencoded\r\ngarbage\r\n: empty\r\nX-One: 1\r\n",
                   static_cast<DWORD>(-1), nullptr, "garbage"}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

TEST_F(HttpRequestTest, ServerPortGivenEitherWay) {
    InternetHandle session(InternetOpenA("MyAgent", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    // The peer's port comes in through the argument here, and through the server text in the
    // second connection.
    InternetHandle byPort(InternetConnectA(session, "127.0.0.1", peer.Port(), nullptr, nullptr,
                                           INTERNET_SERVICE_HTTP, 0, 0));
    // A port in the server text wins over the default port argument.
    InternetHandle byText(InternetConnectA(session, peer.HostPort().c_str(), INTERNET_DEFAULT_HTTP_PORT,
                                           nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0));
    // The list holds plain handles, because the wrappers cannot be copied. They still own the
    // connections and close them at the end of the test.
    for (HINTERNET connection : {byPort.get(), byText.get()}) {
        // A null method means GET, and a target without a leading slash gets one added.
        InternetHandle request(HttpOpenRequestA(connection, nullptr, "no-slash?a=1", nullptr, nullptr,
                                                nullptr, 0, 0));
        ASSERT_TRUE(HttpSendRequestA(request, nullptr, 0, nullptr, 0));
    }
    ASSERT_EQ(peer.RequestCount(), 2u);
    for (const testkit::HttpRequest& got : peer.Requests()) {
        EXPECT_EQ(got.method, "GET");
        EXPECT_EQ(got.target, "/no-slash?a=1");
        // Both ways must give the same Host header, including the port, although only one of them
        // had it in the server text.
        EXPECT_EQ(got.Header("Host"), peer.HostPort());
    }
}

TEST_F(HttpRequestTest, AnswerOfPostIsReadThroughTheRequest) {
    // The next request takes this answer, so it must be queued before the send.
    peer.Queue(HttpResponse{200, "OK", {}, "stored\n"});
    InternetHandle session(InternetOpenA("MyAgent", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    InternetHandle connection(InternetConnectA(session, "127.0.0.1", peer.Port(), nullptr, nullptr,
                                               INTERNET_SERVICE_HTTP, 0, 0));
    InternetHandle request(HttpOpenRequestA(connection, "POST", "/r", nullptr, nullptr, nullptr, 0, 0));
    char body[] = "m=1";
    ASSERT_TRUE(HttpSendRequestA(request, nullptr, 0, body, 3));
    std::string answer;
    // Reading 4 bytes at a time splits the 7-byte answer into 4 and 3, followed by the read of 0
    // that ends the loop.
    ASSERT_TRUE(ReadAll(request, 4, answer));
    EXPECT_EQ(answer, "stored\n");
}

TEST_F(HttpRequestTest, NoCacheGetReadsBodyExactlyInSmallChunks) {
    std::string body;
    // 37 is odd, so i * 37 modulo 256 runs through all 256 byte values before repeating. Lost,
    // doubled or shifted chunks therefore show up in the comparison.
    for (int i = 0; i < 5000; ++i) body += static_cast<char>((i * 37) & 0xFF);  // NULs included
    peer.Queue(HttpResponse{200, "OK", {{"Content-Type", "text/plain"}}, body});
    InternetHandle session(InternetOpenA("MSDN SurfBear", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    InternetHandle url(InternetOpenUrlA(session, peer.Url("/ipinfo.php?ip=10.1.2.3").c_str(), nullptr, 0,
                                        INTERNET_FLAG_RELOAD, 0));
    ASSERT_TRUE(url.get());

    std::string got;
    int calls = 0;
    ASSERT_TRUE(ReadAll(url, 7, got, &calls));
    EXPECT_EQ(got.size(), body.size());
    // EXPECT_TRUE keeps 5000 binary bytes out of the output when the bodies differ; the size check
    // above gives the first hint.
    EXPECT_TRUE(got == body);
    // 5000 / 7 rounded up is 715: 714 full reads give 4998 bytes and the last gives 2. This holds
    // only if each read fills the buffer while enough data is left.
    EXPECT_EQ(calls, (5000 + 6) / 7);
    // The end stays the end.
    char c;
    DWORD read = 99;
    // Reading past the end is no error: the call succeeds again with a count of 0, and the 99
    // shows that it was written.
    EXPECT_TRUE(InternetReadFile(url, &c, 1, &read));
    EXPECT_EQ(read, 0u);

    ASSERT_EQ(peer.RequestCount(), 1u);
    const testkit::HttpRequest req = peer.Requests()[0];
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.target, "/ipinfo.php?ip=10.1.2.3");
    EXPECT_EQ(req.Header("User-Agent"), "MSDN SurfBear");
    // Both headers come from INTERNET_FLAG_RELOAD, as the test sets none itself.
    EXPECT_EQ(req.Header("Pragma"), "no-cache");
    EXPECT_EQ(req.Header("Cache-Control"), "no-cache");
}

TEST_F(HttpRequestTest, OneReadOfALargerBufferGetsTheWholeShortAnswer) {
    // The way the IP-location worker reads: once, into a zeroed buffer.
    peer.Queue(HttpResponse{200, "OK", {}, "1\r\n上海\r\n"});
    InternetHandle session(InternetOpenA("MSDN SurfBear", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    InternetHandle url(InternetOpenUrlA(session, peer.Url("/q").c_str(), nullptr, 0, INTERNET_FLAG_RELOAD, 0));
    ASSERT_TRUE(url.get());
    // One byte more than is asked for, so the text stays zero-terminated even after a full read of
    // 1024.
    char buffer[1025] = {};
    DWORD read = 0;
    // No loop follows, so a single call must return the whole answer and not just the part that
    // arrived first.
    ASSERT_TRUE(InternetReadFile(url, buffer, 1024, &read));
    EXPECT_EQ(std::string(buffer, read), "1\r\n上海\r\n");
}

TEST_F(HttpRequestTest, ErrorStatusStillGivesItsBody) {
    peer.Queue(HttpResponse{404, "Not Found", {}, "missing"});
    InternetHandle session(InternetOpenA("MSDN SurfBear", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    InternetHandle url(InternetOpenUrlA(session, peer.Url("/none").c_str(), nullptr, 0, INTERNET_FLAG_RELOAD, 0));
    // A 404 is an answer, not a failed call: the handle is valid and its body can be read as
    // usual.
    ASSERT_TRUE(url.get());
    std::string got;
    ASSERT_TRUE(ReadAll(url, 64, got));
    EXPECT_EQ(got, "missing");
}

TEST_F(HttpRequestTest, SpacesAndGbkInUrlArePercentEncoded) {
    InternetHandle session(InternetOpenA("MSDN SurfBear", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    InternetHandle url(InternetOpenUrlA(session, peer.Url("/a b?city=上").c_str(), nullptr, 0, 0, 0));
    ASSERT_TRUE(url.get());
    ASSERT_EQ(peer.RequestCount(), 1u);
    // The space becomes %20 and the GBK bytes C9 CF become %C9%CF, while the separators ? and =
    // stay as they are. UTF-8 bytes here would mean that the text had been converted on the way.
    EXPECT_EQ(peer.Requests()[0].target, "/a%20b?city=%C9%CF");
}

TEST_F(HttpRequestTest, RedirectWithinHttpIsFollowed) {
    // The Location has no host, so it has to be resolved against the URL just fetched. That leads
    // back to the peer, which hands out the second answer.
    peer.Queue(HttpResponse{302, "Found", {{"Location", "/moved"}}, ""});
    peer.Queue(HttpResponse{200, "OK", {}, "here"});
    InternetHandle session(InternetOpenA("MSDN SurfBear", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    InternetHandle url(InternetOpenUrlA(session, peer.Url("/old").c_str(), nullptr, 0, 0, 0));
    ASSERT_TRUE(url.get());
    std::string got;
    ASSERT_TRUE(ReadAll(url, 64, got));
    EXPECT_EQ(got, "here");
    ASSERT_EQ(peer.RequestCount(), 2u);
    EXPECT_EQ(peer.Requests()[1].target, "/moved");
}

TEST_F(HttpRequestTest, RedirectToAnotherSchemeFails) {
    // The first request does reach the peer, and only following its Location is refused. The
    // caller does not get the redirect's own body either.
    for (const char* target : {"file:///etc/passwd", "ftp://127.0.0.1/x"}) {
        peer.Queue(HttpResponse{302, "Found", {{"Location", target}}, "redirect body"});
        InternetHandle session(InternetOpenA("MSDN SurfBear", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
        EXPECT_EQ(InternetOpenUrlA(session, peer.Url("/r").c_str(), nullptr, 0, 0, 0), nullptr) << target;
    }
}

// Sets an environment variable for one test.
class ScopedEnv {
public:
    // Keeps the name as a pointer, so it must outlive the object, as the literals used below do.
    // The old value is copied before setenv, which may invalidate what getenv returned.
    ScopedEnv(const char* name, const std::string& value) : m_name(name) {
        if (const char* old = std::getenv(name)) {
            m_had = true;
            m_old = old;
        }
        setenv(name, value.c_str(), 1);
    }
    // A variable that was unset before is removed again, not left behind as an empty one.
    ~ScopedEnv() {
        if (m_had) {
            setenv(m_name, m_old.c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    // Tells a variable that was unset from one that was set to an empty text.
    bool m_had = false;
    std::string m_old;
};

TEST_F(HttpRequestTest, PreconfigUsesTheEnvironmentProxyAndDirectDoesNot) {
    // A second peer plays the proxy, so the two request counts show which way each request went.
    HttpPeer proxy;
    ScopedEnv env("http_proxy", proxy.Url());
    // Replaced as well, so that a value from outside cannot exempt the loopback address from the
    // proxy.
    ScopedEnv noProxy("no_proxy", "");
    const std::string target = peer.Url("/via");

    InternetHandle preconfig(InternetOpenA("MyAgent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    InternetHandle viaProxy(InternetOpenUrlA(preconfig, target.c_str(), nullptr, 0, 0, 0));
    ASSERT_TRUE(viaProxy.get());
    ASSERT_EQ(proxy.RequestCount(), 1u);
    // A proxy gets the full URL in the request line, where a server would get only the path.
    EXPECT_EQ(proxy.Requests()[0].target, target);
    EXPECT_EQ(peer.RequestCount(), 0u);

    InternetHandle direct(InternetOpenA("MyAgent", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    InternetHandle straight(InternetOpenUrlA(direct, target.c_str(), nullptr, 0, 0, 0));
    ASSERT_TRUE(straight.get());
    EXPECT_EQ(peer.RequestCount(), 1u);
    // The proxy variable is still set at this point, so an unchanged count shows that the direct
    // session ignored it.
    EXPECT_EQ(proxy.RequestCount(), 1u);
}

}  // namespace
