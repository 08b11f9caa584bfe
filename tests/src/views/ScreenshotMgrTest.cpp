// Screenshots and their upload to the photo server (a loopback HTTP peer).
#include "views/ScreenshotMgr.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "base/Md5.h"
#include "chat/ChatMsgManager.h"
#include "login/DlgLogin.h"
#include "network/ServerLogin.h"
#include "base/BaseFunc.h"
#include "platform/net/Http.h"
#include "platform/net/XmlRpc.h"
#include "tests/src/network/NetFixture.h"
#include "tests/support/HttpPeer.h"
#include "views/GameUtilitySet.h"
#include "tests/support/ChatLines.h"

namespace {

constexpr const char* kSignKey = "k3yOfTestOnly";

class ScreenshotMgrTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        m_folder.Write("data/text/views.txt", "340152\tphoto uploaded\n340153\tphoto upload failed\n");
        SetPhotoServer("127.0.0.1", "/photo/rpc");
        WriteSettings("http", m_http.Port(), kSignKey);
        platform::net::SetHttpTimeouts(3000, 5000);
        g_nServerNo = 31;
        SafeStrCopy(g_szServerName, sizeof g_szServerName, "East");
        SafeStrCopy(g_szGroupName, sizeof g_szGroupName, "Coast");
        m_http.SetDefault(testkit::XmlRpcReply("<string>ok</string>"));
        GetChatMsgManager().AddQueuedMsgs();
        GetChatMsgManager().ClearLines(1);
        Mgr().SetAccountName("player");
        Mgr().SetServer(4, 9);
        Mgr().SetCategory(3);
        Mgr().SetPhotoName("sunset");
        Mgr().SetDescription("over the sea");
    }
    void TearDown() override {
        Mgr().WaitForUploads();
        GetChatMsgManager().AddQueuedMsgs();
        GetChatMsgManager().ClearLines(1);
        platform::net::SetHttpTimeouts(0, 0);
        g_nServerNo = 0;
        g_szServerName[0] = g_szGroupName[0] = '\0';
        NetTest::TearDown();
    }

    static CScreenshotMgr& Mgr() { return GetGameUtilitySet()->GetScreenshotMgr(); }

    void SetPhotoServer(const std::string& host, const std::string& path) {
        m_folder.Write("data/roledataex/code.tsv", "Code\tValue\tText\n20020\t0\t" + host + "\n20021\t0\t" + path + "\n");
        platform::data::ReloadDataLibraries();
    }
    void WriteSettings(const std::string& scheme, int port, const std::string& key) {
        m_folder.Write("ini/GameSetUp.ini", "[ScreenShotUpload]\nScheme=" + scheme + "\nPort=" + std::to_string(port) +
                                                "\nSignKey=" + key + "\n");
    }
    // Runs one upload to its end; the chat texts it gave.
    std::vector<std::string> Upload() {
        Mgr().StartUpload();
        Mgr().WaitForUploads();
        GetChatMsgManager().AddQueuedMsgs();
        std::vector<std::string> texts;
        for (const CChatLine& line : testkit::ChatLines()) {
            texts.push_back(line.strText);
            EXPECT_EQ(2005u, line.dwChannel);
            EXPECT_EQ(0xff0000u, line.dwColor);
        }
        GetChatMsgManager().ClearLines(1);
        return texts;
    }
    // Writes a file whose modification time is `nSecond` seconds into a
    // fixed day: files written in order of their times stay in that order
    // however coarse the file system's birth times are.
    void WriteAt(const std::string& relative, const std::string& bytes, int nSecond) {
        m_folder.Write(relative, bytes);
        const timespec times[2] = {{1700000000 + nSecond, 0}, {1700000000 + nSecond, 0}};
        ASSERT_EQ(0, ::utimensat(AT_FDCWD, m_folder.HostPath(relative).c_str(), times, AT_SYMLINK_NOFOLLOW));
    }
    static std::string Md5(const std::string& text) {
        char* psz = MD5String(text.c_str());
        std::string s = psz;
        delete[] psz;
        return s;
    }

    testkit::HttpPeer m_http;
};

using Texts = std::vector<std::string>;

TEST_F(ScreenshotMgrTest, TakingAPictureWritesOnePngAndAsksToUpload) {
    CScreenshotMgr& mgr = Mgr();
    mgr.TakeScreenshot();
    std::string strPath;
    ASSERT_TRUE(FindNewestFile("ScreenShot", strPath));
    const std::string png = m_folder.Read(strPath);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ("\x89PNG", png.substr(0, 4));
    EXPECT_EQ(1u, CountCommands(5001));
    mgr.OnScreenshotRefused();
    EXPECT_EQ(1u, CountCommands(5002));
}

TEST_F(ScreenshotMgrTest, TheNewestRegularFileIsFoundOverEveryEntry) {
    std::string strPath = "unchanged";
    EXPECT_FALSE(FindNewestFile("ScreenShot", strPath));
    m_folder.Write("ScreenShot/.hidden", "x");
    EXPECT_FALSE(FindNewestFile("ScreenShot", strPath));
    EXPECT_EQ("unchanged", strPath);
    // A folder of one file: that file (the first entry is examined too).
    WriteAt("ScreenShot/a.png", "a", 1);
    ASSERT_TRUE(FindNewestFile("ScreenShot", strPath));
    EXPECT_EQ("ScreenShot/a.png", strPath);
    // Files created later win, whatever their names; folders never count.
    WriteAt("ScreenShot/0.png", "b", 2);
    WriteAt("ScreenShot/z/inner.png", "c", 3);
    ASSERT_TRUE(FindNewestFile("ScreenShot", strPath));
    EXPECT_EQ("ScreenShot/0.png", strPath);
    ASSERT_EQ(0, ::symlink(m_folder.HostPath("ScreenShot/a.png").c_str(), m_folder.HostPath("ScreenShot/link.png").c_str()));
    ASSERT_TRUE(FindNewestFile("ScreenShot", strPath));
    EXPECT_EQ("ScreenShot/0.png", strPath);
}

