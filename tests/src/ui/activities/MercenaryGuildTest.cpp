// The mercenary guild in the game: the level window shows what the next level
// asks and the missions done by grade, offers the upgrade walk when a
// requirement stands met, and refreshes on the server's counts; the mission
// file gives the detail window its mission, drawn ten rows from the scroll
// position; the mission list only knows its two sample rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/GameMap.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgMercenary.h"
#include "ui/tasks/DlgPathPanel.h"
#include "views/MercenaryHelper.h"

namespace {

// Two of these texts are settings, not labels: 290395 is the lowest level that may upgrade, and
// 290396 holds the map, the position and the name the upgrade walks to.
constexpr char kMercTexts[] =
    "10083\tLv. %d\n290379\tLevel\n290380\tNext level\n290383\tS\n290384\tE\n290385\tD\n290386\tC\n290387\tB\n"
    "290388\tA\n290389\tS %d\n290390\tE %d\n290391\tD %d\n290392\tC %d\n290393\tB %d\n290394\tA %d\n"
    "290395\t2\n290396\t1001 30 22 GuildHall\n61133\tMission\n";

// A row is looked up by the level being aimed at: a mercenary of level 2 reads row 3. The table
// ends at 4, so level 4 has no next record.
constexpr char kLevels[] =
    "Level\tLead\tRequire1\tRequire2\tRequire3\tRequire4\tRequire5\tRequire6\n"
    "3\t0\t1\t0\t4\t0\t0\t2\n"   // S 1, D 4, A 2; the others none
    "4\t0\t1\t2\t3\t4\t5\t6\n";  // every grade asked

// The helper and the three windows outlive a test, so the helper is reset on both sides and the
// windows are hidden at the end.
class MercenaryGuildTest : public ::testing::Test {
protected:
    MercenaryGuildTest() : kit(GuildSetup()) {
        kit.DeclineStartOffer();
        GetMercenaryHelper()->Reset();
    }
    ~MercenaryGuildTest() override {
        for (CJxDialog* p : std::initializer_list<CJxDialog*>{&Level(), &Detail(), &List()}) p->ShowWindow(SW_HIDE);
        GetMercenaryHelper()->Reset();
    }
    // Static because it runs while the kit member is still being built. The level table is written
    // through the prepare hook, so that it lies in the client folder the kit is set up with.
    static testkit::GalleryKitSetup GuildSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kMercTexts;
        setup.prepare = [](testkit::ClientFolder& folder) { folder.Write("data/clientdata/84.tsv", kLevels); };
        return setup;
    }
    static CDlgMercLevel& Level() { return GetDlgMercLevel(); }
    static CDlgMercTaskDetail& Detail() { return GetDlgMercTaskDetail(); }
    static CDlgMercTaskList& List() { return GetDlgMercTaskList(); }
    std::string Text(CJxDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }
    // The server's counts (2531 action 1): grade, count pairs.
    void ReceiveCounts(const std::vector<std::pair<int, int>>& counts) {
        // The head is the action byte, seven zero bytes, the number of pairs and four more zero
        // bytes. Each pair then takes eight bytes: the grade, three bytes of padding and a 32-bit
        // count.
        testkit::PacketWriter w(2531);
        w.U8(1).Zeros(7).U32(static_cast<uint32_t>(counts.size())).Zeros(4);
        for (const auto& c : counts) w.U8(static_cast<uint8_t>(c.first)).Zeros(3).U32(static_cast<uint32_t>(c.second));
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }

    testkit::GalleryKit kit;
};

