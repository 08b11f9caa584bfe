// The syndicate announcement: the own syndicate's board with the leader's
// amend-and-publish, the castle scene's board, and every close posting 563.
#include <gtest/gtest.h>

#include <string>

#include "hero/Hero.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/trade/DlgSynAnnouncement.h"

namespace {

// The tests open the announcement board with command 562, whose argument picks the own syndicate's
// board (0) or the castle scene's (1), then press its controls and check texts, visibility, mode
// and outgoing talk packets. SetUp makes the hero the leader of syndicate 5001 with an empty
// notice, so each test starts from a board that may be amended. That state sits in the global
// hero's syndicate manager and outlives a test, so TearDown puts the id and rank back and empties
// both notices.
constexpr uint16_t kMsgTalk = 1004;

class SynAnnouncementTest : public ::testing::Test {
protected:
    void SetUp() override {
        CSyndicateManager& syn = Syn();
        // Id and rank are read before the setters below overwrite them; TearDown has no other
        // source for the earlier values.
        m_idSyn = syn.GetSynId();
        m_nRank = syn.GetRank();
        syn.SetSynId(5001);
        syn.SetRank(CDlgSynAnnouncement::LEADER_POSITION);
        syn.SetLeaderName("Orla");
        syn.SetSynNotice("");
    }
    void TearDown() override {
        Board().ShowWindow(SW_HIDE);
        Syn().SetSynId(m_idSyn);
        Syn().SetRank(m_nRank);
        Syn().SetSynNotice("");
        Syn().SetViewedNotice("");
    }
    CSyndicateManager& Syn() { return *g_objHero.GetSynMgr(); }
    CDlgSynAnnouncement& Board() { return GetDlgSynAnnouncement(); }
    std::string Text(int nCtrl) { return Board().GetCtrl(nCtrl)->GetWindowTextString(); }
    bool Shown(int nCtrl) { return Board().GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }

    testkit::GalleryKit m_kit;
    DWORD m_idSyn = 0;
    int m_nRank = 0;
};

TEST_F(SynAnnouncementTest, TheLeaderWithoutAnAnnouncementAmendsAndPublishesIt) {
    m_kit.Command(562, 0);
    ASSERT_TRUE(Board().IsWindowVisible());
    EXPECT_EQ(Board().GetMode(), 0);
    EXPECT_EQ(Text(CDlgSynAnnouncement::IDC_TITLE), "Announcement of the Syndicate");
    EXPECT_TRUE(Shown(CDlgSynAnnouncement::IDC_PUBLISH));
    EXPECT_FALSE(Shown(CDlgSynAnnouncement::IDC_TEXT));
    EXPECT_EQ(Text(CDlgSynAnnouncement::IDC_AUTHOR), "");
    // Taking the talk packets gathered so far leaves the loop below to count only what a press on
    // publish sends.
    m_kit.Sent(kMsgTalk);
    m_kit.ClickCtrl(Board(), CDlgSynAnnouncement::IDC_PUBLISH);
    EXPECT_TRUE(Board().IsEditing());
    EXPECT_TRUE(Shown(CDlgSynAnnouncement::IDC_TEXT));
    EXPECT_TRUE(Board().IsEditFocused());
    m_kit.Shell().TypeGui("Meet at dusk");
    // The second press publishes, a third before the answer publishes again.
    for (int nPress = 0; nPress < 2; ++nPress) {
        m_kit.ClickCtrl(Board(), CDlgSynAnnouncement::IDC_PUBLISH);
        std::vector<std::string> sent;
        // A packet may need several polls to turn up; the loop ends at the first batch, or after
        // 30 empty ones, and then the size check fails.
        for (int i = 0; i < 30 && sent.empty(); ++i) sent = m_kit.Sent(kMsgTalk);
        ASSERT_EQ(sent.size(), 1u) << nPress;
        EXPECT_NE(sent[0].find("Meet at dusk"), std::string::npos);
    }
    // 562 while shown changes nothing.
    m_kit.Command(562, 1);
    // The argument 1 would have meant the castle scene's board, so mode 0 shows that the running
    // edit was kept.
    EXPECT_EQ(Board().GetMode(), 0);
    EXPECT_TRUE(Board().IsEditing());
}

TEST_F(SynAnnouncementTest, TheCastleScenesBoardShowsItsAnnouncementAndOnlyTheOwnLeaderMayAmend) {
    Syn().SetViewedNotice("The keep is ours.");
    Syn().SetViewedLeaderName("Brann");
    Syn().SetViewedNoticeTime("2026-12-19");
    m_kit.Command(562, 1);
    EXPECT_EQ(Text(CDlgSynAnnouncement::IDC_TEXT), "The keep is ours.");
    EXPECT_EQ(Text(CDlgSynAnnouncement::IDC_AUTHOR), "Leader Brann");
    EXPECT_EQ(Text(CDlgSynAnnouncement::IDC_TIME), "2026-12-19");
    // SetUp gave the hero the leader's rank, yet publish stays hidden here: leading one's own
    // syndicate does not open this board's notice.
    EXPECT_FALSE(Shown(CDlgSynAnnouncement::IDC_PUBLISH));
    m_kit.ClickCtrl(Board(), CDlgSynAnnouncement::IDC_PUBLISH);
    EXPECT_FALSE(Board().IsEditing());
}

TEST_F(SynAnnouncementTest, EveryClosePosts563AndLeavesTheModeClosed) {
    const struct {
        const char* pszName;
        void (*close)(testkit::GalleryKit&);
    } kCloses[] = {
        {"back", [](testkit::GalleryKit& kit) { kit.ClickCtrl(GetDlgSynAnnouncement(), CDlgSynAnnouncement::IDC_BACK); }},
        {"command 564", [](testkit::GalleryKit& kit) { kit.Command(564); }},
        {"hidden", [](testkit::GalleryKit&) { GetDlgSynAnnouncement().ShowWindow(SW_HIDE); }},
    };
    // The castle scene that opened the board learns that it closed.
    CDlgCastleScene& scene = GetDlgCastleScene();
    scene.ShowWindow(SW_SHOW);
    for (const auto& c : kCloses) {
        SCOPED_TRACE(c.pszName);
        m_kit.Command(562, 0);
        ASSERT_TRUE(Board().IsWindowVisible());
        // Set by hand in each round, so the FALSE expected at the end can only come from the
        // close.
        scene.SetNoticeHidden(TRUE);
        // Cleared after opening, so a 563 from the round before cannot satisfy the check.
        m_kit.ClearCommands();
        c.close(m_kit);
        m_kit.RunFrames(1);
        EXPECT_FALSE(Board().IsWindowVisible());
        EXPECT_TRUE(m_kit.GotCommand(CDlgSynAnnouncement::CMD_CLOSED, 0));
        EXPECT_EQ(Board().GetMode(), -1);
        EXPECT_FALSE(scene.IsNoticeHidden());
    }
    scene.ShowWindow(SW_HIDE);
}

}  // namespace
