// The creature depot opened from its tab: paging, picking up, taking out,
// the remote drop, stepping through creatures and the quality hover; the
// talent strip's shading; the info panel and attribute card.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "items/Item.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "shell/MyShellDlg.h"
#include "tests/support/AniPainterRecorder.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/TextTrace.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/main/DlgMain.h"

namespace creature_depot_test {

// Drives the creature depot through posted commands and control clicks, then checks its rows, its
// selection and the commands it posts back. A test opens the depot, fills the hero's store by hand
// and posts command 1015 to have the window list that store; a test that adds a creature later
// posts it again. The windows and g_objHero are global, so the fixtures hide and clear what they
// used. The info panel tests build on the depot's fixture, because the panel and its card are
// reached through the depot window.
constexpr int kStoreKind = 50;
constexpr OBJID kRoleBase = 2000000200u;

// Matches the pair anywhere in the list, so a check does not depend on the order of the commands
// or on others posted beside it.
bool Has(const std::vector<std::pair<DWORD, DWORD>>& got, DWORD dwCmd, DWORD dwData) {
    return std::find(got.begin(), got.end(), std::make_pair(dwCmd, dwData)) != got.end();
}

// A stored creature of the open depot, as the server's store answer leaves it.
CItem* StoreCreature(DWORD idItem, DWORD idType, int nIntimacy = 60, int nScore = 0) {
    CItem* pItem = testkit::MakeBestion(idItem, idType);
    // The name carries the item id, so a row's text tells which creature it shows: id 705 reads
    // "Stored 705".
    pItem->SetName(("Stored " + std::to_string(idItem)).c_str());
    pItem->SetBstAttr(6, 100);
    // The tests rely on these numbers: 8 holds the intimacy, 10 the level and 25 the score behind
    // the stars.
    pItem->SetBstAttr(8, static_cast<unsigned>(nIntimacy));
    pItem->SetBstAttr(10, 30);
    pItem->SetBstAttr(25, static_cast<unsigned>(nScore));
    // The store has to keep this very object, since tests go on changing the creature through the
    // returned pointer and expect the windows to show it.
    g_objHero.AddStoreItem(pItem, kStoreKind);
    return pItem;
}

class CreatureDepotTest : public ::testing::Test {
protected:
    CreatureDepotTest() : commands(kit) {}
    // This body runs before the members are destroyed, so the kit is still alive while the window
    // is hidden and the store cleared.
    ~CreatureDepotTest() override {
        g_bHoldingIcon = 0;
        Depot().ShowWindow(SW_HIDE);
        g_objHero.ClearStorage(kStoreKind);
        g_objHero.SetOpenStoreKind(0);
        g_objHero.SetVipLevel(0);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static CDlgBestionData& Depot() { return GetDlgBestionData(); }
    // The depot tab of the creature windows, then the store's answer.
    void Open(int nCreatures, DWORD dwSize) {
        kit.Command(875, 1);
        // A failed ASSERT returns from this helper alone; the calling test goes on.
        ASSERT_TRUE(Depot().IsWindowVisible());
        g_objHero.SetOpenStoreKind(kStoreKind);
        for (int i = 0; i < nCreatures; ++i) StoreCreature(700 + static_cast<DWORD>(i), 10700013);
        // The store value is the depot's size and sets the page count, whatever number of
        // creatures is stored.
        g_objHero.GetItemValues().dwStoreValue = dwSize;
        kit.Command(1015, 0);
        // Takes the commands posted so far, so that a test's first check sees those of its own
        // clicks.
        commands();
    }
    std::string Text(int nCtrl) { return Depot().GetCtrl(nCtrl)->GetWindowTextString(); }
    int RowId(CDlgBestionData::Column eColumn, int nRow) { return CDlgBestionData::kRowId[eColumn][nRow]; }

    // Must stay declared before commands, which is constructed from it.
    testkit::GalleryKit kit;
    testkit::NewCommands commands;
};

// Five rows a page make two pages of ten places. Ids 700 to 706 have the indices 0 to 6, so page 2
// starts at index 5 with 705 and 706.
TEST_F(CreatureDepotTest, SevenCreaturesInADepotOfTenMakeTwoPages) {
    Open(7, 10);
    EXPECT_EQ(Text(CDlgBestionData::IDC_PAGE), "Page 1/2");
    kit.ClickCtrl(Depot(), CDlgBestionData::IDC_PAGE_DOWN);
    EXPECT_EQ(Depot().GetPage(), 1);
    EXPECT_EQ(Text(RowId(CDlgBestionData::NAME, 0)), "Stored 705");
    EXPECT_EQ(Text(RowId(CDlgBestionData::NAME, 1)), "Stored 706");
    // Rows past the last creature must be blanked, or names from page 1 would remain on page 2.
    for (int r = 2; r < 5; ++r) EXPECT_EQ(Text(RowId(CDlgBestionData::NAME, r)), "") << r;
    EXPECT_EQ(Text(CDlgBestionData::IDC_PAGE), "Page 2/2");
    kit.ClickCtrl(Depot(), CDlgBestionData::IDC_PAGE_DOWN);
    EXPECT_EQ(Depot().GetPage(), 1) << "no page 3";

    // A right click on the row of index 6 takes it out; a head click picks up.
    kit.RightClickCtrl(Depot(), RowId(CDlgBestionData::ROW_BACK, 1));
    // The data packs 70 into the high word and the store index into the low word: page 1 times 5
    // rows plus row 1 is 6, giving 4587526.
    EXPECT_TRUE(Has(commands(), 21, 70 * 65536 + 6));
    kit.ClickCtrl(Depot(), RowId(CDlgBestionData::HEAD, 0));
    // This command carries no index, so the creature picked up is checked through the selection: 1
    // * 5 + 0 = 5.
    EXPECT_TRUE(Has(commands(), 18, 70));
    EXPECT_EQ(Depot().GetSelectedStoreIndex(), 5);
}

TEST_F(CreatureDepotTest, TheListShowsEachCreaturesNameAgainAfterTheDetailPage) {
    Open(2, 10);
    kit.ClickCtrl(Depot(), CDlgBestionData::IDC_TAB_DETAIL);
    kit.ClickCtrl(Depot(), CDlgBestionData::IDC_TAB_LIST);
    ASSERT_EQ(Depot().GetMode(), CDlgBestionData::MODE_LIST);
    for (int r = 0; r < 2; ++r) {
        // Visibility and text are checked apart, because a hidden control can still hold the right
        // text.
        EXPECT_TRUE(Depot().GetCtrl(RowId(CDlgBestionData::NAME, r))->IsWindowVisible()) << r;
        EXPECT_EQ(Text(RowId(CDlgBestionData::NAME, r)), "Stored " + std::to_string(700 + r));
    }
}

TEST_F(CreatureDepotTest, ListingTheDepotGivesTheDaysAdviceForAGrownCreature) {
    CHero& hero = g_objHero;
    hero.m_nAdviceRole = 2;
    kit.Shell().Folder().Write("ini/GameSetUp.ini", "[Other]\nKey=1\n");
    CItem* pPet = testkit::PutInPackage(904, 1000000, 2);
    CCreatureRecord record{};
    record.dwGrowth = 15000;
    // The growth has to be set before Open, whose command 1015 is what triggers the advice.
    pPet->SetCreatureRecord(record);
    Open(1, 10);
    EXPECT_TRUE(kit.GotCommand(1197, 143500));
    // Once a day: the next listing keeps quiet.
    kit.ClearCommands();
    kit.Command(1015, 0);
    EXPECT_FALSE(kit.GotCommand(1197, 143500));
    // The fixture's destructor clears package 1 and leaves the advice role alone, so this test
    // undoes its own changes.
    hero.ClearPackages();
    hero.m_nAdviceRole = 0;
}

TEST_F(CreatureDepotTest, ADropOnADepotOpenedFromAfarNeedsVipLevel5) {
    Open(2, 10);
    Depot().m_bRemote = 1;
    // The two levels on either side of the limit: 4 must post 424 and no 19, 5 the other way
    // round.
    for (DWORD dwVip : {4u, 5u}) {
        SCOPED_TRACE(dwVip);
        g_objHero.SetVipLevel(dwVip);
        // The flag makes the click on the row count as a drop, so it is set again for each pass.
        g_bHoldingIcon = 1;
        kit.ClickCtrl(Depot(), RowId(CDlgBestionData::NAME, 1));
        // Kept in a variable because both checks need the same list, and a second call would
        // return just what came after the first.
        const auto got = commands();
        EXPECT_EQ(Has(got, 424, 0), dwVip < 5);
        EXPECT_EQ(Has(got, 19, 70), dwVip >= 5);
    }
}

TEST_F(CreatureDepotTest, NextOnTheLastCreatureGoesToTheFirstAndEggsAreSkipped) {
    Open(3, 10);
    // The type 10800013 makes this an egg. Stored last, it takes index 3, so stepping back from 0
    // or on from 2 meets it first and has to pass over it.
    CItem* pEgg = testkit::MakeBestion(799, 10800013);
    g_objHero.AddStoreItem(pEgg, kStoreKind);
    kit.Command(1015, 0);
    kit.ClickCtrl(Depot(), CDlgBestionData::IDC_TAB_DETAIL);
    ASSERT_EQ(Depot().GetMode(), CDlgBestionData::MODE_DETAIL);
    Depot().OnBtnPrev();
    EXPECT_EQ(Depot().GetSelectedIndex(), 2) << "previous from 0 is the last creature, not the egg";
    Depot().OnBtnNext();
    EXPECT_EQ(Depot().GetSelectedIndex(), 0);
    // The info panel keeps an index of its own, which has to follow the depot's selection.
    EXPECT_EQ(Depot().m_dlgAttrib.m_nIndex, 0);
}

TEST_F(CreatureDepotTest, MoodFramesAndTheQualityHoverOfAStarCreature) {
    kit.Command(875, 1);
    g_objHero.SetOpenStoreKind(kStoreKind);
    // Values at the edges of the mood steps: 49 is still frame 0 and 50 is frame 1; 119 is still
    // frame 3 and 120 is frame 4.
    const int kIntimacy[] = {49, 50, 119, 120};
    const int kFrame[] = {0, 1, 3, 4};
    // The first creature alone gets a score. The hover splits 12345 at the thousands into a large
    // "12" and a separate "345".
    for (int i = 0; i < 4; ++i) StoreCreature(710 + static_cast<DWORD>(i), 10700013, kIntimacy[i], i == 0 ? 12345 : 0);
    g_objHero.GetItemValues().dwStoreValue = 10;
    kit.Command(1015, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<CKvImage*>(Depot().RowCtrl(CDlgBestionData::MOOD, i))->GetFrame(), kFrame[i]) << i;
    kit.MoveToCtrl(Depot(), RowId(CDlgBestionData::QUALITY, 0));
    testkit::TextTrace trace;
    kit.RunFrames(1);
    const auto high = trace.Find("12");
    ASSERT_FALSE(high.empty());
    EXPECT_EQ(high[0].nFontSize, 24);
    EXPECT_EQ(high[0].dwColor, 0xFFFF8A00u);
    EXPECT_FALSE(trace.Find("345").empty());
    // A type ending in 0 has no quality hover.
    g_objHero.GetStorageItemByIndex(0, -1)->SetTypeID(10700010);
    // Without this the "12" drawn in the earlier frame would still be found.
    trace.Clear();
    kit.RunFrames(1);
    EXPECT_TRUE(trace.Find("12").empty());
}

TEST_F(CreatureDepotTest, ADepotOfAnotherKindHasNoValidRows) {
    // The three creatures stay stored under kind 50, so rows 0 to 2 are refused for the open kind
    // and not for being empty.
    Open(3, 10);
    g_objHero.SetOpenStoreKind(90);
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(Depot().IsRowValid(r)) << r;
    kit.ClickCtrl(Depot(), RowId(CDlgBestionData::HEAD, 0));
    EXPECT_FALSE(Has(commands(), 18, 70));
}

// --- the talent strip ---------------------------------------------------------------------

TEST(TalentStrip, ACooldownOf10000MsUsed2500MsAgoShadesItsCellAt129) {
    DWORD dwShade = 0;
    // 3500 - 1000 = 2500 ms have passed, so 7500 of 10000 remain. Three quarters of 172 (0xAC) is
    // 129, or 0x81, in the top byte.
    EXPECT_TRUE(talent_strip::CoolingShade(10000, 1000, 3500, &dwShade));
    EXPECT_EQ(dwShade, 0x81000000u);
    // Exactly 10000 ms have passed here, so the cooldown already counts as over at its limit.
    EXPECT_FALSE(talent_strip::CoolingShade(10000, 1000, 11000, &dwShade)) << "run out";
    // Across a clock wrap the time since the use stays 2,500 ms.
    EXPECT_TRUE(talent_strip::CoolingShade(10000, 0xFFFFFF00u, 0xFFFFFF00u + 2500u, &dwShade));
    EXPECT_EQ(dwShade, 0x81000000u);
    EXPECT_TRUE(talent_strip::CoolingShade(0, 5, 4, &dwShade) == FALSE) << "a use after now is no cooldown";
}

class TalentStripTest : public ::testing::Test {
protected:
    ~TalentStripTest() override {
        Strip().ShowWindow(SW_HIDE);
        if (CItemPackage* pPackage = g_objHero.GetPackage(1)) pPackage->Clear(TRUE);
    }
    static CDlgTalentCooldown& Strip() { return GetDlgTalentCooldown(); }
    CItem* Bestion(DWORD idItem, std::initializer_list<BYTE> talents) {
        CItem* pItem = testkit::PutBestion(idItem, 10700013, "Ember Fox", 1);
        // Attribute 6 has to be above zero for a living creature.
        pItem->SetBstAttr(6, 100);
        int i = 0;
        // Fills the talents in order from index 0; the list must not be longer than m_ucTalent.
        for (BYTE uc : talents) pItem->m_ucTalent[i++] = uc;
        return pItem;
    }
    testkit::GalleryKit kit;
};

TEST_F(TalentStripTest, TalentsArePackedFromCellZeroAndAStoredCreatureIsGreyedOut) {
    // Talent 0 means none, so 7 moves up from the second place into cell 0.
    Bestion(901, {0, 7});
    CPet* pPet = new CPet;
    pPet->SetID(kRoleBase + 901);
    pPet->SetItemId(901);
    g_objHero.AddPetRole(pPet, 0);
    // The request is posted, so the strip appears when the next frame has run.
    ASSERT_TRUE(CDlgMain::PostTalentCooldownPlace({901, 2}));
    kit.RunFrames(1);
    ASSERT_TRUE(Strip().IsWindowVisible());
    EXPECT_EQ(Strip().GetGrid().GetCellId(0), 7u);
    RECT rc;
    Strip().GetWindowRect(&rc);
    // The second value of the request is the place along the row: place 2 puts the left edge at
    // 373.
    EXPECT_EQ(rc.left, 2 * 148 + 77);
    // Neither called out nor in the scene: five cells of value 0 under 0xAC000000.
    kit.RunFrames(1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Strip().GetGrid().GetCellRecord(i).dwEnabled, 0u) << i;
        EXPECT_EQ(Strip().GetGrid().GetCellRecord(i).dwMaskColor, 0xAC000000u) << i;
    }
    ASSERT_TRUE(CDlgMain::PostTalentCooldownPlace({901, 2}));
    kit.RunFrames(1);
    EXPECT_FALSE(Strip().IsWindowVisible()) << "the same creature twice hides the strip";
}

// --- the info panel and attribute card ------------------------------------------------------

TEST(InfoPanel, TheLevelIsWrittenWithThreeDecimals) {
    char szText[24] = "";
    CDlgBestionInfoPanel::FormatLevel(85, szText, sizeof szText);
    EXPECT_STREQ(szText, "85.000");
}

// Inherits the depot's set-up and clean-up, as the panel is shown by opening the depot's detail
// tab.
class InfoPanelTest : public CreatureDepotTest {
protected:
    CDlgBestionInfoPanel& Panel() { return Depot().m_dlgAttrib; }
    CDlgBestionAttribCard& Card() { return Panel().m_dlgAttribCard; }
    // The creature's details, as the depot's details tab shows them.
    void ShowDetails(CItem* pItem) {
        (void)pItem;
        // The depot must be open and its store filled beforehand. The argument has no effect: the
        // depot shows its own selected creature, which is why these tests store a single one.
        kit.Command(1015, 0);
        kit.ClickCtrl(Depot(), CDlgBestionData::IDC_TAB_DETAIL);
        ASSERT_TRUE(Panel().IsWindowVisible());
    }
    static const platform::data::CAniFrame* Frame(const char* pszTitle) {
        platform::data::IDataAni* pAni = GameDataSetQuery()->GetDataAni(g_szControlAni, pszTitle, 1, 30000);
        // The recorder is asked about frames by pointer, so this has to fetch the same frame
        // object that the panel draws from.
        return pAni ? static_cast<const platform::data::CAniFrame*>(pAni->GetFrame(0)) : nullptr;
    }
};

TEST_F(InfoPanelTest, StarsLevelIntimacyCrystalsAndTalents) {
    kit.Command(875, 1);
    g_objHero.SetOpenStoreKind(kStoreKind);
    CItem* pItem = StoreCreature(720, 10700013, 80, 2050);
    pItem->SetBstAttr(10, 85);
    // Real talents come first in their old order, then the 255 entries, and 0 is dropped: 7, 3,
    // 255, 255, which leaves cell 4 unused.
    const BYTE kTalents[] = {255, 7, 0, 255, 3};
    std::copy(std::begin(kTalents), std::end(kTalents), pItem->m_ucTalent);
    g_objHero.GetItemValues().dwStoreValue = 10;
    ShowDetails(pItem);
    // Created after the details are open, so the counts below cover a single frame.
    testkit::AniPainterRecorder painter;
    kit.RunFrames(1);
    EXPECT_EQ(painter.DrawsOf(Frame("Pet_twoPic")).size(), 1u) << "2050 points: two stars";
    EXPECT_EQ(painter.DrawsOf(Frame("Pet_SeightPic")).size(), 1u);
    EXPECT_EQ(painter.DrawsOf(Frame("Pet_SzeroPic")).size(), 3u) << "85.000";
    const auto points = painter.DrawsOf(Frame("Pet_pointPic"));
    ASSERT_EQ(points.size(), 1u);
    const auto eights = painter.DrawsOf(Frame("Pet_SeightPic"));
    EXPECT_EQ(points[0].y, eights[0].y + 5) << "the point sits 5 pixels lower";
    // Intimacy 80 falls into the step between frame 1, which starts at 50, and frame 3, which
    // still holds at 119.
    EXPECT_EQ(static_cast<CKvImage*>(Panel().GetCtrl(CDlgBestionInfoPanel::IDC_INTIMACY))->GetFrame(), 2);
    EXPECT_FALSE(Panel().GetCtrl(CDlgBestionInfoPanel::IDC_CRYSTAL)->IsWindowVisible()) << "hidden in list kind 2";
    CKvGrid& grid = Card().GetTalentGrid();
    const DWORD kShown[] = {7, 3, 255, 255};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(grid.GetCellId(i), kShown[i]) << i;
    EXPECT_FALSE(grid.IsGridUsed(4));
}

// The card reads each fighting value from its own attribute number, as the
// bestion window's attribute page does: attack and magic attack low first.
TEST_F(InfoPanelTest, TheCardShowsEachFightingValueFromItsOwnAttribute) {
    kit.Command(875, 1);
    g_objHero.SetOpenStoreKind(kStoreKind);
    CItem* pItem = StoreCreature(724, 10700013);
    // No two values are equal, so a control reading the wrong attribute shows a wrong text.
    for (const auto& [nAttr, nValue] : std::vector<std::pair<int, unsigned>>{
             {0, 180}, {1, 140}, {2, 150}, {3, 120}, {4, 95}, {5, 88}, {26, 1523}, {27, 1218}, {28, 812}})
        pItem->SetBstAttr(nAttr, nValue);
    g_objHero.GetItemValues().dwStoreValue = 10;
    ShowDetails(pItem);
    ASSERT_TRUE(Card().IsWindowVisible());
    // The pairs put attribute 1 before 0 and 3 before 2. Attributes 26 to 28 each pack two
    // numbers, split at the hundreds: 1523 reads "15/23", 1218 reads "12/18", and 812 feeds two
    // controls with 8 and 12.
    const std::pair<int, const char*> kShown[] = {{1546, "140/180"}, {1547, "15/23"}, {1548, "95"}, {1549, "8"},
                                                  {1550, "120/150"}, {1551, "12/18"}, {1552, "88"}, {1553, "12"}};
    for (const auto& [nCtrl, pszText] : kShown)
        EXPECT_EQ(Card().GetCtrl(nCtrl)->GetWindowTextString(), pszText) << nCtrl;
}

TEST_F(InfoPanelTest, TurningLeftRunsDownToMinus357AndBackToZero) {
    kit.Command(875, 1);
    g_objHero.SetOpenStoreKind(kStoreKind);
    StoreCreature(721, 10700013);
    g_objHero.GetItemValues().dwStoreValue = 10;
    ShowDetails(nullptr);
    kit.PressCtrl(Panel(), CDlgBestionInfoPanel::IDC_TURN_LEFT);
    kit.RunFrames(1);
    EXPECT_EQ(Panel().GetAngle(), -3);
    // With the first frame this makes 119 steps of 3 degrees, or -357. The next step would be -360
    // and becomes 0.
    kit.RunFrames(118);
    EXPECT_EQ(Panel().GetAngle(), -357);
    kit.RunFrames(1);
    EXPECT_EQ(Panel().GetAngle(), 0);
    kit.ReleaseCtrl(Panel(), CDlgBestionInfoPanel::IDC_TURN_LEFT);
    // Were the button still taken as held, two more frames would give -6.
    kit.RunFrames(2);
    EXPECT_EQ(Panel().GetAngle(), 0) << "let go, the figure stands";
}

struct MoodCase {
    int nIntimacy;
    int nDescribe;
};

TEST_F(InfoPanelTest, TheDescriptionFollowsIntimacyAndTheCrystalPictureItsCount) {
    kit.Command(875, 1);
    g_objHero.SetOpenStoreKind(kStoreKind);
    CItem* pItem = StoreCreature(722, 10700013, 49);
    g_objHero.GetItemValues().dwStoreValue = 10;
    ShowDetails(pItem);
    EXPECT_EQ(Card().GetDescribeKind(), 1);
    pItem->SetBstAttr(8, 120);
    // The card is given the creature again, by index 0 and list kind 2, to pick up the changed
    // intimacy. The kinds checked are one above the mood frames: 49 gives 1 and 120 gives 5.
    Card().SetBestion(0, 2);
    EXPECT_EQ(Card().GetDescribeKind(), 5);
    // In the creature bag (list kind 0) the crystal shows; five crystals grey it.
    CItem* pBag = testkit::PutBestion(723, 10700013, "Ember Fox", 1);
    // Four is the last count with the normal picture and five the first with the grey one.
    for (int nCrystals : {4, 5}) {
        pBag->SetBstAttr(19, static_cast<unsigned>(nCrystals));
        Panel().SetBestion(0, 0);
        auto* pCrystal = static_cast<CKvImage*>(Panel().GetCtrl(CDlgBestionInfoPanel::IDC_CRYSTAL));
        EXPECT_TRUE(pCrystal->IsWindowVisible());
        EXPECT_STREQ(pCrystal->GetTitle(), nCrystals > 4 ? "PetbstGraystone" : "Petbststone");
    }
}

}  // namespace creature_depot_test
