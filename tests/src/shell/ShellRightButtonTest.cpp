// The right button's cancel order and cast, the double click, the wheel,
// walking towards the mouse and the sound muted while the window is inactive.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/SharedHelpers.h"
#include "chat/ChatClick.h"
#include "gui/KvGrid.h"
#include "hero/Magic.h"
#include "map/GameMap.h"
#include "map/MapPlacement.h"
#include "role/GamePlayerSet.h"
#include "platform/data/DataLibraries.h"
#include "platform/data/RoleData.h"
#include "platform/ui/Input.h"
#include "shell/ClientState.h"
#include "tests/src/shell/ShellInputKit.h"
#include "tests/support/MagicTables.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/trade/DlgNpcScriptDialog.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/relations/DlgGroup.h"
#include "ui/system/DlgConfirm.h"
#include "views/MissionManager.h"
#include "ui/character/DlgHeads.h"

namespace {

using shellinput::kCtrl;

// Each test starts with magic 7000 learned by the hero and tied to the right button's quick slot,
// so a press that nothing intercepts records exactly one cast. A press that cancels something
// therefore shows itself by an empty request list. The hero, the main dialog and the chat click
// state are globals that outlive the fixture, which is why TearDown puts them back.
class ShellRightButtonTest : public shellinput::ShellInputTest {
protected:
    void SetUp() override {
        ShellInputTest::SetUp();
        m_folder.Write("data/text/right.txt", "300240\t%s is a friend\n300242\tbefriend %s?\n");
        m_folder.Write("data/roledata/sound.tsv", "Sound\tFile\n10001\tsound/click.wav\n10024\tsound/cancel.wav\n");
        // The files written above reach the text and sound lookups through this reload, so a row
        // added after it would need another reload, as the click effect test does.
        platform::data::ReloadDataLibraries();
        MagicTypeRecord info{};
        info.idMagicType = 7000;
        info.dwTargetFlags = 2;
        g_objHero.InsertMagic(new CMagic(info), 0);
        testkit::AddMagicTableType(m_folder, 7000);
        HotkeyInfo entry;
        entry.nSlot = 8;
        entry.nType = 2;
        entry.idObject = 7000;
        // The key ties this entry to the right button, and idObject must name the magic inserted
        // above (7000) for the recorded cast to match.
        entry.nKey = CMyShellDlg::RIGHT_BUTTON_SLOT_KEY;
        // assign replaces the whole bar, so no other slot can answer the press.
        GetDlgMain().m_vecQuickSlot.assign(1, entry);
        g_objHero.m_vecMagicRequest.clear();
    }
    void TearDown() override {
        g_objHero.ClearMagic();
        g_objHero.m_vecMagicRequest.clear();
        GetDlgMain().m_vecQuickSlot.clear();
        // The gate test leaves the mine mark on, and with it the next test's press would not cast.
        GetDlgMain().SetMineMark(FALSE, 0);
        g_objHero.ClearTeam();
        GetChatClickState() = CChatClickState{};
        // Boxes still pending are drained here so that the next test does not count them as its
        // own.
        TakeConfirms();
        TakeMsgBox();
        ShellInputTest::TearDown();
    }
    // Counts the requests the hero has recorded since the list was last cleared, so a test that
    // needs a fresh count clears the list itself.
    size_t Casts() const { return g_objHero.m_vecMagicRequest.size(); }
    void Press(UINT nFlags = 0) { m_dlg.OnRButtonDown(nFlags, CPoint(300, 300)); }
};

TEST_F(ShellRightButtonTest, OnePressCancelsOneThing) {
    // Held, then the item-target modes, then the operate mode; nothing is cast.
    auto grid = std::make_unique<CKvGrid>();
    grid->PreSetParam(10, 4, 25);
    // The dialog gets only a raw pointer to the grid. Code 25 is also the one the held item names
    // as its grid, which lets the cancel find where the item came from.
    m_dlg.SetGridOfCode(25, grid.get());
    // All three cancellable states are set at once, so the order can be seen: the first press
    // clears the hold but leaves action 108, the second clears 108 but leaves mode 29, and the
    // third ends the mode.
    g_bHoldingIcon = 1;
    m_dlg.GetHeld().dwGridCode = 25;
    m_dlg.m_dwPendingItemAction = 108;
    m_dlg.m_nOperateMode = 29;
    Press();
    EXPECT_EQ(g_bHoldingIcon, 0);
    EXPECT_EQ(m_dlg.m_dwPendingItemAction, 108u);
    Press();
    EXPECT_EQ(m_dlg.m_dwPendingItemAction, 0u);
    EXPECT_EQ(m_dlg.GetOperateMode(), 29);
    // Emptied here so that the single cancel sound checked below belongs to the third press.
    m_sounds.clear();
    Press();
    EXPECT_EQ(m_dlg.GetOperateMode(), 0);
    EXPECT_EQ(CountCommands(4205), 1u);
    ASSERT_EQ(m_sounds.size(), 1u);
    EXPECT_EQ(m_sounds[0], "sound/cancel.wav");
    EXPECT_EQ(Casts(), 0u);
    // A press spent on a cancel does not count as the button being held; only the casting press
    // below sets the flag.
    EXPECT_EQ(m_dlg.m_bRightHeld, 0u);
    // Now the press casts the right-button slot.
    Press();
    EXPECT_EQ(Casts(), 1u);
    EXPECT_EQ(m_dlg.m_bRightHeld, 1u);
    // The grid dies with this test body while the dialog lives on in the fixture, so its pointer
    // has to be withdrawn first.
    m_dlg.SetGridOfCode(25, nullptr);
}

// In the castle placement mode the press takes the preview from under the
// mouse and puts the castle's placements back.
TEST_F(ShellRightButtonTest, InThePlacementModeThePressTakesThePreviewAway) {
    CPlayer* pPreview = new CPlayer;
    pPreview->SetID(ID_PLACE_PREVIEW);
    // The player set takes the preview over, so the test does not delete it.
    GetGameMap()->GetPlayerSet()->AddPlayer(pPreview, 12, 12);
    // A placement in progress: not idle, with 71 as its id. Both must return to their resting
    // values, 1 and 0, after the press.
    g_objHero.m_bPlaceIdle = 0;
    g_objHero.m_idPlacement = 71;
    // Without this check the later EXPECT_FALSE would also pass if the preview had never been
    // found.
    ASSERT_TRUE(g_objHero.HasPreviewRole());
    m_dlg.m_nOperateMode = 15;
    Press();
    EXPECT_FALSE(g_objHero.HasPreviewRole());
    EXPECT_TRUE(g_objHero.m_bPlaceIdle);
    EXPECT_EQ(g_objHero.m_idPlacement, 0u);
    m_dlg.m_nOperateMode = 0;
}

TEST_F(ShellRightButtonTest, TheCastAndItsGates) {
    const struct {
        // Ctrl does not change the number of casts, only nForce in the recorded request. Status 65
        // is 2 * 32 + 1, the bit of value 2 in the third 32-bit word, and it stops the cast
        // altogether.
        const char* pszCase;
        int nStatus;
        UINT nFlags;
        size_t nCasts;
        int nForce;
    } kCases[] = {
        {"plain", 0, 0, 1, 0},
        {"with Ctrl", 0, kCtrl, 1, 1},
        {"status bit 2 of the third word", 65, 0, 0, 0},
    };
    // The PK mode is a global, so it is saved here and put back after the loop.
    const int nOldPk = g_nPkMode;
    g_nPkMode = 0;
    for (const auto& c : kCases) {
        g_objHero.m_vecMagicRequest.clear();
        // Clears all the status words, so the row's own bit is the only one set.
        g_objHero.SetStatus(0, 0, 0, 0);
        if (c.nStatus) SetStatusBit(c.nStatus, true);
        Press(c.nFlags);
        // ASSERT rather than EXPECT, because the checks below read element 0 of the request list.
        ASSERT_EQ(Casts(), c.nCasts) << c.pszCase;
        if (c.nCasts) {
            EXPECT_EQ(g_objHero.m_vecMagicRequest[0].idMagicType, 7000u);
            EXPECT_EQ(g_objHero.m_vecMagicRequest[0].nForce, c.nForce) << c.pszCase;
        }
    }
    g_nPkMode = nOldPk;
    g_objHero.SetStatus(0, 0, 0, 0);
    // While the client waits only the mouse position is stored.
    g_objHero.m_vecMagicRequest.clear();
    g_nStatus = _STATUS_WAITING;
    // This point differs from the (300, 300) of Press, so finding it stored proves that this press
    // was the one that stored it.
    m_dlg.OnRButtonDown(0, CPoint(123, 45));
    g_nStatus = _STATUS_NORMAL;
    int nX = 0, nY = 0;
    GetMousePos(&nX, &nY);
    EXPECT_EQ(nX, 123);
    EXPECT_EQ(nY, 45);
    EXPECT_EQ(Casts(), 0u);
    // The mine marks end without a cast and leave operate mode 1000.
    GetDlgMain().SetMineMark(1, 3);
    Press();
    EXPECT_EQ(Casts(), 0u);
    EXPECT_EQ(m_dlg.GetOperateMode(), 1000);
}

TEST_F(ShellRightButtonTest, TheCastHidesTheTalkWindowsAndAllianceModesShowTheSyndicatePage) {
    // Both windows must be open beforehand, or their being hidden afterwards would prove nothing.
    GetDlgNpcTalk().ShowWindow(1);
    GetDlgNpcScriptDialog().ShowWindow(1);
    Press();
    EXPECT_EQ(Casts(), 1u);
    EXPECT_FALSE(GetDlgNpcTalk().IsWindowVisible());
    EXPECT_FALSE(GetDlgNpcScriptDialog().IsWindowVisible());

    // A cancel ends before the talk windows are reached.
    CDlgMain& dlgMain = GetDlgMain();
    for (int nMode : {22, 27}) {
        // Reopened every round, so that its staying visible shows the cancel never got as far as
        // hiding it.
        GetDlgNpcTalk().ShowWindow(1);
        GetDlgSyndicate().ShowWindow(SW_HIDE);
        // Page 0 and sub-page 5 differ from the expected 2 and 0, so both values can only come
        // from the press.
        dlgMain.m_nSynPage = 0;
        dlgMain.m_nSynSubPage = 5;
        m_dlg.m_nOperateMode = nMode;
        Press();
        EXPECT_EQ(m_dlg.GetOperateMode(), 0) << nMode;
        EXPECT_TRUE(dlgMain.IsSynWindowShown()) << nMode;
        EXPECT_EQ(dlgMain.m_nSynPage, 2) << nMode;
        EXPECT_EQ(dlgMain.m_nSynSubPage, 0) << nMode;
        EXPECT_TRUE(GetDlgNpcTalk().IsWindowVisible()) << nMode;
    }
    GetDlgNpcTalk().ShowWindow(0);
    GetDlgSyndicate().ShowWindow(SW_HIDE);
    dlgMain.m_nSynPage = 0;
}

TEST_F(ShellRightButtonTest, DoubleClickOnAMemberRowOpensPrivateTalk) {
    // The hero joins first, yet the head at index 0 yields Mate below: the hero's own entry takes
    // no row.
    g_objHero.AddTeamMember({g_objHero.GetID(), 100, 100});
    CTeamMemberInfo mate{1000888, 100, 100};
    std::snprintf(mate.szName, sizeof mate.szName, "Mate");
    mate.dwPortrait = 1;
    g_objHero.AddTeamMember(mate);
    CDlgGroup& group = GetDlgGroup();
    // The first click, at (20, 110), falls 10 right of and 10 below this corner and so hits the
    // head. The second, at (500, 500), is well clear of it.
    group.m_imgHead[0].NotifyMoveWnd(10, 100, 100, 30);
    group.SetGroupContain();
    GetChatClickState().strName = "Someone";  // no friendship question this time
    m_dlg.OnLButtonDblClk(0, CPoint(20, 110));
    EXPECT_EQ(GetDlgChatBar().GetTarget(), "Mate");
    EXPECT_EQ(GetDlgChatBar().GetChannel(), 5004);
    EXPECT_TRUE(GetDlgChatBar().IsInputFocused());
    // A name is waiting in the chat click state, yet nothing is asked: the member row takes the
    // click first and the left button does not count as held.
    EXPECT_TRUE(TakeConfirms().empty());
    EXPECT_EQ(m_dlg.m_bLeftHeld, 0u);

    // Elsewhere the picked name is asked about; the left flag is set.
    m_dlg.OnLButtonDblClk(0, CPoint(500, 500));
    const auto confirms = TakeConfirms();
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0].dwKind, 100001u);
    // Text 300242, "befriend %s?", filled with the name stored above.
    EXPECT_EQ(confirms[0].strText, "befriend Someone?");
    EXPECT_EQ(confirms[0].nOkCmd, 4238);
    EXPECT_EQ(m_dlg.m_bLeftHeld, 1u);
}

