// The castle windows, reached through the main window's castle button and
// commands: the overview with its buildings and landscape pages, the
// placement bar, the buildings that hold the castle upgrade back, the castle
// upgrade, the castle creation, the castle entry and the crystal notice.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "social/CastleManager.h"
#include "social/NobilityManager.h"
#include "tests/src/social/CastleSent.h"
#include "tests/support/ChatLines.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/organisation/DlgCastleBuildingList.h"
#include "ui/organisation/DlgCastleEnter.h"
#include "ui/organisation/DlgCastleOverview.h"
#include "ui/organisation/DlgCastlePlot.h"
#include "ui/organisation/DlgCastlePlacement.h"
#include "ui/organisation/DlgCastleUpgrade.h"
#include "ui/organisation/DlgCreateCastle.h"
#include "ui/organisation/DlgHolyCrystalTip.h"
#include "tests/support/HeroPurse.h"

namespace {

using castlekit::ReadCastle;
using castlekit::SentCastle;
using testkit::PacketReader;

// The sample's building types (data/clientdata/17.tsv): 11011x the town
// hall, 11012x a cottage (a house), 11013x a farm that needs the town hall,
// 110149 a theatre at its top level, 11021x a well (a basic building).
constexpr DWORD kHall = 110112, kCottage = 110121, kFarm = 110131, kTheatre = 110149, kWell = 110211;

// Builds the expected text from the same game text the window uses, so a test names an id and its
// values and not the wording. The buffer starts empty and limits the result to 255 characters.
std::string CastleText(DWORD idText, std::initializer_list<GameTextArg> args = {}) {
    char sz[256] = "";
    FormatGameText(sz, sizeof sz, GameText(idText), args);
    return sz;
}

// The castle manager, the nobility manager, the hero and the windows are globals, so each test
// begins with a reset and a full purse. Many windows do not follow a changed castle value by
// themselves in these tests; a command or a new opening comes between the change and the check.
class CastleWindowsTest : public ::testing::Test {
protected:
    explicit CastleWindowsTest(const testkit::GalleryKitSetup& setup = testkit::GalleryKitSetup()) : kit(setup) {}

    // User attribute 52 holds the wood. Gold, magic stones and wood are set far above the costs in
    // the sample, and level 80 is above the 70 that creating a castle needs, so a refusal in a
    // test comes from the value that test lowers.
    void SetUp() override {
        GetCastleManager()->Reset();
        testkit::SetHeroGold(1000000);
        testkit::SetHeroStones(1000000);
        g_objHero.SetUserAttrib(52, 1000000);
        g_objHero.SetLevel(80);
    }
    // The castle state, the selected id and the entry records are cleared by calls of their own
    // beside Reset, and the land records through the nobility manager. A land record left behind
    // would break the plot test, which begins by expecting none.
    void TearDown() override {
        GetCastleManager()->Reset();
        GetCastleManager()->SetCastleState(0);
        GetCastleManager()->SetSelectedId(0);
        GetCastleManager()->ClearEntryRecords();
        GetNobilityManager()->ResetLand();
        testkit::SetHeroGold(0);
        testkit::SetHeroStones(0);
        g_objHero.SetUserAttrib(52, 0);
    }

    // A castle of level 2 (highest 5) with the hall at level 2, a cottage,
    // a farm, the theatre (value 9112 at index 1) and a well (index 2).
    void FillCastle(int nState = 0) {
        // State 0 is the hero's own castle and 1 one that he visits. Of the numbered values, 0 is
        // the castle's id, 3 its level and 12 the highest level it can reach.
        CCastleManager* pCastle = GetCastleManager();
        pCastle->SetCastleState(nState);
        pCastle->SetCastleData(0, 7001);
        pCastle->SetCastleData(3, 2);
        pCastle->SetCastleData(12, 5);
        pCastle->SetCastleText(0, "Ashford");
        // Each decimal digit is a building's level, and the lowest digit belongs to the first
        // building of the group. 9112 at index 1 gives 110112, 110121, 110131 and 110149: the hall
        // at 2, the cottage and the farm at 1, the theatre at 9. The 1 at index 2 gives the well
        // 110211.
        pCastle->PlaceBuildingsByDigits(1, 9112);
        pCastle->PlaceBuildingsByDigits(2, 1);
    }
    // Returns the first building of exactly this type, or 0 if there is none. The level is the
    // last digit of the type, so a building at another level is not found by the same constant.
    OBJID BuildingOf(DWORD idType) {
        CCastleManager* pCastle = GetCastleManager();
        for (int i = 0; i < pCastle->GetBuildingAmount(); ++i)
            if (pCastle->GetBuildingByIndex(i)->idType == idType) return pCastle->GetBuildingByIndex(i)->idRole;
        return 0;
    }
    // Reading takes the 1032 packets out of the kit's record, so a second call returns what was
    // sent since the first. Tests call kit.Sent(1032) beforehand to drop older ones.
    std::vector<SentCastle> SentCastles() {
        std::vector<SentCastle> out;
        for (const std::string& p : kit.Sent(1032)) out.push_back(ReadCastle(p));
        return out;
    }
    std::string CtrlText(CJxDialog& dlg, int nId) { return dlg.GetCtrl(nId)->GetWindowTextString(); }
    DWORD CtrlColor(CJxDialog& dlg, int nId) { return dlg.GetCtrl(nId)->GetFontColor(); }
    bool Shown(CJxDialog& dlg, int nId) { return dlg.GetCtrl(nId)->IsWindowVisible() != 0; }
    // The text, the channel and the colour all have to match. The mask removes the top byte of the
    // colour, so 0xFFFF0000 and 0x00FF0000 both count as red.
    bool RedLine(DWORD idText) {
        for (const CChatLine& line : testkit::ChatLines())
            if (line.strText == GameText(idText) && line.dwChannel == 2005 && (line.dwColor & 0xFFFFFF) == 0xFF0000)
                return true;
        return false;
    }
    // The castle button of the main window, as it reports its press.
    CDlgCastleOverview& OpenOverview() {
        kit.Shell().Dlg().SendMessage(WM_COMMAND, 1619, 0);
        kit.RunFrames(1);
        return GetDlgCastleOverview();
    }

