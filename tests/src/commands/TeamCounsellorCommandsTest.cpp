// Commands of the second dispatcher for nobility land, teams, counsellors,
// the star progress reward, the training ground and paired-action answers,
// posted to the sample client as the game posts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/PostCmd.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "items/SacrificeRequester.h"
#include "map/GameMap.h"
#include "social/CastleManager.h"
#include "social/NobilityManager.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgStarProgressReward.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgTeamSearch.h"
#include "platform/data/DataLibraries.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/AutoRunSerial.h"
#include "views/TrainingGroundMgr.h"

namespace {

// The texts behind the boxes checked below, number and text separated by a tab. %s takes the lot's
// name and %d the posted count.
testkit::GalleryKitSetup TeamCounsellorTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts =
        "121004\tBuy the lot %s?\n127632\t%d left here.\n127633\tUse %d here?\n127737\tNot from here.\n"
        "127738\tLeave the training ground first.\n";
    return setup;
}

// Fixture that posts commands to the client in the kit and checks the windows, managers and
// packets they change. The destructor puts back the map and the training ground, which several
// tests change; other global state is reset at the end of the test that set it.
class TeamCounsellorCommandsTest : public ::testing::Test {
protected:
    TeamCounsellorCommandsTest() : kit(TeamCounsellorTexts()) {}
    ~TeamCounsellorCommandsTest() override {
        testkit::CloseBox();
        GetGameMap()->SetID(m_idMap);
        GetTrainingGroundMgr()->SetActive(FALSE);
    }
    // Posts and runs two frames so that follow-up commands are handled as well. It does not close
    // an open box, so a test that checks for a missing box must close the old one itself.
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        PostCmd(dwCmd, dwData);
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
    // Declared after the kit and therefore read after it is set up: the map restored at the end is
    // the one the client started on.
    OBJID m_idMap = GetGameMap()->GetID();
};

// 1474 fills the 20-star bar of the shown sacrifice window, from 1000 up with
// the offer effect at the end; 1475 the 21-star bar; 1473 opens the window.
TEST_F(TeamCounsellorCommandsTest, SacrificeGainsFillTheirBarAndAThousandUpEndsWithTheOffer) {
    CDlgStarProgressReward& reward = GetDlgStarProgressReward();
    g_objHero.SetLevel(100);
    // Below 1000 the data is the gain itself. From 1000 up the gain is the data less 1000, and the
    // offer effect follows: 1004 adds 4, and 1000 adds nothing but still ends with the offer.
    const struct {
        DWORD dwData;
        int nGain;
        bool bOffer;
    } kCases[] = {{7, 7, false}, {1004, 4, true}, {1000, 0, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwData);
        // Hidden and shown again around the new value, because the window loads its progress when
        // it is shown. Each case thus starts from 5 and not from the sum of the earlier ones.
        reward.ShowWindow(SW_HIDE);
        GetSacrificeMgr()->SetSecond(5);
        reward.ShowWindow(SW_SHOW);
        // An offer effect left on the head by an earlier case would make this case look as if it
        // had one.
        reward.GetHead20(0).DeleteFgEffect(nullptr);
        Post(1474, c.dwData);
        // With TRUE the new total is read at once, before the bar has moved there. With FALSE the
        // drawn value is read, which agrees only when the animation has ended, hence the 30 frames
        // between the two checks.
        EXPECT_EQ(reward.GetProgress20(TRUE), 5 + c.nGain);
        kit.RunFrames(30);
        EXPECT_FALSE(reward.IsAnimating());
        EXPECT_EQ(reward.GetProgress20(FALSE), 5 + c.nGain);
        EXPECT_EQ(reward.GetHead20(0).TestFgEffect("offer") != FALSE, c.bOffer);
    }
    Post(1475, 30);
    kit.RunFrames(90);
    EXPECT_EQ(reward.GetProgress21(), 30);
    // A hidden window takes no gain.
    reward.ShowWindow(SW_HIDE);
    Post(1474, 7);
    Post(1475, 7);
    // The last case gained 0, so the bar still stands at 5; 12 here would mean that the hidden
    // window had taken the 7.
    EXPECT_EQ(reward.GetProgress20(TRUE), 5);
    EXPECT_EQ(reward.GetProgress21(), 30);
    // 1473 opens it as panel 222 of slot 0; -1 plays the take effect.
    Post(1473, static_cast<DWORD>(-1));
    EXPECT_TRUE(reward.IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(0), 222);
    EXPECT_TRUE(reward.GetCentre().TestFgEffect("takepet"));
    reward.ShowWindow(SW_HIDE);
    GetSacrificeMgr()->Clear();
    g_objHero.SetLevel(1);
}