TEST_F(ShellRightButtonTest, WheelZoomStaysWithinItsLimits) {
    m_dlg.m_nViewZoom = 100;
    const struct {
        // One notch is 120 and moves the zoom by 25; rolling forward lowers it, rolling back
        // raises it. The range is 100 to 200. The last step gives 175 straight after a notch that
        // was stopped at 200, so a notch beyond the limit is dropped and not saved up.
        short zDelta;
        int nZoom;
    } kSteps[] = {{120, 100}, {-120, 125}, {-120, 150}, {-120, 175}, {-120, 200}, {-120, 200}, {120, 175}};
    for (const auto& step : kSteps) {
        m_dlg.OnMouseWheel(0, step.zDelta, CPoint(10, 10));
        EXPECT_EQ(m_dlg.m_nViewZoom, step.nZoom);
    }
}

TEST_F(ShellRightButtonTest, DeactivationMutesAndRestoresTheSavedPercent) {
    IRoleData* pRoleData = RoleDataQuery();
    // Two separate values are muted: the saved percent, 37, drives the volume (37 / 100 = 0.37),
    // while the hero's sound value is 80. Using different numbers shows that each comes back from
    // its own source.
    pRoleData->SetInfo104(37);
    g_objHero.SetSoundValue(80);
    // The first argument is the activation state, 0 for inactive and 1 for active; the last tells
    // whether the window is minimised.
    m_dlg.OnActivate(0, nullptr, FALSE);
    EXPECT_EQ(g_objHero.GetSoundValue(), 0);
    EXPECT_EQ(pRoleData->GetSoundVolume(), 0.0);
    m_dlg.OnActivate(1, nullptr, FALSE);
    EXPECT_EQ(g_objHero.GetSoundValue(), 80);
    EXPECT_DOUBLE_EQ(pRoleData->GetSoundVolume(), 0.37);
    // Minimised: nothing changes.
    m_dlg.OnActivate(0, nullptr, TRUE);
    EXPECT_EQ(g_objHero.GetSoundValue(), 80);
    // The role data object is shared, so full volume is put back for later tests.
    pRoleData->SetInfo104(100);
}