    testkit::GalleryKit kit;
};

// --- the overview ----------------------------------------------------------

TEST_F(CastleWindowsTest, TheOverviewShowsTheCastlesValuesAndCounts) {
    FillCastle();
    CCastleManager* pCastle = GetCastleManager();
    // Values 7 to 10 are the population, its maximum, the food and the demand limit. With 40 of 60
    // people, food in store and a limit of 30, none of the states that stop the growth applies,
    // which gives text 160929 below.
    pCastle->SetCastleData(4, 77);
    pCastle->SetCastleData(7, 40);
    pCastle->SetCastleData(8, 60);
    pCastle->SetCastleData(9, 1234567);
    pCastle->SetCastleData(10, 30);
    CDlgCastleOverview& dlg = OpenOverview();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(197, GetDlgMain().GetPanelKind(0));
    EXPECT_EQ(CDlgCastleOverview::TAB_OVERVIEW, dlg.GetCurrentTab());
    EXPECT_EQ("Ashford", CtrlText(dlg, 2570));
    EXPECT_EQ(CastleText(160816, {2}), CtrlText(dlg, 2578));
    EXPECT_EQ("77", CtrlText(dlg, 2579));
    EXPECT_EQ("40/60", CtrlText(dlg, 2580));
    EXPECT_EQ(GameText(160929), CtrlText(dlg, 2581));  // growing: not hungry, food stored
    EXPECT_EQ("1,234,567" + std::string(GameText(160818)), CtrlText(dlg, 2583));
    EXPECT_EQ(CastleText(160819, {5}), CtrlText(dlg, 2587));
    // The cottage, the farm (its town hall stands) and the well can be raised
    // at castle level 2; the hall's next level needs 3, the theatre is at its top.
    EXPECT_EQ(CastleText(160819, {3}), CtrlText(dlg, 2593));
    EXPECT_EQ(CastleText(160819, {1}), CtrlText(dlg, 2594));  // houses
    EXPECT_EQ(CastleText(160820, {1}), CtrlText(dlg, 2595));  // farms
    EXPECT_EQ(CastleText(160819, {1}), CtrlText(dlg, 2596));  // pleasures
    EXPECT_EQ(CastleText(160819, {2}), CtrlText(dlg, 2597));  // the hall and the well have no kind bit
    EXPECT_EQ(CastleText(160814, {0}), CtrlText(dlg, 2609));
    EXPECT_EQ(CastleText(160815, {0}), CtrlText(dlg, 2611));
    EXPECT_TRUE(Shown(dlg, 2571));
    EXPECT_TRUE(Shown(dlg, 2605));
}

TEST_F(CastleWindowsTest, ThePopulationStateFollowsPopulationFoodAndDemand) {
    // The order of the checks matters. The first row is at its maximum, below the demand limit and
    // without food all at once, and still has to give 160926, so the maximum is asked first. The
    // second row has more people than the maximum; taking 70 from 60 without a sign would wrap to
    // a huge number of free places.
    struct Case {
        DWORD dwPopulation, dwMax, dwFood, dwDemand, idText;
    } aCase[] = {{60, 60, 0, 90, 160926},    // at its maximum, whatever the food
                 {70, 60, 500, 10, 160926},  // above it too (unsigned comparison)
                 {20, 60, 500, 30, 160927},  // below the demand limit
                 {40, 60, 0, 30, 160928},    // growing without food
                 {40, 60, 9, 30, 160929}};
    FillCastle();
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.idText);
        CCastleManager* pCastle = GetCastleManager();
        pCastle->SetCastleData(7, c.dwPopulation);
        pCastle->SetCastleData(8, c.dwMax);
        pCastle->SetCastleData(9, c.dwFood);
        pCastle->SetCastleData(10, c.dwDemand);
        OpenOverview();
        // Command 1860 makes the window take in the new values. The state is read from the control
        // itself, so the check does not depend on whether the button press left the window open.
        kit.Command(1860);
        EXPECT_EQ(GameText(c.idText), CtrlText(GetDlgCastleOverview(), 2581));
    }
}

TEST_F(CastleWindowsTest, RenameAndUpgradeBelongToTheLordBelowTheHighestLevel) {
    FillCastle();
    CDlgCastleOverview& dlg = OpenOverview();
    kit.ClearCommands();
    kit.ClickCtrl(dlg, CDlgCastleOverview::IDC_UPGRADE);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(588, 0));
    EXPECT_TRUE(GetDlgCastleUpgrade().IsWindowVisible());
    // At the highest level the upgrade is refused with a message box.
    GetCastleManager()->SetCastleData(3, 5);
    // The castle is now at level 5 of 5. The earlier 588 has to be cleared first, because the
    // refusal is proved by its absence.
    kit.ClearCommands();
    kit.ClickCtrl(dlg, CDlgCastleOverview::IDC_UPGRADE);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1197, 160861));
    EXPECT_FALSE(kit.GotCommand(588));
    kit.ClickCtrl(dlg, CDlgCastleOverview::IDC_RENAME);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(577, 0));
    // A castle the hero only visits: both buttons hidden, and clicks do nothing.
    GetCastleManager()->SetCastleState(1);
    // Whether the two buttons show is looked at after a new opening, so the window is hidden first
    // and opened again with the castle in state 1.
    dlg.ShowWindow(SW_HIDE);
    OpenOverview();
    EXPECT_FALSE(Shown(dlg, 2571));
    EXPECT_FALSE(Shown(dlg, 2605));
    kit.ClearCommands();
    // A hidden button cannot be clicked, so the handlers are called directly: they have to check
    // the state themselves. The castle is still at its highest level, so without that check
    // OnUpgrade would answer with the 1197 message, which is why that command is looked for too.
    dlg.OnRename();
    dlg.OnUpgrade();
    kit.RunFrames(1);
    EXPECT_FALSE(kit.GotCommand(577));
    EXPECT_FALSE(kit.GotCommand(1197));
}

