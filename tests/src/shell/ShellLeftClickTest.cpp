// The left press and release on the world: each step of the press's order,
// from the ground walk to the gates that end it early.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "creatures/PairActionManager.h"
#include "gui/DlgContinuePrompt.h"
#include "items/Distil.h"
#include "map/LeaveMsg.h"
#include "map/MapItemManager.h"
#include "tests/src/shell/ShellInputKit.h"
#include "ui/main/DlgEmoteSelect.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgNpcScriptDialog.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/AutoPathManager.h"
#include "tests/support/HeroPackages.h"
#include "items/ItemTypeData.h"

namespace {

using shellinput::kCtrl;
using shellinput::kShift;
using ShellLeftClickTest = shellinput::ShellInputTest;

// A walk is command type 4, with the pressed cell as its target. A Ctrl run ends in the same type,
// so the click sound is what tells the two apart in these tests.
TEST_F(ShellLeftClickTest, AGroundClickWalksMarksTheCellAndHoldsTheButton) {
    PressCell(10, 16);
    EXPECT_EQ(g_objHero.GetCommand().iType, 4);
    EXPECT_EQ(g_objHero.GetCommand().posTarget.x, 10);
    EXPECT_EQ(g_objHero.GetCommand().posTarget.y, 16);
    ASSERT_EQ(m_sounds.size(), 1u);
    EXPECT_EQ(m_sounds[0], "sound/click.wav");
    EXPECT_EQ(CountMarks(), 1);
    EXPECT_EQ(m_dlg.m_bLeftHeld, 1u);

    // The release is given a window point rather than the pressed cell, and the held flag drops
    // all the same.
    m_dlg.OnLButtonUp(0, CPoint(5, 5));
    EXPECT_EQ(m_dlg.m_bLeftHeld, 0u);
}

TEST_F(ShellLeftClickTest, ABlockedCellGetsNoMark) {
    // Only the mark depends on the cell's mask. The button still counts as held, so a blocked cell
    // does not end the press early.
    GetGameMap()->SetMask(12, 12, 1);
    PressCell(12, 12);
    EXPECT_EQ(CountMarks(), 0);
    EXPECT_EQ(m_dlg.m_bLeftHeld, 1u);
}

TEST_F(ShellLeftClickTest, CtrlRunsUnlessTheMapOrTheRunLockForbids) {
    // Each refusal is set up alone. The map flag is taken back before the run lock is tried, so
    // "run locked" can only come from the lock, and the last press shows that the same click runs
    // once both are gone.
    GetGameMap()->SetFlag(0x80000000u, 0);
    PressCell(10, 16, kCtrl);
    EXPECT_EQ(CountChat("no running here"), 1u);
    EXPECT_NE(g_objHero.GetCommand().iType, 4);

    GetGameMap()->SetFlag(0, 0);
    g_objHero.m_bRunLock = TRUE;
    PressCell(10, 16, kCtrl);
    EXPECT_EQ(CountChat("run locked"), 1u);
    EXPECT_NE(g_objHero.GetCommand().iType, 4);

    g_objHero.m_bRunLock = FALSE;
    PressCell(10, 16, kCtrl);
    EXPECT_EQ(g_objHero.GetCommand().iType, 4);
    EXPECT_TRUE(m_sounds.empty());  // a run plays no click sound
}

TEST_F(ShellLeftClickTest, ShiftJumpsToTheCell) {
    // A jump is command type 5 and, unlike a walk, leaves no mark on its cell.
    PressCell(10, 13, kShift);
    EXPECT_EQ(g_objHero.GetCommand().iType, 5);
    EXPECT_EQ(CountMarks(), 0);
}

TEST_F(ShellLeftClickTest, AWaitingClientDoesNothingAfterTheFocusStep) {
    // The waiting status ends the press before the sound, the mark and the held flag, so all three
    // must stay as they were.
    g_nStatus = _STATUS_WAITING;
    PressCell(10, 16);
    EXPECT_TRUE(m_sounds.empty());
    EXPECT_EQ(CountMarks(), 0);
    EXPECT_EQ(m_dlg.m_bLeftHeld, 0u);
}

TEST_F(ShellLeftClickTest, APendingActionIsOnlyCleared) {
    // The first pass leaves its own field at zero, so the second pass tests the other field alone.
    // Either one is enough to use up the whole press: it is cleared and no walk effects follow.
    for (DWORD* pPending : {&m_dlg.m_dwPendingItemAction, &m_dlg.m_dwPendingPickAction}) {
        *pPending = 108;
        PressCell(10, 16);
        EXPECT_EQ(*pPending, 0u);
        EXPECT_TRUE(m_sounds.empty());
        EXPECT_EQ(CountMarks(), 0);
    }
}

TEST_F(ShellLeftClickTest, TheWalkLockKeepsTheHeroButMarksTheCell) {
    // The walk lock holds back only the hero's command. The sound and the mark still come, unlike
    // with the run lock, which refuses with a chat line.
    g_objHero.m_bWalkLock = TRUE;
    PressCell(10, 16);
    EXPECT_NE(g_objHero.GetCommand().iType, 4);
    EXPECT_EQ(CountMarks(), 1);
    EXPECT_EQ(m_sounds.size(), 1u);
}

TEST_F(ShellLeftClickTest, ChatNamesAndLinks) {
    CChatClickState& click = GetChatClickState();
    // "SYSTEM" does nothing, not even a walk.
    click.strName = "SYSTEM";
    PressCell(10, 16);
    EXPECT_TRUE(m_sounds.empty());
    EXPECT_TRUE(GetDlgChatBar().GetTarget().empty());

    // A speaker becomes the private target; the line's channel picks the bar's.
    click.strName = "Ann";
    // Chat lines and the chat bar number their channels differently: line channel 2003 becomes
    // 5004 in the bar, so the value cannot be carried over as it is.
    click.dwLineChannel = 2003;
    PressCell(10, 16);
    EXPECT_EQ(GetDlgChatBar().GetTarget(), "Ann");
    EXPECT_EQ(GetDlgChatBar().GetChannel(), 5004);
    EXPECT_TRUE(m_sounds.empty());

    // Links of kinds 2 and 3 go to the one opener, which takes web addresses only.
    CChatLinkRecord link;
    link.dwKind = 3;
    link.strText = "file:///etc/passwd";
    // Only the address of a local record is handed over. The press must set the hovered link back
    // to null, or the manager would keep pointing at a record that dies with this test.
    GetChatMsgManager().SetHoveredLink(&link);
    PressCell(10, 16);
    EXPECT_EQ(GetChatMsgManager().GetHoveredLink(), nullptr) << "the click takes the link";
    EXPECT_TRUE(m_sounds.empty());
    // The press returns nothing to check, so the opener is also called directly. Empty text, null
    // and an address that is not a web address each give 0.
    EXPECT_EQ(m_dlg.OpenLinkText(""), 0);
    EXPECT_EQ(m_dlg.OpenLinkText(nullptr), 0);
    EXPECT_EQ(m_dlg.OpenLinkText("file:///etc/passwd"), 0);
}

TEST_F(ShellLeftClickTest, TheReleaseAsksForTheLastLeaveMessage) {
    // Both values start nonzero so that their clearing shows: releasing the left button also
    // resets the right button's held flag and the press value. With no leave message waiting, no
    // command 86 goes out.
    m_dlg.m_bRightHeld = 1;
    m_dlg.m_dwPressValue = 7;
    m_dlg.OnLButtonUp(0, CPoint(10, 10));
    EXPECT_EQ(CountDataCommands(86), 0u);
    EXPECT_EQ(m_dlg.m_bRightHeld, 0u);
    EXPECT_EQ(m_dlg.m_dwPressValue, 0u);

    CLeaveMsg* pMsg = CreateLeaveMsg();
    pMsg->SetSender("Bob");
    GetLeaveMsgManager()->Add(pMsg);
    // A release outside the window must not use up the message: the count stays 0 here, and the
    // next release inside still sends the request.
    m_dlg.OnLButtonUp(0, CPoint(2000, 10));  // outside the window
    EXPECT_EQ(CountDataCommands(86), 0u);
    m_dlg.OnLButtonUp(0, CPoint(10, 10));
    EXPECT_EQ(CountDataCommands(86), 1u);
}

TEST_F(ShellLeftClickTest, AHeldMainBarSkillIsRemovedWhenReleasedOffTheBar) {
    // The skill was lifted from the bar's first cell, whose entry it is.
    CDlgMain& dlgMain = GetDlgMain();
    HotkeyInfo entry;
    entry.nType = 2;
    entry.idObject = 7000;
    entry.nKey = 1;
    // The bar is cut down to this one entry, so index 0 below is the lifted cell.
    dlgMain.m_vecQuickSlot.assign(1, entry);
    g_bHoldingIcon = 1;
    m_dlg.GetHeld().dwGridCode = GRID_MAIN_QUICKBAR;
    m_dlg.OnLButtonUp(0, CPoint(10, 10));
    EXPECT_EQ(g_bHoldingIcon, 0);
    // The cell is emptied by setting its type to 0. The entry itself stays in the vector, which
    // reading index 0 relies on.
    EXPECT_EQ(dlgMain.m_vecQuickSlot[0].nType, 0);
    dlgMain.m_vecQuickSlot.clear();
}

// The press on a role under the mouse: the role the player set's hit test
// left, owned by the test.
class ShellLeftClickRoleTest : public shellinput::ShellInputTest {
protected:
    void SetUp() override {
        ShellInputTest::SetUp();
        // These numbered texts are what the tests compare boxes and chat lines with. They are
        // written after the base set-up and before the reload, which makes the client read them.
        m_folder.Write("data/text/press.txt",
                       "143365\tadvertise?\n143351\tnot yours, pick?\n161752\tstop the pair?\n"
                       "142505\tstop the route?\n10026\ttrading\n260002\tnot a player\n");
        platform::data::ReloadDataLibraries();
    }
    void TearDown() override {
        // The player set holds a plain pointer to a role owned by m_roles, so the focus is dropped
        // before the roles are destroyed further down.
        GetGameMap()->GetPlayerSet()->SetFocusPlayer(nullptr);
        GetChatClickState() = CChatClickState{};
        GetDlgContinuePrompt().ShowWindow(0);
        GetAutoPathManager()->Stop();
        GetPairActionManager()->GetPairBlock()->nState = 0;
        GetDistil()->Reset();
        g_objHero.GetTrade().bOpen = FALSE;
        g_objHero.ClearPackages();
        m_roles.clear();
        ShellInputTest::TearDown();
    }
    // Puts a role straight into the focus, so no hit test has to find it. The returned pointer
    // stays good until TearDown: when the vector grows it moves the unique_ptrs, not the players.
    CPlayer* FocusRole(OBJID id, int nKind) {
        auto p = std::make_unique<CPlayer>();
        p->SetID(id);
        p->m_Info.nRoleKind = nKind;
        p->SetLayer(GetGameMap()->GetInteractiveLayer());
        // The qualified name runs CRole's own version, even if CPlayer has one of the same name.
        p->CRole::SetCellPos(12, 10);
        m_roles.push_back(std::move(p));
        GetGameMap()->GetPlayerSet()->SetFocusPlayer(m_roles.back().get());
        return m_roles.back().get();
    }
    // Looks through all recorded commands for the pair, so it tells that one was posted, not how
    // often or in what order.
    bool Posted(DWORD dwCmd, DWORD dwData) {
        for (const auto& c : Commands())
            if (c.dwCmd == dwCmd && c.dwData == dwData) return true;
        return false;
    }
    std::vector<std::unique_ptr<CPlayer>> m_roles;
};

TEST_F(ShellLeftClickRoleTest, TheChatIconsOpenTheBroadcastAndNewsPanels) {
    CChatClickState& click = GetChatClickState();
    click.ptIcon[0] = {100, 100};
    click.ptIcon[1] = {200, 100};
    CDlgMain& dlgMain = GetDlgMain();
    dlgMain.SetPanelKind(1, 0);
    // The point lies 19 pixels right of and below the icon's corner at (100, 100) and still hits
    // it.
    m_dlg.OnLButtonDown(0, CPoint(119, 119));
    EXPECT_EQ(dlgMain.GetPanelKind(1), 109);
    EXPECT_TRUE(m_sounds.empty());

    // Without the news flag the news icons are not there: the press walks.
    dlgMain.SetPanelKind(1, 0);
    m_dlg.OnLButtonDown(0, CPoint(205, 105));
    EXPECT_EQ(dlgMain.GetPanelKind(1), 0);
    EXPECT_EQ(m_sounds.size(), 1u);

    click.bNewsFlag = TRUE;
    m_dlg.OnLButtonDown(0, CPoint(205, 105));
    EXPECT_EQ(dlgMain.GetPanelKind(1), 163);

    // The advertisement 25 pixels right of the news icon asks first, or on
    // the advertising channel says so.
    m_dlg.OnLButtonDown(0, CPoint(230, 105));
    const auto confirms = TakeConfirms();
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].nOkCmd, 474);
    EXPECT_EQ(confirms[0].strText, "advertise?");
    // On channel 5008 the same press opens no box and posts message 143368 instead.
    GetDlgChatBar().SetChannel(5008);
    m_dlg.OnLButtonDown(0, CPoint(230, 105));
    EXPECT_TRUE(TakeConfirms().empty());
    EXPECT_TRUE(Posted(1197, 143368));
    GetDlgChatBar().Reset();
}

