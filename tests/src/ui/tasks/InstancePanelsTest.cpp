// The instance panels in the game: the status panel counts down, tells the
// revives, the completion, the commander and the three best; the icon lists
// the condition lines once a second; the records page through the server's
// table and show a row's details; the fastest record marks new bests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/TimeNow.h"
#include "hero/Hero.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/DlgMissionRecord.h"
#include "ui/tasks/DlgInstancePanels.h"
#include "views/MissionManager.h"

namespace {

using testkit::PacketReader;
using testkit::PacketWriter;

// Plays server packets into the instance panels and compares the texts they show. Packet 2220
// carries an action byte, five numbers and strings; its actions fill the revives, commander,
// ranking, best times, record table and row details, while 2224 reports a finished run. The
// mission manager's state decides whether the status panel shows and counts down. The table below
// supplies the panel texts by id, so expected strings are these formats filled in. The fixture
// starts and ends with the manager released and the dialogs are hidden afterwards, as both are
// reached globally.
constexpr char kPanelTexts[] =
    "220039\t4\n220046\t%d:%02d:%02d\n220047\trevives %d\n220048\tgive up?\n220053\t%ds\n220054\tdone %d%%\n"
    "240040\tscore \n240041\tled by \n240042\tyour score \n240043\tyou lead \n240045\tme \n240065\tkills \n"
    "240048\t%d, %d, %d\n240049\tfastest \n240050\tyours \n240051\tperfect \n240052\tyour perfect \n"
    "240053\tnone\n240054\t00ff88\n"
    "260330\tR0\n260331\tR1\n260332\tR2\n260340\tR10\n260341\tunranked\n260342\ttask %s\n"
    "260343\t%d %d %d\n260344\tbest\n260345\t%s at %s (%d %d %d %d)\n260346\tbest perfect\n260347\t%s at %s\n"
    "260349\tever %s\n260351\tever perfect %s by %s\n260352\tno record\n";

// Pads or cuts the numbers to five. With the action at byte 4 and three zero bytes after it, they
// lie at 8, 12, 16, 20 and 24, so the 12 in {0, 0, 0, 12, 1} is at byte 20.
std::string Dungeon(BYTE action, std::vector<DWORD> params, const std::vector<std::string>& strings = {}) {
    params.resize(5, 0);
    PacketWriter w(2220);
    w.U8(action).Zeros(3);
    for (DWORD v : params) w.U32(v);
    return w.Strings(strings).Build();
}

class InstancePanelsTest : public ::testing::Test {
protected:
    InstancePanelsTest() : kit(PanelSetup()) {
        // Drops a manager that may be left from before, so that the next GetMissionManager call
        // starts from fresh state.
        ReleaseMissionManager();
        kit.DeclineStartOffer();
        // Reads off the packets sent during startup; otherwise they would count in the first check
        // of a test.
        kit.Sent();
    }
    ~InstancePanelsTest() override {
        for (CJxDialog* p : std::initializer_list<CJxDialog*>{&Status(), &Icon(), &Records(), &Fastest(),
                                                               &GetDlgMissionRecord()})
            p->ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    }
    // Static because the constructor calls it to build kit, before the fixture's members exist.
    static testkit::GalleryKitSetup PanelSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kPanelTexts;
        return setup;
    }
    static CDlgInstanceStatus& Status() { return GetDlgInstanceStatus(); }
    static CDlgInstanceIcon& Icon() { return GetDlgInstanceIcon(); }
    static CDlgInstanceRecord& Records() { return GetDlgInstanceRecord(); }
    static CDlgFastestRecord& Fastest() { return GetDlgFastestRecord(); }
    // The control is used unchecked, so nCtrl has to be an id the dialog owns.
    static std::string Text(CJxDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->GetWindowTextString(); }
    static bool Visible(CJxDialog& dlg, int nCtrl) { return dlg.GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }
    // The status and fastest panels as a running mission shows them (each
    // step of the hero posts 3416 with 1 while the mission runs).
    void OpenPanels() {
        // State 2 is a running mission without a countdown, which the countdown test relies on
        // before it moves to 4.
        GetMissionManager()->SetState(2);
        kit.Command(3416, 1);
        kit.RunFrames(1);
    }
    // The 2220 action 105 pages the server sends.
    std::vector<DWORD> RequestedPages() {
        std::vector<DWORD> out;
        // Sent hands over the packets since the last call, so each RequestedPages call reports new
        // requests and uses them up.
        for (const std::string& packet : kit.Sent(2220)) {
            PacketReader r(packet);
            r.Seek(4);
            if (r.U8() != 105) continue;
            // Byte 20 holds the fourth number, 8 + 3 * 4, which is the page for action 105.
            r.Seek(20);
            out.push_back(r.U32());
        }
        return out;
    }

