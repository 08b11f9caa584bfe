// The family task board in the game: opened by command 827, its tabs ask the
// server for a page (2520 action 104) or show the cached one, the server's
// page fills the list, taking a task is refused in order, refreshing is
// throttled; the publish dialog checks the amount; the introduction pages
// through the level table's board values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "social/TaskBoardManager.h"
#include "tests/src/ui/tasks/TaskKit.h"
#include "ui/tasks/DlgTaskBoard.h"
#include "tests/support/HeroPurse.h"

namespace {

// A 2520 request the client sent: action, first and second number.
struct BoardRequest {
    int nAction;
    DWORD dwFirst;
    DWORD dwSecond;
    // This lets whole lists of requests be compared in one check, which covers their number and
    // order along with their contents.
    bool operator==(const BoardRequest& o) const {
        return nAction == o.nAction && dwFirst == o.dwFirst && dwSecond == o.dwSecond;
    }
};

// GoogleTest finds this function by the type's namespace and uses it in failure messages, so a
// wrong request is shown as {104, 2, 0} and not as raw bytes.
void PrintTo(const BoardRequest& r, std::ostream* os) {
    *os << "{" << r.nAction << ", " << r.dwFirst << ", " << r.dwSecond << "}";
}

using Requests = std::vector<BoardRequest>;

using taskkit::BoardPage;

// Each row is an id, a tab and its text. The checks compare these texts word for word, and those
// with %d are filled in by the client: 250 turns 310097 into "Claim 250 exp".
constexpr char kBoardTexts[] =
    "310135\t2\n310101\t1000\n290447\t%d exp\n310097\tClaim %d exp\n290401\tTasks a day: %d\n"
    "310103\tchoose first\n310095\town task\n310096\thas a task\n310102\ttoo soon\n"
    "290435\ttoo little\n310099\ttoo poor\n290452\ttoo much\n290404\tboard closed\n";

class TaskBoardTest : public ::testing::Test {
protected:
    // The name and the level are part of the tests: a task published by "Varn" counts as the
    // hero's own, and level 12 lies above the board's first level 10. What the start of the client
    // sent or posted is dropped, so each test counts from nothing.
    TaskBoardTest() : kit(BoardSetup()) {
        g_objHero.SetName("Varn");
        g_objHero.SetLevel(12);
        GetTaskBoardManager()->Reset();
        TakeRequests();
        taskkit::TakeCommands(kit);
        g_objChatMsgManager.ClearLines(1);
    }
    // The three dialogs, the board manager and the chat lines are shared by the tests. A page left
    // in the cache would keep a later test's tab from asking the server.
    ~TaskBoardTest() override {
        Board().ShowWindow(SW_HIDE);
        GetDlgTaskPublish().ShowWindow(SW_HIDE);
        GetDlgTaskBoardIntro().ShowWindow(SW_HIDE);
        GetTaskBoardManager()->Reset();
        g_objChatMsgManager.ClearLines(1);
    }
    // It is static because the constructor calls it to build the kit, before the fixture's only
    // data member exists.
    static testkit::GalleryKitSetup BoardSetup() {
        testkit::GalleryKitSetup setup;
        setup.strTexts = kBoardTexts;
        setup.prepare = [](testkit::ClientFolder& folder) {
            std::string levels = "Kind\tLevel\tExp\tPoint\tUnits\tValue8\tValue9\n";
            // The records start at level 10 and leave out 1 to 9, which the introduction test
            // needs. Value8 is the level divided by 10 without the rest and Value9 is the level
            // times 100, so level 34 gets 3 and 3400.
            for (int i = 10; i <= 34; ++i)
                levels += "10\t" + std::to_string(i) + "\t0\t0\t0\t" + std::to_string(i / 10) + "\t" +
                          std::to_string(i * 100) + "\n";
            folder.Write("data/clientdata/level.tsv", levels);
        };
        return setup;
    }
    static CDlgTaskBoard& Board() { return GetDlgTaskBoard(); }
    // The 2520 requests sent since the last look.
    Requests TakeRequests() {
        Requests out;
        for (const std::string& packet : kit.Sent(2520)) {
            testkit::PacketReader r(packet);
            // The action is a single byte at 4, and the two numbers are 32-bit values at 8 and 12.
            // The first is read into a variable before the second, since each read moves the
            // reader on.
            r.Seek(4);
            const int nAction = r.U8();
            r.Seek(8);
            const DWORD dwFirst = r.U32();
            out.push_back(BoardRequest{nAction, dwFirst, r.U32()});
        }
        return out;
    }
    void Open() {
        kit.Command(827);
        // A fatal check in a helper leaves just the helper. The test itself goes on, and its own
        // checks then fail too.
        ASSERT_TRUE(Board().IsWindowVisible());
    }
    void Click(CJxDialog& dlg, int nCtrl) {
        // Pumping after the click lets the messages it posted be handled before the test looks at
        // requests or windows.
        kit.ClickCtrl(dlg, nCtrl);
        kit.Shell().Pump();
    }
    void Receive(const std::string& packet) {
        kit.Receive(packet);
        kit.RunFrames(2);
    }
    void SelectRow(int nRow) {
        RECT rc{};
        // The row must exist before its rectangle is used. The click lands 4 pixels inside the
        // row's corner, so it cannot fall on the row above.
        ASSERT_TRUE(Board().GetList().GetItemRect(nRow, &rc));
        kit.Shell().ClickGui(rc.left + 4, rc.top + 4);
    }
    static std::vector<std::string> Rows(const CKvList& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.GetText(i));
        return out;
    }
    // Time passes in frames: the connection stays alive.
    void Advance(DWORD ms) { kit.RunFrames(static_cast<int>(ms / 20)); }

