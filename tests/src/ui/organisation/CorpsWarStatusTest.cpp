// The corps war status window and its ranking pages: the state and its
// countdown, the tower bars that climb and fall, their pictures and repair
// marks, the tower tip, the side lists and the two rankings.
#include <gtest/gtest.h>

#include <string>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/data/DataLibraries.h"
#include "platform/gui/JxProgress.h"
#include "role/GamePlayerSet.h"
#include "social/SyndicateManager.h"
#include "tests/support/GalleryKit.h"
#include "ui/organisation/CorpsWarTowers.h"
#include "ui/organisation/DlgCorpsWarStatus.h"
#include "views/CorpsWarManager.h"

namespace {

// Expected texts come out of the same formatter and text table that the client reads, so the tests
// hold for whatever wording is loaded. The result is cut to the 256-byte buffer.
std::string Formatted(DWORD idText, std::initializer_list<GameTextArg> args) {
    char sz[256] = "";
    FormatGameText(sz, sizeof sz, GameText(idText), args);
    return sz;
}

// The war manager and the window are reached through global accessors, so their state outlives a
// test. Tests write to the manager, let the window take it up through a command or a frame, then
// read the controls back.
class CorpsWarStatusTest : public ::testing::Test {
protected:
    void SetUp() override { War().Reset(); }
    void TearDown() override {
        War().Reset();
        if (CSyndicateManager* pCorps = g_objHero.GetSynMgr()) pCorps->SetSynId(0);
    }
    CCorpsWarManager& War() { return *GetCorpsWarManager(); }
    CDlgCorpsWarStatus& Status() { return GetDlgCorpsWarStatus(); }
    std::string Text(CJxDialog& dlg, int nId) { return dlg.GetCtrl(nId)->GetWindowTextString(); }
    // nId must name a progress control, because the cast result is used without a check.
    int Bar(int nId) { return dynamic_cast<CJxProgress*>(Status().GetCtrl(nId))->m_nValue; }
    // The name is registered under id 900001 before the hero takes that id, so the hero's corps
    // can be found by name. Tests pass the same name to the tower or ranking setters to make the
    // corps a holder or an entry.
    void JoinCorps(const char* pszName, int nRank) {
        GetPlayerSet().AddSynInfo(900001, 0, pszName, "", 0);
        CSyndicateManager* pCorps = g_objHero.GetSynMgr();
        pCorps->SetSynId(900001);
        pCorps->SetRank(nRank);
    }
    // Command 602 toggles, so the window must be closed when this is called. The frame afterwards
    // lets the window fill its controls before a test reads them.
    void Open() {
        kit.Command(602, 0);
        ASSERT_TRUE(Status().IsWindowVisible());
        kit.RunFrames(1);
    }

    testkit::GalleryKit kit;
};

TEST_F(CorpsWarStatusTest, TheStateLineAndItsCountdownByRemainingTime) {
    War().OnWarStart();
    // The largest unit present picks the form: 3661 seconds is 1 hour, 1 minute, 1 second; 61 is 1
    // minute, 1 second; 59 has seconds alone.
    const struct {
        int nSeconds;
        std::string strText;
    } cases[] = {{3661, Formatted(300081, {1, 1, 1})}, {61, Formatted(300079, {1, 1})}, {59, Formatted(300080, {59})}};
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nSeconds);
        War().SetCountdown(c.nSeconds);
        kit.RunFrames(1);
        EXPECT_EQ(Text(Status(), CDlgCorpsWarStatus::IDC_WAR_STATE), GameText(300106));
        EXPECT_EQ(Text(Status(), CDlgCorpsWarStatus::IDC_COUNTDOWN), c.strText);
    }
    // Before any war: the ended form with the 3601-second countdown.
    War().Reset();
    kit.RunFrames(1);
    EXPECT_EQ(Text(Status(), CDlgCorpsWarStatus::IDC_WAR_STATE), GameText(300108));
    // 3601 = 1 * 3600 + 0 * 60 + 1, so the zero minutes are still written in the hour form.
    EXPECT_EQ(Text(Status(), CDlgCorpsWarStatus::IDC_COUNTDOWN), Formatted(300081, {1, 0, 1}));
    // The command toggles the window.
    kit.Command(602, 0);
    EXPECT_FALSE(Status().IsWindowVisible());
}