TEST_F(CastleWindowsTest, TheNameCommandReachesTheMiniMapAndTheTabsSwitchTheirContent) {
    FillCastle();
    kit.Command(1854);
    EXPECT_EQ("Ashford", GetDlgMiniMap().m_staCastleName.GetText());
    CDlgCastleOverview& dlg = OpenOverview();
    kit.ClickCtrl(dlg, 2568);
    kit.RunFrames(1);
    EXPECT_EQ(CDlgCastleOverview::TAB_BUILDINGS, dlg.GetCurrentTab());
    EXPECT_TRUE(dlg.GetBuildingPage().IsWindowVisible());
    // Control 2578 belongs to the overview tab. Each tab has to hide what the others show, since
    // they share the same window.
    EXPECT_FALSE(Shown(dlg, 2578));
    kit.ClickCtrl(dlg, 2569);
    kit.RunFrames(1);
    EXPECT_FALSE(dlg.GetBuildingPage().IsWindowVisible());
    EXPECT_TRUE(dlg.GetLandscapePage().IsWindowVisible());
    EXPECT_TRUE(dlg.IsPurchaseTabActive());
    // The window reopens on the tab it was left on.
    kit.ClickCtrl(dlg, CDlgCastleOverview::IDC_CLOSE);
    kit.RunFrames(1);
    EXPECT_FALSE(dlg.IsWindowVisible());
    OpenOverview();
    EXPECT_EQ(CDlgCastleOverview::TAB_LANDSCAPE, dlg.GetCurrentTab());
    EXPECT_TRUE(dlg.GetLandscapePage().IsWindowVisible());
}

// --- the buildings page --------------------------------------------------

TEST_F(CastleWindowsTest, ABuildingShowsItsNextLevelWithMetAndShortRequirements) {
    FillCastle();
    // Castle level 3 is exactly what the hall's next level asks for. FillCastle leaves it at 2,
    // one short, and the end of the test goes back to that.
    GetCastleManager()->SetCastleData(3, 3);
    kit.Command(585, BuildingOf(kHall));
    CDlgCastleOverview& dlg = GetDlgCastleOverview();
    ASSERT_TRUE(dlg.IsWindowVisible());
    CDlgCastleBuildingUpgrade& page = dlg.GetBuildingPage();
    ASSERT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(BuildingOf(kHall), page.GetSelectedBuilding());
    EXPECT_EQ(kHall, page.GetPictureType());
    // The level is the last digit of the type, so the next level's picture is the type plus one,
    // 110112 to 110113.
    EXPECT_EQ(kHall + 1, page.GetNextPictureType());
    EXPECT_EQ("Town hall", CtrlText(page, 2580));
    EXPECT_EQ("Hall", CtrlText(page, 2584));
    EXPECT_EQ(CastleText(160816, {3}), CtrlText(page, 2598));
    EXPECT_EQ(GameText(160797), CtrlText(page, 2588));
    // The colour for a met requirement is itself a game text, written in hexadecimal. It is read
    // with base 16 and compared as a number.
    const DWORD dwMet = std::strtoul(GameText(160868), nullptr, 16);
    EXPECT_EQ(dwMet, CtrlColor(page, 2600)) << "castle level 3 needed and reached";
    EXPECT_EQ(GameText(10075), CtrlText(page, 2601)) << "no other building needed";
    // The hall costs 12,000 gold: met, then short.
    EXPECT_EQ("12,000", CtrlText(page, 2602));
    EXPECT_EQ(dwMet, CtrlColor(page, 2602));
    EXPECT_TRUE(Shown(page, CDlgCastleBuildingUpgrade::IDC_UPGRADE));
    EXPECT_TRUE(Shown(page, CDlgCastleBuildingUpgrade::IDC_ENTER));  // the hall can be entered
    // One gold less than the 12,000 needed, so the comparison is tested right at its edge. Command
    // 1855 then has the open page work out this building again; a single short item is enough to
    // turn the state line red and hide the upgrade button.
    testkit::SetHeroGold(11999);
    kit.Command(1855, BuildingOf(kHall));
    EXPECT_EQ(0xFF0000u, CtrlColor(page, 2602));
    EXPECT_EQ(GameText(160822), CtrlText(page, 2588));
    EXPECT_EQ(0xFF0000u, CtrlColor(page, 2588));
    EXPECT_FALSE(Shown(page, CDlgCastleBuildingUpgrade::IDC_UPGRADE));
    // A castle below the level the next one needs: red.
    testkit::SetHeroGold(1000000);
    GetCastleManager()->SetCastleData(3, 2);
    kit.Command(1855, BuildingOf(kHall));
    EXPECT_EQ(0xFF0000u, CtrlColor(page, 2600));
    EXPECT_EQ(GameText(160822), CtrlText(page, 2588));
    // The farm needs the town hall, which stands.
    kit.Command(1855, BuildingOf(kFarm));
    // The needed building is shown by name and level. The hall stands at level 2, just what the
    // farm asks for, so an equal level counts as met.
    EXPECT_EQ(CastleText(160824, {"Town hall", 2}), CtrlText(page, 2601));
    EXPECT_EQ(dwMet, CtrlColor(page, 2601));
}

TEST_F(CastleWindowsTest, ATopLevelBuildingHidesTheRequirementsAndAnUnknownIdShowsNothing) {
    FillCastle();
    kit.Command(585, BuildingOf(kTheatre));
    CDlgCastleBuildingUpgrade& page = GetDlgCastleOverview().GetBuildingPage();
    EXPECT_EQ(GameText(160931), CtrlText(page, 2588));
    EXPECT_EQ(0x00FF00u, CtrlColor(page, 2588));
    // With no next level there is nothing to ask for, so the requirement controls are hidden along
    // with the upgrade button. Going to the building is still offered.
    for (int nId : {2598, 2599, 2600, 2601, 2602, 2603, 2605, 2589, 2593, static_cast<int>(CDlgCastleBuildingUpgrade::IDC_UPGRADE)})
        EXPECT_FALSE(Shown(page, nId)) << nId;
    EXPECT_TRUE(Shown(page, CDlgCastleBuildingUpgrade::IDC_GOTO));
    EXPECT_EQ(0u, page.GetNextPictureType());
    // No building has the id 99. The selection has to fall back to 0 and the name to empty;
    // otherwise the page would go on showing the theatre and its buttons would act on it.
    kit.Command(585, 99);
    EXPECT_EQ(0u, page.GetSelectedBuilding());
    EXPECT_EQ("", CtrlText(page, 2580));
    // The tree list: five groups of one, each a group row and a sub-row.
    EXPECT_EQ(10, page.GetList().GetCount());
}