TEST_F(ScreenshotMgrTest, TheUploadSendsThirteenStringsInOrderAndShowsSuccess) {
    WriteAt("ScreenShot/old.png", "old", 1);
    WriteAt("ScreenShot/new.png", std::string("\x89PNG\0\x01", 6), 2);
    EXPECT_EQ(Texts{"photo uploaded"}, Upload());
    ASSERT_EQ(1u, m_http.RequestCount());
    const testkit::HttpRequest r = m_http.Requests()[0];
    EXPECT_EQ("/photo/rpc", r.target);
    std::string method;
    const Texts params = testkit::XmlRpcParams(r.body, &method);
    EXPECT_EQ("Add_CsPhoto", method);
    const Texts expected = {"31", "player", XmlRpc::Base64Encode(std::string("\x89PNG\0\x01", 6)),
                            Md5(std::string("player") + kSignKey), "3", "sunset", "10", "East", "9", "Coast",
                            "4", "over the sea", ""};
    EXPECT_EQ(expected, params);
    EXPECT_NE(std::string::npos, r.body.find("<base64>"));
}

TEST_F(ScreenshotMgrTest, FaultsHttpErrorsAndUnsendableFilesShowFailure) {
    m_folder.Write("ScreenShot/a.png", "a");
    m_http.Queue(testkit::XmlRpcFault(2, "no"));
    EXPECT_EQ(Texts{"photo upload failed"}, Upload());
    testkit::HttpResponse error;
    error.status = 500;
    error.reason = "Server Error";
    m_http.Queue(error);
    EXPECT_EQ(Texts{"photo upload failed"}, Upload());
    EXPECT_EQ(2u, m_http.RequestCount());
    {
        std::ofstream big(m_folder.HostPath("ScreenShot/big.png"), std::ios::binary);
        big.seekp(XmlRpc::XmlRpcValue::MAX_STREAM_FILE);
        big.put('x');
    }
    EXPECT_EQ(Texts{"photo upload failed"}, Upload());
    EXPECT_EQ(2u, m_http.RequestCount());
}

TEST_F(ScreenshotMgrTest, NothingIsSentWithoutAFileAServerOrAnAllowedScheme) {
    EXPECT_EQ(Texts{"photo upload failed"}, Upload());  // the folder is empty
    m_folder.Write("ScreenShot/a.png", "a");
    SetPhotoServer("", "/photo/rpc");
    EXPECT_EQ(Texts{}, Upload());
    SetPhotoServer("127.0.0.1", "");
    EXPECT_EQ(Texts{}, Upload());
    SetPhotoServer("no-such-host.invalid", "/photo/rpc");
    EXPECT_EQ(Texts{}, Upload());
    SetPhotoServer("127.0.0.1", "/photo/rpc");
    for (const char* scheme : {"ftp", "file", "gopher"}) {
        WriteSettings(scheme, m_http.Port(), kSignKey);
        EXPECT_EQ(Texts{"photo upload failed"}, Upload()) << scheme;
    }
    WriteSettings("http", m_http.Port(), "");
    EXPECT_EQ(Texts{"photo upload failed"}, Upload());
    EXPECT_EQ(0u, m_http.RequestCount());
    EXPECT_FALSE(Logged(kSignKey));
}

TEST_F(ScreenshotMgrTest, EachUploadKeepsTheValuesOfItsStartAndTheSignatureFollowsTheAccount) {
    m_folder.Write("ScreenShot/a.png", "a");
    Mgr().StartUpload();
    Mgr().SetPhotoName("changed");
    Mgr().SetAccountName("other");
    Mgr().StartUpload();
    Mgr().SetAccountName("player");
    Mgr().StartUpload();
    Mgr().WaitForUploads();
    ASSERT_EQ(3u, m_http.RequestCount());
    std::vector<Texts> sent;
    for (const testkit::HttpRequest& r : m_http.Requests()) sent.push_back(testkit::XmlRpcParams(r.body));
    // The uploads ran on their own threads: find each by its account and name.
    int nFirst = 0, nOther = 0, nLast = 0;
    for (const Texts& p : sent) {
        ASSERT_EQ(13u, p.size());
        if (p[1] == "player" && p[5] == "sunset") {
            ++nFirst;
            EXPECT_EQ(Md5(std::string("player") + kSignKey), p[3]);
        } else if (p[1] == "other") {
            ++nOther;
            EXPECT_EQ("changed", p[5]);
            EXPECT_EQ(Md5(std::string("other") + kSignKey), p[3]);
        } else if (p[1] == "player" && p[5] == "changed") {
            ++nLast;
            EXPECT_EQ(Md5(std::string("player") + kSignKey), p[3]);
        }
    }
    EXPECT_EQ(1, nFirst);
    EXPECT_EQ(1, nOther);
    EXPECT_EQ(1, nLast);
}

}  // namespace
