// The mission record windows in the game: the record of the current mission
// pages its task lines six at a time and keeps its bars without a score
// block; the record list of the sign-up window asks the server for the four
// record lists of a new mission, shows the ten best and the hero's own, and
// asks for the details of a picked line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/GuiMessages.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/activities/DlgMissionRecord.h"
#include "ui/activities/DlgMissionRecordList.h"
#include "views/MissionManager.h"

namespace {

using testkit::PacketReader;
using testkit::PacketWriter;

// The order of the placeholders is part of the contract with the code that fills them. 240048
// takes minutes, seconds and milliseconds, so 95123 ms gives 1'35"123. Task kinds 1, 2, 4 and 5
// use 220200, 220201, 220207 and 220208.
constexpr char kRecordTexts[] =
    "220200\tDefeat %s\n220201\tCollect %s\n220207\tProtect %s\n220208\tReach the mark\n"
    "220203\tStarted %02d:%02d:%02d\n220204\tEnds %02d:%02d:%02d\n"
    "240040\tLeader: \n240048\t%d'%02d\"%03d\n240055\tTime: \n240056\tDate: \n240057\tMembers: \n"
    "240058\tNo record yet\n240059\tOwn best\n240060\t%d. %s %s %s\n240061\t%s %s %s %s\n"
    "240062\t%d.%02d.%02d %02d:%02d\n240064\tDNDrecordList_SelectPic\n";

// Covers two windows that share the mission manager. Task lines and scores are put into the
// manager directly and show after a frame, while the record list gets its data through 2225 and
// 2226 packets. The reset at the start keeps task lines of an earlier test from being counted in
// the pages.
class MissionRecordTest : public ::testing::Test {
protected:
    MissionRecordTest() : kit(RecordSetup()) {
        GetMissionManager()->Reset();
        kit.Sent();
    }
    ~MissionRecordTest() override {
        Record().ShowWindow(SW_HIDE);
        GetDlgMissionSignUp().ShowWindow(SW_HIDE);
        ReleaseMissionManager();
    }
    static testkit::GalleryKitSetup RecordSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kRecordTexts;
        return setup;
    }
    static CDlgMissionRecord& Record() { return GetDlgMissionRecord(); }
    static CDlgMissionRecordList& List() { return GetDlgMissionSignUp().m_dlgRecordList; }

    // A task line of the mission: tab, target kind, target, a, b, score.
    static void AddLine(int nTab, int nKind, int nTarget, int nA, int nB, int nScore) {
        auto* pLine = new CMissionManager::CCondition{nTab, nKind, nTarget, nA, nB, nScore};
        // The manager owns the line once AddCondition accepts it. A refused line still belongs to
        // the caller and is deleted here.
        if (!GetMissionManager()->AddCondition(pLine)) delete pLine;
    }
    void ShowRecord() {
        Record().ShowWindow(SW_SHOW);
        // The texts are read after a frame because the window fills them while it runs.
        kit.RunFrames(1);
    }
    void Click(CJxDialog& dlg, int nCtrl) {
        kit.ClickCtrl(dlg, nCtrl);
        kit.RunFrames(1);
    }
    std::string Text(CJxDialog& dlg, int nCtrl) {
        CJxCtrl* pCtrl = dlg.GetCtrl(nCtrl);
        return pCtrl ? pCtrl->GetWindowTextString() : "<none>";
    }
    // The sign-up window of mission key 7 (type idMission) on its record tab.
    void OpenList(DWORD idMission) {
        // The entry ties key 7 to the mission type under test. Command 3821 carries the key, while
        // the record queries carry the type.
        GetMissionManager()->AddListEntry({7, idMission, 0, 1, 1, 0, 0}, false);
        kit.Command(3821, 7);
        Click(GetDlgMissionSignUp(), CDlgMissionSignUp::IDC_TAB_RECORDS);
        ASSERT_TRUE(List().IsWindowVisible());
    }
    // A 2225 answer of a kind with records (value, key, elapsed ms, date, leader).
    struct Completion {
        DWORD dwKey;
        DWORD dwMs;
        // The date is packed in decimal as year, month, day, hour and minute, two digits each:
        // 2612201830 is 2026.12.20 18:30. That is more than a signed 32-bit number holds, hence
        // the unsigned type.
        DWORD dwDate;
        std::string strLeader;
    };
    // Answer kinds count from 0: 0 and 1 are the best and the best perfect records, 2 and 3 the
    // hero's own of each. The queries count from 1 to 4 instead, so the two numbers must not be
    // mixed.
    void ReceiveRecords(int nKind, const std::vector<Completion>& vecRecord) {
        PacketWriter w(2225);
        w.U8(static_cast<uint8_t>(nKind)).Zeros(7).U32(static_cast<uint32_t>(vecRecord.size()));
        for (const Completion& c : vecRecord) w.U32(1).U32(c.dwKey).U32(c.dwMs).U32(c.dwDate).Text(c.strLeader, 16);
        kit.Receive(w.Build());
        kit.RunFrames(2);
    }
    // The 2225 queries sent: (kind, mission id).
    std::vector<std::pair<int, DWORD>> RecordQueries() {
        std::vector<std::pair<int, DWORD>> out;
        for (const std::string& packet : kit.Sent(2225)) {
            PacketReader r(packet);
            // Kind and mission id are two U32 in a row from offset 4, so the second read needs no
            // seek.
            EXPECT_EQ(r.Size(), 48);
            r.Seek(4);
            const int nKind = static_cast<int>(r.U32());
            out.emplace_back(nKind, r.U32());
        }
        return out;
    }
    // The data of one command among those posted.
    static std::vector<DWORD> Only(DWORD dwCmd, const std::vector<std::pair<DWORD, DWORD>>& vecCmd) {
        std::vector<DWORD> out;
        for (const auto& cmd : vecCmd)
            if (cmd.first == dwCmd) out.push_back(cmd.second);
        return out;
    }
    bool LineShown(int n) { return List().Line(n).IsWindowVisible() != FALSE; }