TEST_F(CastleWindowsTest, UpgradeWalksAndQueuesUseIsRefusedFromAfar) {
    FillCastle();
    kit.Command(585, BuildingOf(kFarm));
    CDlgCastleBuildingUpgrade& page = GetDlgCastleOverview().GetBuildingPage();
    // The number of queued requests is compared with its value before the click, so requests that
    // are already waiting do not disturb the check.
    const int nRequests = GetCastleManager()->GetRequestAmount();
    kit.Sent(1032);
    page.OnUpgrade();
    EXPECT_EQ(nRequests + 1, GetCastleManager()->GetRequestAmount());
    // The farm (cell 26, 25) lies within 18 cells of the hero (20, 20): used.
    page.OnUse();
    std::vector<SentCastle> sent = SentCastles();
    // Guards the call of back() on the next line, which must not be made on an empty list. The
    // last packet is taken because others may have gone out before it.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(42u, sent.back().action);
    EXPECT_FALSE(GetDlgCastleOverview().IsWindowVisible());
    // From (60, 60) the farm at (26, 25) is 34 cells away in x and 35 in y, well beyond the 18
    // allowed. The successful use closed the window, so it is opened on the farm again. The
    // earlier packets were already read, and an empty list now means that nothing was sent for
    // this attempt.
    g_objHero.SetPos(60, 60);
    kit.Command(585, BuildingOf(kFarm));
    page.OnUse();
    EXPECT_TRUE(RedLine(145910));
    EXPECT_TRUE(SentCastles().empty());
}

// --- the landscape page and the placement bar -------------------------------

TEST_F(CastleWindowsTest, TwelvePurchaseTypesWrapBothWaysAndTheSubTabsSetTheMouseMode) {
    FillCastle();
    CDlgCastleOverview& dlg = OpenOverview();
    kit.ClearCommands();
    kit.ClickCtrl(dlg, 2569);
    kit.RunFrames(1);
    CDlgCastleLandscape& page = dlg.GetLandscapePage();
    ASSERT_TRUE(page.IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(591, 16));
    // The sample's eight landscape pieces and four castle items.
    ASSERT_EQ(12, GetCastleManager()->GetCatalogueAmount());
    EXPECT_EQ("1/2", CtrlText(page, CDlgCastleLandscape::IDC_PAGE));
    // Starting on page 1, the first pass goes to page 2. The second wraps forward to page 1, then
    // steps back to page 2 across the start and forward to page 1 again. The third ends on page 2,
    // so both directions are seen to wrap.
    for (const char* pszPage : {"2/2", "1/2", "2/2"}) {
        kit.ClickCtrl(page, CDlgCastleLandscape::IDC_NEXT);
        kit.RunFrames(1);
        if (std::string(pszPage) == "1/2") {
            EXPECT_EQ(pszPage, CtrlText(page, CDlgCastleLandscape::IDC_PAGE));
            kit.ClickCtrl(page, CDlgCastleLandscape::IDC_PREVIOUS);
            kit.RunFrames(1);
            EXPECT_EQ("2/2", CtrlText(page, CDlgCastleLandscape::IDC_PAGE)) << "previous from the first wraps";
            kit.ClickCtrl(page, CDlgCastleLandscape::IDC_NEXT);
            kit.RunFrames(1);
            continue;
        }
        EXPECT_EQ(pszPage, CtrlText(page, CDlgCastleLandscape::IDC_PAGE));
    }
    // A press on a slot's magic-stone button asks to buy its type.
    kit.ClearCommands();
    // The loop ended on page 2. Going back to page 1 puts catalogue entries 0 and 1 into the first
    // two slots, which the commands below rely on.
    kit.ClickCtrl(page, CDlgCastleLandscape::IDC_PREVIOUS);
    kit.RunFrames(1);
    kit.ClickCtrl(page, 2613);
    kit.RunFrames(1);
    // The command carries the type of the piece and not the number of the slot. The button of the
    // second slot pressed next gives 580 in place of 579, so the two kinds of button are told
    // apart by the command.
    EXPECT_TRUE(kit.GotCommand(579, GetCastleManager()->GetCatalogueAt(0)));
    kit.ClickCtrl(page, 2616);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(580, GetCastleManager()->GetCatalogueAt(1)));
    kit.ClearCommands();
    kit.ClickCtrl(page, CDlgCastleLandscape::IDC_TAB_PLACED);
    kit.RunFrames(1);
    EXPECT_EQ(CDlgCastleLandscape::TAB_PLACED, page.GetSubTab());
    // Command 591 carries the mouse mode: 16 while the purchase tab is active and 0 on the placed
    // tab. Going back to the purchase tab must send 16 again.
    EXPECT_TRUE(kit.GotCommand(591, 0));
    EXPECT_FALSE(dlg.IsPurchaseTabActive());
    kit.ClickCtrl(page, CDlgCastleLandscape::IDC_TAB_PURCHASE);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(591, 16));
}