    testkit::GalleryKit kit;
};

TEST_F(TaskBoardTest, ATabAsksTheServerThenShowsItsCacheWithinTheInterval) {
    Open();
    Click(Board(), CDlgTaskBoard::IDC_TAB_OTHERS);
    // The tab's place on the board and its number on the wire differ: the tab with index 1 is
    // asked for as type 2.
    EXPECT_EQ(TakeRequests(), (Requests{{104, 2, 0}})) << "wire type 2, page 0";
    EXPECT_EQ(Board().GetCurrentTab(), 1);
    Receive(BoardPage(2, 3, 0, {{71, 10, 20, "Ada", "", 875, 300}, {72, 5, 9, "Bo", "Cy", 870, 40}}));
    // The rate arrives in tenths of a percent: 875 is shown as 87.5% and 870 as 87%, without a
    // needless .0. The spaces belong to the expected text because the columns are made by padding.
    EXPECT_EQ(Rows(Board().GetList()), (std::vector<std::string>{
                                           "10-20 Ada             NULL            300 exp   87.5% ",
                                           "5-9   Bo              Cy              40 exp    87%   "}));

    Click(Board(), CDlgTaskBoard::IDC_TAB_ALL);
    EXPECT_EQ(TakeRequests(), (Requests{{104, 3, 0}}));
    // 1000 ms are run as 50 frames of 20 ms, which leaves the page of the other tab about one
    // second old.
    Advance(1000);
    Click(Board(), CDlgTaskBoard::IDC_TAB_OTHERS);
    EXPECT_TRUE(TakeRequests().empty()) << "the cached page within the interval (2 s)";
    EXPECT_EQ(Board().GetList().GetCount(), 2);
    // No page was sent for this tab after its first request. It is asked for again although the
    // interval has not passed, because an empty cache is no reason to wait.
    Click(Board(), CDlgTaskBoard::IDC_TAB_ALL);
    EXPECT_EQ(TakeRequests(), (Requests{{104, 3, 0}})) << "an empty cached page is asked for again";
    // With the 1000 ms before, the page is now about 3.5 seconds old and past the interval of 2
    // seconds, so the same click that used the cache now sends a request.
    Advance(2500);
    Click(Board(), CDlgTaskBoard::IDC_TAB_OTHERS);
    EXPECT_EQ(TakeRequests(), (Requests{{104, 2, 0}})) << "after the interval the tab is asked anew";
    EXPECT_EQ(Board().GetList().GetCount(), 0) << "the old page is dropped";
}

