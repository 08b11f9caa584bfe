// The mission assessment in the game: the server's score sheet (2220 actions
// 115 to 119) shows the window, whose reveal runs on the frame clock: task
// values and the two bars count up, the rewards appear between 1.5 and 2.5 s,
// the members one by one until 3 s; tabs and pages wait for the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgMissionAssess.h"
#include "views/MissionManager.h"

namespace {

// The expected strings are made with these formats. Scores and points go in through %s, because
// the number is grouped into text first: 1500 becomes "1,500 pts".
constexpr char kAssessTexts[] =
    "240069\tGuard \n240070\tStarted %02d:%02d\n240071\tEnded %02d:%02d\n240072\tDefeat %s\n240073\t%s pts\n"
    "240074\t%u/%u (%u)\n240075\tdone\n240076\tfailed\n240077\tCollect %s\n240078\tEscort %s\n"
    "240079\tvalues\n220208\tReach the mark\n";

// The packet carries exactly five values before its strings. A shorter list is filled up with
// zeros, and a longer one would lose its end.
std::string Dungeon(BYTE action, std::vector<DWORD> params, const std::vector<std::string>& strings = {}) {
    params.resize(5, 0);
    testkit::PacketWriter w(2220);
    w.U8(action).Zeros(3);
    for (DWORD v : params) w.U32(v);
    return w.Strings(strings).Build();
}

// A main task line (action 116): target, value1, value2, value3, score.
std::string MainLine(DWORD idTarget, DWORD v1, DWORD v2, DWORD v3, int nScore) {
    // The order on the wire differs from that of the parameters: MainLine(0, 12, 8, 20, 1500)
    // gives "0 20 8 1500 0 12 0", which the window later shows as "12/8 (20)".
    return std::to_string(idTarget) + " " + std::to_string(v3) + " " + std::to_string(v2) + " " +
           std::to_string(nScore) + " 0 " + std::to_string(v1) + " 0";
}

// The mission manager, the hero's name and the window are shared, so each test starts from a
// released manager and leaves no name and no open window behind. The time in a test is counted
// from the first frame of the reveal.
class MissionAssessTest : public ::testing::Test {
protected:
    MissionAssessTest() : kit(AssessSetup()) {
        ReleaseMissionManager();
        kit.DeclineStartOffer();
        g_objHero.SetName("Varn");
    }
    ~MissionAssessTest() override {
        Window().ShowWindow(SW_HIDE);
        g_objHero.SetName("");
        ReleaseMissionManager();
    }
    static testkit::GalleryKitSetup AssessSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kAssessTexts;
        return setup;
    }
    static CDlgMissionAssess& Window() { return GetDlgMissionAssess(); }

