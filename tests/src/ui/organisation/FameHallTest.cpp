// The fame hall: pages of ranks arrive from the server and fill the rows,
// the range tabs and page numbers ask for pages with a pause between two
// fills, the challenge and the going buttons, and the statue pose window's
// pose code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "hero/HeroItems.h"
#include "map/GameMap.h"
#include "platform/data/DataLibraries.h"
#include "role/Dummy.h"
#include "social/ChallengeRepresentManager.h"
#include "social/SocialManagers.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgCelebChallenge.h"
#include "ui/organisation/DlgFameHall.h"
#include "ui/organisation/DlgFameStatuePose.h"
#include "views/HallOfFame.h"

namespace {

using testkit::PacketReader;
using testkit::PacketWriter;

// One rank as the server sends it. nRankIndex counts from 0, so 999 is rank 1000, and an empty
// name stands for a rank that nobody holds.
struct FameRow {
    unsigned nRankIndex;
    unsigned id;
    std::string strName;
    unsigned nPower;
};

// The tests play the server: they send pages of ranks to the client, click in the window and
// decode the packets that the client sends back. The rank manager and the chat lines are global,
// so they are cleared around the tests.
class FameHallTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetFamilyRankManager()->Clear();
        GetChatMsgManager().ClearLines(1);
        // Reading the sent packets also takes them away, so requests made before the test begins
        // are not counted.
        kit.Sent(1032);
    }
    void TearDown() override { GetFamilyRankManager()->Clear(); }
    // The server's page of ranks.
    void SendPage(unsigned nPage, const std::vector<FameRow>& rows) {
        PacketWriter w(1143);
        // The header is the page and the number of rows, both 16 bits wide.
        w.U16(static_cast<uint16_t>(nPage)).U16(static_cast<uint16_t>(rows.size()));
        // The order on the wire differs from the struct: id, a 16-byte name, rank index, power.
        // Changing it would make the client read the wrong fields.
        for (const FameRow& row : rows) w.U32(row.id).Text(row.strName, 16).U32(row.nRankIndex).U32(row.nPower);
        ASSERT_TRUE(kit.Peer().Send(w.Build()));
        // The client handles the packet in its frames, so some must pass before the window can be
        // checked.
        kit.RunFrames(3);
    }
    // The page requests (castle action 53) the client sent.
    std::vector<unsigned> PageRequests() {
        std::vector<unsigned> pages;
        for (const std::string& p : kit.Sent(1032)) {
            PacketReader r(p);
            // The action is the 16-bit word at offset 22 and its argument the 32 bits after it.
            // Packet 1032 carries other actions too, such as 51 for a player's details, so the
            // rest are passed over.
            r.Seek(22);
            if (r.U16() != 53) continue;
            pages.push_back(r.U32());
        }
        // Since the packets are taken away by reading, tests also call this just to discard
        // earlier requests.
        return pages;
    }
    // In the packet the data comes before the action, but the pairs are returned as action first,
    // then data.
    std::vector<std::pair<unsigned, unsigned>> StringActions() {
        std::vector<std::pair<unsigned, unsigned>> out;
        for (const std::string& p : kit.Sent(1015)) {
            PacketReader r(p);
            r.Seek(4);
            const uint32_t dwData = r.U32();
            const uint16_t usAction = r.U16();
            out.emplace_back(usAction, dwData);
        }
        return out;
    }
    // Text 220011 holds the id of the hall map, while the hero's map is 1001 in both cases. With
    // 1001 in the text the hero is inside the hall, with 1950 outside.
    void UseHallMap(bool bHall) {
        kit.Shell().Folder().Write("data/text/zz_fame.txt", bHall ? "220011\t1001\n" : "220011\t1950\n");
        platform::data::ReloadDataLibraries();
        GetGameMap()->SetID(1001);
    }
    std::string Text(int nId) { return Hall().GetCtrl(nId)->GetWindowTextString(); }
    bool Shown(int nId) { return Hall().GetCtrl(nId)->IsWindowVisible() != FALSE; }
    CDlgFameHall& Hall() { return GetDlgFameHall(); }
    // After a fill the next page change waits a second.
    void WaitPause() { kit.RunFrames(60); }

    testkit::GalleryKit kit;
};

