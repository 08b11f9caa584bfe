// The broadcast command: below the level it explains itself, above it asks
// the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "network/Network.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/Packet.h"
#include "tests/support/ShellKit.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "ui/system/DlgConfirm.h"

namespace {

class BroadcastCommandsTest : public ::testing::Test {
protected:
    BroadcastCommandsTest() {
        kit.Folder().Write("data/text/broadcast.txt", "129272\tlevel~50~first\n");
        platform::data::ReloadDataLibraries();
    }
    ~BroadcastCommandsTest() override { g_objHero.SetLevel(0); }
    long Posted(DWORD dwId) {
        kit.Pump();
        const std::vector<DWORD> commands = kit.Dlg().Commands();
        return static_cast<long>(std::count(commands.begin(), commands.end(), dwId));
    }
    testkit::ShellKit kit;
};

TEST_F(BroadcastCommandsTest, BelowLevelFiftyTheHeroIsToldWhy) {
    g_objHero.SetLevel(49);
    SendMainWndMsg(WM_MY_MESSAGE, 231, 1);
    EXPECT_EQ(Posted(1086), 1);
    EXPECT_STREQ(g_objHero.GetWorkName(), "level 50 first");

    g_objHero.SetLevel(50);
    SendMainWndMsg(WM_MY_MESSAGE, 231, 1);
    EXPECT_EQ(Posted(1086), 1) << "level 50 sends the request instead";
    // Data 0 is the question, whatever the level.
    g_objHero.SetLevel(1);
    SendMainWndMsg(WM_MY_MESSAGE, 231, 0);
    EXPECT_EQ(Posted(1086), 1);
}

TEST_F(BroadcastCommandsTest, DataZeroAsksWithTheBroadcastTextShowingItsLinkByName) {
    GetDlgChatInsert().SetBroadcastText("buy $[1 77 2 Sword]$ now");
    SendMainWndMsg(WM_MY_MESSAGE, 231, 0);
    kit.Pump();
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxClass(), "CConfirmEmoteTextHandler");
    EXPECT_EQ(testkit::BoxMessage().rfind("buy [Sword] now", 0), 0u) << testkit::BoxMessage();
    // OK confirms the broadcast: command 231 with data 1.
    kit.Dlg().received.clear();
    testkit::Box().OnOk();
    EXPECT_EQ(Posted(231), 1);
    // Below level 50 the answer is the level text, in a message box of its own.
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "level 50 first");
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 0);
    GetDlgChatInsert().SetBroadcastText("");
}

// What the confirmed broadcast sends: the request, then the queue window's
// page request by its state while queue 1 is shown.
TEST_F(BroadcastCommandsTest, TheRequestIsFollowedByTheShownQueuesPageRequest) {
    testkit::LoopbackPeer peer;
    ASSERT_TRUE(g_objNetwork.Create(testkit::LoopbackPeer::Address(), peer.Port(), 5));
    ASSERT_TRUE(peer.Accept());
    auto sent = [&peer] {
        g_objNetwork.Flush();
        std::vector<std::pair<int, DWORD>> out;  // type or action code, data
        for (const std::string& p : testkit::SplitPackets(peer.ReceiveAvailable())) {
            testkit::PacketReader r(p);
            if (r.Type() == 1010) {
                r.Seek(20);
                const DWORD dwData = r.U32();
                out.push_back({r.U16(), dwData});
            } else {
                out.push_back({r.Type(), 0});
            }
        }
        return out;
    };
    g_objHero.SetLevel(60);
    CDlgPigeonQueue& queue = GetDlgPigeonQueue(1);
    SendMainWndMsg(WM_MY_MESSAGE, 231, 1);
    EXPECT_EQ(sent(), (std::vector<std::pair<int, DWORD>>{{1015, 0}})) << "no queue shown";
    queue.ShowWindow(1);  // the upcoming broadcasts, page 1
    sent();
    SendMainWndMsg(WM_MY_MESSAGE, 231, 1);
    EXPECT_EQ(sent(), (std::vector<std::pair<int, DWORD>>{{1015, 0}, {9698, 1}})) << "the queue's page again";
    queue.m_btnTab[1].SetChecked(1);
    queue.OnTabMine();
    sent();
    SendMainWndMsg(WM_MY_MESSAGE, 231, 1);
    EXPECT_EQ(sent(), (std::vector<std::pair<int, DWORD>>{{1015, 0}, {9699, 1}})) << "the hero's own queued page";
    queue.ShowWindow(0);
    g_objNetwork.Destroy();
}

}  // namespace