TEST_F(ShellRightButtonTest, HeldWalkingAsksBeforeLeavingAMissionRegion) {
    int nX = 0, nY = 0;
    GetGameMap()->Cell2Screen(10, 16, &nX, &nY);
    // WalkToMouse takes no point, so its goal comes from the mouse position stored here.
    SetMousePos(nX, nY, 0);
    m_dlg.m_bLeftHeld = 1;
    // The hero's cell is a mission region (type 1); the mouse cell is not.
    CMyPos posHero{0, 0};
    g_objHero.GetPos(&posHero);
    // The region is a single cell on the hero's own map, so any step takes the hero out of it.
    m_folder.Write("ini/Region.ini", "[Region1]\nMapID=" + std::to_string(GetGameMap()->GetDocID()) + "\nX=" +
                                         std::to_string(posHero.x) + "\nY=" + std::to_string(posHero.y) +
                                         "\nCx=1\nCy=1\nRegionType=1\n");
    GetGameMap()->GetRegionTables().LoadRegions("ini/Region.ini");
    CMissionManager* pMission = GetMissionManager();
    // The time is set 60 ahead of the clock, so the teleport is still pending when the walk is
    // tried.
    pMission->SetTeleport(1, static_cast<int>(platform::clock::Now()) + 60, 5);
    TakeConfirms();
    m_dlg.WalkToMouse();
    const auto confirms = TakeConfirms();
    ASSERT_EQ(confirms.size(), 1u) << "the confirm box asks before the hero leaves";
    EXPECT_EQ(confirms[0].dwKind, 100002u);
    EXPECT_EQ(confirms[0].nOkCmd, 3827);
    // Type 4 is the walk command checked further down; it must not be given while the question is
    // open.
    EXPECT_NE(g_objHero.GetCommand().iType, 4);
    // With the teleport and the region both gone, the same call walks at once and asks nothing.
    pMission->SetTeleport(0, 0, 0);
    GetGameMap()->GetRegionTables().Clear();
    m_dlg.WalkToMouse();
    int nCellX = 0, nCellY = 0;
    // The target is compared with the cell that the stored screen point converts back to, not with
    // the literal 10, 16, so the check does not depend on an exact round trip.
    GetGameMap()->Screen2Cell(nX, nY, &nCellX, &nCellY);
    EXPECT_EQ(g_objHero.GetCommand().iType, 4);
    EXPECT_EQ(g_objHero.GetCommand().posTarget.x, nCellX);
    EXPECT_EQ(g_objHero.GetCommand().posTarget.y, nCellY);
    m_dlg.m_bLeftHeld = 0;
}