TEST_F(CorpsWarStatusTest, BarsStandAtTheirShareAndTheDisplayedBarClimbsAHundredthAFrame) {
    // Against the maximum of 200,000,000 these funds are 75 and exactly 50 percent, one on each
    // side of the picture change.
    War().SetTower1Funds(150000000);
    War().SetTower2Funds(100000000);
    Open();
    EXPECT_EQ(Bar(1528), 75);
    EXPECT_EQ(Bar(1525), 75);
    // On opening, the displayed value already stands at the tower's funds; the climb applies to
    // changes made while the window is open.
    EXPECT_EQ(Status().GetTower(0).dwShown, 150000000u);
    // Exactly half is the red picture.
    EXPECT_STREQ(Status().GetCtrl(1526)->GetBackGroundAni(), "CorpsW_RedPic");
    EXPECT_STREQ(Status().GetCtrl(1525)->GetBackGroundAni(), "CorpsW_BluePic");
    // A repaired tower: the displayed bar climbs 2,000,000 a frame.
    War().SetTower1Funds(160000000);
    // Command 1872 tells the open window that tower data has changed. The frames run after it move
    // the displayed value.
    kit.Command(1872, 0);
    kit.RunFrames(1);
    EXPECT_EQ(Status().GetTower(0).dwShown, 152000000u);
    // 152,000,000 plus four steps of 2,000,000 reaches the target exactly; the further frame below
    // shows that the climb stops there.
    kit.RunFrames(4);
    EXPECT_EQ(Status().GetTower(0).dwShown, 160000000u);
    kit.RunFrames(1);
    EXPECT_EQ(Status().GetTower(0).dwShown, 160000000u);
    // Damage falls at once.
    War().SetTower1Funds(20000000);
    kit.Command(1872, 0);
    kit.RunFrames(1);
    EXPECT_EQ(Status().GetTower(0).dwShown, 20000000u);
    kit.RunFrames(1);
    // 20,000,000 of 200,000,000 is 10 percent, below half, so the picture that was blue at 75
    // turns red.
    EXPECT_EQ(Bar(1525), 10);
    EXPECT_STREQ(Status().GetCtrl(1525)->GetBackGroundAni(), "CorpsW_RedPic");
}

TEST_F(CorpsWarStatusTest, AMaximumBelowAHundredDrawsNothingAndStillClimbs) {
    // Text 161033 supplies the tower maximum, here 50. The libraries must be reloaded after the
    // write and before the window opens, or the old maximum would still be in use.
    kit.Shell().Folder().Write("data/text/zz_war.txt", "161033\t50\n");
    platform::data::ReloadDataLibraries();
    // In whole numbers a hundredth of 50 is 0, so there is no unit to measure by and the position
    // is 0, not 80.
    EXPECT_EQ(corpswar::BarPosition(40, 50), 0);
    EXPECT_EQ(corpswar::BarPosition(150000000, 200000000), 75);
    // Opening at zero gives the climb a known start, since the displayed value begins at the
    // current funds.
    War().SetTower1Funds(0);
    Open();
    War().SetTower1Funds(3);
    kit.Command(1872, 0);
    kit.RunFrames(1);
    // The step is at least 1 even where a hundredth of the maximum rounds to 0; otherwise the
    // value would never reach 3.
    EXPECT_EQ(Status().GetTower(0).dwShown, 1u);
    EXPECT_EQ(Bar(1525), 0);
}

TEST_F(CorpsWarStatusTest, TheLeaderOfAHoldingCorpsSeesTheRepairMarkWhileNoFundRepairs) {
    // The mark needs several things together: the hero leads the corps, that corps holds the
    // tower, the tower is damaged and no repair fund is in it.
    JoinCorps("Ember", 1000);
    War().SetTower1Name("Ember");
    War().SetTower2Name("Ash");
    War().SetTower1Funds(100000000);
    War().SetTower2Funds(100000000);
    Open();
    EXPECT_TRUE(Status().GetCtrl(1525)->TestBgEffect("needrepair_800"));
    // Tower 2 is damaged just as much but held by Ash, so the holder's name alone makes the
    // difference.
    EXPECT_FALSE(Status().GetCtrl(1526)->TestBgEffect("needrepair_800"));
    EXPECT_EQ(Text(Status(), 3498), Formatted(300098, {"Ember", 50.0}));
    EXPECT_EQ(Text(Status(), 3500), Formatted(300068, {0.0}));
    // A fund in the tower: no mark.
    War().SetTower1Hp(5000);
    kit.Command(1872, 0);
    // No frame runs between the command and this check, so the command itself has to take the mark
    // away.
    EXPECT_FALSE(Status().GetCtrl(1525)->TestBgEffect("needrepair_800"));
}