TEST_F(MercenaryGuildTest, TheLevelWindowShowsTheNextLevelsRequirementsAndTheCounts) {
    // The level is set before 831 opens the window, so the first fill already reads the row for
    // level 3.
    GetMercenaryHelper()->SetLevel(2);
    kit.Command(831);
    ASSERT_TRUE(Level().IsWindowVisible());
    EXPECT_EQ(Text(Level(), CDlgMercLevel::IDC_LEVEL), "Lv. 2");
    // The six requirement columns run S, E, D, C, B, A. Row 3 holds 1, 0, 4, 0, 0, 2, and a column
    // of 0 adds no line.
    EXPECT_EQ(Text(Level(), CDlgMercLevel::IDC_CONDITIONS), "S 1\nD 4\nA 2") << "only the grades asked";
    EXPECT_EQ(Text(Level(), CDlgMercLevel::kCountId[0]), "0");
    EXPECT_EQ(Text(Level(), CDlgMercLevel::kGradeLabelId[5]), "A");
    EXPECT_FALSE(Level().GetCtrl(CDlgMercLevel::IDC_COLUMN0)->IsWindowVisible());
    EXPECT_TRUE(Level().GetCtrl(CDlgMercLevel::IDC_UPGRADE)->IsWindowVisible()) << "a grade that asks nothing";

    // The server's counts refresh a shown window (event 38).
    ReceiveCounts({{1, 3}, {6, 1}});
    // Grades count from 1 in the packet but the controls from 0, so grade 1 lands in kCountId[0]
    // and grade 6 in kCountId[5].
    EXPECT_EQ(Text(Level(), CDlgMercLevel::kCountId[0]), "3");
    EXPECT_EQ(Text(Level(), CDlgMercLevel::kCountId[5]), "1");
}

TEST_F(MercenaryGuildTest, TheUpgradeButtonNeedsTheThresholdARecordAndOneRequirementStandingMet) {
    // Level 3 aims at row 4, where the grades ask 1 to 6 in order, so with no counts nothing is
    // met. Four missions of grade 4 meet its 4. One of grade 1 is enough as well, even though
    // grade 2 has only 1 of its 2.
    const struct {
        int nLevel;
        std::vector<std::pair<int, int>> counts;
        bool bShown;
        const char* pszWhy;
    } rows[] = {
        {1, {}, false, "below the threshold"},
        {2, {}, true, "grades that ask nothing"},
        {3, {}, false, "all asked, none met"},
        {3, {{4, 4}}, true, "one met"},
        {3, {{1, 1}, {2, 1}}, true, "one met, one short"},
        {4, {}, false, "no record for the next level"},
    };
    for (const auto& row : rows) {
        // The reset comes before the level and counts of each row, so that a count from the row
        // before cannot meet a requirement in this one.
        GetMercenaryHelper()->Reset();
        GetMercenaryHelper()->SetLevel(row.nLevel);
        ReceiveCounts(row.counts);
        Level().ShowWindow(SW_SHOW);
        kit.RunFrames(1);
        EXPECT_EQ(Level().GetCtrl(CDlgMercLevel::IDC_UPGRADE)->IsWindowVisible() != FALSE, row.bShown) << row.pszWhy;
        // Without a record the conditions must be emptied, or the lines of the level shown before
        // would remain.
        if (row.nLevel == 4) {
            EXPECT_EQ(Text(Level(), CDlgMercLevel::IDC_CONDITIONS), "");
        }
        Level().ShowWindow(SW_HIDE);
    }
}

TEST_F(MercenaryGuildTest, TheUpgradeWalksToTheGuildOnThisMap) {
    ASSERT_NE(GetGameMap(), nullptr);
    // The target text names map 1001, so the walk is only a walk on this map if the hero already
    // stands there.
    ASSERT_EQ(GetGameMap()->GetID(), 1001u);
    GetMercenaryHelper()->SetLevel(2);
    kit.Command(831);
    kit.ClickCtrl(Level(), CDlgMercLevel::IDC_UPGRADE);
    kit.RunFrames(1);
    EXPECT_FALSE(Level().IsWindowVisible());
    EXPECT_TRUE(kit.GotCommand(332, 0));
    // The position and name come from text 290396, "1001 30 22 GuildHall", without the leading map
    // number.
    EXPECT_EQ(GetDlgPathPanel().GetWalkX(), 30);
    EXPECT_EQ(GetDlgPathPanel().GetWalkY(), 22);
    EXPECT_STREQ(GetDlgPathPanel().GetWalkName(), "GuildHall");
}