    testkit::GalleryKit kit;
};

TEST_F(InstancePanelsTest, TheCountdownShowsSecondsBelowAMinute) {
    CMissionManager* pMgr = GetMissionManager();
    pMgr->SetMissionType(0);
    OpenPanels();
    EXPECT_FALSE(Visible(Status(), CDlgInstanceStatus::IDC_COUNTDOWN)) << "no countdown outside states 4 and 5";
    // Below 60 the text is plain seconds, from 60 on h:mm:ss. 3725 is 3600 + 2 * 60 + 5, so
    // 1:02:05; a time already past is held at 0.
    const struct {
        int nLeft;
        const char* pszText;
    } rows[] = {{59, "59s"}, {60, "0:01:00"}, {3725, "1:02:05"}, {-5, "0s"}};
    pMgr->SetState(4);
    for (const auto& row : rows) {
        // The start time is an absolute second, so each row sets it again from the current time.
        pMgr->SetStartTime(static_cast<int>(GetTimeNow()) + row.nLeft);
        kit.RunFrames(1);
        EXPECT_TRUE(Visible(Status(), CDlgInstanceStatus::IDC_COUNTDOWN));
        EXPECT_EQ(Text(Status(), CDlgInstanceStatus::IDC_COUNTDOWN), row.pszText) << row.nLeft;
    }
    // State 5 counts to the start countdown and clears it at 0.
    pMgr->SetState(5);
    kit.RunFrames(1);
    // The start countdown is 60 seconds of its own: the start time left five seconds in the past
    // by the last row has no effect here.
    EXPECT_EQ(Text(Status(), CDlgInstanceStatus::IDC_COUNTDOWN), "0:01:00");
    // 61000 ms is one second beyond the 60, so the end has passed whatever fraction the clock
    // stood at.
    kit.Shell().Clock().Advance(61000);
    kit.RunFrames(1);
    EXPECT_EQ(Text(Status(), CDlgInstanceStatus::IDC_COUNTDOWN), "0s");
    EXPECT_EQ(pMgr->GetCountdownEnd(), 0u);
}