    testkit::GalleryKit kit;
};

TEST_F(MissionRecordTest, TaskLinesPageSixAtATimeAndOnlyTheirKindsShow) {
    // For kind 5 the target itself is the goal, so a = 4 and target = 14 read "4/14".
    AddLine(1, 5, 14, 4, 0, 104);
    // For kind 1 the target names the role, a is the goal and b the progress. The last line, i =
    // 4, therefore reads "4/8" with score 104.
    for (int i = 1; i < 5; ++i) AddLine(1, 1, 400000 + 10 * i, 8, i, 100 + i);
    // Belongs to tab 2 and must not add to the pages of tab 1.
    AddLine(2, 5, 7, 3, 0, 9);
    ShowRecord();
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_PAGE), "1/1") << "five lines are page 1 of 1";
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_DESC0), "Reach the mark");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_VALUE0), "4/14") << "kind 5: a of the target";
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_SCORE0), "104");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_VALUE0 + 4), "4/8") << "b of a";
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_SCORE0 + 4), "104");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_DESC0 + 5), "");
    Click(Record(), CDlgMissionRecord::IDC_NEXT);
    EXPECT_EQ(Record().GetPage(), 0) << "five lines have no second page";

    // The sixth line fills the page exactly, so there is still one page. Its kind has no text, but
    // it keeps its place in the count.
    AddLine(1, 3, 99, 1, 0, 50);  // counted, never shown
    kit.RunFrames(1);
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_PAGE), "1/1") << "six lines fill one page";
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_DESC0 + 5), "");
    Click(Record(), CDlgMissionRecord::IDC_NEXT);
    EXPECT_EQ(Record().GetPage(), 0) << "no empty page follows";

    AddLine(1, 4, 801001, 1, 0, 7);  // a seventh line opens page 2
    kit.RunFrames(1);
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_PAGE), "1/2");
    Click(Record(), CDlgMissionRecord::IDC_NEXT);
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_PAGE), "2/2");
    // The slots are used again on each page, so the seventh line stands in the first slot.
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_DESC0), "Protect Stone Guardian");
    Click(Record(), CDlgMissionRecord::IDC_NEXT);
    EXPECT_EQ(Record().GetPage(), 1);

    Click(Record(), CDlgMissionRecord::IDC_TAB_SIDE);
    // The side tab has a single line and nothing on page 1. The player has to go back a page to
    // see it, as the next click does.
    EXPECT_EQ(Record().GetPage(), 1) << "a tab keeps the page";
    Click(Record(), CDlgMissionRecord::IDC_PREV);
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_VALUE0), "3/7");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_SCORE0), "9");
}

TEST_F(MissionRecordTest, LinesNameTheirRoleOrItemAndAnUnknownOneLeavesTheTextEmpty) {
    // The lines cover a known role under two kinds, an unknown role and an unknown item. An
    // unknown target empties the description alone; its value and score still show, so the line
    // keeps its slot.
    AddLine(1, 1, 400002, 5, 2, 30);    // defeat: b of a
    AddLine(1, 4, 801001, 1, 0, 40);    // protect
    AddLine(1, 1, 999999, 5, 1, 10);    // no such role
    AddLine(1, 2, 77777777, 3, 1, 20);  // no such item
    ShowRecord();
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_DESC0), "Defeat Forest Wolf");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_VALUE0), "2/5");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_DESC0 + 1), "Protect Stone Guardian");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_DESC0 + 2), "");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_VALUE0 + 2), "1/5");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_DESC0 + 3), "");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_SCORE0 + 3), "20");
}