TEST_F(CastleWindowsTest, PlacedFacilitiesAreMovedTurnedAndRemovedThroughTheCastleManager) {
    FillCastle();
    CCastleManager* pCastle = GetCastleManager();
    // The first argument is a key and the result an id of its own, and the two are not
    // interchangeable: the page and GetPlacement take the id, while RemoveObject further down
    // takes the key.
    const OBJID idOak = pCastle->PlaceObject(500, 1011, 22, 21);
    const OBJID idBench = pCastle->PlaceObject(501, 1001, 23, 22);
    const OBJID idPine = pCastle->PlaceObject(502, 1021, 24, 22);
    ASSERT_NE(0u, idOak);
    ASSERT_NE(0u, idPine);
    CDlgCastleOverview& dlg = OpenOverview();
    kit.Command(1857);
    CDlgCastleLandscape& page = dlg.GetLandscapePage();
    ASSERT_TRUE(page.IsWindowVisible());
    kit.ClickCtrl(page, CDlgCastleLandscape::IDC_TAB_PLACED);
    kit.RunFrames(1);
    kit.Command(1856, idOak);
    EXPECT_EQ(idOak, page.GetSelectedFacility());
    EXPECT_EQ("Oak tree", CtrlText(page, 2628));
    EXPECT_EQ("Trees", CtrlText(page, 2635));
    EXPECT_EQ(CastleText(160821, {22, 21}), CtrlText(page, 2636));
    EXPECT_EQ(CastleText(160815, {3}), CtrlText(page, 2608));
    // Moving a facility turns it into a placement under the same id, and the placement keeps the
    // key 500, which ties it to the piece it came from. Turning does the same but with KIND_MOVED
    // in place of KIND_ON_CELL.
    page.OnMoveFacility();
    const CastlePlacement* pMoved = pCastle->GetPlacement(idOak);
    ASSERT_NE(nullptr, pMoved);
    EXPECT_EQ(CastlePlacement::KIND_ON_CELL, pMoved->nKind);
    EXPECT_EQ(500u, pMoved->dwKey);
    kit.Command(1856, idPine);
    page.OnTurn();
    const CastlePlacement* pTurned = pCastle->GetPlacement(idPine);
    ASSERT_NE(nullptr, pTurned);
    EXPECT_EQ(CastlePlacement::KIND_MOVED, pTurned->nKind);
    // Removing queues the dismantling for the hero's arrival.
    kit.Command(1856, idBench);
    const int nRequests = pCastle->GetRequestAmount();
    page.OnRemove();
    // Removing uses the second placement list and adds one request. The bench is not gone yet at
    // this point; it stays until the request is carried out.
    ASSERT_EQ(1, pCastle->GetPlacement2Amount());
    EXPECT_EQ(idBench, pCastle->GetPlacement2ByIndex(0)->idRole);
    EXPECT_EQ(nRequests + 1, pCastle->GetRequestAmount());
    // A facility that is gone: the buttons do nothing.
    pCastle->RemoveObject(501);
    // The page still has the bench selected although the object is gone. The button has to look it
    // up again, and the number of requests must stay where the first removal left it.
    page.OnRemove();
    EXPECT_EQ(nRequests + 1, pCastle->GetRequestAmount());
}

TEST_F(CastleWindowsTest, TheBarMarksABusyPlacementAndIgnoresItsButtons) {
    FillCastle();
    CCastleManager* pCastle = GetCastleManager();
    pCastle->AddPlacementIfMissing(1011, 700);
    pCastle->AddPlacementIfMissing(1021, 701);
    ASSERT_EQ(2, pCastle->GetPlacementAmount());
    const OBJID idFirst = pCastle->GetPlacementByIndex(0)->idRole;
    const OBJID idSecond = pCastle->GetPlacementByIndex(1)->idRole;
    // Hiding makes the second placement busy. The bar shows this in the icon's second value, 128
    // where an idle one has 255, and a place without a placement has no icon at all.
    pCastle->HidePlacement(idSecond);
    kit.Command(2203);
    kit.Command(2202);
    CDlgCastlePlacement& bar = GetDlgCastlePlacement();
    ASSERT_TRUE(bar.IsWindowVisible());
    // The clicks below go to what lies at the button's position, so the bar has to be above the
    // other windows.
    bar.BringWindowToTop();
    EXPECT_EQ(1011u, bar.GetPlacePicture(0).GetIconData());
    EXPECT_EQ(255u, bar.GetPlacePicture(0).GetIconData2());
    EXPECT_EQ(128u, bar.GetPlacePicture(1).GetIconData2());
    EXPECT_FALSE(bar.GetPlacePicture(2).HasIcon());
    // The busy one's button and right click do nothing.
    kit.ClickCtrl(bar, 2514);
    kit.RightClickCtrl(bar, 2513);
    kit.RunFrames(1);
    EXPECT_FALSE(g_objHero.HasPreviewRole());
    EXPECT_EQ(2, pCastle->GetPlacementAmount());
    // A right click on the idle one takes it back.
    kit.RightClickCtrl(bar, 2511);
    kit.RunFrames(1);
    EXPECT_EQ(nullptr, pCastle->GetPlacement(idFirst));
    EXPECT_EQ(1, pCastle->GetPlacementAmount());
    EXPECT_TRUE(bar.GetPlacePicture(0).HasIcon()) << "the bar was drawn again";
    // With the first placement taken back, the busy one moves up from place 1 to place 0 and
    // brings its 128 along. A bar that was not redrawn would still show 255 there.
    EXPECT_EQ(128u, bar.GetPlacePicture(0).GetIconData2());
}

// --- the held-back buildings and the castle upgrade -----------------------