// Data -1 steps one page back with 1 as the lowest page: 5 becomes 4, 2 becomes 1, and 1 stays.
// The post chosen before is not touched by paging.
TEST_F(TeamCounsellorCommandsTest, CandidatePagesStepBackButNeverBelowTheFirst) {
    CDlgCandidate& candidate = GetDlgCandidate();
    const struct {
        int nPage;
        int nAfter;
    } kCases[] = {{1, 1}, {2, 1}, {5, 4}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nPage);
        candidate.ShowWindow(SW_SHOW);
        candidate.SetPost(3);
        candidate.SetPage(c.nPage);
        Post(1468, static_cast<DWORD>(-1));
        EXPECT_EQ(candidate.GetPage(), c.nAfter);
        EXPECT_EQ(candidate.GetPost(), 3);
    }
    // Hidden: a slot number opens it as panel 213 of slot 1 for that slot.
    candidate.ShowWindow(SW_HIDE);
    // The slot is emptied first, so that 213 can only come from the command that opens the window.
    GetDlgMain().SetPanelKind(1, -1);
    Post(1468, 7);
    EXPECT_TRUE(candidate.IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(1), 213);
    EXPECT_EQ(candidate.GetPost(), 7);
    // -3 closes it.
    Post(1468, static_cast<DWORD>(-3));
    EXPECT_FALSE(candidate.IsWindowVisible());
}

// The stored answer's value decides: with 2 the lot is offered by name, while with 0 the selected
// castle id is cleared and no question appears. Storing the answer is enough to start this; no
// command is posted here.
TEST_F(TeamCounsellorCommandsTest, TheLandAnswerOpensTheCastleCreationOrOffersTheLot) {
    CNobilityManager::CLandText answer;
    answer.strText = "Oakhill";
    answer.dwValue = 2;
    GetNobilityManager()->SetLandText(answer);
    // The answer is acted on in the following frames, not inside the call that stores it.
    kit.RunFrames(2);
    EXPECT_EQ(testkit::BoxMessage(), "Buy the lot Oakhill?");
    testkit::CloseBox();

    // A value other than 0, so that the 0 read below shows the selection was really cleared.
    GetCastleManager()->SetSelectedId(44);
    answer.dwValue = 0;
    GetNobilityManager()->SetLandText(answer);
    kit.RunFrames(2);
    EXPECT_EQ(GetCastleManager()->GetSelectedId(), 0u);
    EXPECT_FALSE(testkit::BoxShown());
}

// On map 1000 a count above 0 is asked about and 0 shows nothing. On another map the count is only
// stated, and there 0 is stated too.
TEST_F(TeamCounsellorCommandsTest, TheMapCountAsksOnlyOnMapOneThousand) {
    const struct {
        OBJID idMap;
        DWORD dwData;
        const char* pszBox;
    } kCases[] = {{1000, 0, ""}, {1000, 3, "Use 3 here?"}, {1002, 0, "0 left here."}, {1002, 4, "4 left here."}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.idMap) + " " + std::to_string(c.dwData));
        // Needed since posting does not close the box: the case that expects none would otherwise
        // see the one before it.
        testkit::CloseBox();
        GetGameMap()->SetID(c.idMap);
        Post(1482, c.dwData);
        EXPECT_EQ(testkit::BoxShown(), *c.pszBox != '\0');
        if (*c.pszBox) {
            EXPECT_EQ(testkit::BoxMessage(), c.pszBox);
        }
    }
}