    // The members (the hero with its flag among them), task lines and awards;
    // action 119 posts 3706, which shows the window.
    void ReceiveSheet(int nMembers, bool bHeroDone, int nTaskScore = 300, int nTaskMax = 400,
                      std::vector<std::string> vecMain = {MainLine(0, 12, 8, 20, 1500), MainLine(0, 10000000, 6, 7, 5)}) {
        std::vector<std::string> members;
        members.push_back(std::string(g_objHero.GetName()) + " 10020005 " + (bHeroDone ? "1" : "0"));
        // Mates with an odd number have done the mission, those with an even number have not.
        for (int i = 0; i < nMembers; ++i)
            members.push_back("Mate" + std::to_string(i) + " " + std::to_string(10020000 + i) + " " + (i % 2 ? "1" : "0"));
        // Members and task lines must be in before 119, because that action shows the window with
        // what has been received by then.
        kit.Receive(Dungeon(115, {}, members));
        kit.Receive(Dungeon(116, {}, vecMain));
        kit.Receive(Dungeon(118, {0, 0, 0, 1}, {"0 4 90 0"}));  // a side line: kind 3, value2 4, score 90
        // 1345 and 1530 are the clock times 13:45 and 15:30. The strings give the contribution 50
        // of 100 and the task score of its maximum, then the money, the experience and its bonus
        // of 12.5%, then three award types followed by their three counts.
        kit.Receive(Dungeon(119, {3, 0, 0, 1345, 1530},
                            {"50 " + std::to_string(nTaskScore) + " 100 " + std::to_string(nTaskMax),
                             "20000 1234567 12 5", "730001 730002 0 2 1 0"}));
        // The posted 3706 must be handled before the frame runs, or that frame would not be the
        // first of the reveal.
        kit.Shell().Pump();
        kit.RunFrames(1);  // the first frame: t = 0
        m_dwT = 0;
    }
    // Frames up to t ms after the first frame, one frame per step.
    void At(DWORD t) {
        // The whole distance is one frame, so a large step jumps over the stages in between, which
        // some tests use on purpose. The times must not go backwards within a reveal: the
        // difference is unsigned and would wrap.
        kit.Shell().RunFrame(t - m_dwT);
        m_dwT = t;
    }
    std::string Text(int nCtrl) { return Window().GetCtrl(nCtrl)->GetWindowTextString(); }
    bool Visible(int nCtrl) { return Window().GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }
    CJxCtrl& Ctrl(int nCtrl) { return *Window().GetCtrl(nCtrl); }

    testkit::GalleryKit kit;
    testkit::NewCommands commands{kit};
    DWORD m_dwT = 0;
};

TEST_F(MissionAssessTest, TheSheetShowsOnTheServersAwardsWithItsHeader) {
    ASSERT_FALSE(Window().IsWindowVisible());
    ReceiveSheet(2, true);
    ASSERT_TRUE(Window().IsWindowVisible());
    EXPECT_TRUE(Window().IsAnimating());
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_START), "Started 13:45");
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_END), "Ended 15:30");
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_DESC0), "") << "a target without a name leaves the line";
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_SCORE0), "1,500 pts");
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_SCORE0 + 1), "5 pts");
    EXPECT_FALSE(Visible(CDlgMissionAssess::IDC_VALUE0 + 2)) << "no third line";
}

TEST_F(MissionAssessTest, ValuesAndBarsCountUpOnTheFrameClock) {
    ReceiveSheet(0, true);
    CKvProgress& task = static_cast<CKvProgress&>(Ctrl(CDlgMissionAssess::IDC_TASK_BAR));
    CKvProgress& contrib = static_cast<CKvProgress&>(Ctrl(CDlgMissionAssess::IDC_CONTRIB_BAR));
    // Only the first two numbers count up; the one in brackets stands at its full value from the
    // first frame.
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_VALUE0), "0/0 (20)");
    At(300);
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_CONTRIB_TEXT), "") << "the contribution waits until 300 ms";
    At(500);
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_VALUE0), "6/4 (20)");
    // Halfway through, 10000000 × 500 is 5000000000, more than 32 bits hold, before the division
    // by 1000 gives 5000000.
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_VALUE0 + 1), "5000000/3 (7)") << "the product does not wrap in 32 bits";
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_TASK_TEXT), "150/400");
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_TASK_PERCENT), "37.50%");
    // The text keeps two decimals of 300 × 0.5 / 400, but the bar takes the whole number, so 37.5
    // becomes 37.
    EXPECT_EQ(task.m_nValue, 37);
    EXPECT_TRUE(task.TestBgEffect("copy_graded"));
    EXPECT_TRUE(task.TestBgEffect("copy_plan"));
    EXPECT_FALSE(task.TestBgEffect("copy_done"));
    // The contribution starts 300 ms late and also runs for 1000 ms, so at 500 it stands at 50 ×
    // 200 / 1000 = 10.
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_CONTRIB_TEXT), "10/100") << "200 ms of its own clock";
    At(999);
    EXPECT_TRUE(task.TestBgEffect("copy_plan"));
    At(1000);
    EXPECT_FALSE(task.TestBgEffect("copy_graded"));
    EXPECT_FALSE(task.TestBgEffect("copy_plan"));
    EXPECT_TRUE(task.TestBgEffect("copy_done"));
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_TASK_PERCENT), "75.00%");
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_VALUE0), "12/8 (20)");
    // This is the last millisecond of the contribution: 50 × 999 / 1000 is 49.95, cut to 49. The
    // full value and the change of effects come together at 1300.
    At(1299);
    EXPECT_TRUE(contrib.TestBgEffect("copy_plan"));
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_CONTRIB_TEXT), "49/100");
    At(1300);
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_CONTRIB_TEXT), "50/100");
    EXPECT_TRUE(contrib.TestBgEffect("copy_done"));
    EXPECT_FALSE(contrib.TestBgEffect("copy_plan"));
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_CONTRIB_PERCENT), "50.00%");
}