TEST_F(CastleWindowsTest, TheHeldBackBuildingsPageFiveToAPage) {
    FillCastle();
    // At castle level 9 no building's mark (1 to 9) is above it: all five.
    GetCastleManager()->SetCastleData(3, 9);
    // The upgrade window has to be open before the list, because the list is placed against its
    // right edge, as the two rectangles show.
    kit.Command(588);
    kit.Command(584);
    CDlgCastleBuildingList& list = GetDlgCastleBuildingList();
    ASSERT_TRUE(list.IsWindowVisible());
    EXPECT_EQ(199, GetDlgMain().GetPanelKind(1));
    RECT rcUpgrade, rcList;
    GetDlgCastleUpgrade().GetWindowRect(&rcUpgrade);
    list.GetWindowRect(&rcList);
    EXPECT_EQ(rcUpgrade.right, rcList.left);
    EXPECT_EQ(rcUpgrade.top, rcList.top);
    EXPECT_EQ("1/1", CtrlText(list, CDlgCastleBuildingList::IDC_PAGE));
    EXPECT_FALSE(Shown(list, CDlgCastleBuildingList::IDC_NEXT));
    EXPECT_TRUE(Shown(list, 2646));
    // A second well makes six: two pages, the second of one row.
    GetCastleManager()->PlaceBuildingsByDigits(3, 0);
    // Placing at an index adds to what is there: the digit 2 gives a well 110212 beside the well
    // 110211, and 5 + 1 = 6 buildings. At five rows a page, the sixth falls on page 2.
    GetCastleManager()->PlaceBuildingsByDigits(2, 2);
    // The list is redrawn by hand here, as the buildings were changed behind its back.
    list.Refresh();
    EXPECT_EQ("1/2", CtrlText(list, CDlgCastleBuildingList::IDC_PAGE));
    ASSERT_TRUE(Shown(list, CDlgCastleBuildingList::IDC_NEXT));
    kit.ClickCtrl(list, CDlgCastleBuildingList::IDC_NEXT);
    kit.RunFrames(1);
    EXPECT_EQ("2/2", CtrlText(list, CDlgCastleBuildingList::IDC_PAGE));
    EXPECT_EQ("Well", CtrlText(list, 2632));
    EXPECT_EQ("2", CtrlText(list, 2638));
    EXPECT_TRUE(Shown(list, 2637));
    EXPECT_FALSE(Shown(list, 2643));
    EXPECT_FALSE(Shown(list, CDlgCastleBuildingList::IDC_NEXT));
    EXPECT_TRUE(Shown(list, CDlgCastleBuildingList::IDC_PREVIOUS));
    // Its view button opens that building in the castle window.
    kit.ClickCtrl(list, 2637);
    kit.RunFrames(2);
    CDlgCastleBuildingUpgrade& page = GetDlgCastleOverview().GetBuildingPage();
    ASSERT_TRUE(page.IsWindowVisible());
    // The second well's type, not the first's 110211. The button on page 2 has to count from the
    // start of its page; taken as row 0 of the whole list it would open another building.
    EXPECT_EQ(110212u, page.GetPictureType());
    // Shown again, it starts at the first page.
    list.ShowWindow(SW_HIDE);
    list.ShowWindow(SW_SHOW);
    // GetPage counts from 0, while the page text counts from 1. The list was on its second page
    // when it was hidden.
    EXPECT_EQ(0, list.GetPage());
}

TEST_F(CastleWindowsTest, TheUpgradeColoursEachCostAndStartsOnlyWhenAllIsMet) {
    FillCastle();
    CCastleManager* pCastle = GetCastleManager();
    // 100 people are more than the 90 that the upgrade needs, so resources are met at first and
    // the buildings alone hold it back. The theatre's mark of 9 is above castle level 2, which
    // leaves the hall, the cottage, the farm and the well.
    pCastle->SetCastleData(7, 100);
    // Level 3's record (data/clientdata/22.tsv): 112,500 gold, 150 magic
    // stones, 4,500 wood, 90 people. At castle level 2 four buildings (marks
    // 1 and 2) hold the upgrade back.
    kit.Command(588);
    CDlgCastleUpgrade& dlg = GetDlgCastleUpgrade();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(200, GetDlgMain().GetPanelKind(2));
    EXPECT_EQ("2", CtrlText(dlg, 2630));
    EXPECT_EQ("3", CtrlText(dlg, 2632));
    EXPECT_EQ("112500", CtrlText(dlg, 2634));
    for (int nId : {2634, 2641, 2636, 2638}) EXPECT_EQ(CDlgCastleUpgrade::MET_COLOR, CtrlColor(dlg, nId)) << nId;
    // Resources and buildings are kept as two separate conditions because each has its own
    // message: 160846 for the buildings, 160845 for the resources.
    EXPECT_FALSE(dlg.IsResourceShort());
    EXPECT_TRUE(dlg.IsBuildingShort());
    EXPECT_TRUE(Shown(dlg, CDlgCastleUpgrade::IDC_DETAILS));
    EXPECT_EQ(GameText(160841), CtrlText(dlg, 2639));
    kit.ClearCommands();
    kit.Sent(1032);
    kit.ClickCtrl(dlg, CDlgCastleUpgrade::IDC_START);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1197, 160846));
    EXPECT_TRUE(dlg.IsWindowVisible());
    // One short resource answers first; nothing is sent either way.
    pCastle->SetCastleData(7, 89);
    kit.Command(588);
    EXPECT_EQ(0xFF0000u, CtrlColor(dlg, 2638));
    EXPECT_TRUE(dlg.IsResourceShort());
    kit.ClearCommands();
    kit.ClickCtrl(dlg, CDlgCastleUpgrade::IDC_START);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1197, 160845));
    // The record was last emptied before the first click, so this covers both refused attempts.
    EXPECT_TRUE(SentCastles().empty());
}

