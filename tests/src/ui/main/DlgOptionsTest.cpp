// The options page as command 473 opens it: the role data's channels (12 of
// 30 here) with the kept flags, select all, and what confirm does with the
// news ticker: a changed channel fetches again, no change fetches nothing,
// no news stops it.
#include <gtest/gtest.h>

#include <string>

#include "chat/ChatMsgManager.h"
#include "platform/net/NewsModule.h"
#include "shell/NewsTicker.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HttpPeer.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgOptions.h"

namespace {

class OptionsTest : public ::testing::Test {
protected:
    OptionsTest()
        : kit([this] {
              testkit::GalleryKitSetup setup;
              setup.prepare = [this](testkit::ClientFolder& folder) {
                  folder.Write("data/roledataex/code.tsv",
                               "Code\tValue\tText\n10000\t1\t\nNewsFetchInterval\t600000\t\n");
                  std::string rows = "Name\tUrl\n";
                  for (int i = 0; i < 12; ++i)
                      rows += "Channel " + std::to_string(i) + "\t" + peer.Url("/c" + std::to_string(i)) + "\n";
                  folder.Write("data/roledataex/36.tsv", rows);
              };
              return setup;
          }()) {
        platform::net::InstallNewsModule();
        GetDlgOptions().Reset();
    }
    ~OptionsTest() override {
        GetDlgOptions().ShowWindow(SW_HIDE);
        GetNewsTicker().Stop();
        GetNewsTicker().WaitForFetch();
        GetDlgOptions().Reset();
    }
    CDlgOptions& Options() { return GetDlgOptions(); }
    void Open() {
        kit.Command(473);
        ASSERT_TRUE(Options().IsWindowVisible());
    }
    void Confirm() {
        kit.ClickCtrl(Options(), CDlgOptions::IDC_CONFIRM);
        GetNewsTicker().WaitForFetch();
    }

    testkit::HttpPeer peer;
    testkit::GalleryKit kit;
};

TEST_F(OptionsTest, TheRoleDatasChannelsAreOfferedWithTheKeptFlags) {
    Options().SetChannel(3, 1);
    Options().SetChannel(20, 1);  // kept although not offered
    Open();
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 162);
    for (int i = 0; i < CDlgOptions::CHANNEL_AMOUNT; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Options().m_chkChannel[i].IsWindowVisible() != 0, i < 12);
        EXPECT_EQ(Options().m_staChannel[i].GetWindowTextString(), i < 12 ? "Channel " + std::to_string(i) : "");
        EXPECT_EQ(Options().m_chkChannel[i].GetCheckValue(), i == 3 || i == 20 ? 1 : 0);
    }
    EXPECT_EQ(Options().m_chkNoNews.GetCheckValue(), 0);
    // Select all cleared clears every check, the hidden ones too.
    kit.ClickCtrl(Options(), CDlgOptions::IDC_SELECT_ALL);
    kit.ClickCtrl(Options(), CDlgOptions::IDC_SELECT_ALL);
    EXPECT_EQ(Options().m_chkChannel[20].GetCheckValue(), 0);
    // Cancel keeps the flags; the next show loads them again.
    kit.ClickCtrl(Options(), CDlgOptions::IDC_CANCEL);
    EXPECT_EQ(Options().GetChannel(20), 1);
    Open();
    EXPECT_EQ(Options().m_chkChannel[3].GetCheckValue(), 1);
}

TEST_F(OptionsTest, ConfirmFetchesOnlyForAChangeAndNoNewsStopsTheTicker) {
    Options().SetChannel(0, 1);
    Open();
    Confirm();
    EXPECT_EQ(peer.RequestCount(), 0u) << "nothing changed";
    EXPECT_FALSE(Options().IsWindowVisible());

    Open();
    kit.ClickCtrl(Options(), CDlgOptions::CheckId(4));
    Confirm();
    EXPECT_EQ(Options().GetChannel(4), 1);
    EXPECT_TRUE(peer.WaitForRequests(2)) << "channels 0 and 4 fetched again";

    // No news: the ticker stops and the chat drops its news line.
    Open();
    kit.ClickCtrl(Options(), CDlgOptions::IDC_NO_NEWS);
    Confirm();
    EXPECT_EQ(Options().m_bShowNews, 0);
    EXPECT_FALSE(GetNewsTicker().IsFetching());
    // News back on with the same channels: nothing is fetched again.
    const size_t nRequests = peer.RequestCount();
    Open();
    EXPECT_EQ(Options().m_chkNoNews.GetCheckValue(), 1);
    kit.ClickCtrl(Options(), CDlgOptions::IDC_NO_NEWS);
    Confirm();
    EXPECT_EQ(Options().m_bShowNews, 1);
    EXPECT_EQ(peer.RequestCount(), nRequests);
}

}  // namespace