TEST_F(ShellLeftClickRoleTest, TheContinuePromptRefusesAndTheEmotePanelCloses) {
    GetDlgContinuePrompt().ShowWindow(1);
    PressCell(10, 16);
    EXPECT_EQ(CountChat("continue"), 1u);
    EXPECT_TRUE(m_sounds.empty());
    // The prompt must be hidden again, or it would refuse the next press too. The emote panel, in
    // contrast, closes and lets the press go on to its click sound.
    GetDlgContinuePrompt().ShowWindow(0);

    GetDlgEmoteSelect().ShowWindow(1);
    PressCell(10, 16);
    EXPECT_FALSE(GetDlgEmoteSelect().IsWindowVisible());
    EXPECT_EQ(m_sounds.size(), 1u);
}

TEST_F(ShellLeftClickRoleTest, ARunningRouteAsksWhetherToStop) {
    GetAutoPathManager()->MoveTo(40, 40, nullptr, 0, 0, 1);
    PressCell(10, 16);
    auto confirms = TakeConfirms();
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].nOkCmd, 333);
    EXPECT_EQ(confirms[0].strText, "stop the route?");
    // The held flag is set although the click sound never comes, so the route's question falls
    // between those two steps.
    EXPECT_EQ(m_dlg.m_bLeftHeld, 1u);
    EXPECT_TRUE(m_sounds.empty());

    // In a paired action the box asks about the pair and the button is let go.
    GetPairActionManager()->GetPairBlock()->nState = 2;
    PressCell(10, 16);
    confirms = TakeConfirms();
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].strText, "stop the pair?");
    EXPECT_EQ(m_dlg.m_bLeftHeld, 0u);
}