TEST_F(ShellRightButtonTest, AClickEffectKeepsItsPointAndOnlyTheNamedEffect) {
    m_folder.Write("data/roledata/05.tsv", "Type\tEffect\tDropSound\n7001\tclickstar\tNULL\n7002\tclickring\tNULL\n"
                                           "7003\tNULL\tNULL\n");
    platform::data::ReloadDataLibraries();
    m_dlg.ShowClickEffect(100, 200, 7001);
    EXPECT_EQ(m_dlg.m_ptClickEffect.x, 100);
    EXPECT_EQ(m_dlg.m_ptClickEffect.y, 200);
    EXPECT_TRUE(m_dlg.m_objClickEffect.Test("clickstar"));
    m_dlg.ShowClickEffect(300, 40, 7002);
    // Each call replaces the effect set, so the previous click's effect does not play on beside
    // the new one.
    EXPECT_FALSE(m_dlg.m_objClickEffect.Test("clickstar"));
    EXPECT_TRUE(m_dlg.m_objClickEffect.Test("clickring"));
    EXPECT_EQ(m_dlg.m_ptClickEffect.x, 300);
    // A record naming no effect, or no record, only clears the set.
    for (DWORD idEffect : {7003u, 7999u}) {
        m_dlg.ShowClickEffect(1, 2, idEffect);
        EXPECT_FALSE(m_dlg.m_objClickEffect.Test("clickring")) << idEffect;
        // NULL in the table means no effect and must not be added as if it were an effect's name.
        EXPECT_FALSE(m_dlg.m_objClickEffect.Test("NULL")) << idEffect;
    }
}

TEST_F(ShellRightButtonTest, APressHidesTheTargetHeadsPlayerMenu) {
    CDlgPlayerMenu& menu = GetDlgTargetHead().m_dlgMenu;
    menu.ShowWindow(1);
    Press();
    EXPECT_FALSE(menu.IsWindowVisible());
    // Hiding the menu does not use up the press as a cancel does: the cast still follows.
    EXPECT_EQ(Casts(), 1u);
}

}  // namespace