TEST_F(FameHallTest, APageFromTheServerOpensTheHallAndFillsItsRows) {
    SendPage(0, {{0, 1000301, "Aldric", 91234}, {1, 1000302, "", 0}, {2, 1000303, "Brenna", 88000}});
    ASSERT_TRUE(Hall().IsWindowVisible());
    // Showing asked for the first page.
    EXPECT_EQ(PageRequests(), (std::vector<unsigned>{0}));
    // The controls of a row are consecutive and the rows lie four ids apart: 3289 is the label of
    // the first row, 3290 the name, 3291 the power and 3292 the details button; the second row
    // starts at 3293.
    EXPECT_EQ(Text(3289), "1");
    EXPECT_EQ(Text(3290), "Aldric");
    EXPECT_EQ(Text(3291), "91234");
    EXPECT_TRUE(Shown(3290));
    EXPECT_TRUE(Shown(3292));
    // A record without a name and a rank without one show the label only.
    EXPECT_EQ(Text(3293), "2");
    EXPECT_FALSE(Shown(3294));
    EXPECT_FALSE(Shown(3296));
    EXPECT_EQ(Text(3297), "3");
    EXPECT_TRUE(Shown(3298));
    // The page brought three records. The remaining rows still carry their rank number but hide
    // their other controls.
    EXPECT_EQ(Text(3301), "4");
    EXPECT_FALSE(Shown(3302));
    // Away from the fame hall map there are no challenge buttons.
    EXPECT_FALSE(Shown(3386));
    EXPECT_EQ(Hall().GetCtrl(3371)->GetFontColor(), 0xFFFDFEu);
    EXPECT_EQ(Hall().GetCtrl(3372)->GetFontColor(), 0xFF9738u);
}

TEST_F(FameHallTest, RankOneThousandIsPageFortyNineAndItsStatueSection) {
    // Being on the hall map is what makes the challenge buttons appear later in this test.
    UseHallMap(true);
    Hall().ShowWindow(SW_SHOW);
    // Showing the window requests a page and can start the pause, so it is waited out and the
    // request discarded before the tab is clicked.
    WaitPause();
    PageRequests();
    kit.ClickCtrl(Hall(), CDlgFameHall::IDC_TAB + 4);
    EXPECT_EQ(Hall().GetRange(), 4);
    // A range is ten pages of 20 ranks. Range 4 therefore starts at page 40, whose first rank is
    // 40 * 20 + 1 = 801.
    EXPECT_EQ(Text(3289), "801");
    EXPECT_EQ(PageRequests(), (std::vector<unsigned>{40}));
    WaitPause();
    kit.ClickCtrl(Hall(), CDlgFameHall::IDC_PAGE_NUMBER + 9);
    // Button 9 in range 4 is page 4 * 10 + 9 = 49.
    EXPECT_EQ(PageRequests(), (std::vector<unsigned>{49}));
    // The twentieth row is 19 steps of four ids below the first, and 49 * 20 + 20 = 1000.
    EXPECT_EQ(Text(3289 + 4 * 19), "1000");
    SendPage(49, {{999, 1000399, "Corwin", 5000}});
    // Index 999 on page 49 is row 999 - 980 = 19, the last one. The challenge button ids do not
    // follow the rows: 3386 belongs to the first, 3383 to the second and 3402 to this one.
    ASSERT_TRUE(Shown(3402));
    EXPECT_STREQ(Hall().GetCtrl(3402)->GetBackGroundAni(), "Celeb_ChallengeBtn");
    kit.ClickCtrl(Hall(), 3402);
    // The palace of the fifth range, then the statue of section "1000".
    const auto actions = StringActions();
    ASSERT_FALSE(actions.empty());
    // The packet counts the palaces from 1, so range 4 is sent as 5, while command 847 below
    // carries the range counted from 0.
    EXPECT_EQ(actions.back(), std::make_pair(288u, 5u));
    EXPECT_TRUE(kit.GotCommand(847, 4));
    int nX = 0, nY = 0;
    // The position is looked up under the rank, 1000, and not under the index 999.
    GetFamilyRankManager()->GetSearchPos(&nX, &nY);
    EXPECT_EQ(nX, 120);
    EXPECT_EQ(nY, 96);
}