TEST_F(MissionRecordTest, ScoreBarsShowPercentsAndKeepTheirTextsWithoutABlock) {
    GetMissionManager()->SetMissionType(3);
    // 30 of 120 is a quarter, "25.00%" in the text and 25 on the bar. The second pair has a
    // maximum of 0, which must give 0.00% and not a division by zero.
    GetMissionManager()->SetInfo(30, 120, 7, 0);
    ShowRecord();
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_TITLE), "Sunken Keep");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_TASK_TEXT), "30/120");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_TASK_PERCENT), "25.00%");
    EXPECT_EQ(Record().TaskBar().m_nValue, 25);
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_CONTRIB_TEXT), "7/0");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_CONTRIB_PERCENT), "0.00%") << "a maximum of 0";

    // Without a score block the window leaves the bars as they were. The title follows the mission
    // type instead, so type 0 empties it while "30/120" stays.
    GetMissionManager()->Reset();  // no block any more
    GetMissionManager()->SetMissionType(0);
    kit.RunFrames(1);
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_TASK_TEXT), "30/120");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_TASK_PERCENT), "25.00%");
    EXPECT_EQ(Text(Record(), CDlgMissionRecord::IDC_TITLE), "") << "an unknown type has no name";
}

TEST_F(MissionRecordTest, ANewMissionClearsTheRecordsAndAsksForTheFourListsTheSameOneOnlyRefreshes) {
    OpenList(3);
    // One query for each of the four lists, all with mission type 3 and not the key 7.
    EXPECT_EQ(RecordQueries(), (std::vector<std::pair<int, DWORD>>{{1, 3}, {2, 3}, {3, 3}, {4, 3}}));
    ReceiveRecords(0, {{501, 95123, 2612201830u, "Varn"}});
    EXPECT_EQ(GetMissionManager()->GetInviteCount(true), 1);
    // The same mission again must neither ask the server nor drop the record just received.
    kit.Command(3821, 7);  // filled again on the record tab
    EXPECT_EQ(GetDlgMissionSignUp().GetCurPage(), CDlgMissionSignUp::PAGE_RECORDS);
    EXPECT_TRUE(RecordQueries().empty());
    EXPECT_EQ(GetMissionManager()->GetInviteCount(true), 1);
    // A different type does both: the old records go before the new answers can come, so the two
    // missions do not mix.
    List().SetMission(5);
    EXPECT_EQ(RecordQueries().size(), 4u);
    EXPECT_EQ(GetMissionManager()->GetInviteCount(true), 0) << "the old mission's records went";
}

TEST_F(MissionRecordTest, TheListShowsTheBestTenAndTheOwnLineOfTheChosenKind) {
    OpenList(3);
    EXPECT_EQ(Text(List(), CDlgMissionRecordList::IDC_LINE0), "          No record yet");
    EXPECT_EQ(Text(List(), CDlgMissionRecordList::IDC_OWN), "Own best  No record yet");
    EXPECT_TRUE(List().OwnLine().IsWindowVisible());

    std::vector<Completion> vecBest;
    // Twelve records, two more than the list shows. Times rise by one millisecond, so each line
    // can be told apart: the tenth is 60009 ms, 1'00"009.
    for (DWORD i = 0; i < 12; ++i) vecBest.push_back({600 + i, 60000 + i, 2612201830u, "P" + std::to_string(i)});
    ReceiveRecords(0, vecBest);
    // Has to follow the kind 0 answer, so that the refresh it posts finds the best records already
    // stored.
    ReceiveRecords(2, {{700, 95123, 2601050907u, "Varn"}});  // kind 2 posts the refresh
    EXPECT_EQ(Text(List(), CDlgMissionRecordList::IDC_LINE0), "1. 1'00\"000 2026.12.20 18:30 P0");
    EXPECT_EQ(Text(List(), CDlgMissionRecordList::IDC_LINE0 + 9), "10. 1'00\"009 2026.12.20 18:30 P9");
    // The packed date 2601050907 keeps its leading zeros: 2026.01.05 09:07.
    EXPECT_EQ(Text(List(), CDlgMissionRecordList::IDC_OWN), "Own best 1'35\"123 2026.01.05 09:07 Varn");

    Click(List(), CDlgMissionRecordList::IDC_PERFECT);
    EXPECT_EQ(List().GetListKind(), CDlgMissionRecordList::KIND_PERFECT);
    // No answer of kind 1 or 3 came, so the perfect lists are empty. The first line carries the
    // notice and the others are hidden, while the own line keeps its place.
    EXPECT_EQ(Text(List(), CDlgMissionRecordList::IDC_LINE0), "          No record yet");
    EXPECT_FALSE(LineShown(1));
    EXPECT_EQ(Text(List(), CDlgMissionRecordList::IDC_OWN), "Own best  No record yet");
}