TEST_F(MissionAssessTest, AMaximumOfZeroShowsNoPercent) {
    // A score of 300 against a maximum of 0 has no quotient; percent and bar must stay at 0.
    ReceiveSheet(0, true, 300, 0);
    At(1500);
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_TASK_PERCENT), "0.00%");
    EXPECT_EQ(Window().GetTaskPercent(), 0.0);
    EXPECT_EQ(static_cast<CKvProgress&>(Ctrl(CDlgMissionAssess::IDC_TASK_BAR)).m_nValue, 0);
}

TEST_F(MissionAssessTest, RewardsAppearOnlyInAFrameOfTheirStage) {
    ReceiveSheet(0, true);
    At(1500);
    EXPECT_FALSE(Visible(CDlgMissionAssess::IDC_MONEY));
    // Half of the reward stage from 1500 to 2500 has passed: 20000 gives 10,000, and 1234567 gives
    // 617,283 with the half cut off.
    At(2000);
    EXPECT_TRUE(Visible(CDlgMissionAssess::IDC_MONEY));
    EXPECT_TRUE(Visible(CDlgMissionAssess::IDC_EXP_ICON));
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_MONEY), "+10,000");
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_EXP), "+617,283");
    EXPECT_TRUE(Visible(CDlgMissionAssess::IDC_AWARD0));
    EXPECT_TRUE(Visible(CDlgMissionAssess::IDC_AWARD0 + 1));
    EXPECT_FALSE(Visible(CDlgMissionAssess::IDC_AWARD0 + 2)) << "a key of 0 is no award";
    EXPECT_EQ(Window().GetAwardItemType(0), 730001u);
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_AWARD_COUNT0 + 1), "1");
    EXPECT_TRUE(Ctrl(CDlgMissionAssess::IDC_AWARD0).TestFgEffect("copy_goods"));
    // Past the stage the texts hold the full amounts, and only now does the experience show its
    // bonus.
    At(2600);
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_MONEY), "+20,000");
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_EXP), "+1,234,567(+12.5%)");
    EXPECT_FALSE(Ctrl(CDlgMissionAssess::IDC_SEPARATOR).TestFgEffect("copy_taskstart"));

    // Shown again: the reveal starts over, and a late frame past the stage
    // leaves the rewards hidden.
    Window().ShowWindow(SW_HIDE);
    Window().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    // The frame just run is time 0 of the new reveal. Without this reset At(1400) would subtract
    // 2600 from 1400 and wrap.
    m_dwT = 0;
    EXPECT_FALSE(Visible(CDlgMissionAssess::IDC_MONEY));
    // No frame falls between 1400 and 2600, so the stage that makes the rewards visible never
    // runs.
    At(1400);
    At(2600);
    EXPECT_FALSE(Visible(CDlgMissionAssess::IDC_MONEY));
    EXPECT_FALSE(Visible(CDlgMissionAssess::IDC_AWARD0));
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_MONEY), "+20,000") << "only the texts are rewritten";
}