TEST_F(FameHallTest, APageChangeWithinASecondIsRefusedWithItsChatLine) {
    // Filling the rows starts the pause, so the click that follows at once falls inside it.
    SendPage(0, {{0, 1000301, "Aldric", 91234}});
    PageRequests();
    kit.ClickCtrl(Hall(), CDlgFameHall::IDC_NEXT);
    EXPECT_EQ(Hall().GetSubPage(), 0);
    // A refused change must send nothing as well as leave the page where it was.
    EXPECT_TRUE(PageRequests().empty());
    ASSERT_FALSE(testkit::ChatLines().empty());
    EXPECT_EQ(testkit::ChatLines().back().strText, GameText(220016));
    // The tab pressed too soon stays unchecked.
    kit.ClickCtrl(Hall(), CDlgFameHall::IDC_TAB + 2);
    EXPECT_EQ(Hall().GetCtrl(CDlgFameHall::IDC_TAB + 2)->GetCheckValue(), 0);
    // The check has to stay on the range that is still shown, although a click was made on another
    // tab.
    EXPECT_EQ(Hall().GetCtrl(CDlgFameHall::IDC_TAB)->GetCheckValue(), 1);
    WaitPause();
    kit.ClickCtrl(Hall(), CDlgFameHall::IDC_NEXT);
    EXPECT_EQ(Hall().GetSubPage(), 1);
    EXPECT_EQ(PageRequests(), (std::vector<unsigned>{1}));
    // Page 1 starts at rank 1 * 20 + 1 = 21.
    EXPECT_EQ(Text(3289), "21");
}

TEST_F(FameHallTest, TheEndsOfTheRangeDoNothing) {
    // Page 9 is the last of range 0. The next button stops there and does not move on to page 10,
    // which belongs to the next range.
    Hall().ShowPage(9);
    WaitPause();
    PageRequests();
    kit.ClickCtrl(Hall(), CDlgFameHall::IDC_NEXT);
    EXPECT_EQ(Hall().GetSubPage(), 9);
    Hall().ShowPage(0);
    // With the pause over, a page that does not change can be put down to the end of the range and
    // not to a refusal.
    WaitPause();
    kit.ClickCtrl(Hall(), CDlgFameHall::IDC_PREVIOUS);
    EXPECT_EQ(Hall().GetSubPage(), 0);
    // This covers both clicks and the ShowPage(0) between them.
    EXPECT_TRUE(PageRequests().empty());
    // A page the fame hall does not have is not shown.
    Hall().ShowPage(50);
    // The last page is 49. Page 50 would fall in a sixth range, so the window keeps range 0.
    EXPECT_EQ(Hall().GetRange(), 0);
}

TEST_F(FameHallTest, AStatueWithoutItsCellLogsTheAssertionAndStops) {
    UseHallMap(true);
    // Section 1 gets PosX but no PosY, so the cell of the first statue is incomplete.
    kit.Shell().Folder().Write("ini/FameHallSearchPath.ini", "[1]\nPosX=40\n");
    SendPage(0, {{0, 1000301, "Aldric", 91234}});
    // A known starting value makes it visible whether the click stored a new target.
    GetFamilyRankManager()->SetSearchPos(-1, -1);
    kit.ClickCtrl(Hall(), 3386);
    // The assertion writes to the log and does not end the program, so the test can go on to check
    // that the search position is untouched.
    EXPECT_NE(kit.Shell().Log().find("★ASSERT(-1 != pos.x && -1 != pos.y) in "), std::string::npos)
        << kit.Shell().Log();
    int nX = 0, nY = 0;
    GetFamilyRankManager()->GetSearchPos(&nX, &nY);
    EXPECT_EQ(nX, -1);
}