TEST_F(CastleWindowsTest, AtALevelWithoutARecordTheCostsStayEmptyAndStartSendsTheRequest) {
    FillCastle();
    GetCastleManager()->SetCastleData(3, 10);  // the table stops at level 10
    kit.Command(588);
    CDlgCastleUpgrade& dlg = GetDlgCastleUpgrade();
    // The next level is simply the castle level plus one, even where the table has no record for
    // it. Without a record the costs stay blank and do not stop the start.
    EXPECT_EQ("11", CtrlText(dlg, 2632));
    EXPECT_EQ("", CtrlText(dlg, 2634));
    EXPECT_EQ("", CtrlText(dlg, 2641));
    kit.Sent(1032);
    kit.ClickCtrl(dlg, CDlgCastleUpgrade::IDC_START);
    kit.RunFrames(1);
    const std::vector<SentCastle> sent = SentCastles();
    ASSERT_EQ(1u, sent.size());
    // Action 25 asks for the upgrade and carries the castle's id, the 7001 that FillCastle stored
    // as value 0.
    EXPECT_EQ(25u, sent[0].action);
    EXPECT_EQ(7001u, sent[0].value);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

// --- the castle creation ----------------------------------------------------

TEST_F(CastleWindowsTest, CreationChecksSelectionLevelAndPurseThenAsksForTheName) {
    kit.Command(1846);
    CDlgCreateCastle& dlg = GetDlgCreateCastle();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(195, GetDlgMain().GetPanelKind(2));
    EXPECT_EQ(GameText(160759), CtrlText(dlg, 2560));
    dlg.BringWindowToTop();
    // A name of spaces is not empty.
    kit.TypeInto(dlg, CDlgCreateCastle::IDC_NAME, "   ");
    // An ASSERT because the rest of the test builds on this name: if it were empty, the later
    // refusals could come from the missing name and not from the value under test.
    ASSERT_EQ("   ", CtrlText(dlg, CDlgCreateCastle::IDC_NAME));
    kit.Sent(1015);
    // A castle selection other than 0 is refused with a red chat line, before the message boxes
    // come into play. It has to be set back to 0 or it would hide the cases that follow.
    GetCastleManager()->SetSelectedId(5);
    kit.ClickCtrl(dlg, CDlgCreateCastle::IDC_OK);
    kit.RunFrames(1);
    EXPECT_TRUE(RedLine(160874));
    GetCastleManager()->SetSelectedId(0);
    // "CreateCastle_MinLevel" is missing from the sample: 70.
    struct Case {
        int nLevel;
        DWORD dwWood;
    } aCase[] = {{69, 1000000}, {70, 999}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.nLevel);
        g_objHero.SetLevel(c.nLevel);
        g_objHero.SetUserAttrib(52, c.dwWood);
        kit.ClearCommands();
        dlg.OnOk();
        kit.RunFrames(1);
        EXPECT_TRUE(kit.GotCommand(1197, 160763));
    }
    // The record was emptied before the first attempt, so this covers the refusal for the
    // selection and both rows.
    EXPECT_TRUE(kit.Sent(1015).empty());
    // Exactly the wood needed, with the hero still at level 70 from the last row. Both limits are
    // met by equality, and the request goes out.
    g_objHero.SetUserAttrib(52, 1000);
    dlg.OnOk();
    kit.RunFrames(1);
    const std::vector<std::string> sent = kit.Sent(1015);
    ASSERT_EQ(1u, sent.size());
    PacketReader r(sent[0]);
    // The action stands at byte 8, followed by the number of strings, then one length byte and the
    // characters of each. The three spaces must arrive untrimmed.
    r.Seek(8);
    EXPECT_EQ(146u, r.U16());
    ASSERT_EQ(1u, r.U8());
    const unsigned nLength = r.U8();
    EXPECT_EQ("   ", r.Bytes(nLength));
    EXPECT_FALSE(dlg.IsWindowVisible());
    // Reopened, the name is empty again: OK asks for one.
    kit.Command(1846);
    kit.ClearCommands();
    dlg.OnOk();
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1197, 160764));
}

// Text 160759 is the price of a castle as well as the text the window shows for it, so replacing
// it raises the cost. The setup is a free function because it is handed to the base constructor.
testkit::GalleryKitSetup CostlyCastle() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "160759\t5000000000\n";
    return setup;
}

class CostlyCastleTest : public CastleWindowsTest {
protected:
    CostlyCastleTest() : CastleWindowsTest(CostlyCastle()) {}
};

TEST_F(CostlyCastleTest, AGoldCostAboveThirtyTwoBitsIsComparedWhole) {
    kit.Command(1846);
    CDlgCreateCastle& dlg = GetDlgCreateCastle();
    EXPECT_EQ(5000000000LL, dlg.GetGoldCost());
    // Cut to 32 bits the cost would be 705,032,704, which this purse pays.
    testkit::SetHeroGold(4294967295u);
    dlg.BringWindowToTop();
    kit.TypeInto(dlg, CDlgCreateCastle::IDC_NAME, "Ashford");
    kit.ClearCommands();
    kit.Sent(1015);
    kit.ClickCtrl(dlg, CDlgCreateCastle::IDC_OK);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(1197, 160763));
    EXPECT_TRUE(kit.Sent(1015).empty());
}

// --- the castle plot -------------------------------------------------------

void SetPlot(OBJID idOwner, int nEnterable) {
    // A plot is described by two records. The first has the names, the owner in dwValue and the
    // entry flag in nValue; the second has the name, the owner again and six figures, 10 to 60
    // here. Both get the same owner so that the windows agree, whichever record they read.
    CNobilityManager::CLandRecordA a;
    std::snprintf(a.szName, sizeof a.szName, "%s", "Hillside");
    std::snprintf(a.szSecondName, sizeof a.szSecondName, "%s", "By the river");
    a.dwValue = idOwner;
    a.nValue = nEnterable;
    GetNobilityManager()->SetLandRecordA(&a);
    CNobilityManager::CLandRecordB b;
    std::snprintf(b.szName, sizeof b.szName, "%s", "Hillside");
    b.idOwner = idOwner;
    for (int i = 0; i < 6; ++i) b.dwValue[i] = static_cast<DWORD>(10 * (i + 1));
    GetNobilityManager()->SetLandRecordB(&b);
}

TEST_F(CastleWindowsTest, APlotOffersEnteringOrItsMainCastleByOwnerAndFlag) {
    CDlgCastlePlotInfo& dlg = GetDlgCastlePlotInfo();
    kit.Command(1446);
    EXPECT_FALSE(dlg.IsWindowVisible()) << "no land record";
    const OBJID idHero = g_objHero.GetID();
    struct Case {
        OBJID idOwner;
        int nEnterable;
        bool bEnter, bMainCastle;
    } aCase[] = {{idHero, 0, false, true}, {idHero, 1, true, false}, {idHero + 1, 1, true, false},
                 {idHero + 1, 0, false, false}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.idOwner == idHero ? "own" : "another's");
        SCOPED_TRACE(c.nEnterable);
        SetPlot(c.idOwner, c.nEnterable);
        kit.Command(1446);
        ASSERT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(c.bEnter, Shown(dlg, CDlgCastlePlotInfo::IDC_ENTER));
        EXPECT_EQ(c.bEnter, Shown(dlg, CDlgCastlePlotInfo::IDC_LINE3));
        EXPECT_EQ(c.bMainCastle, Shown(dlg, CDlgCastlePlotInfo::IDC_MAIN_CASTLE));
        EXPECT_TRUE(Shown(dlg, CDlgCastlePlotInfo::IDC_MANAGE));
        EXPECT_EQ(CastleText(121001, {"Hillside"}), CtrlText(dlg, CDlgCastlePlotInfo::IDC_LINE1));
    }
    // The management button opens the takeover window through its command.
    kit.ClickCtrl(dlg, CDlgCastlePlotInfo::IDC_MANAGE);
    kit.RunFrames(2);
    EXPECT_FALSE(dlg.IsWindowVisible());
    CDlgCastlePlotTakeover& takeover = GetDlgCastlePlotTakeover();
    ASSERT_TRUE(takeover.IsWindowVisible());
    // The six figures come from the second land record, in the order SetPlot stored them, 10 * (i
    // + 1).
    EXPECT_EQ(CastleText(121005, {"Hillside", 10, 20, 30, 40, 50, 60}), CtrlText(takeover, CDlgCastlePlotTakeover::IDC_FIGURES));
}