TEST_F(CorpsWarStatusTest, TheTowerTipRowsByHoldingCorps) {
    // The tip builder takes the bars as an argument and the holders and repair funds from the war
    // manager, so the window need not be open.
    corpswar::TowerBar bars[corpswar::TOWERS];
    for (int n = 0; n < corpswar::TOWERS; ++n) bars[n].dwMax = 200000000;
    bars[0].dwValue = 200000000;
    bars[1].dwValue = 100000000;
    bars[2].dwValue = 50000000;
    // A repair fund above zero marks tower 3 as being repaired.
    War().SetTower3Hp(7000);
    std::vector<corpswar::TipEntry> entries;
    int nHeight = 0;
    // Without a corps: the HP row, then only the towers being repaired.
    corpswar::BuildTowerTip(bars, entries, nHeight);
    // Three HP rows, one for each tower, and one repair row for tower 3.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].strText, "HP:200,000,000/200,000,000(100%)");
    EXPECT_EQ(entries[1].strText, "HP:100,000,000/200,000,000(50%)");
    EXPECT_EQ(entries[3].strText, GameText(300071));
    EXPECT_EQ(entries[3].dwColour, 0x00FF00u);
    EXPECT_EQ(nHeight, 60);
    // Holding towers 1 and 2: full, needs repair, and the other's repair.
    JoinCorps("Ember", 1000);
    War().SetTower1Name("Ember");
    War().SetTower2Name("Ember");
    War().SetTower3Name("Ash");
    corpswar::BuildTowerTip(bars, entries, nHeight);
    // The vector still held the four entries of the first call, so a count of nine also shows that
    // the builder starts from an empty list.
    ASSERT_EQ(entries.size(), 9u);
    EXPECT_EQ(entries[3].strText, GameText(300069));
    EXPECT_EQ(entries[4].strText, GameText(300070));
    EXPECT_EQ(entries[4].dwColour, 0xFF0000u);
    EXPECT_EQ(entries[5].strText, GameText(300071));
    EXPECT_EQ(entries[6].strText, Formatted(300077, {"0"}));
    EXPECT_EQ(entries[8].strText, "");
    // The height is not a fixed amount per entry: four entries gave 60, nine give 90.
    EXPECT_EQ(nHeight, 90);
}

TEST_F(CorpsWarStatusTest, TheCorpsPageListsTheHolderFirstAndSkipsItAmongTheDefenders) {
    // The holder's line takes its leader and its figure from SetLeader, which is why it is
    // expected with 0 and not with the 7 of its ranking entry.
    War().SetHolderSynName("Ember");
    War().SetLeader("Rhiannon", 0);
    War().AddRank2("7 Ember Rhiannon 0");
    War().AddRank2("5 Ash Torvald 0");
    War().AddRank("9 Slate Corbin 0");
    Open();
    EXPECT_EQ(Status().GetPage(), CDlgCorpsWarStatus::PAGE_CORPS);
    EXPECT_EQ(Text(Status(), 3061), Formatted(300160, {"Ember", "Rhiannon", 0}));
    EXPECT_EQ(Text(Status(), 3062), Formatted(300160, {"Ash", "Torvald", 5}));
    // Ember is skipped without leaving a gap: Ash moves up to the line below the holder and the
    // next line stays empty.
    EXPECT_EQ(Text(Status(), 3063), "");
    EXPECT_EQ(Text(Status(), 3054), Formatted(300160, {"Slate", "Corbin", 9}));
    EXPECT_EQ(Text(Status(), CDlgCorpsWarStatus::IDC_LEADER_LINE), GameText(160992));
}