TEST_F(InstancePanelsTest, RevivesCompletionCommanderAndTheThreeBest) {
    OpenPanels();
    EXPECT_FALSE(Visible(Status(), CDlgInstanceStatus::IDC_REVIVES));
    EXPECT_FALSE(Visible(Status(), CDlgInstanceStatus::IDC_QUIT)) << "no revive limit: neither";
    // The fourth number is the revives left and the fifth says that a limit applies; without a
    // limit neither the count nor the quit button shows.
    kit.Receive(Dungeon(102, {0, 0, 0, 12, 1}));
    kit.RunFrames(1);
    EXPECT_EQ(Text(Status(), CDlgInstanceStatus::IDC_REVIVES), "revives 12");
    EXPECT_NE(Status().GetCtrl(CDlgInstanceStatus::IDC_REVIVES)->GetFontColor(), 0xffffffu) << "above 9";
    EXPECT_FALSE(Visible(Status(), CDlgInstanceStatus::IDC_QUIT));
    // Same limit with 0 left: the count gives way to the quit button.
    kit.Receive(Dungeon(102, {0, 0, 0, 0, 1}));
    kit.RunFrames(1);
    EXPECT_FALSE(Visible(Status(), CDlgInstanceStatus::IDC_REVIVES));
    ASSERT_TRUE(Visible(Status(), CDlgInstanceStatus::IDC_QUIT)) << "no revive left: the task can be given up";
    kit.ClickCtrl(Status(), CDlgInstanceStatus::IDC_QUIT);
    kit.RunFrames(1);
    EXPECT_EQ(testkit::BoxText("strTextCFM"), "give up?");

    kit.Receive(Dungeon(100, {0, 0, 1000333, 40, 7}, {"Tamsin"}));
    // The fourth number, 250, is the hero's own score. Each string starts with name, score and
    // kills, so "Orrel 900 12" gives 900 in the rank row and 12 kills.
    kit.Receive(Dungeon(101, {0, 0, 0, 250}, {"Orrel 900 12 10020001", "Tamsin 700 9 10020002"}));
    kit.RunFrames(1);
    EXPECT_EQ(Text(Status(), CDlgInstanceStatus::IDC_COMMANDER), " led by Tamsin\n score 40");
    EXPECT_EQ(Text(Status(), CDlgInstanceStatus::IDC_ME), " me 250");
    EXPECT_EQ(Text(Status(), CDlgInstanceStatus::IDC_RANK0), " Orrel           900");
    // Index 1 is the second player, Tamsin, whose third field is 9.
    EXPECT_EQ(Text(Status(), CDlgInstanceStatus::IDC_RANK_VALUE0 + 1), "kills 9");
    EXPECT_FALSE(Visible(Status(), CDlgInstanceStatus::IDC_RANK0 + 2)) << "no third";
    EXPECT_EQ(Text(Status(), CDlgInstanceStatus::IDC_COMPLETION), "done 0%");

    // The bar opens the mission record; hiding the panel takes it along.
    kit.ClickCtrl(Status(), CDlgInstanceStatus::IDC_PROGRESS);
    EXPECT_TRUE(GetDlgMissionRecord().IsWindowVisible());
    kit.ClickCtrl(Status(), CDlgInstanceStatus::IDC_PROGRESS);
    EXPECT_FALSE(GetDlgMissionRecord().IsWindowVisible());
    kit.ClickCtrl(Status(), CDlgInstanceStatus::IDC_PROGRESS);
    ASSERT_TRUE(GetDlgMissionRecord().IsWindowVisible());
    GetMissionManager()->SetState(0);  // the hero's next step hides the panels
    kit.RunFrames(2);
    EXPECT_FALSE(Status().IsWindowVisible());
    EXPECT_FALSE(GetDlgMissionRecord().IsWindowVisible());
}

TEST_F(InstancePanelsTest, TheCollapseButtonSwitchesThePanel) {
    OpenPanels();
    EXPECT_FALSE(Status().IsExpanded()) << "starts collapsed";
    // Each click flips the state, so the second returns the panel to where it started.
    kit.ClickCtrl(Status(), CDlgInstanceStatus::IDC_COLLAPSE);
    EXPECT_TRUE(Status().IsExpanded());
    kit.ClickCtrl(Status(), CDlgInstanceStatus::IDC_COLLAPSE);
    EXPECT_FALSE(Status().IsExpanded());
}

TEST_F(InstancePanelsTest, TheIconRefillsItsLinesOnceASecond) {
    CMissionManager* pMgr = GetMissionManager();
    // AddCondition takes ownership when it returns true; when it refuses, the object still belongs
    // to the caller and is deleted here.
    auto add = [pMgr](int nType, int nTarget, int nA) {
        auto* p = new CMissionManager::CCondition{1, nType, nTarget, nA, 0, 0};
        if (!pMgr->AddCondition(p)) delete p;
    };
    add(5, 3, 3);
    EXPECT_FALSE(Icon().IsWindowVisible()) << "hidden until the mission shows it";
    Icon().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    std::vector<CMissionManager::CConditionText> expected;
    // The expected lines come from the manager itself, so the test checks when the icon refills,
    // not the wording.
    pMgr->BuildConditionTexts(expected);
    ASSERT_EQ(Icon().GetLines().size(), expected.size());
    const size_t nBefore = expected.size();
    // From here the manager has a condition the icon has not read yet; the old count must hold
    // until the second is up.
    add(5, 9, 1);
    kit.RunFrames(10);  // 200 ms
    EXPECT_EQ(Icon().GetLines().size(), nBefore) << "not before a second has passed";
    // A single frame of 1000 ms carries the icon past its one-second interval.
    kit.Shell().RunFrame(1000);
    expected.clear();
    pMgr->BuildConditionTexts(expected);
    EXPECT_EQ(Icon().GetLines().size(), expected.size());
    EXPECT_EQ(Icon().GetLineHeight(), 16);
    const RECT rc = Icon().GetHoverRect();
    // 16 pixels a line plus 32 in all: two lines would make 2 * 16 + 32 = 64.
    EXPECT_EQ(rc.bottom - rc.top, static_cast<int>(expected.size()) * 16 + 32);
}