TEST_F(MissionAssessTest, WithoutTheHerosFlagTheSeparatorPlaysAndNoRewardShows) {
    ReceiveSheet(0, false);
    // The time is the same at which the rewards show for a hero whose flag is set, so only the
    // flag can make the difference.
    At(2000);
    EXPECT_TRUE(Ctrl(CDlgMissionAssess::IDC_SEPARATOR).TestFgEffect("copy_taskstart"));
    EXPECT_TRUE(Ctrl(CDlgMissionAssess::IDC_SEPARATOR).TestFgEffect("copy_taskcircle"));
    EXPECT_FALSE(Visible(CDlgMissionAssess::IDC_MONEY));
    EXPECT_FALSE(Visible(CDlgMissionAssess::IDC_AWARD0));
}

TEST_F(MissionAssessTest, MembersAreRevealedOneByOneThenPaged) {
    ReceiveSheet(10, true);  // ten others: two pages
    const int* name = CDlgMissionAssess::kNameId;
    At(2500);
    EXPECT_FALSE(Visible(CDlgMissionAssess::kPortraitId[0])) << "before the member stage";
    // Rows 0 to 2 are filled at this moment. Row 3 already shows its portrait, but with no icon
    // and no name.
    At(2600);  // k = 2
    EXPECT_TRUE(Ctrl(CDlgMissionAssess::IDC_TEAM_LIGHT).TestFgEffect("copy_else"));
    EXPECT_EQ(Text(name[0]), "Mate0");
    EXPECT_EQ(Text(CDlgMissionAssess::kStatusId[0]), "failed");
    EXPECT_EQ(Text(CDlgMissionAssess::kStatusId[1]), "done");
    EXPECT_EQ(Text(name[2]), "Mate2");
    EXPECT_EQ(Text(name[3]), "") << "not yet revealed";
    EXPECT_TRUE(Visible(CDlgMissionAssess::kPortraitId[3]));
    EXPECT_EQ(static_cast<CKvImage&>(Ctrl(CDlgMissionAssess::kPortraitId[3])).GetIconKind(), 0);
    CKvImage& shown = static_cast<CKvImage&>(Ctrl(CDlgMissionAssess::kPortraitId[1]));
    EXPECT_EQ(shown.GetIconKind(), 3);
    // The portrait comes from the member's number 10020001: divided by 10000 it gives 1002, with 1
    // left over.
    EXPECT_EQ(shown.GetIconData(), 1002u);
    EXPECT_EQ(shown.GetIconData2(), 1u);

    // Tabs and pages wait for the end of the reveal.
    kit.ClickCtrl(Window(), CDlgMissionAssess::IDC_TAB_SIDE);
    EXPECT_EQ(Window().GetTab(), CDlgMissionAssess::TAB_MAIN);
    // The click is refused, so the check marks must go back as well, or the wrong tab would look
    // chosen.
    EXPECT_NE(Ctrl(CDlgMissionAssess::IDC_TAB_MAIN).GetCheckValue(), 0);
    EXPECT_EQ(Ctrl(CDlgMissionAssess::IDC_TAB_SIDE).GetCheckValue(), 0);
    EXPECT_FALSE(Visible(CDlgMissionAssess::IDC_NEXT));
    // At exactly 3000 all nine rows are filled but the reveal still counts as running; the next
    // frame after it ends it and opens the paging.
    At(3000);
    EXPECT_EQ(Text(name[8]), "Mate8");
    EXPECT_TRUE(Window().IsAnimating());
    At(3020);
    EXPECT_FALSE(Window().IsAnimating());
    EXPECT_EQ(Window().GetPageCount(), 2);
    EXPECT_TRUE(Visible(CDlgMissionAssess::IDC_NEXT));
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_PAGE), "1/2");
    kit.ClickCtrl(Window(), CDlgMissionAssess::IDC_NEXT);
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_PAGE), "2/2");
    // A page holds nine members, so the tenth stands alone on page 2 and the other rows hide their
    // portraits.
    EXPECT_EQ(Text(name[0]), "Mate9");
    EXPECT_FALSE(Visible(CDlgMissionAssess::kPortraitId[1]));
    kit.ClickCtrl(Window(), CDlgMissionAssess::IDC_NEXT);
    EXPECT_EQ(Window().GetPage(), 2) << "no page past the last";
    kit.ClickCtrl(Window(), CDlgMissionAssess::IDC_PREV);
    EXPECT_EQ(Text(name[0]), "Mate0");

    kit.ClickCtrl(Window(), CDlgMissionAssess::IDC_TAB_SIDE);
    EXPECT_EQ(Window().GetTab(), CDlgMissionAssess::TAB_SIDE);
    EXPECT_EQ(Ctrl(CDlgMissionAssess::IDC_TAB_MAIN).GetCheckValue(), 0);
    // The side line "0 4 90 0" has only the second value and the score. As there is one side line,
    // the second row that the main tab filled must be hidden.
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_VALUE0), "0/4 (0)");
    EXPECT_EQ(Text(CDlgMissionAssess::IDC_SCORE0), "90 pts");
    EXPECT_FALSE(Visible(CDlgMissionAssess::IDC_VALUE0 + 1));
    kit.ClickCtrl(Window(), CDlgMissionAssess::IDC_CLOSE);
    EXPECT_FALSE(Window().IsWindowVisible());
}