TEST_F(ShellLeftClickRoleTest, AWalkHidesTheTalkWindows) {
    GetDlgNpcTalk().ShowWindow(1);
    GetDlgNpcScriptDialog().ShowWindow(1);
    PressCell(10, 16);
    EXPECT_FALSE(GetDlgNpcTalk().IsWindowVisible());
    EXPECT_FALSE(GetDlgNpcScriptDialog().IsWindowVisible());
}

TEST_F(ShellLeftClickRoleTest, ARoleOfAnotherKindWaitsForTheTradeAndIsRemovedInMode17) {
    CPlayer* pRole = FocusRole(700100, 2);
    // An open trade refuses the press before any request is sent. It is closed again below so that
    // the mode can be tested by itself.
    g_objHero.GetTrade().bOpen = TRUE;
    PressCell(12, 10);
    EXPECT_EQ(CountChat("trading"), 1u);
    EXPECT_TRUE(NoRoleRequest());
    g_objHero.GetTrade().bOpen = FALSE;

    // Mode 17: message 2031 action 3 removes the role.
    m_dlg.m_nOperateMode = 17;
    PressCell(12, 10);
    EXPECT_EQ(SentRoleRequests(), (std::vector<RoleRequest>{{2031, 3, pRole->GetRoleId()}}));
    // Mode 17 lasts for one press. Its return to 0 is what makes the same click below send action
    // 0 instead of 3.
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);

    // Mode 0: the talk of the kind, message 2031 action 0.
    PressCell(12, 10);
    EXPECT_EQ(SentRoleRequests(), (std::vector<RoleRequest>{{2031, 0, pRole->GetRoleId()}}));
}