TEST_F(FameHallTest, TheHerosOwnRowGoesToTheStatueAndDetailsAskForThePlayer) {
    UseHallMap(true);
    g_objHero.SetName("Varn");
    // The second row carries the hero's own id, which turns its challenge button into one that
    // leads to the statue.
    SendPage(0, {{0, 1000301, "Aldric", 91234}, {1, g_objHero.GetID(), "Varn", 7000}});
    EXPECT_STREQ(Hall().GetCtrl(3386)->GetBackGroundAni(), "Celeb_ChallengeBtn");
    EXPECT_STREQ(Hall().GetCtrl(3383)->GetBackGroundAni(), "Celeb_GotoBtn");
    // The picture of the hall button is brought up to date in the frames, depending on whether the
    // hero stands in the hall.
    kit.RunFrames(2);
    EXPECT_STREQ(Hall().GetCtrl(CDlgFameHall::IDC_GO_HALL)->GetBackGroundAni(), "Celeb_LeaveCelebBtn");
    WaitPause();
    // The page request of the opening is discarded, so what the loop below finds was sent by the
    // click.
    kit.Sent(1032);
    kit.ClickCtrl(Hall(), 3292);
    EXPECT_TRUE(GetDlgCelebChallenge().IsWindowVisible());
    EXPECT_TRUE(GetDlgCelebChallenge().IsViewOnly());
    bool bAsked = false;
    for (const std::string& p : kit.Sent(1032)) {
        PacketReader r(p);
        r.Seek(22);
        // The argument is read only when the action matches, directly after it. Other packets may
        // lie between, so one match is enough.
        if (r.U16() == 51 && r.U32() == 1000301) bAsked = true;
    }
    EXPECT_TRUE(bAsked);
}

TEST_F(FameHallTest, GoingToTheHallFromOutsideItsEntranceShowsTheMessageBox) {
    Hall().ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    EXPECT_STREQ(Hall().GetCtrl(CDlgFameHall::IDC_GO_HALL)->GetBackGroundAni(), "Celeb_ToCelebBtn");
    kit.ClickCtrl(Hall(), CDlgFameHall::IDC_GO_HALL);
    // The argument is the id of the message text. The window stays open because the hero was not
    // taken anywhere.
    EXPECT_TRUE(kit.GotCommand(1197, 220038));
    EXPECT_TRUE(Hall().IsWindowVisible());
    // The palace button acts only inside the hall.
    kit.ClickCtrl(Hall(), CDlgFameHall::IDC_GO_PALACE);
    EXPECT_FALSE(kit.GotCommand(847));
}

// The server's rank is placed in the hall object before command 3411 opens the window. The preview
// figure is shared through a global accessor, and the pose manager is reset so that a pose of 0
// means that none was placed.
class FameStatuePoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetChallengeRepresentManager().Reset();
        GetHallOfFame()->m_nPageValue = 6;
    }
    CDlgFameStatuePose& Pose() { return GetDlgFameStatuePose(); }
    CDummy& Preview() { return *GetEquipViewDummy(); }

    testkit::GalleryKit kit;
};