TEST_F(CastleWindowsTest, GivingUpAnothersPlotIsRefusedAndTheOwnAsksTheMainWindow) {
    SetPlot(g_objHero.GetID() + 1, 1);
    kit.Command(1447);
    CDlgCastlePlotTakeover& dlg = GetDlgCastlePlotTakeover();
    ASSERT_TRUE(dlg.IsWindowVisible());
    kit.ClearCommands();
    kit.ClickCtrl(dlg, CDlgCastlePlotTakeover::IDC_GIVE_UP);
    kit.RunFrames(1);
    // The owner is checked before anything is asked: a red line in the chat, no command 570, and
    // the window stays open.
    EXPECT_TRUE(RedLine(141805));
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_FALSE(kit.GotCommand(570));
    // The owner is changed while the window is open, without reopening it, so the button has to
    // read the land record at the click.
    SetPlot(g_objHero.GetID(), 1);
    kit.ClickCtrl(dlg, CDlgCastlePlotTakeover::IDC_GIVE_UP);
    kit.RunFrames(1);
    EXPECT_TRUE(kit.GotCommand(570, 0));
    EXPECT_FALSE(dlg.IsWindowVisible());
}

// --- the castle entry and the crystal notice -------------------------------

TEST_F(CastleWindowsTest, TheEntryListsTwoCastlesOfAKindAndSwitchesBetweenTheLists) {
    CCastleManager* pCastle = GetCastleManager();
    // The first value is the castle's place in its list and the second the kind, followed by the
    // id, the level and the name. Ashford and Brightwater are places 0 and 1 of kind 0;
    // Coldharbour is place 0 of kind 1.
    pCastle->AddEntryRecord({0, 0, 9001, 3, "Ashford"});
    pCastle->AddEntryRecord({1, 0, 9002, 5, "Brightwater"});
    pCastle->AddEntryRecord({0, 1, 9003, 2, "Coldharbour"});
    kit.Command(1850, 0);
    CDlgCastleEnter& dlg = GetDlgCastleEnter();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(198, GetDlgMain().GetPanelKind(2));
    EXPECT_EQ(GameText(160830), CtrlText(dlg, 1457));
    EXPECT_EQ("Ashford", CtrlText(dlg, 2628));
    EXPECT_EQ(CastleText(160816, {3}), CtrlText(dlg, 2572));
    EXPECT_EQ("Brightwater", CtrlText(dlg, 2629));
    EXPECT_TRUE(Shown(dlg, CDlgCastleEnter::IDC_SWITCH));
    kit.ClickCtrl(dlg, CDlgCastleEnter::IDC_SWITCH);
    kit.RunFrames(1);
    EXPECT_EQ(1, dlg.GetKind());
    EXPECT_EQ(GameText(160831), CtrlText(dlg, 1457));
    EXPECT_EQ("Coldharbour", CtrlText(dlg, 2628));
    // Kind 1 has a single castle, so the entry button of the second place must be hidden after the
    // switch and not keep Brightwater's id from the first list.
    EXPECT_FALSE(Shown(dlg, 2610));
    kit.ClickCtrl(dlg, CDlgCastleEnter::IDC_SWITCH);
    kit.RunFrames(1);
    EXPECT_EQ(0, dlg.GetKind());
    kit.Sent(1032);
    kit.ClickCtrl(dlg, 2610);
    kit.RunFrames(1);
    const std::vector<SentCastle> sent = SentCastles();
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(15u, sent[0].action);
    // Button 2610 belongs to the second place, so the request carries Brightwater's id 9002 and
    // not the first castle's 9001.
    EXPECT_EQ(9002u, sent[0].value);
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(CastleWindowsTest, AnEntryKindWithoutCastlesShowsOnlyTheSwitchAndTheCrystalNoticeClosesItself) {
    GetCastleManager()->AddEntryRecord({0, 1, 9003, 2, "Coldharbour"});
    kit.Command(1850, 0);
    CDlgCastleEnter& dlg = GetDlgCastleEnter();
    EXPECT_FALSE(Shown(dlg, 2608));
    EXPECT_FALSE(Shown(dlg, 2610));
    EXPECT_EQ("", CtrlText(dlg, 2628));
    // The list for kind 0 is empty, but kind 1 has a castle, so the switch remains as the way to
    // it. Once the records are cleared below, neither kind has one and the switch goes too.
    EXPECT_TRUE(Shown(dlg, CDlgCastleEnter::IDC_SWITCH));
    GetCastleManager()->ClearEntryRecords();
    dlg.Open(0);
    EXPECT_FALSE(Shown(dlg, CDlgCastleEnter::IDC_SWITCH));

    CDlgHolyCrystalTip& tip = GetDlgHolyCrystalTip();
    tip.ShowWindow(SW_SHOW);
    // The entry window is still open, so the notice is raised above it before its button is
    // clicked.
    tip.BringWindowToTop();
    kit.RunFrames(1);
    EXPECT_EQ(GameText(230214), CtrlText(tip, 1457));
    kit.ClickCtrl(tip, CDlgHolyCrystalTip::IDC_OK);
    kit.RunFrames(1);
    EXPECT_FALSE(tip.IsWindowVisible());
}

}  // namespace