TEST_F(InstancePanelsTest, TheRecordsPageTheTableAndShowARowsDetails) {
    // The last two numbers are page 0 of 2. A row is the task followed by the values of columns 1
    // to 4, so "3 5 9 11 2" is task 3 with 5, 9, rank 11 and 2.
    kit.Receive(Dungeon(105, {0, 0, 0, 0, 2}, {"3 5 9 11 2", "5 1 1 0 10", "bad"}));
    kit.RunFrames(1);
    ASSERT_TRUE(Records().IsWindowVisible()) << "3614 shows the table";
    // Showing the table asks the server for the first page by itself, and this check also uses up
    // that request.
    EXPECT_EQ(RequestedPages(), (std::vector<DWORD>{0}));
    EXPECT_EQ(Records().GetMode(), CDlgInstanceRecord::MODE_TABLE);
    EXPECT_EQ(Text(Records(), CDlgInstanceRecord::CellId(0, 1)), "5");
    EXPECT_EQ(Text(Records(), CDlgInstanceRecord::CellId(0, 2)), "9");
    EXPECT_EQ(Text(Records(), CDlgInstanceRecord::CellId(0, 3)), "unranked") << "rank 11";
    // The last column is a text id counted from 260330: 2 gives 260332, "R2", and 10 gives 260340,
    // "R10".
    EXPECT_EQ(Text(Records(), CDlgInstanceRecord::CellId(0, 4)), "R2");
    EXPECT_EQ(Text(Records(), CDlgInstanceRecord::CellId(1, 4)), "R10");
    EXPECT_EQ(Text(Records(), CDlgInstanceRecord::CellId(2, 0)), "") << "a record that does not read is dropped";
    EXPECT_EQ(CDlgInstanceRecord::CellId(3, 1), 3302) << "the previous-page button keeps 3301";

    kit.ClickCtrl(Records(), CDlgInstanceRecord::IDC_PREV);
    EXPECT_TRUE(RequestedPages().empty()) << "no page before the first";
    kit.ClickCtrl(Records(), CDlgInstanceRecord::IDC_NEXT);
    EXPECT_EQ(RequestedPages(), (std::vector<DWORD>{1}));
    // The reply makes page 1 of 2 current, the last one, so the next click must send nothing.
    kit.Receive(Dungeon(105, {0, 0, 0, 1, 2}, {"7 2 2 1 1"}));
    kit.RunFrames(1);
    kit.ClickCtrl(Records(), CDlgInstanceRecord::IDC_NEXT);
    EXPECT_TRUE(RequestedPages().empty()) << "no page past the last";

    // A click on a cell selects its whole row; the details request takes its task from there.
    kit.ClickCtrl(Records(), CDlgInstanceRecord::CellId(0, 2));
    EXPECT_EQ(Records().GetSelectedRow(), 0);
    kit.ClickCtrl(Records(), CDlgInstanceRecord::IDC_DETAILS);
    std::vector<std::string> sent = kit.Sent(2220);
    // RequestedPages has already used up the earlier packets, so the details request must be
    // alone.
    ASSERT_EQ(sent.size(), 1u);
    PacketReader r(sent[0]);
    r.Seek(4);
    EXPECT_EQ(r.U8(), 106);
    r.Seek(8);
    EXPECT_EQ(r.U32(), 7u) << "the row's task";
    // Byte 16 is the third number, which carries the hero's id in this request.
    r.Seek(16);
    EXPECT_EQ(r.U32(), static_cast<DWORD>(testkit::GalleryKit::HERO_ID));

    // After the task come three numbers, then 95 seconds, a date and four more values. The date
    // reads as yymmddhhmm: 2012201830 is 2020.12.20 18:30. The pair 0 0 is a perfect run without
    // time or date, and 61 and 59 are the overall times.
    kit.Receive(Dungeon(106, {}, {"7 4 6 1 95 2012201830 1 2 3 4 0 0 61 59 a b c Orrel"}));
    kit.RunFrames(1);
    EXPECT_EQ(Records().GetMode(), CDlgInstanceRecord::MODE_DETAIL);
    EXPECT_EQ(Text(Records(), CDlgInstanceRecord::IDC_DETAIL0 + 1), "4 6 1");
    EXPECT_EQ(Text(Records(), CDlgInstanceRecord::IDC_DETAIL0 + 3), "1分35秒 at 2020.12.20 18:30 (1 2 3 4)");
    EXPECT_EQ(Text(Records(), CDlgInstanceRecord::IDC_DETAIL0 + 5), "no record") << "no date";
    // 59 seconds is under a minute, so the minutes show as 0; the holder is the last name in the
    // string.
    EXPECT_EQ(Text(Records(), CDlgInstanceRecord::IDC_DETAIL0 + 7), "ever perfect 0分59秒 by Orrel");
    EXPECT_FALSE(Visible(Records(), CDlgInstanceRecord::IDC_DETAILS));

    // Dates from 2022 on pass the signed 32-bit range and still read whole.
    kit.Receive(Dungeon(106, {}, {"7 4 6 1 95 2603141205 1 2 3 4 80 2612312359 61 59 a b c Orrel"}));
    kit.RunFrames(1);
    // 2603141205 splits into 26 03 14 12 05. The parts print as plain numbers, so 03 becomes 3 and
    // 05 becomes 5.
    EXPECT_EQ(Text(Records(), CDlgInstanceRecord::IDC_DETAIL0 + 3), "1分35秒 at 2026.3.14 12:5 (1 2 3 4)");
    EXPECT_EQ(Text(Records(), CDlgInstanceRecord::IDC_DETAIL0 + 5), "1分20秒 at 2026.12.31 23:59");
    kit.ClickCtrl(Records(), CDlgInstanceRecord::IDC_BACK);
    EXPECT_EQ(Records().GetMode(), CDlgInstanceRecord::MODE_TABLE);
}