TEST_F(MissionRecordTest, DetailsOfAPickedLineAskTheServerAndShowTheTeam) {
    OpenList(3);
    // Each list gets a key of its own hundred, so the key in a later query shows which list the
    // pick came from.
    ReceiveRecords(0, {{601, 61000, 2612201830u, "Ada"}});
    ReceiveRecords(1, {{801, 50000, 2612201830u, "Bo"}});
    ReceiveRecords(2, {{701, 70000, 2612201830u, "Varn"}});
    ReceiveRecords(3, {{901, 80000, 2612201830u, "Varn"}});
    testkit::NewCommands commands(kit);
    // Takes the commands posted so far; the checks on 3705 below then see new ones alone.
    commands();

    // A double click beside the lines, with nothing picked, opens nothing.
    IDiZarMgr* pMgr = kit.Shell().Dlg().GetGuiMgr();
    RECT rc{};
    List().GetWindowRect(&rc);
    // Five pixels from the left edge and three above the bottom is inside the window but on none
    // of its lines.
    const LPARAM below = platform::gui::LParamFromPoint(rc.left + 5, rc.bottom - 3);
    pMgr->MsgDispatcher(WM_LBUTTONDBLCLK, MK_LBUTTON, below);
    kit.RunFrames(1);
    EXPECT_FALSE(List().IsDetailMode());
    EXPECT_TRUE(kit.Sent(2226).empty());

    Click(List(), CDlgMissionRecordList::IDC_OWN);
    EXPECT_EQ(List().GetSelectedKey(), 701u);
    EXPECT_EQ(List().GetQueryKind(), 2) << "the own completed record";
    // The own line adds an offset to the list's kind, and a second press must not add it again.
    Click(List(), CDlgMissionRecordList::IDC_OWN);
    EXPECT_EQ(List().GetQueryKind(), 2) << "a second press keeps the kind";
    Click(List(), CDlgMissionRecordList::IDC_DETAILS);
    std::vector<std::string> vecSent = kit.Sent(2226);
    ASSERT_EQ(vecSent.size(), 1u);
    PacketReader r(vecSent[0]);
    // The three values follow each other from offset 4: kind, mission type and record key.
    EXPECT_EQ(r.Size(), 44);
    r.Seek(4);
    EXPECT_EQ(r.U32(), 2u);
    EXPECT_EQ(r.U32(), 3u) << "mission type";
    EXPECT_EQ(r.U32(), 701u) << "record key";
    EXPECT_TRUE(List().IsDetailMode());
    // Command 3705 carries 0 on entering the details and 1 on going back, so the sign-up window
    // changes its background with the list.
    EXPECT_EQ(Only(3705, commands()), (std::vector<DWORD>{0})) << "the sign-up window's detail background";

    PacketWriter w(2226);
    // The time differs from the 70000 ms of the list, which shows that the text is built from this
    // answer. The names are padded to 16 characters, with three to a row and the fourth on a new
    // line after six blanks. The empty fifth name adds nothing.
    w.Zeros(8).U32(701).U32(95123).U32(2612201830u).Text("Varn", 16).Strings({"Ada", "Bo", "Cy", "Di", ""});
    kit.Receive(w.Build());
    kit.RunFrames(2);
    EXPECT_EQ(Text(List(), CDlgMissionRecordList::IDC_DETAIL_TEXT),
              "Time: 1'35\"123\nDate: 2026.12.20 18:30\nLeader: Varn\nMembers: "
              "Ada             Bo              Cy              \n      Di              ");
    // The lines make way for the detail text.
    EXPECT_FALSE(List().Line(0).IsWindowVisible());

    Click(List(), CDlgMissionRecordList::IDC_BACK);
    EXPECT_FALSE(List().IsDetailMode());
    EXPECT_EQ(Only(3705, commands()), (std::vector<DWORD>{1}));

    // The same own line now stands for the perfect record, so the query must change to kind 3 and
    // key 901 and keep nothing of the earlier pick.
    Click(List(), CDlgMissionRecordList::IDC_PERFECT);
    Click(List(), CDlgMissionRecordList::IDC_OWN);
    Click(List(), CDlgMissionRecordList::IDC_DETAILS);
    vecSent = kit.Sent(2226);
    ASSERT_EQ(vecSent.size(), 1u);
    PacketReader r2(vecSent[0]);
    r2.Seek(4);
    EXPECT_EQ(r2.U32(), 3u) << "the own perfect record";
    // Skips the mission type at offset 8 and goes straight to the record key.
    r2.Seek(12);
    EXPECT_EQ(r2.U32(), 901u);
}

}  // namespace