TEST_F(CorpsWarStatusTest, TheKillRankingSkipsANamelessEntryAndKeepsThePlaces) {
    // Slots count from 0, so slot 2 is place 3. Slot 1 stays nameless and must not pull Brenna up
    // to place 2.
    War().SetTopEntry(0, 30, "Aldric");
    War().SetTopEntry(2, 12, "Brenna");
    Open();
    kit.ClickCtrl(Status(), CDlgCorpsWarStatus::IDC_KILLS);
    ASSERT_TRUE(Status().m_dlgPersonalRank.IsWindowVisible());
    const std::string strLines = Text(Status().m_dlgPersonalRank, CDlgCorpsWarPersonalRank::IDC_LINES);
    // Each line ends where its text ends it, with the edit's own line break.
    auto line = [](const char* pszPlace, const char* pszName, const char* pszKills) {
        // The inner string is a temporary, but it lives until the whole statement ends, so its
        // c_str() stays valid during the outer call.
        std::string s = Formatted(300165, {pszPlace, pszName, Formatted(160998, {pszKills}).c_str()});
        if (!s.empty() && s.back() == '\n') s.insert(s.size() - 1, "\r");
        return s;
    };
    // The literal is split after \xA4 because a hex escape takes in every hex digit that follows,
    // and the place number would become part of it.
    EXPECT_EQ(strLines, line("\xA1\xA4" "1", "Aldric", "30") + line("\xA1\xA4" "3", "Brenna", "12"));
    // The hero is not ranked: the unranked line with the hero's own kills.
    EXPECT_EQ(Text(Status().m_dlgPersonalRank, CDlgCorpsWarPersonalRank::IDC_OWN),
              Formatted(300164, {GameText(161065), g_objHero.GetName(), Formatted(160998, {"0"}).c_str()}));
    // Another page hides it.
    kit.ClickCtrl(Status(), CDlgCorpsWarStatus::IDC_CORPS);
    EXPECT_FALSE(Status().m_dlgPersonalRank.IsWindowVisible());
}

TEST_F(CorpsWarStatusTest, TheRecordRankingTakesTheTableWhereTheCorpsStandsLowest) {
    JoinCorps("Ember", 200);
    // Ember is second in the first table and fourth in the second. The lower standing wins, so the
    // own line shows place 4 with 60 and the icon of the second table.
    War().SetTower1Entry(0, 90, "Ash");
    War().SetTower1Entry(1, 80, "Ember");
    War().SetTower2Entry(1, 70, "Slate");
    War().SetTower2Entry(3, 60, "Ember");
    Open();
    kit.ClickCtrl(Status(), CDlgCorpsWarStatus::IDC_RECORDS);
    CDlgCorpsWarRankList& list = Status().m_dlgRankList;
    ASSERT_TRUE(list.IsWindowVisible());
    EXPECT_EQ(Text(list, CDlgCorpsWarRankList::IDC_OWN), Formatted(300179, {4, "Ember", "60"}));
    EXPECT_STREQ(list.GetCtrl(CDlgCorpsWarRankList::IDC_OWN_ICON)->GetBackGroundAni(), "CorpsW_Blade2BMP");
    EXPECT_EQ(Text(list, 3525), Formatted(300179, {1, "Ash", "90"}));
    EXPECT_EQ(Text(list, 3527), "");
    EXPECT_EQ(Text(list, 3529), Formatted(300179, {2, "Slate", "70"}));
    // The records page asks for the ranking.
    EXPECT_FALSE(kit.Sent(1033).empty());
}

TEST_F(CorpsWarStatusTest, TheRecordRankingOfAHeroWithoutCorpsHasNoOwnLine) {
    // An entry is present, so the empty own line comes from the missing corps and not from an
    // empty ranking.
    War().SetTower1Entry(0, 90, "Ash");
    Open();
    kit.ClickCtrl(Status(), CDlgCorpsWarStatus::IDC_RECORDS);
    EXPECT_EQ(Text(Status().m_dlgRankList, CDlgCorpsWarRankList::IDC_OWN), "");
    // A refill of another page leaves it as it is.
    kit.Command(1873, CDlgCorpsWarStatus::PAGE_CORPS);
    EXPECT_TRUE(Status().m_dlgRankList.IsWindowVisible());
}

}  // namespace
