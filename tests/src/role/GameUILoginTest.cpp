/*
 * Checks the login side of the game UI: the web query for the player's location, the login notice,
 * the ids of reply listeners and the messages after a device start. The fixture writes its own
 * texts and ini settings, and a local HTTP peer queues the answers. SetLoginInfo comes first; a
 * query then returns the handle of its worker, and the location is ready to read once that handle
 * is signalled. The listener tests use none of this and run without the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/StringPack.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "platform/core/Threads.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/ui/MessageBox.h"
#include "role/GameUI.h"
#include "role/ReplyListener.h"
#include "role/Start3D.h"
#include "tests/src/network/NetFixture.h"
#include "tests/support/HttpPeer.h"
#include "tests/support/ChatLines.h"

namespace {

class LoginNoticeTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        m_folder.Write("data/text/login.txt",
                       "146045\tunknown place\n240001\t%s %u:%u:%u %u:%u:%u %s\n"
                       "240002\ttail\n240003\t%s %u %s %s\n110084\tno device\n110087\tweak device\n"
                       "110088\tdevice failed\n110089\tError\n");
        // The tests expect the texts just written, so the libraries are reloaded after the write
        // and before the UI is used.
        platform::data::ReloadDataLibraries();
        m_pUI = GetGameUI();
        m_pUI->Reset();
        g_objChatMsgManager.ClearLines(1);
    }
    void Setup(const std::string& section) { m_folder.Write("ini/GameSetUp.ini", section); }
    // Runs the query and waits for its worker.
    void RunQuery(bool bGuarded) {
        // Both entry points return the worker's handle, which the caller waits on and closes. Null
        // means that no query was started.
        HANDLE h = bGuarded ? m_pUI->QueryIpInfoIfEnabled() : m_pUI->QueryIpInfo();
        ASSERT_NE(h, nullptr);
        WaitForSingleObject(h, INFINITE);
        CloseHandle(h);
    }
    IGameUI* m_pUI = nullptr;
    testkit::HttpPeer m_http;
};

TEST_F(LoginNoticeTest, LocationIsStoredFromTheAnswer) {
    Setup("[QueryIpInfo]\nEnable=1\nUrl=" + m_http.Url("/ip?a=") + "\n");
    m_http.Queue({200, "OK", {}, "1\r\nCity\r\n"});
    m_pUI->SetLoginInfo(0, 0, 0x0401A8C0, 0, 1);  // 192.168.1.4 in network order
    RunQuery(true);
    // Lines are split at the line feed alone, so the carriage return stays in the stored text.
    EXPECT_STREQ(m_pUI->GetIpInfoText(), "City\r");
    EXPECT_EQ(CountCommands(1646), 1u);
    ASSERT_EQ(m_http.RequestCount(), 1u);
    const testkit::HttpRequest req = m_http.Requests()[0];
    EXPECT_EQ(req.target, "/ip?a=192.168.1.4");
    EXPECT_EQ(req.Header("User-Agent"), "GameClient");
}

TEST_F(LoginNoticeTest, AnswerArrivingAfterTheBridgeIsDestroyedReachesTheNextOne) {
    Setup("[QueryIpInfo]\nEnable=1\nUrl=" + m_http.Url("/") + "\n");
    m_http.Queue({200, "OK", {}, "1\nHarbour\n"});
    m_pUI->SetLoginInfo(0, 0, 0, 0, 1);
    HANDLE h = m_pUI->QueryIpInfo();
    ASSERT_NE(h, nullptr);
    DestroyGameUI();  // the worker must not write into the destroyed object
    WaitForSingleObject(h, INFINITE);
    CloseHandle(h);
    // The old pointer ended with DestroyGameUI and has to be fetched again. The new object knows
    // the place, so the answer must be kept outside the object that asked.
    m_pUI = GetGameUI();
    EXPECT_STREQ(m_pUI->GetIpInfoText(), "Harbour");
}

// An answer counts only if its first line is 1 and a place follows. The three bodies have an empty
// place, a leading 0 and no content at all.
TEST_F(LoginNoticeTest, BadAnswersGiveTheFallbackText) {
    Setup("[QueryIpInfo]\nEnable=1\nUrl=" + m_http.Url("/") + "\nAgent=Probe\n");
    for (const char* body : {"1\n\n", "0\nCity\n", ""}) {
        m_pUI->SetLoginInfo(0, 0, 0, 0, 0);
        m_http.Queue({200, "OK", {}, body});
        RunQuery(false);
        EXPECT_STREQ(m_pUI->GetIpInfoText(), "unknown place") << body;
    }
    EXPECT_EQ(m_http.Requests()[0].Header("User-Agent"), "Probe");
}

// The line has 1 + 200 * 2 = 401 bytes. The single letter in front shifts the pairs, so 127 whole
// characters end at 1 + 254 = 255 bytes, and the cut falls there.
TEST_F(LoginNoticeTest, LongLocationIsCutBetweenCharacters) {
    Setup("[QueryIpInfo]\nEnable=1\nUrl=" + m_http.Url("/") + "\n");
    std::string strLine = "a";
    for (int i = 0; i < 200; ++i) strLine += "\xD6\xD0";  // two-byte GBK characters
    m_http.Queue({200, "OK", {}, "1\n" + strLine + "\n"});
    m_pUI->SetLoginInfo(0, 0, 0, 0, 0);
    RunQuery(true);
    // 256 bytes would end on the lead byte of the 128th character.
    EXPECT_EQ(std::string(m_pUI->GetIpInfoText()), strLine.substr(0, 255));
}

// Enable=0 stops both entry points even with a good address. An address that is empty, 0 or absent
// does the same with Enable=1.
TEST_F(LoginNoticeTest, SwitchedOffOrWithoutAddressNoRequestIsMade) {
    for (const std::string& ini : {"[QueryIpInfo]\nEnable=0\nUrl=" + m_http.Url("/") + "\n",
                                  std::string("[QueryIpInfo]\nEnable=1\nUrl=\n"),
                                  std::string("[QueryIpInfo]\nEnable=1\nUrl=0\n"),
                                  std::string("[QueryIpInfo]\nEnable=1\n")}) {
        Setup(ini);
        EXPECT_EQ(m_pUI->QueryIpInfoIfEnabled(), nullptr) << ini;
        EXPECT_EQ(m_pUI->QueryIpInfo(), nullptr) << ini;
    }
    EXPECT_EQ(m_http.RequestCount(), 0u);
}

// Times come in as decimal hhmmss: 235959 is shown as 23:59:59, and 10203 as 1:2:3 without leading
// zeros.
TEST_F(LoginNoticeTest, NoticeIsComposedAndOfferedForEightSeconds) {
    g_objHero.SetName("Hero");
    m_pUI->SetLoginInfo(235959, 10203, 0, 0, 1);
    EXPECT_EQ(m_pUI->GetLoginFlag(), 1);
    m_pUI->ComposeLoginNotice();
    // The location text of an earlier query stays: only the front is fixed here.
    EXPECT_EQ(std::string(m_pUI->GetLoginNotice()).rfind("Hero 23:59:59 1:2:3 ", 0), 0u);
    EXPECT_EQ(CountCommands(1476), 1u);
    m_pUI->Process();
    // Process runs at 0, 7999 and 8000 ms, on both sides of the eight-second limit.
    m_clock.Advance(7999);
    m_pUI->Process();
    m_clock.Advance(1);
    m_pUI->Process();
    // Both notices have one text: the second flashes the first.
    ASSERT_EQ(testkit::ChatLines().size(), 1u);
    EXPECT_TRUE(testkit::ChatLines()[0].usFlags & CHAT_FLAG_FLASH);
    EXPECT_EQ(testkit::ChatLines()[0].dwChannel, 2005u);
    EXPECT_EQ(testkit::ChatLines()[0].dwColor, 0xff0000u);

    // The other text's conversions do not match its arguments: nothing is read.
    m_pUI->SetLoginInfo(1, 2, 0, 0, 2);
    // The last argument 2 selects the other notice. Its command 3700 goes out although the text
    // stays empty.
    m_pUI->ComposeLoginNotice();
    EXPECT_STREQ(m_pUI->GetLoginNotice(), "");
    EXPECT_EQ(CountCommands(3700), 1u);
}

// Notes the call and its value and ignores the pack, so a dropped delivery shows as an unchanged
// count.
class Replies : public CReplyListener {
public:
    void OnReply(const CStringPack*, WORD usValue) override {
        ++nCalls;
        usLast = usValue;
    }
    int nCalls = 0;
    WORD usLast = 0;
};

// Ids run from 1 to 65535 and then start again: 7 is followed by 8, and 65535 % 65535 + 1 gives 1.
// Zero is never handed out.
TEST(Listeners, IdsAreConsecutiveAndDeliveryStopsWithTheListener) {
    char buf[8] = {};
    CStringPack pack;
    pack.SetBuffer(buf, sizeof buf);
    // Made on the heap so that it can end before the second listener does.
    auto* pFirst = new Replies;
    Replies second;
    EXPECT_GE(pFirst->GetListenerId(), 1u);
    EXPECT_LE(second.GetListenerId(), 65535u);
    EXPECT_EQ(second.GetListenerId(), pFirst->GetListenerId() % 65535 + 1);
    CReplyListener::Dispatch(second.GetListenerId(), &pack, 5);
    EXPECT_EQ(second.nCalls, 1);
    EXPECT_EQ(second.usLast, 5);
    CReplyListener::Dispatch(second.GetListenerId(), nullptr, 5);
    EXPECT_EQ(second.nCalls, 1);
    const DWORD idFirst = pFirst->GetListenerId();
    delete pFirst;
    CReplyListener::Dispatch(idFirst, &pack, 1);  // dropped, no crash

    CConfirmListener a, b;
    EXPECT_EQ(b.GetEventId(), a.GetEventId() % 65535 + 1);
    EXPECT_EQ(GetConfirmListenerMgr()->Find(a.GetEventId()), &a);
    EXPECT_EQ(GetConfirmListenerMgr()->Find(0), nullptr);
}

// With one id held by keep, the other 65534 are used one at a time, each freed at the end of its
// round. The next in line is then the id of keep, which is still alive and has to be skipped.
TEST(Listeners, IdsWrapWithinSixteenBitsAndSkipLiveOnes) {
    Replies keep;
    const DWORD idKeep = keep.GetListenerId();
    DWORD idLast = idKeep;
    // Walk once round the whole 16-bit range.
    for (int i = 0; i < 65534; ++i) {
        Replies r;
        EXPECT_NE(r.GetListenerId(), idKeep);
        EXPECT_GE(r.GetListenerId(), 1u);
        EXPECT_LE(r.GetListenerId(), 65535u);
        idLast = r.GetListenerId();
    }
    Replies next;
    EXPECT_NE(next.GetListenerId(), idKeep);
    EXPECT_GE(next.GetListenerId(), 1u);
    EXPECT_NE(next.GetListenerId(), idLast);
}

// Results 1 and -3 let the start go on, though -3 still shows a warning. 0 has a text of its own,
// and 5 gets the general failure text.
TEST_F(LoginNoticeTest, DeviceStartResults) {
    struct Case {
        int nResult;
        BOOL bGoOn;
        const char* pszText;
    } cases[] = {{1, TRUE, nullptr}, {0, FALSE, "no device"}, {-3, TRUE, "weak device"}, {5, FALSE, "device failed"}};
    for (const Case& c : cases) {
        platform::ui::ClearMessageBoxes();
        EXPECT_EQ(ReportDeviceStart(c.nResult), c.bGoOn) << c.nResult;
        const auto boxes = platform::ui::MessageBoxes();
        if (!c.pszText) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].strText, c.pszText);
        EXPECT_EQ(boxes[0].strCaption, "Error");
        EXPECT_EQ(boxes[0].hWnd, nullptr);
    }
    // The size is set before GameMain runs; at 320 by 200 the chat shows six lines.
    g_nScreenWidth = 320;
    g_nScreenHeight = 200;
    EXPECT_TRUE(GameMain(m_hwnd));
    EXPECT_EQ(g_objChatMsgManager.GetVisibleLineCount(), 6);
    ShowScreenText("hello", FALSE);
    CMyBitmap::End3D();
}

}  // namespace