TEST_F(FameStatuePoseTest, TheServersRankOpensTheWindowOnTheStandingPose) {
    kit.Command(3411, 0);
    ASSERT_TRUE(Pose().IsWindowVisible());
    EXPECT_EQ(Pose().GetHeroRank(), 6);
    char szRank[32];
    // The rank is kept counting from 0 and shown counting from 1, so 6 appears as 7.
    FormatGameText(szRank, sizeof szRank, GameText(220009), {7});
    EXPECT_EQ(Pose().GetCtrl(CDlgFameStatuePose::IDC_RANK)->GetWindowTextString(), szRank);
    EXPECT_EQ(Pose().GetCtrl(CDlgFameStatuePose::IDC_NAME)->GetWindowTextString(), g_objHero.GetName());
    EXPECT_EQ(Pose().GetCtrl(CDlgFameStatuePose::IDC_STANDING)->GetCheckValue(), 1);
    EXPECT_EQ(Preview().GetAction(), 100);
    // The preview starts out playing, and it must be held before a pose can be placed.
    EXPECT_TRUE(Preview().IsAnimating());
}

TEST_F(FameStatuePoseTest, AHeldPoseIsPlacedAsActionFrameAndFacing) {
    kit.Command(3411, 0);
    kit.ClickCtrl(Pose(), 3309);
    EXPECT_EQ(Preview().GetAction(), 150);
    EXPECT_EQ(Pose().GetCtrl(3309)->GetCheckValue(), 1);
    // The pose buttons exclude one another, so choosing one has to clear the standing pose.
    EXPECT_EQ(Pose().GetCtrl(CDlgFameStatuePose::IDC_STANDING)->GetCheckValue(), 0);
    // Each click turns the figure by one step, from facing 0 to 3.
    for (int i = 0; i < 3; ++i) kit.ClickCtrl(Pose(), CDlgFameStatuePose::IDC_TURN_RIGHT);
    EXPECT_EQ(Pose().GetFacing(), 3);
    // Placing while the action plays does nothing.
    kit.ClickCtrl(Pose(), CDlgFameStatuePose::IDC_PLACE);
    EXPECT_TRUE(Pose().IsWindowVisible());
    EXPECT_EQ(GetChallengeRepresentManager().GetPose(), 0u);
    // Held at frame 12.
    for (int i = 0; i < 400 && Preview().GetFrame() != 12; ++i) kit.RunFrames(1);
    // The loop gives up after 400 frames, so an animation that never reaches frame 12 fails here
    // and does not hang the test.
    ASSERT_EQ(Preview().GetFrame(), 12);
    kit.ClickCtrl(Pose(), CDlgFameStatuePose::IDC_HOLD);
    EXPECT_FALSE(Preview().IsAnimating());
    EXPECT_STREQ(Pose().GetCtrl(CDlgFameStatuePose::IDC_PLACE)->GetBackGroundAni(), "Celeb_LayEffigyBtn");
    // These frames show that a held figure stays on frame 12; any advance would change the number
    // checked below.
    kit.RunFrames(5);
    kit.ClickCtrl(Pose(), CDlgFameStatuePose::IDC_PLACE);
    EXPECT_FALSE(Pose().IsWindowVisible());
    // The pose packs three values into one number: action * 10000 + frame * 10 + facing, here
    // 1500000 + 120 + 3.
    EXPECT_EQ(GetChallengeRepresentManager().GetPose(), 1500123u);
}

TEST_F(FameStatuePoseTest, EightTurnsComeBackAndCloseSendsNoPose) {
    kit.Command(3411, 0);
    // There are eight facings, so eight turns lead back to 0 and one more to the left wraps round
    // to 7.
    for (int i = 0; i < 8; ++i) kit.ClickCtrl(Pose(), CDlgFameStatuePose::IDC_TURN_LEFT);
    EXPECT_EQ(Pose().GetFacing(), 0);
    kit.ClickCtrl(Pose(), CDlgFameStatuePose::IDC_TURN_LEFT);
    EXPECT_EQ(Pose().GetFacing(), 7);
    kit.ClickCtrl(Pose(), CDlgFameStatuePose::IDC_CLOSE);
    EXPECT_FALSE(Pose().IsWindowVisible());
    // Closing leaves the manager's pose at 0, the value it has when nothing was placed.
    EXPECT_EQ(GetChallengeRepresentManager().GetPose(), 0u);
}

}  // namespace