TEST_F(ShellLeftClickRoleTest, AFriendRequestInTheOtherModesRefusesNonPlayers) {
    FocusRole(700200, 2);
    m_dlg.m_nOperateMode = 4;
    PressCell(12, 10);
    EXPECT_EQ(CountChat("not a player"), 1u);
    // A refusal uses up the mode as well, so the next press is an ordinary one.
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);
    EXPECT_TRUE(NoRoleRequest());
}

TEST_F(ShellLeftClickRoleTest, AHeldCreatureIsThrownAtTheCellAndTheDepotLockKeepsBagItems) {
    g_bHoldingIcon = 1;
    m_dlg.GetHeld().dwGridCode = GRID_CREATURE_PACKAGE;
    m_dlg.GetHeld().dwKey = 4321;
    testkit::PutInPackage(4321, 10700000, 1);
    // Forgets what was sent during the set-up, so the list below holds only what the press sends.
    ClearSent();
    PressCell(14, 10);
    // Dropped on the hero's neighbour towards the cell.
    EXPECT_EQ(ItemsSent(), (std::vector<ItemSent>{{3, 4321, 11 * 65536 + 10, 0}}));
    EXPECT_EQ(g_bHoldingIcon, 0);
    EXPECT_TRUE(m_sounds.empty());

    m_folder.Write("data/text/lock.txt", "300172\tdepot locked\n");
    platform::data::ReloadDataLibraries();
    g_bHoldingIcon = 1;
    m_dlg.GetHeld().dwGridCode = GRID_ITEM_BAG;
    g_objHero.m_bDepotLock = TRUE;
    PressCell(14, 12);
    EXPECT_EQ(CountChat("depot locked"), 1u);
    // The refused item stays in the hand, whereas the thrown creature left it.
    EXPECT_EQ(g_bHoldingIcon, 1);
    // This class's TearDown resets neither the depot lock nor the held icon, so the test does it.
    g_objHero.m_bDepotLock = FALSE;
    g_bHoldingIcon = 0;
}