TEST_F(TaskBoardTest, PagesStepWithinTheServersPageCount) {
    Open();
    Click(Board(), CDlgTaskBoard::IDC_TAB_OTHERS);
    // The second number is the count of pages, here 2, and the third is the page sent, counted
    // from 0. The last page is therefore 1.
    Receive(BoardPage(2, 2, 0, {{71, 10, 20, "Ada", "", 10, 1}}));
    TakeRequests();
    Click(Board(), CDlgTaskBoard::IDC_NEXT);
    // GetPage takes the tab's index, 1 for this tab, and not its wire type 2.
    EXPECT_EQ(Board().GetPage(1), 1);
    EXPECT_EQ(TakeRequests(), (Requests{{104, 2, 1}}));
    Receive(BoardPage(2, 2, 1, {{73, 1, 2, "Ed", "", 0, 1}}));
    EXPECT_EQ(Board().GetShownPage().size(), 1u);
    EXPECT_EQ(Board().GetShownPage()[0].idTask, 73);
    Click(Board(), CDlgTaskBoard::IDC_NEXT);
    EXPECT_EQ(Board().GetPage(1), 1) << "capped at the last page";
    Click(Board(), CDlgTaskBoard::IDC_PREV);
    // The first press goes from page 1 to 0 and the second has nowhere to go, so the page must
    // stay at 0.
    Click(Board(), CDlgTaskBoard::IDC_PREV);
    EXPECT_EQ(Board().GetPage(1), 0) << "not below the first";
    EXPECT_EQ(Board().GetShownPage()[0].idTask, 71) << "the cached first page";
}

TEST_F(TaskBoardTest, TakingATaskIsRefusedInOrderThenSent) {
    Open();
    Click(Board(), CDlgTaskBoard::IDC_TAB_OTHERS);
    // The two rows are built for two different refusals: the first is published by the hero's own
    // name, the second by someone else.
    Receive(BoardPage(2, 1, 0, {{71, 10, 20, "Varn", "", 0, 1}, {72, 10, 20, "Ada", "", 0, 1}}));
    TakeRequests();
    Click(Board(), CDlgTaskBoard::IDC_ACCEPT);
    SelectRow(0);
    ASSERT_EQ(Board().GetSelectedRow(), 0);
    Click(Board(), CDlgTaskBoard::IDC_ACCEPT);
    SelectRow(1);
    // The second row would be accepted by the selection and own-task checks, so the refusal that
    // follows can come just from the task already taken.
    GetTaskBoardManager()->SetTakenTask(5);
    Click(Board(), CDlgTaskBoard::IDC_ACCEPT);
    // The three refusals are compared together, which shows both their order and that each press
    // wrote a single line.
    EXPECT_EQ(taskkit::SystemLines(), (std::vector<std::string>{"choose first", "own task", "has a task"}));
    EXPECT_TRUE(TakeRequests().empty());
    // -1 stands for no taken task. The same row is still selected, so the next press sends action
    // 102 with the id 72 from the page and not the row number.
    GetTaskBoardManager()->SetTakenTask(-1);
    Click(Board(), CDlgTaskBoard::IDC_ACCEPT);
    EXPECT_EQ(TakeRequests(), (Requests{{102, 72, 0}}));
}

TEST_F(TaskBoardTest, RefreshIsThrottledAndTheRewardAndClosingReachTheBoard) {
    Open();
    TakeRequests();
    Click(Board(), CDlgTaskBoard::IDC_REFRESH);
    EXPECT_EQ(TakeRequests(), (Requests{{104, 4, 0}})) << "the taken tab is open from the start";
    // The refresh is refused after 800 ms and accepted 200 ms later, about 1000 ms after the first
    // one. The refused press must therefore not start the wait anew.
    Advance(800);
    Click(Board(), CDlgTaskBoard::IDC_REFRESH);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(taskkit::SystemLines(), (std::vector<std::string>{"too soon"}));
    Advance(200);
    Click(Board(), CDlgTaskBoard::IDC_REFRESH);
    EXPECT_EQ(TakeRequests().size(), 1u);

    GetTaskBoardManager()->SetValueA(250);  // posts GUI event 27
    // The board learns of the new value through a posted event, so a frame has to run before the
    // claim button is looked at.
    kit.RunFrames(1);
    CJxCtrl* pClaim = Board().GetCtrl(CDlgTaskBoard::IDC_CLAIM);
    ASSERT_NE(pClaim, nullptr);
    EXPECT_TRUE(pClaim->IsWindowVisible());
    EXPECT_EQ(pClaim->GetWindowTextString(), "Claim 250 exp");
    Click(Board(), CDlgTaskBoard::IDC_CLAIM);
    EXPECT_EQ(TakeRequests(), (Requests{{105, 0, 0}}));

    kit.Command(3966);
    EXPECT_FALSE(Board().IsWindowVisible());
    // The earlier "too soon" is still in the list, so just the last line is compared.
    EXPECT_EQ(taskkit::SystemLines().back(), "board closed");
}

