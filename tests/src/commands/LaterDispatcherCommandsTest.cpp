// Commands whose bodies belong to a later stage than the window procedure:
// each has its body at that stage only, so a body that calls the message map
// directly reaches the last two, and a window-procedure body never shadows
// the second dispatcher's.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/CommandTable.h"
#include "login/DlgLogin.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "tests/support/GalleryKit.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/DlgCastleScene.h"
#include "ui/relations/DlgFriendShareRank.h"
#include "ui/relations/DlgNamePageList.h"
#include "ui/relations/DlgRelationTeleport.h"
#include "ui/system/SystemDialogs.h"
#include "ui/tasks/DlgPathPanel.h"
#include "ui/trade/DlgBoothTargetList.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/DlgSynAnnouncement.h"
#include "ui/trade/DlgVipBar.h"

namespace {

// Checks two things about commands that are handled after the window procedure. The first test
// asks the command table for a body at every stage and uses these names in its failure text,
// indexed by stage number. The second runs bodies through the shell dialog's OnMyMessage on a
// sample client, as a list of cases that each prepare a state, make the call and check the result.
// Those cases share windows and the three panel slots, so the loop clears them between cases and
// the fixture tidies up once more at the end.
constexpr const char* kStageName[CMD_STAGE_AMOUNT] = {"window procedure", "second dispatcher", "message map",
                                                      "last dispatcher"};

// Each id is looked up at every stage, and a body must turn up exactly where its row says. Command
// 444, for instance, must be found at CMD_STAGE_MYMESSAGE2 and give null at the other stages, so a
// second body elsewhere fails just as a missing one does.
TEST(LaterDispatcherStages, EachCommandHasItsBodyAtItsOwnStageOnly) {
    const struct {
        DWORD dwId;
        int nStage;
    } kRows[] = {
        // The second dispatcher.
        {1477, CMD_STAGE_DISPATCH2}, {1638, CMD_STAGE_DISPATCH2}, {3748, CMD_STAGE_DISPATCH2},
        {3948, CMD_STAGE_DISPATCH2}, {3963, CMD_STAGE_DISPATCH2}, {3965, CMD_STAGE_DISPATCH2}, {4103, CMD_STAGE_DISPATCH2},
        {4104, CMD_STAGE_DISPATCH2}, {4105, CMD_STAGE_DISPATCH2}, {4248, CMD_STAGE_DISPATCH2},
        // The message map.
        {665, CMD_STAGE_MYMESSAGE},  {789, CMD_STAGE_MYMESSAGE},  {840, CMD_STAGE_MYMESSAGE},
        {841, CMD_STAGE_MYMESSAGE},  {842, CMD_STAGE_MYMESSAGE},  {843, CMD_STAGE_MYMESSAGE},
        {844, CMD_STAGE_MYMESSAGE},  {878, CMD_STAGE_MYMESSAGE},  {895, CMD_STAGE_MYMESSAGE},
        {896, CMD_STAGE_MYMESSAGE},
        // The last dispatcher.
        {444, CMD_STAGE_MYMESSAGE2}, {527, CMD_STAGE_MYMESSAGE2}, {562, CMD_STAGE_MYMESSAGE2},
        {563, CMD_STAGE_MYMESSAGE2}, {564, CMD_STAGE_MYMESSAGE2}, {598, CMD_STAGE_MYMESSAGE2},
        {599, CMD_STAGE_MYMESSAGE2}, {600, CMD_STAGE_MYMESSAGE2}, {601, CMD_STAGE_MYMESSAGE2},
        {604, CMD_STAGE_MYMESSAGE2}, {617, CMD_STAGE_MYMESSAGE2}, {618, CMD_STAGE_MYMESSAGE2},
        {646, CMD_STAGE_MYMESSAGE2}, {653, CMD_STAGE_MYMESSAGE2}, {662, CMD_STAGE_MYMESSAGE2}, {681, CMD_STAGE_MYMESSAGE2},
        {806, CMD_STAGE_MYMESSAGE2}, {807, CMD_STAGE_MYMESSAGE2}, {809, CMD_STAGE_MYMESSAGE2},
        {902, CMD_STAGE_MYMESSAGE2},
    };
    const CCommandTable& table = GetCommandTable();
    for (const auto& row : kRows)
        for (int nStage = 0; nStage < CMD_STAGE_AMOUNT; ++nStage)
            EXPECT_EQ(table.FindBody(nStage, row.dwId) != nullptr, nStage == row.nStage)
                << "command " << row.dwId << " at the " << kStageName[nStage];
}

class LaterDispatcherCommandsTest : public ::testing::Test {
protected:
    ~LaterDispatcherCommandsTest() override {
        GetDlgItemBag().SelectItem1(0, FALSE);
        GetDlgItemBag().SelectItem2(0, FALSE);
        // The list's element type is spelled out because the dialogs are of different classes, and
        // pointers to different classes give the compiler no single type to deduce.
        for (CJxBaseWindow* pWnd :
             std::initializer_list<CJxBaseWindow*>{&GetDlgFriendShareRank(), &GetDlgBoothTargetList(),
                                                   &GetDlgSynAnnouncement(), &GetDlgComplaintPrompt(),
                                                   &GetDlgCastleScene(), &GetDlgNamePageList(),
                                                   &GetDlgRelationTeleport(), &GetDlgVipBar()})
            pWnd->ShowWindow(SW_HIDE);
        GetDlgLogin().ShowWindow(SW_HIDE);
        g_nStatus = m_nStatus;
        for (int nSlot = 0; nSlot < 3; ++nSlot) GetDlgMain().SetPanelKind(nSlot, -1);
    }
    testkit::GalleryKit kit;
    // Declared after kit and therefore initialised after it, so this is the status once the client
    // has been set up; the destructor writes it back.
    const int m_nStatus = g_nStatus;
};

// A body that runs another command directly reaches only the message map and
// the last dispatcher: each of these still does its work that way.
TEST_F(LaterDispatcherCommandsTest, ADirectMessageMapCallRunsEachBody) {
    const struct {
        const char* pszName;
        DWORD dwId;
        DWORD dwData;
        std::function<void()> prepare;
        std::function<void()> check;
    } kCases[] = {
        {"789 clears both bag marks", 789, 0,
         [] {
             GetDlgItemBag().SelectItem1(7101, TRUE);
             GetDlgItemBag().SelectItem2(7102, TRUE);
         },
         [] {
             EXPECT_EQ(GetDlgItemBag().GetSelection(0), 0u);
             EXPECT_EQ(GetDlgItemBag().GetSelection(1), 0u);
         }},
        {"444 asks for the share values in slot 2", 444, 0, [] { GetDlgMain().SetPanelKind(1, 7); },
         [this] {
             const auto asked = kit.Sent(2036);
             // A failed assertion returns from this lambda alone, so the loop still goes on to its
             // clean-up. It also keeps asked[0] from being read when nothing was sent.
             ASSERT_EQ(asked.size(), 1u);
             // Where char is signed the byte 217 would read as -39, hence the cast.
             EXPECT_EQ(static_cast<uint8_t>(asked[0][4]), 217);
             EXPECT_EQ(GetDlgMain().GetPanelKind(2), 44);
             EXPECT_EQ(GetDlgMain().GetPanelKind(1), 7) << "slot 1 keeps its window";
         }},
        {"444 hides a shown ranking", 444, 0, [] { GetDlgFriendShareRank().ShowWindow(SW_SHOW); },
         [this] {
             // With the ranking already open the same command works as a switch: it closes the
             // window and asks for nothing.
             EXPECT_FALSE(GetDlgFriendShareRank().IsWindowVisible());
             EXPECT_TRUE(kit.Sent(2036).empty());
         }},
        {"527 opens the booth targets over the route panel", 527, 0,
         [] { GetDlgPathPanel().ShowWindow(SW_SHOW); },
         [] {
             EXPECT_TRUE(GetDlgBoothTargetList().IsWindowVisible());
             EXPECT_FALSE(GetDlgPathPanel().IsWindowVisible());
         }},
        {"562 opens the board in slot 1", 562, 1, [] { GetDlgMain().SetPanelKind(2, 7); },
         [] {
             EXPECT_TRUE(GetDlgSynAnnouncement().IsWindowVisible());
             // The data 1 is expected back as the board's mode, and the board takes slot 1 as kind
             // 192.
             EXPECT_EQ(GetDlgSynAnnouncement().GetMode(), 1);
             EXPECT_EQ(GetDlgMain().GetPanelKind(1), 192);
             EXPECT_EQ(GetDlgMain().GetPanelKind(2), 7) << "slot 2 keeps its window";
         }},
        {"563 clears the castle scene's waiting flag", 563, 0,
         [] {
             GetDlgCastleScene().ShowWindow(SW_SHOW);
             // The flag is raised first, so finding it down afterwards is the command's doing.
             GetDlgCastleScene().SetNoticeHidden(TRUE);
         },
         [] { EXPECT_FALSE(GetDlgCastleScene().IsNoticeHidden()); }},
        {"564 hides the board", 564, 0, [] { GetDlgSynAnnouncement().ShowWindow(SW_SHOW); },
         [] { EXPECT_FALSE(GetDlgSynAnnouncement().IsWindowVisible()); }},
        {"617 goes back to the login screen", 617, 0, [] { g_nStatus = _STATUS_NORMAL; },
         [] {
             EXPECT_TRUE(GetDlgLogin().IsWindowVisible());
             EXPECT_EQ(g_nStatus, _STATUS_NONE);
         }},
        {"646 with no queued complaint hides the prompt", 646, 0, [] { GetDlgComplaintPrompt().ShowWindow(SW_SHOW); },
         [] { EXPECT_FALSE(GetDlgComplaintPrompt().IsWindowVisible()); }},
        {"600 hides the name list", 600, 0, [] { GetDlgNamePageList().ShowWindow(SW_SHOW); },
         [] { EXPECT_FALSE(GetDlgNamePageList().IsWindowVisible()); }},
        {"601 hides the trip window", 601, 0, [] { GetDlgRelationTeleport().ShowWindow(SW_SHOW); },
         [] { EXPECT_FALSE(GetDlgRelationTeleport().IsWindowVisible()); }},
        {"896 hides the VIP bar", 896, 0, [] { GetDlgVipBar().ShowWindow(SW_SHOW); },
         [] { EXPECT_FALSE(GetDlgVipBar().IsWindowVisible()); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pszName);
        c.prepare();
        // Called after prepare and before the call, so packets that the preparation may cause are
        // not counted as the command's.
        kit.Sent();
        // 789 and 896 have their bodies at the message map itself, while the others in this list
        // are found at the last dispatcher, so for those the call has to pass the command on.
        kit.Shell().Dlg().OnMyMessage(c.dwId, c.dwData);
        kit.RunFrames(1);
        c.check();
        // The route panel is hidden here and not by the fixture. A ranking left open would also
        // turn a following 444 into a close.
        for (CJxBaseWindow* pWnd : std::initializer_list<CJxBaseWindow*>{
                 &GetDlgFriendShareRank(), &GetDlgBoothTargetList(), &GetDlgSynAnnouncement(), &GetDlgPathPanel()})
            pWnd->ShowWindow(SW_HIDE);
        // -1 marks an empty slot. Without this the 44 that command 444 puts in slot 2 could still
        // be there for the cases after it.
        for (int nSlot = 0; nSlot < 3; ++nSlot) GetDlgMain().SetPanelKind(nSlot, -1);
    }
}

}  // namespace