TEST_F(ShellLeftClickRoleTest, AnotherOwnersProtectedItemAsksBeforeThePickUp) {
    MapItemInfo item{};
    item.idItem = 880001;
    item.nPosX = 11;
    item.nPosY = 11;
    item.idOwner = 1000999;
    item.dwOwnerTimeLeft = 30;
    m_dlg.PickItem(&item, 11, 11);
    const auto confirms = TakeConfirms();
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].nOkCmd, 411);
    EXPECT_EQ(confirms[0].strText, "not yours, pick?");
    // While the question is open, the item's id and cell are kept in the dialog's own record, and
    // the hero has no pick-up command yet.
    EXPECT_EQ(m_dlg.m_objPendingPick.idItem, 880001u);
    EXPECT_EQ(m_dlg.m_objPendingPick.nCellX, 11);
    // The hero goes to pick the item up with a pick-up command.
    auto picking = [] {
        const CommandInfo& cmd = g_objHero.m_Info.cmdProc;
        return cmd.iType == _COMMAND_PICKUP && cmd.idTarget == 880001u && cmd.posTarget.x == 11 && cmd.posTarget.y == 11;
    };
    EXPECT_FALSE(picking());

    // The hero's own item, and one whose protection ran out, are picked at once.
    const struct {
        OBJID idOwner;
        DWORD dwTimeLeft;
    } kFree[] = {{g_objHero.GetRoleId(), 30}, {1000999, 0}, {0, 0}};
    for (const auto& c : kFree) {
        // Without this reset, the pick-up command of the pass before would satisfy picking() even
        // if the current item were refused.
        g_objHero.m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
        item.idOwner = c.idOwner;
        item.dwOwnerTimeLeft = c.dwTimeLeft;
        m_dlg.PickItem(&item, 11, 11);
        EXPECT_TRUE(TakeConfirms().empty());
        EXPECT_TRUE(picking());
    }

    // While distilling the pick-up is refused.
    g_objHero.m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
    ItemTypeInfo egg;
    egg.SetName("egg");
    GetItemTypeData()->SetItemType(10700001, egg);
    CItem* pFed = new CItem;
    ASSERT_TRUE(pFed->Create(7703, 10700001));
    // An item in the package with time left is all that puts the hero into distilling here.
    pFed->SetPetTimeLeft(600);
    testkit::PutInPackage(pFed, 1);
    m_dlg.PickItem(&item, 11, 11);
    EXPECT_FALSE(picking());
    EXPECT_TRUE(Posted(1197, 240260));
    g_objHero.ClearPackages();
    // TearDown clears the packages but not the item types, so the egg's type is removed here.
    GetItemTypeData()->Clear();
}

TEST_F(ShellLeftClickRoleTest, AClickedNameReachesOnlyTheSyndicateNameBox) {
    CDlgConfirm& confirm = GetDlgConfirm();
    confirm.SetInputText("");
    // A box of another type is tried first, with the input emptied, so any text found afterwards
    // would have come from the clicked name.
    confirm.ShowByType(999999, "a notice", 0, 0, 0, 0);
    confirm.SetClickedName("Wolves");
    EXPECT_STREQ(confirm.GetInputText(), "") << "another box takes no clicked name";
    confirm.ShowByType(518, nullptr, 0, 0, 0, 0);
    confirm.SetClickedName("Wolves");
    EXPECT_STREQ(confirm.GetInputText(), "Wolves");
    // The name must reach the edit control as well as the stored input text.
    EXPECT_EQ(confirm.NameEdit().GetText(), "Wolves");
    confirm.ShowWindow(SW_HIDE);
    EXPECT_FALSE(confirm.IsWaitingSynName()) << "hiding ends the wait";
    confirm.SetInputText("");
}

}  // namespace
