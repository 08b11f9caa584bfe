// The XML-RPC client against the loopback HTTP peer.
#include "platform/net/XmlRpc.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/net/HttpTransfer.h"
#include "tests/support/ClientFolder.h"
#include "tests/support/HttpPeer.h"

namespace {

using XmlRpc::XmlRpcClient;
using XmlRpc::XmlRpcValue;

// The timeouts are set through a free function and outlast the fixture, so TearDown sets them
// again. Each test gets its own peer, and so its own request count.
class XmlRpcTest : public ::testing::Test {
protected:
    void SetUp() override { platform::net::SetHttpTimeouts(2000, 5000); }
    void TearDown() override { platform::net::SetHttpTimeouts(0, 0); }
    testkit::HttpPeer m_peer;
};

TEST_F(XmlRpcTest, ExecuteSendsOneMethodCallWithStringParamsInOrder) {
    // Queued before the call, because execute does not return until it has an answer or has
    // failed.
    m_peer.Queue(testkit::XmlRpcReply("<string>done</string>"));
    XmlRpcClient client("127.0.0.1", m_peer.Port(), "/rpc/photo");
    XmlRpcValue params;
    // Assigning by index turns the empty value into an array, whose order is the order of the
    // parameters sent.
    params[0] = "7";
    params[1] = "a<b&c";
    params[2] = "";
    XmlRpcValue result;
    ASSERT_TRUE(client.execute("Add_CsPhoto", params, result));
    EXPECT_FALSE(client.isFault());
    EXPECT_EQ(XmlRpcValue::TypeString, result.getType());
    EXPECT_EQ("done", result.asString());

    ASSERT_EQ(1u, m_peer.RequestCount());
    const testkit::HttpRequest r = m_peer.Requests()[0];
    EXPECT_EQ("POST", r.method);
    EXPECT_EQ("/rpc/photo", r.target);
    EXPECT_EQ("text/xml", r.Header("Content-Type"));
    std::string method;
    const std::vector<std::string> got = testkit::XmlRpcParams(r.body, &method);
    EXPECT_EQ("Add_CsPhoto", method);
    // The parameters are compared as raw body text, so the escapes stay visible: a<b&c travels as
    // a&lt;b&amp;c. The empty third parameter must still be sent.
    EXPECT_EQ((std::vector<std::string>{"7", "a&lt;b&amp;c", ""}), got);
}

TEST_F(XmlRpcTest, FaultsBadXmlAndHttpErrorsAreFailures) {
    struct Case {
        const char* name;
        testkit::HttpResponse answer;
        // True only when the server answered with a fault. Transport and parse failures also make
        // execute return false, but leave isFault false.
        bool fault;
    };
    testkit::HttpResponse notFound;
    notFound.status = 404;
    notFound.reason = "Not Found";
    // The body alone would be a valid success, so only the status can make this case fail.
    notFound.body = testkit::XmlRpcReply("<string>ok</string>").body;
    testkit::HttpResponse badXml;
    badXml.body = "<methodResponse><params><param><value><string>ok</value>";
    testkit::HttpResponse noParams;
    noParams.body = "<?xml version=\"1.0\"?><methodResponse></methodResponse>";
    testkit::HttpResponse badBool;
    // Well-formed XML, but a boolean must be 0 or 1.
    badBool.body = testkit::XmlRpcReply("<boolean>7</boolean>").body;
    const Case cases[] = {
        {"fault", testkit::XmlRpcFault(4, "refused"), true},
        {"http 404", notFound, false},
        {"bad xml", badXml, false},
        {"no params", noParams, false},
        {"bad boolean", badBool, false},
    };
    for (const Case& c : cases) {
        m_peer.Queue(c.answer);
        // A new client for each case keeps one case's fault state out of the next.
        XmlRpcClient client("127.0.0.1", m_peer.Port(), "/");
        XmlRpcValue params;
        params[0] = "x";
        XmlRpcValue result;
        EXPECT_FALSE(client.execute("m", params, result)) << c.name;
        EXPECT_EQ(c.fault, client.isFault()) << c.name;
    }
    // Five cases and five requests: a failed call is not sent again.
    EXPECT_EQ(5u, m_peer.RequestCount());
}

TEST_F(XmlRpcTest, RefusedConnectionsAndUnusableAddressesFail) {
    XmlRpcValue params, result;
    params[0] = "x";
    uint16_t closedPort = 0;
    {
        // Destroyed at the end of the block, which leaves a port number where nothing listens.
        testkit::HttpPeer gone;
        closedPort = gone.Port();
    }
    XmlRpcClient refused("127.0.0.1", closedPort, "/");
    EXPECT_FALSE(refused.execute("m", params, result));
    // The peer is listening on this port, so only the scheme can cause the failure.
    for (const char* scheme : {"ftp", "file", ""}) {
        XmlRpcClient client("127.0.0.1", m_peer.Port(), "/", scheme);
        EXPECT_FALSE(client.execute("m", params, result)) << scheme;
    }
    XmlRpcClient noHost("", 80, "/");
    EXPECT_FALSE(noHost.execute("m", params, result));
    // The peer saw nothing, so the unusable schemes were refused before any request went out.
    EXPECT_EQ(0u, m_peer.RequestCount());
}

TEST_F(XmlRpcTest, RepliesOfEveryKindAreRead) {
    // One array holds an integer, a boolean, a value without a type tag, base64 data and a struct,
    // checked below in that order.
    m_peer.Queue(testkit::XmlRpcReply(
        "<array><data><value><i4>-5</i4></value><value><boolean>1</boolean></value><value>bare</value>"
        "<value><base64>aGVsbG8=</base64></value><value><struct><member><name>k</name><value><int>3</int></value>"
        "</member></struct></value></data></array>"));
    XmlRpcClient client("127.0.0.1", m_peer.Port());
    XmlRpcValue params, result;
    ASSERT_TRUE(client.execute("m", params, result));
    ASSERT_EQ(5, result.size());
    EXPECT_EQ(-5, result[0].asInt());
    EXPECT_TRUE(result[1].asBool());
    // A value without a type tag is read as a string.
    EXPECT_EQ("bare", result[2].asString());
    EXPECT_EQ("hello", result[3].asString());
    EXPECT_EQ(XmlRpcValue::TypeStruct, result[4].getType());
    XmlRpcValue member = result[4];
    EXPECT_EQ(3, member["k"].asInt());
    // Reading past the five elements gives an invalid value instead of an error.
    EXPECT_FALSE(result[9].valid());
}

TEST_F(XmlRpcTest, DeepReplyIsRefusedNotRecursed) {
    std::string value = "<string>x</string>";
    // Each round wraps the value in one more array, so the string ends up 200 arrays deep. The
    // parser must give up at some depth rather than use stack for every level.
    for (int i = 0; i < 200; ++i) value = "<array><data><value>" + value + "</value></data></array>";
    XmlRpcValue result;
    // Starts as true, so the check below proves that ParseResponse cleared it.
    bool fault = true;
    EXPECT_FALSE(XmlRpcClient::ParseResponse(testkit::XmlRpcReply(value).body, result, fault));
    EXPECT_FALSE(fault);
}

TEST_F(XmlRpcTest, StreamValueFileSendsTheFileAsBase64) {
    testkit::ClientFolder folder;
    // The explicit length keeps the zero byte inside the data. Ten bytes are three groups of three
    // and one left over, so the base64 text is 16 characters ending in two padding signs.
    folder.Write("ScreenShot/a.png", std::string("\x89PNG\r\n\x1a\n\0\x01", 10));
    XmlRpcValue file;
    ASSERT_TRUE(file.StreamValueFile("ScreenShot/a.png"));
    EXPECT_EQ(XmlRpcValue::TypeBase64, file.getType());
    EXPECT_EQ("<value><base64>iVBORw0KGgoAAQ==</base64></value>", file.toXml());

    // A failed load must leave the old value alone. A missing file, a folder, a null name and a
    // file that is too large are tried in turn.
    XmlRpcValue untouched("kept");
    EXPECT_FALSE(untouched.StreamValueFile("ScreenShot/missing.png"));
    EXPECT_FALSE(untouched.StreamValueFile("ScreenShot"));
    EXPECT_FALSE(untouched.StreamValueFile(nullptr));
    {
        std::ofstream big(folder.HostPath("ScreenShot/big.png"), std::ios::binary);
        // Seeking to the limit and writing one byte makes the file exactly one byte too long
        // without producing its contents. The block closes the stream, so the size is final before
        // the file is read.
        big.seekp(XmlRpcValue::MAX_STREAM_FILE);
        big.put('x');
    }
    EXPECT_FALSE(untouched.StreamValueFile("ScreenShot/big.png"));
    EXPECT_EQ("kept", untouched.asString());
}

TEST_F(XmlRpcTest, Base64RoundTripsEveryLength) {
    std::string bytes;
    // Lengths 0 to 9 cover each remainder modulo 3, and so no padding, one sign and two. The bytes
    // start at 0xF0 to catch errors with signed char.
    for (int n = 0; n < 10; ++n) {
        std::string back;
        ASSERT_TRUE(XmlRpc::Base64Decode(XmlRpc::Base64Encode(bytes), back));
        EXPECT_EQ(bytes, back);
        bytes += static_cast<char>(0xF0 + n);
    }
    std::string out;
    // The first text has a character outside the alphabet, the second has padding before the last
    // character.
    EXPECT_FALSE(XmlRpc::Base64Decode("ab$c", out));
    EXPECT_FALSE(XmlRpc::Base64Decode("ab=c", out));
}

}  // namespace