// The place the box asked about is walked to on this map, and reached over
// the map links from another; an unknown place sends the hero nowhere.
TEST_F(TeamCounsellorCommandsTest, AnAgreedPlaceIsWalkedToAcrossMapsWhenItLiesOnAnother) {
    // Both files are read before they are replaced, so that their contents can be put back at the
    // end.
    const std::string strPlaces = kit.Shell().Folder().Read("data/roledataex/place.tsv");
    const std::string strRelations = kit.Shell().Folder().Read("ini/MapRelationInfo.ini");
    // Place 3 lies on map 1000, where the hero is put below, and place 4 on map 1091. The relation
    // file gives map 1000 a single link, which leads to 1091, so there is just one way to reach
    // place 4.
    kit.Shell().Folder().Write("data/roledataex/place.tsv",
                               "Place\tName\tMap\tCellX\tCellY\n3\tWell\t1000\t30\t24\n4\tMill\t1091\t7\t8\n");
    kit.Shell().Folder().Write("ini/MapRelationInfo.ini",
                               "[1000]\nCellx=20\nCelly=12\nNpcid=601\nLinkamount=1\n"
                               "Linkmap0=1091\nLinktype0=8\nLinkIndex0=13\n"
                               "[1091]\nCellx=5\nCelly=5\nNpcid=602\nLinkamount=0\n");
    // The places are read through the data libraries and the links by the route runner's own
    // loader, so both need a reload before the new files count.
    platform::data::ReloadDataLibraries();
    CAutoRunSerial& serial = *GetAutoRunSerial();
    CAutoPathManager& path = *GetAutoPathManager();
    serial.Reset();
    serial.LoadRelationFile();
    path.Stop();
    GetGameMap()->SetID(1000);
    int x = 0, y = 0;

    // The question is accepted with OK, and the hero then walks to place 3. As it lies on the same
    // map, only the path search is used and the route across maps stays idle.
    Post(1482, 3);
    ASSERT_TRUE(testkit::BoxShown());
    kit.ClickCtrl(testkit::Box(), CDlgConfirm::IDC_OK);
    kit.RunFrames(2);
    path.GetRequestedTarget(&x, &y);
    EXPECT_LE(std::abs(x - 30), 1) << "the place's cell, within a cell";
    EXPECT_LE(std::abs(y - 24), 1);
    EXPECT_FALSE(serial.IsRunning());
    // The walk is ended before the unknown place is tried; otherwise the check that nothing is
    // searched or walked would see the old path.
    path.Stop();

    Post(671, 99);
    EXPECT_FALSE(serial.IsRunning());
    EXPECT_FALSE(path.IsSearching() || path.IsWalking()) << "no such place";

    // Command 671 goes to a place without asking. Place 4 is on the other map, so a route is
    // started whose last step leads to 1091.
    Post(671, 4);
    EXPECT_TRUE(serial.IsRunning());
    ASSERT_FALSE(serial.GetRoute().empty());
    EXPECT_EQ(serial.GetRoute().back().nLinkMap, 1091);

    // The search is waited for before it is stopped and the route is reset, so that neither is
    // still running when the map data is exchanged below.
    path.WaitForSearch();
    path.Stop();
    serial.Reset();
    // Written back before the reloads, since these take whatever the files hold at that moment.
    kit.Shell().Folder().Write("data/roledataex/place.tsv", strPlaces);
    kit.Shell().Folder().Write("ini/MapRelationInfo.ini", strRelations);
    platform::data::ReloadDataLibraries();
    serial.LoadRelationFile();
}

// While the training ground is active, command 1484 only tells the hero to leave it first. Once it
// is inactive, the prompt opens, and the prompt and the main window both go to mode 1.
TEST_F(TeamCounsellorCommandsTest, TheContinueGamePromptWaitsForTheTrainingGround) {
    CDlgContinueGame& game = GetDlgContinueGame();
    game.ShowWindow(SW_HIDE);
    GetTrainingGroundMgr()->SetActive(TRUE);
    Post(1484);
    EXPECT_EQ(testkit::BoxMessage(), "Leave the training ground first.");
    EXPECT_FALSE(game.IsWindowVisible());
    testkit::CloseBox();

    GetTrainingGroundMgr()->SetActive(FALSE);
    Post(1484);
    EXPECT_TRUE(game.IsWindowVisible());
    EXPECT_EQ(game.GetMode(), 1);
    EXPECT_EQ(GetDlgMain().GetMode(), 1);
    // The main window is shared, so its mode is put back by hand; the fixture's destructor resets
    // only the training ground.
    GetDlgMain().SetMode(0);
    game.ShowWindow(SW_HIDE);
}

TEST_F(TeamCounsellorCommandsTest, PairAnswersOutsideTheirCodesSendNothing) {
    CPairActionManager* pPair = GetPairActionManager();
    pPair->Reset();
    kit.AddPlayer(2000000301u, "Rowan");
    CPairActionManager::CPairBlock& block = *pPair->GetPairBlock();
    // A pending pair is set up first, so that the silence after 0 and 8 is due to the codes
    // themselves and not to a missing partner.
    block = {2000000301u, g_objHero.GetID(), 1, 2, 4};
    kit.Sent();
    for (DWORD dwData : {0u, 8u}) Post(1507, dwData);
    EXPECT_TRUE(kit.Sent(2100).empty());
    // Code 3 answers 2 with the hero's state, for the pending pair.
    Post(1507, 3);
    ASSERT_EQ(kit.Sent(2100).size(), 1u);
    // Without a pending pair the answer goes nowhere.
    pPair->Reset();
    Post(1507, 3);
    EXPECT_TRUE(kit.Sent(2100).empty());
}

// Data 1 opens the window, or refreshes it when it is already open, and data 2 closes it. On
// opening, it remembers the cell where the hero stands.
TEST_F(TeamCounsellorCommandsTest, TeamSearchOpensAtTheHerosCellAndCloses) {
    CDlgTeamSearch& search = GetDlgTeamSearch();
    search.ShowWindow(SW_HIDE);
    Post(1456, 1);
    EXPECT_TRUE(search.IsWindowVisible());
    int nX = 0, nY = 0;
    g_objHero.GetPosXY(nX, nY);
    EXPECT_EQ(search.GetOpenX(), nX);
    EXPECT_EQ(search.GetOpenY(), nY);
    // Open already: refreshed in place, its page kept.
    Post(1456, 1);
    EXPECT_TRUE(search.IsWindowVisible());
    EXPECT_EQ(search.GetPage(), 0);
    Post(1456, 2);
    EXPECT_FALSE(search.IsWindowVisible());
}

}  // namespace
