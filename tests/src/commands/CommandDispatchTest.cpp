/*
 * Sends and posts commands to the shell window and records which dispatch stages run a body, and
 * in what order. A window procedure entry for an id, even one without an effect, shuts out the
 * second dispatcher; the message map then runs its own body or, without one, that of the last
 * dispatcher. The test bodies write to one shared call list, which the fixture clears before a
 * test, and are put into the global command table. Other tests check the table's registrations,
 * failing bodies, window messages, and data trees that are released once their message is handled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/FunctionHideMgr.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "creatures/PairActionManager.h"
#include "items/MultiInfoManager.h"
#include "platform/mfc/Paint.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Pump.h"
#include "social/GuideManager.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/ScopedBodies.h"
#include "tests/support/ShellKit.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgTimedNotice.h"
#include "ui/organisation/DlgSynJobInfo.h"
#include "ui/system/DlgConfirm.h"

namespace {

// (stage, data) of every test body that ran.
std::vector<std::pair<int, DWORD>>& Calls() {
    static std::vector<std::pair<int, DWORD>> s_vecCall;
    return s_vecCall;
}

// A body is not told its stage, so the stage is a template argument. It also makes a separate
// function for each stage, which lets the table see two bodies for one id as different.
template <int Stage>
void RecordBody(CMyShellDlg&, DWORD dwData) {
    Calls().emplace_back(Stage, dwData);
}

// Records before it throws, so the call list shows that a failing body was entered.
template <int Stage>
void ThrowingBody(CMyShellDlg&, DWORD dwData) {
    Calls().emplace_back(Stage, dwData);
    throw std::runtime_error("body failed");
}

const std::pair<int, DWORD> Ran(int nStage, DWORD dwData) { return {nStage, dwData}; }

class CommandDispatchTest : public ::testing::Test {
protected:
    void SetUp() override { Calls().clear(); }
    LRESULT Send(DWORD dwCmd, DWORD dwData) { return SendMainWndMsg(WM_MY_MESSAGE, dwCmd, dwData); }

    testkit::ShellKit kit;
    testkit::RecordingShellDlg& dlg = kit.Dlg();
    // The last member, so it is destroyed first, while the kit's dialog still exists.
    testkit::ScopedBodies bodies;
};

TEST_F(CommandDispatchTest, AWindowProcBodyExcludesTheSecondDispatcherAndStillReachesTheMessageMap) {
    bodies.Set(CMD_STAGE_WINDOWPROC, 1500, RecordBody<CMD_STAGE_WINDOWPROC>);
    bodies.Set(CMD_STAGE_DISPATCH2, 1500, RecordBody<CMD_STAGE_DISPATCH2>);
    bodies.Set(CMD_STAGE_MYMESSAGE, 1500, RecordBody<CMD_STAGE_MYMESSAGE>);
    bodies.Set(CMD_STAGE_MYMESSAGE2, 1500, RecordBody<CMD_STAGE_MYMESSAGE2>);
    // Four stages have a body for 1500, but two run: the window procedure entry shuts out
    // DISPATCH2, and the MYMESSAGE body leaves nothing for MYMESSAGE2.
    EXPECT_EQ(Send(1500, 7), 0);
    EXPECT_EQ(Calls(), (std::vector<std::pair<int, DWORD>>{Ran(CMD_STAGE_WINDOWPROC, 7), Ran(CMD_STAGE_MYMESSAGE, 7)}));
}

TEST_F(CommandDispatchTest, AnIdWithoutTheFirstBodiesGoesThroughTheOtherDispatchersInOrder) {
    bodies.Set(CMD_STAGE_DISPATCH2, 1900, RecordBody<CMD_STAGE_DISPATCH2>);
    bodies.Set(CMD_STAGE_MYMESSAGE2, 1900, RecordBody<CMD_STAGE_MYMESSAGE2>);
    bodies.Set(CMD_STAGE_MYMESSAGE2, 1901, RecordBody<CMD_STAGE_MYMESSAGE2>);
    // Posted commands wait in the queue; a sent one runs inside the call.
    ASSERT_TRUE(PostCmd(1900, 1));
    EXPECT_TRUE(Calls().empty());
    // The sent 1901 overtakes the 1900 that was posted before it. 1901 has a test body in the last
    // stage alone; 1900 later runs DISPATCH2 and MYMESSAGE2, in that order.
    Send(1901, 2);
    EXPECT_EQ(Calls(), (std::vector<std::pair<int, DWORD>>{Ran(CMD_STAGE_MYMESSAGE2, 2)}));
    platform::ui::Pump();
    EXPECT_EQ(Calls(), (std::vector<std::pair<int, DWORD>>{Ran(CMD_STAGE_MYMESSAGE2, 2), Ran(CMD_STAGE_DISPATCH2, 1),
                                                           Ran(CMD_STAGE_MYMESSAGE2, 1)}));
}

TEST_F(CommandDispatchTest, TheEmptyIdsOfTheWindowProcedureBlockTheSecondDispatcher) {
    // These 39 ids get no window procedure body from the test, so it is the table's own entry that
    // keeps DISPATCH2 from running. The id doubles as the data, which ties a recorded call to its
    // id.
    const DWORD kEmpty[] = {1004, 1009, 1023, 1028, 1029, 1035, 1057, 1064, 1065, 1066, 1073, 1075, 1076,
                            1080, 1089, 1150, 1170, 1174, 1175, 1186, 1187, 1188, 1189, 1237, 1239, 1242,
                            1243, 1244, 1246, 1304, 1305, 1306, 1320, 1434, 1439, 1443, 1838, 3420, 3809};
    for (DWORD dwId : kEmpty) {
        SCOPED_TRACE(dwId);
        Calls().clear();
        testkit::ScopedBodies scoped;
        scoped.Set(CMD_STAGE_DISPATCH2, dwId, RecordBody<CMD_STAGE_DISPATCH2>);
        scoped.Set(CMD_STAGE_MYMESSAGE2, dwId, RecordBody<CMD_STAGE_MYMESSAGE2>);
        Send(dwId, dwId);
        EXPECT_EQ(Calls(), (std::vector<std::pair<int, DWORD>>{Ran(CMD_STAGE_MYMESSAGE2, dwId)}));
    }
}

// With no window procedure entry for 3117 the second dispatcher runs, and the message map has a
// body of its own, so one command does two steps.
TEST_F(CommandDispatchTest, CommandThreeOneOneSevenRunsInTheSecondDispatcherAndTheMessageMap) {
    bodies.Set(CMD_STAGE_DISPATCH2, 3117, RecordBody<CMD_STAGE_DISPATCH2>);
    bodies.Set(CMD_STAGE_MYMESSAGE, 3117, RecordBody<CMD_STAGE_MYMESSAGE>);
    Send(3117, 0);
    EXPECT_EQ(Calls(), (std::vector<std::pair<int, DWORD>>{Ran(CMD_STAGE_DISPATCH2, 0), Ran(CMD_STAGE_MYMESSAGE, 0)}));
}

TEST_F(CommandDispatchTest, ADirectMessageMapCallReachesOnlyTheLastTwoDispatchers) {
    // Stages above 1 share RecordBody<2>, which records CMD_STAGE_MYMESSAGE. The single entry
    // expected for 130 therefore also shows that the last dispatcher did not run after the message
    // map's body.
    for (int nStage = 0; nStage < CMD_STAGE_AMOUNT; ++nStage)
        bodies.Set(nStage, 130, nStage == 0 ? RecordBody<0> : nStage == 1 ? RecordBody<1> : RecordBody<2>);
    // 39 has no body of the message handler's own.
    bodies.Set(CMD_STAGE_WINDOWPROC, 39, RecordBody<CMD_STAGE_WINDOWPROC>);
    bodies.Set(CMD_STAGE_MYMESSAGE2, 39, RecordBody<CMD_STAGE_MYMESSAGE2>);
    EXPECT_EQ(dlg.OnMyMessage(130, 5), 0);
    dlg.OnMyMessage(39, 6);
    EXPECT_EQ(Calls(), (std::vector<std::pair<int, DWORD>>{Ran(CMD_STAGE_MYMESSAGE, 5), Ran(CMD_STAGE_MYMESSAGE2, 6)}));
}

TEST_F(CommandDispatchTest, IdsCompareUnsignedAndLargeIdsRunNothing) {
    bodies.Set(CMD_STAGE_MYMESSAGE2, 5002, RecordBody<CMD_STAGE_MYMESSAGE2>);
    EXPECT_EQ(Send(0xFFFFFFFFu, 1), 0);
    // A signed comparison would take this for a negative id, and cutting off the top bit would
    // turn it into 5002, which has a body. The empty call list rules out both.
    EXPECT_EQ(Send(0x80000000u + 5002u, 1), 0);
    EXPECT_EQ(Send(static_cast<DWORD>(-1) - 3, 1), 0);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(GetCommandTable().SetBody(CMD_STAGE_MYMESSAGE, 0xFFFFFFFFu, RecordBody<0>), nullptr);
    EXPECT_EQ(GetCommandTable().FindBody(CMD_STAGE_MYMESSAGE, 0xFFFFFFFFu), nullptr);
}

TEST(CommandTableTest, NoIdButThreeOneOneSevenHasBodiesInTwoDispatchers) {
    const CCommandTable& table = GetCommandTable();
    for (DWORD dwId = 0; dwId < CCommandTable::MAX_COMMAND_ID; ++dwId) {
        // Counts the stages with a body in the global table, so a test body left behind there
        // could raise the count and fail this check.
        int nStages = 0;
        for (int nStage = 0; nStage < CMD_STAGE_AMOUNT; ++nStage)
            if (table.FindBody(nStage, dwId)) ++nStages;
        if (dwId == 3117) EXPECT_EQ(nStages, 2) << "the second dispatcher and the message map";
        else EXPECT_LE(nStages, 1) << "command " << dwId;
    }
    // The account login step is one of WindowProc's own.
    EXPECT_NE(table.FindBody(CMD_STAGE_WINDOWPROC, 2001), nullptr);
    // So is the map-entered command that readies the loading screen.
    EXPECT_NE(table.FindBody(CMD_STAGE_WINDOWPROC, 1060), nullptr);
    // The 39 ids taken without a body, 2001 and 1060, with the bodies of the other command files.
    EXPECT_GE(table.GetIds(CMD_STAGE_WINDOWPROC).size(), 41u);
}

TEST(CommandTableTest, EveryCommandFileRegistersIdsNoOtherFileHas) {
    // A fresh table, so that bodies placed in the global one by other tests cannot show up as
    // clashes.
    auto table = std::make_unique<CCommandTable>();
    RegisterCommandBodies(*table);
    std::string strClash;
    for (const auto& clash : table->GetReplaced())
        strClash += " stage " + std::to_string(clash.first) + " command " + std::to_string(clash.second);
    EXPECT_TRUE(table->GetReplaced().empty()) << "registered twice:" << strClash;

    // A second registration of an id is what the check sees.
    auto pAgain = std::make_unique<CCommandTable>();
    CCommandTable& again = *pAgain;
    again.SetBody(CMD_STAGE_DISPATCH2, 1020, RecordBody<CMD_STAGE_DISPATCH2>);
    again.SetBody(CMD_STAGE_DISPATCH2, 1020, RecordBody<CMD_STAGE_DISPATCH2>);
    EXPECT_TRUE(again.GetReplaced().empty()) << "the same body again replaces nothing";
    // Same stage and id but another function, so this one counts as a replacement. Setting 528 to
    // null further down does not, which leaves 1020 as the single entry.
    again.SetBody(CMD_STAGE_DISPATCH2, 1020, RecordBody<CMD_STAGE_MYMESSAGE>);
    again.SetBody(CMD_STAGE_MYMESSAGE, 528, RecordBody<CMD_STAGE_MYMESSAGE>);
    again.SetBody(CMD_STAGE_MYMESSAGE, 528, nullptr);
    EXPECT_EQ(again.GetReplaced(), (std::vector<std::pair<int, DWORD>>{{CMD_STAGE_DISPATCH2, 1020}}));
}

TEST_F(CommandDispatchTest, AFailingCommandBodyIsLoggedWithItsIdAndTheMessageMapStillRuns) {
    bodies.Set(CMD_STAGE_WINDOWPROC, 1500, ThrowingBody<CMD_STAGE_WINDOWPROC>);
    bodies.Set(CMD_STAGE_DISPATCH2, 1501, ThrowingBody<CMD_STAGE_DISPATCH2>);
    bodies.Set(CMD_STAGE_MYMESSAGE, 1500, RecordBody<CMD_STAGE_MYMESSAGE>);
    bodies.Set(CMD_STAGE_MYMESSAGE2, 1501, RecordBody<CMD_STAGE_MYMESSAGE2>);
    EXPECT_EQ(Send(1500, 7), 0);
    // -2 is recorded as the unsigned 0xFFFFFFFE, while the log prints lParam signed as -2.
    EXPECT_EQ(Send(1501, static_cast<DWORD>(-2)), 0);
    EXPECT_EQ(Calls(), (std::vector<std::pair<int, DWORD>>{Ran(0, 7), Ran(CMD_STAGE_MYMESSAGE, 7), Ran(1, 0xFFFFFFFEu),
                                                           Ran(CMD_STAGE_MYMESSAGE2, 0xFFFFFFFEu)}));
    const std::string log = kit.Log();
    EXPECT_NE(log.find("CATCH(...): *** src/commands/ShellDlgCommands.cpp"), std::string::npos) << log;
    // Failures in the two early stages are caught for the single command, so the log names its id
    // and data, the message map still runs, and the result stays 0.
    EXPECT_NE(log.find("{CMyShellDlg::WindowProc::WM_MY_MESSAGE__wParam=1500, lParam=7} crash! "), std::string::npos);
    EXPECT_NE(log.find("{CMyShellDlg::WindowProc::WM_MY_MESSAGE__wParam=1501, lParam=-2} crash! "), std::string::npos);
}

TEST_F(CommandDispatchTest, AFailingMessageMapBodyIsLoggedUnderTheWindowProcedureAndReturnsAtOnce) {
    bodies.Set(CMD_STAGE_MYMESSAGE, 1700, ThrowingBody<CMD_STAGE_MYMESSAGE>);
    bodies.Set(CMD_STAGE_MYMESSAGE2, 1700, RecordBody<CMD_STAGE_MYMESSAGE2>);
    // Here the failure ends the whole window procedure call: the result is non-zero, and the log
    // line has no command id or data.
    EXPECT_NE(Send(1700, 3), 0);
    EXPECT_EQ(Calls(), (std::vector<std::pair<int, DWORD>>{Ran(CMD_STAGE_MYMESSAGE, 3)}));
    const std::string log = kit.Log();
    EXPECT_NE(log.find("{CMyShellDlg::WindowProc} crash! "), std::string::npos) << log;
    EXPECT_EQ(log.find("WM_MY_MESSAGE__wParam=1700"), std::string::npos);
    // The window goes on taking commands.
    EXPECT_EQ(Send(1701, 0), 0);
}

TEST_F(CommandDispatchTest, WindowMessagesOfTheFrameAndTheDialogKeys) {
    HWND hwnd = dlg.GetSafeHwnd();
    EXPECT_EQ(SendMessageA(hwnd, WM_NCPAINT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(hwnd, WM_ERASEBKGND, 0, 0), 1);
    EXPECT_EQ(SendMessageA(hwnd, WM_PAINT, 0, 0), 0);
    EXPECT_FALSE(platform::mfc::HasPaintedPixels(hwnd));
    // Ids 1 and 2 are the standard OK and Cancel. A result of 1 means the command was taken, and
    // the window must still exist afterwards, since the default dialog handling would close it.
    for (WPARAM id : {WPARAM{1}, WPARAM{2}, WPARAM{57670}}) EXPECT_EQ(SendMessageA(hwnd, WM_COMMAND, id, 0), 1);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(g_hwnd.load(), hwnd);
}

TEST_F(CommandDispatchTest, LibraryMessagesAreTurnedIntoGuiEventsAndStillReachTheBase) {
    dlg.received.clear();
    for (UINT message : {2024u, 2025u, 2026u, 2027u, 2028u, 2029u, 2030u, 101023u, 101024u})
        SendMessageA(dlg.GetSafeHwnd(), message, 0, 0);
    // Cleared after the sends to drop the library messages themselves, while the GUI events are
    // still queued and arrive with the pump. Nine messages lead to five events.
    dlg.received.clear();
    platform::ui::Pump();
    std::vector<DWORD> events;
    for (const auto& m : dlg.received)
        if (m.message == WM_MY_MESSAGE && m.wParam == 4031) events.push_back(static_cast<DWORD>(m.lParam));
    EXPECT_EQ(events, (std::vector<DWORD>{9, 10, 7, 11, 16}));
}

TEST_F(CommandDispatchTest, DataTreesRunOnlyWhileRegisteredAndAreReleasedOnce) {
    CMultiInfoManager* manager = GetMultiInfoManager();
    CMyData data;
    data["strTextCFM"].SetString("sure?");
    const DWORD dwHandle = manager->AddMyData(data);
    const DWORD dwOther = manager->AddMyData(data);
    // Both trees are stored at this point. Handling the message releases the one it names, so one
    // less is expected and dwOther stays.
    const size_t stored = manager->GetStoredAmount();
    SendMainWndMsg(WM_MY_DATA, 4042, dwHandle);
    EXPECT_EQ(manager->GetMyData(dwHandle), nullptr);
    EXPECT_EQ(manager->GetStoredAmount(), stored - 1);
    // Released or unknown handles run nothing and release nothing else.
    SendMainWndMsg(WM_MY_DATA, 4042, dwHandle);
    SendMainWndMsg(WM_MY_DATA, 4042, 999999);
    EXPECT_EQ(manager->GetStoredAmount(), stored - 1);
    EXPECT_NE(manager->GetMyData(dwOther), nullptr);
    manager->DelMyData(dwOther);
}

TEST_F(CommandDispatchTest, ConfirmRequestsOutsideTheKindsAreReleasedWithoutABox) {
    CMultiInfoManager* manager = GetMultiInfoManager();
    testkit::CloseBox();
    CMyData data;
    data["strTextCFM"].SetString("sure?");
    data["PostCmdOkIdCFM"].SetInt(255);
    const size_t stored = manager->GetStoredAmount();
    const struct {
        DWORD dwKind;
        bool bShown;
        const char* pszClass;
    } kRows[] = {{100000, false, ""},
                 {100092, false, ""},
                 {100001, true, "CConfirmHandler"},
                 {100091, true, "CConfirmCmd919Handler"}};
    // The rows sit on both sides of the ends: 100000 and 100092 show nothing, 100001 and 100091
    // show a box. The rows without a box come first, while no box is open yet; after a shown one
    // the check for an empty class would fail.
    for (const auto& row : kRows) {
        const DWORD dwHandle = manager->AddMyData(data);
        SendMainWndMsg(WM_MY_CONFIRM, row.dwKind, dwHandle);
        EXPECT_EQ(manager->GetMyData(dwHandle), nullptr) << row.dwKind;
        EXPECT_EQ(testkit::BoxShown(), row.bShown) << row.dwKind;
        EXPECT_EQ(testkit::BoxClass(), row.pszClass) << row.dwKind;
        if (row.bShown) {
            EXPECT_EQ(testkit::BoxMessage(), "sure?");
        }
    }
    EXPECT_EQ(manager->GetStoredAmount(), stored);
    EXPECT_EQ(testkit::BoxInt("PostCmdOkIdCFM"), 255);
    // A tree id that is no longer registered changes nothing.
    SendMainWndMsg(WM_MY_CONFIRM, 100001, 999999);
    EXPECT_EQ(testkit::BoxClass(), "CConfirmCmd919Handler");
    testkit::CloseBox();
}

TEST_F(CommandDispatchTest, SyndicateJobPagesAndTimedNoticesReachTheirDialogs) {
    GetDlgSynJobInfo().ShowWindow(SW_HIDE);
    GetDlgTimedNotice().ShowWindow(SW_HIDE);
    // The totem-state notice needs no record of the corps manager.
    ASSERT_TRUE(PostCmd1125(5, 44));
    // The data packs two values: (2 << 16) | 8 is 131080, with 8 in the low half and 2 in the high
    // half. The notice lists the low half first, as "8", "2".
    ASSERT_TRUE(PostCmd1126(7, (2 << 16) | 8));
    platform::ui::Pump();
    EXPECT_TRUE(GetDlgSynJobInfo().IsWindowVisible());
    EXPECT_EQ(GetDlgSynJobInfo().GetKind(), 5);
    EXPECT_EQ(GetDlgTimedNotice().GetCurrent().idNotice, 7u);
    EXPECT_EQ(GetDlgTimedNotice().GetCurrent().vecValue, (std::vector<std::string>{"8", "2"}));
    GetDlgSynJobInfo().ShowWindow(SW_HIDE);
    GetDlgTimedNotice().ShowWindow(SW_HIDE);
}

}  // namespace
