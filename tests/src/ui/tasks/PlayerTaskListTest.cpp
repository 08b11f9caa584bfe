// The player task list in the game: a list mode's command (1097, 1096, 1099)
// shows it and asks for the kind's first page; the server's rows (2040) fill
// it fifteen to a page, a sixteenth row opens the way down; the up and down
// buttons ask for the neighbouring page by its cursor; a row asks for the
// task's detail.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/src/ui/tasks/TaskKit.h"
#include "ui/tasks/DlgPlayerTaskList.h"

namespace {

using taskkit::PlayerTaskRows;

class PlayerTaskListTest : public ::testing::Test {
protected:
    PlayerTaskListTest() {
        kit.Sent();
        taskkit::TakeCommands(kit);
    }
    ~PlayerTaskListTest() override { List().ShowWindow(SW_HIDE); }
    static CDlgPlayerTaskList& List() { return GetDlgPlayerTaskList(); }
    static bool Shown(int nCtrl) { return List().GetCtrl(nCtrl)->IsWindowVisible() != FALSE; }
    // The actions (1010) sent since the last look: (code, data).
    std::vector<std::pair<DWORD, DWORD>> Actions() {
        std::vector<std::pair<DWORD, DWORD>> out;
        for (int i = 0; i < 30 && out.empty(); ++i)
            for (const std::string& packet : kit.Sent(1010)) {
                testkit::PacketReader r(packet);
                r.Seek(20);
                const DWORD dwData = r.U32();
                out.emplace_back(r.U16(), dwData);
            }
        return out;
    }
    void Rows(DWORD idFirst, int nRows) {
        kit.Receive(PlayerTaskRows(idFirst, nRows));
        kit.RunFrames(2);
    }

    testkit::GalleryKit kit;
};

using Sent = std::vector<std::pair<DWORD, DWORD>>;

TEST_F(PlayerTaskListTest, EachModeAsksForItsKindsFirstPage) {
    const struct {
        DWORD dwModeCmd;
        int nKind;
        DWORD dwAction;
    } kCases[] = {{1097, 0, 9608}, {1096, 1, 9607}, {1099, 2, 9610}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwModeCmd);
        kit.Command(c.dwModeCmd);
        ASSERT_TRUE(List().IsWindowVisible());
        EXPECT_EQ(List().GetKind(), c.nKind);
        EXPECT_EQ(Actions(), (Sent{{c.dwAction, 0}}));
        List().ShowWindow(SW_HIDE);
    }
}

TEST_F(PlayerTaskListTest, PagesGoDownAndUpByTheirCursors) {
    kit.Command(1097);
    Actions();
    Rows(5001, 16);
    EXPECT_EQ(List().GetRowAmount(), 15);
    EXPECT_EQ(List().GetRowId(14), 5015u);
    EXPECT_TRUE(Shown(CDlgPlayerTaskList::IDC_DOWN)) << "a sixteenth row: there is more";
    EXPECT_FALSE(Shown(CDlgPlayerTaskList::IDC_UP));

    kit.ClickCtrl(List(), CDlgPlayerTaskList::IDC_DOWN);
    EXPECT_EQ(Actions(), (Sent{{9608, 5016}})) << "the next page starts at the sixteenth row";
    EXPECT_EQ(List().GetPage(), 0) << "the index moves when the rows arrive";
    kit.ClickCtrl(List(), CDlgPlayerTaskList::IDC_DOWN);
    EXPECT_TRUE(Actions().empty()) << "one page asked for at a time";
    Rows(5016, 3);
    EXPECT_EQ(List().GetPage(), 1);
    EXPECT_EQ(List().GetRowAmount(), 3);
    EXPECT_TRUE(Shown(CDlgPlayerTaskList::IDC_UP));
    EXPECT_FALSE(Shown(CDlgPlayerTaskList::IDC_DOWN));

    kit.ClickCtrl(List(), CDlgPlayerTaskList::IDC_UP);
    EXPECT_EQ(Actions(), (Sent{{9608, 0}}));
    Rows(5001, 16);
    EXPECT_EQ(List().GetPage(), 0);
    EXPECT_FALSE(Shown(CDlgPlayerTaskList::IDC_UP));

    // Showing the list again starts from the first page.
    kit.ClickCtrl(List(), CDlgPlayerTaskList::IDC_DOWN);
    Actions();
    Rows(5016, 3);
    List().ShowWindow(SW_HIDE);
    kit.Command(1097);
    EXPECT_EQ(Actions(), (Sent{{9608, 0}}));
    EXPECT_EQ(List().GetRowAmount(), 0);
}

TEST_F(PlayerTaskListTest, ThePublishedKindHasNoUpButton) {
    kit.Command(1099);
    Rows(7001, 16);
    kit.ClickCtrl(List(), CDlgPlayerTaskList::IDC_DOWN);
    EXPECT_EQ(Actions(), (Sent{{9610, 0}, {9610, 7016}}));
    Rows(7016, 2);
    EXPECT_EQ(List().GetPage(), 1);
    EXPECT_FALSE(Shown(CDlgPlayerTaskList::IDC_UP));
}

TEST_F(PlayerTaskListTest, ARowAsksForItsDetail) {
    kit.Command(1097);
    Rows(5001, 4);
    Actions();
    taskkit::TakeCommands(kit);
    RECT rc{};
    List().GetCtrl(CDlgPlayerTaskList::IDC_LIST)->GetWindowRect(&rc);
    // The first row.
    kit.Shell().ClickGui(rc.left + 20, rc.top + 4);
    kit.RunFrames(1);
    EXPECT_EQ(Actions(), (Sent{{9611, 5001}}));
    EXPECT_TRUE(kit.GotCommand(103));
}

TEST_F(PlayerTaskListTest, BadRowsChangeNothing) {
    kit.Command(1097);
    Rows(5001, 4);
    // No amount, no kind, or a count past the packet's end.
    kit.Receive(PlayerTaskRows(9001, 0));
    kit.Receive(PlayerTaskRows(9001, 3, 0));
    std::string cut = PlayerTaskRows(9001, 2);
    cut[6] = 50;
    kit.Receive(cut);
    kit.RunFrames(2);
    EXPECT_EQ(List().GetRowAmount(), 2) << "the rows that lie inside the message";
    EXPECT_EQ(List().GetRowId(0), 9001u);
    EXPECT_EQ(List().GetRowId(5), 0u);
}

}  // namespace