TEST_F(TaskBoardTest, ThePublishDialogChecksTheAmount) {
    Open();
    Click(Board(), CDlgTaskBoard::IDC_PUBLISH);
    CDlgTaskPublish& publish = GetDlgTaskPublish();
    ASSERT_TRUE(publish.IsWindowVisible());
    // With 100 stones none of the three amounts is too dear, so each result comes from the limits
    // on the amount.
    testkit::SetHeroStones(100);
    TakeRequests();
    struct Case {
        const char* pszAmount;
        const char* pszLine;  // null: sent
    };
    // The accepted amount comes last because it closes the dialog. 60 passing and 61 failing puts
    // the upper limit exactly at 60 for this hero.
    for (const Case& c : {Case{"19", "too little"}, Case{"61", "too much"}, Case{"60", nullptr}}) {
        // The check compares the whole list of lines, so the line of the round before must be
        // gone.
        g_objChatMsgManager.ClearLines(1);
        publish.ShowWindow(SW_SHOW);
        CJxCtrl* pEdit = publish.GetCtrl(CDlgTaskPublish::IDC_AMOUNT);
        ASSERT_NE(pEdit, nullptr);
        pEdit->SetWindowTextA(c.pszAmount);
        Click(publish, CDlgTaskPublish::IDC_OK);
        if (c.pszLine) {
            EXPECT_EQ(taskkit::SystemLines(), (std::vector<std::string>{c.pszLine})) << c.pszAmount;
            EXPECT_TRUE(TakeRequests().empty()) << c.pszAmount;
            EXPECT_TRUE(publish.IsWindowVisible());
        } else {
            EXPECT_EQ(TakeRequests(), (Requests{{100, 60, 0}}));
            EXPECT_FALSE(publish.IsWindowVisible());
        }
    }
    // No amount is typed here: the 60 from the last round is still in the edit, and it now meets a
    // purse of 50.
    testkit::SetHeroStones(50);
    publish.ShowWindow(SW_SHOW);
    g_objChatMsgManager.ClearLines(1);
    Click(publish, CDlgTaskPublish::IDC_OK);
    EXPECT_EQ(taskkit::SystemLines(), (std::vector<std::string>{"too poor"}));

    g_objHero.SetLevel(9);  // below the board's first level (10)
    taskkit::TakeCommands(kit);
    // The dialog stayed open after the last refusal, so it can be pressed again. The purse is
    // still too small, yet now the level decides: command 126 is posted and the dialog closes
    // without a request.
    Click(publish, CDlgTaskPublish::IDC_OK);
    EXPECT_TRUE(taskkit::Has(taskkit::TakeCommands(kit), 126, 0));
    EXPECT_FALSE(publish.IsWindowVisible());
    EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(TaskBoardTest, TheIntroductionPagesTheLevelTable) {
    Open();
    Click(Board(), CDlgTaskBoard::IDC_INTRO);
    CDlgTaskBoardIntro& intro = GetDlgTaskBoardIntro();
    ASSERT_TRUE(intro.IsWindowVisible());
    // The page text is read anew on each call, since the buttons change it between the checks.
    auto page = [&] { return intro.GetCtrl(CDlgTaskBoardIntro::IDC_PAGE)->GetWindowTextString(); };
    // Levels 10 to 34 of kind 10: the table holds 34 levels, four pages.
    std::vector<std::string> rows = Rows(intro.GetList());
    // Ten levels fill a page, so 34 levels make three full pages and a last one with four rows.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "1   0   0         ") << "a level without its record";
    EXPECT_EQ(rows[9], "10  1   1000      ");
    EXPECT_EQ(page(), "1/4");
    // Five presses are more than the three steps from the first page to the last. The page number
    // is counted from 0 and shown from 1, so it stops at 3 and reads 4/4.
    for (int i = 0; i < 5; ++i) Click(intro, CDlgTaskBoardIntro::IDC_NEXT);
    EXPECT_EQ(intro.GetPage(), 3) << "the last page";
    rows = Rows(intro.GetList());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3], "34  3   3400      ");
    EXPECT_EQ(page(), "4/4");
    Click(intro, CDlgTaskBoardIntro::IDC_PREV);
    EXPECT_EQ(page(), "3/4");
}

}  // namespace