TEST_F(InstancePanelsTest, TheFastestRecordMarksANewBest) {
    // Bests: fastest 90000, own fastest 0, fastest perfect 95123, own perfect 100000.
    kit.Receive(Dungeon(104, {0, 0, 100000, 90000, 95123}));
    OpenPanels();
    // The string is a perfect flag and the run time in milliseconds: a perfect run of 95123.
    kit.Receive(PacketWriter(2224).U8(3).Strings({"1 95123"}).Build());
    kit.RunFrames(1);
    // 95123 ms is 1 minute, 35 seconds and 123 ms. It loses to 90000, sets an own best where 0
    // meant none, only equals the perfect best of 95123, which is not new, and beats the own
    // perfect 100000.
    const struct {
        bool bNew;
        const char* pszRow;
    } rows[] = {{false, "fastest 1, 30, 0"},
                {true, "yours 1, 35, 123"},
                {false, "perfect 1, 35, 123"},
                {true, "your perfect 1, 35, 123"}};
    for (int i = 0; i < CDlgFastestRecord::ROWS; ++i) {
        EXPECT_EQ(Fastest().IsNewRecord(i) != FALSE, rows[i].bNew) << i;
        EXPECT_EQ(Text(Fastest(), CDlgFastestRecord::IDC_ROW0 + i), rows[i].pszRow) << i;
        CJxCtrl* pValue = Fastest().GetCtrl(CDlgFastestRecord::IDC_VALUE0 + i);
        EXPECT_EQ(pValue->TestFgEffect("new_record") != FALSE, rows[i].bNew) << i;
        EXPECT_TRUE(pValue->IsWindowVisible()) << i << ": only the effect marks a new record";
        if (rows[i].bNew) {
            // The colour comes from text 240054, "00ff88", in the table above.
            EXPECT_EQ(pValue->GetFontColor(), 0x00ff88u);
        }
    }
    // Not a perfect run: the perfect rows keep their bests.
    kit.Receive(PacketWriter(2224).U8(3).Strings({"0 95123"}).Build());
    kit.RunFrames(1);
    EXPECT_FALSE(Fastest().IsNewRecord(3));
    // 100000 ms is 1 minute 40 seconds: the row is back at the best received with action 104, not
    // the 95123 of the earlier run.
    EXPECT_EQ(Text(Fastest(), CDlgFastestRecord::IDC_ROW0 + 3), "your perfect 1, 40, 0");
    // Zero stands for no time yet and gives text 240053 instead of 0, 0, 0.
    EXPECT_EQ(CDlgFastestRecord::FormatTime(0), "none");
}

}  // namespace