TEST_F(MercenaryGuildTest, TheMissionFileGivesItsSectionsInFileOrder) {
    kit.Shell().Folder().Write("ini/wen.ini",
                              "[Header]\nAmount=2\n[Mission0]\nName=Patrol\nRankPic=Merc_RankA\nTextLine=8\n"
                              "Line0=l0\nLine1=l1\nLine2=NULL\nLine3=l3\nLine4=l4\nLine5=l5\nLine6=l6\nLine7=l7\n"
                              "AwardLine=3\nAwardAmount=8\nAward0=11\nAward1=12\nAward2=13\nAward3=14\nAward4=15\n"
                              "Award5=16\nAward6=17\nAward7=18\n[Mission1]\nName=Other\n");
    // A window object of its own reads the file just written, so the test does not depend on what
    // the shared window holds.
    CDlgMercTaskDetail detail;
    detail.LoadMissions();
    ASSERT_EQ(detail.GetMissions().size(), 2u);
    const CDlgMercTaskDetail::Mission& first = detail.GetMissions()[0];
    // Line2 is the text NULL and still counts as one of the eight lines.
    EXPECT_EQ(first.nTextLines, 8);
    EXPECT_EQ(first.vecAward.size(), 8u);
    EXPECT_EQ(first.strOrder, "NULL") << "a missing text reads NULL";
    // The second section has only a name; without a TextLine it gets no lines.
    EXPECT_EQ(detail.GetMissions()[1].vecLine.size(), 0u);
}

TEST_F(MercenaryGuildTest, TheDetailDrawsTheFirstMissionFromTheScrollPosition) {
    // The sample's file: four lines (one NULL) and one award row.
    ASSERT_FALSE(Detail().GetMissions().empty());
    Detail().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    std::vector<std::string> drawn;
    for (const auto& d : Detail().GetDrawn()) drawn.push_back(d.strWhat);
    // The drawn list starts with the name and the rank picture, then the lines, then the awards.
    // The NULL line is missing from it, so index 4 is the fourth line of the file and index 5 the
    // first award.
    const std::vector<std::string> expected = {"Border patrol", "Merc_RankA",
                                               "Walk the border road to the ford.",
                                               "Drive off the wolves you meet on the way.",
                                               "Report to the guild clerk when you return.", "1050001", "1090001"};
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(Detail().GetDrawn()[4].y, 110 + 3 * 22) << "the NULL line keeps its row";
    EXPECT_EQ(Detail().GetDrawn()[5].y, 110 + 4 * 22) << "the awards follow the lines";
    // One click moves the position by 24 units and a row is 22 high, so the whole division gives
    // row 1 and the first line drops out of the drawing.
    kit.ClickCtrl(Detail(), CDlgMercTaskDetail::IDC_DOWN);
    kit.RunFrames(1);
    EXPECT_EQ(Detail().GetFirstLine(), 1) << "24 / 22";
    EXPECT_EQ(Detail().GetDrawn()[2].strWhat, "Drive off the wolves you meet on the way.");
    kit.ClickCtrl(Detail(), CDlgMercTaskDetail::IDC_UP);
    // The first click already returns to 0; the second shows that the position does not go below
    // it.
    kit.ClickCtrl(Detail(), CDlgMercTaskDetail::IDC_UP);
    EXPECT_EQ(Detail().GetFirstLine(), 0);
}

TEST_F(MercenaryGuildTest, WithoutTheMissionFileThereIsNoMission) {
    kit.Shell().Folder().Remove("ini/wen.ini");
    CDlgMercTaskDetail detail;
    detail.LoadMissions();
    EXPECT_TRUE(detail.GetMissions().empty());
    // No mission section exists here at all. The number of entries follows Amount alone, held at
    // 256, and a missing section still gives an entry.
    kit.Shell().Folder().Write("ini/wen.ini", "[Header]\nAmount=100000\n");
    CDlgMercTaskDetail flooded;
    flooded.LoadMissions();
    EXPECT_EQ(flooded.GetMissions().size(), 256u) << "the file cannot ask for more";
}

TEST_F(MercenaryGuildTest, TheListShowsItsTwoSampleRowsFromTheNameHeading) {
    List().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    // Accept must leave the list empty, which shows that only the heading fills it.
    kit.ClickCtrl(List(), CDlgMercTaskList::IDC_ACCEPT);
    EXPECT_EQ(List().List().GetCount(), 0);
    kit.ClickCtrl(List(), CDlgMercTaskList::IDC_HEAD_NAME);
    ASSERT_EQ(List().List().GetCount(), 2);
    const std::string strRow = List().List().GetText(1);
    // A row is 42 characters wide; from offset 28 its last 14 hold the B and the spaces that pad
    // it.
    EXPECT_EQ(strRow.size(), 42u);
    EXPECT_EQ(strRow.substr(28), "B             ");
    kit.ClickCtrl(List(), CDlgMercTaskList::IDC_HEAD_NAME);
    EXPECT_EQ(List().List().GetCount(), 2) << "replaced, not added";
}

}  // namespace