TEST_F(MissionAssessTest, NineMembersGiveAnEmptySecondPageAndNoneGiveNoPaging) {
    for (const int nOthers : {0, 9}) {
        ReceiveSheet(nOthers, true);
        // One step from 0 to 3100 ends the reveal without a frame in the member stage, so the
        // light's effect is never started.
        At(3100);
        EXPECT_FALSE(Window().IsAnimating());
        // The count is a whole division plus one: 9 / 9 + 1 gives 2, although the nine fill the
        // first page exactly, and 0 / 9 + 1 gives 1.
        EXPECT_EQ(Window().GetPageCount(), nOthers / 9 + 1);
        EXPECT_EQ(Visible(CDlgMissionAssess::IDC_NEXT), nOthers == 9);
        EXPECT_EQ(Ctrl(CDlgMissionAssess::IDC_TEAM_LIGHT).TestFgEffect("copy_else"), FALSE) << "no member stage ran";
        Window().ShowWindow(SW_HIDE);
    }
}

TEST_F(MissionAssessTest, TheAwardUnderTheCursorAsksForItsTooltip) {
    ReceiveSheet(0, true);
    At(2000);
    // Discards the commands of the opening, so that the list below holds only those the cursor
    // causes.
    commands();
    kit.MoveToCtrl(Window(), CDlgMissionAssess::IDC_AWARD0 + 1);
    At(2020);
    At(2040);
    EXPECT_EQ(Window().GetHoverItemType(), 730002u);
    std::vector<std::pair<DWORD, DWORD>> tips;
    for (const auto& cmd : commands())
        if (cmd.first == 11 || cmd.first == 12) tips.push_back(cmd);
    // The cursor rests on the award for two frames, yet command 11 comes only once; it belongs to
    // entering the award, not to each frame over it.
    EXPECT_EQ(tips, (std::vector<std::pair<DWORD, DWORD>>{{11, 241}}));
    kit.MoveToCtrl(Window(), CDlgMissionAssess::IDC_TITLE);
    At(2060);
    tips.clear();
    for (const auto& cmd : commands())
        if (cmd.first == 11 || cmd.first == 12) tips.push_back(cmd);
    // Leaving for a control that is no award sends 12 once, and no second 11.
    EXPECT_EQ(tips, (std::vector<std::pair<DWORD, DWORD>>{{12, 0}}));
}

}  // namespace
