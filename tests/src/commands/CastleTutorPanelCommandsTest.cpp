// Commands of the second dispatcher for the account lock, the castle leave,
// the corps-war bar and bonus, the recommendation and return panels, posted
// to the sample client as the game posts them.
#include <gtest/gtest.h>

#include <string>

#include "base/PostCmd.h"
#include "gui/MyProgress.h"
#include "gui/MyRichStatic.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "social/CastleManager.h"
#include "tests/support/ChatLines.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "ui/activities/ActivityDialogs.h"
#include "ui/main/DlgMain.h"
#include "ui/organisation/OrganisationDialogs.h"
#include "ui/system/DlgConfirm.h"
#include "ui/system/DlgSubmitForm.h"
#include "ui/system/SystemDialogs.h"
#include "views/CorpsWarManager.h"

namespace {

// Runs numbered commands through the sample client's main dialog and checks the windows, message
// boxes, controls, panel slots and chat lines they leave behind. The texts set up here are loaded
// by the fixture's kit, so the tests can compare complete sentences with what a box or chat line
// shows. A command goes in by one of two ways: posted and followed by frames, or sent straight to
// the dialog when its effect must be there on return. The hero, the castle manager, the map and
// the client status are globals shared between tests, so each value changed has to be put back by
// the test itself or by the fixture's destructor.
testkit::GalleryKitSetup CastleTutorTexts() {
    testkit::GalleryKitSetup setup;
    // Each entry is a text id, a tab and the text, ended by a newline. The expected strings in the
    // case tables are these texts with their fields filled in, so "Pay %.1f to leave?" must stay
    // in step with "Pay 1.0 to leave?".
    setup.strTexts =
        "220171\tBonus in %d min %d s.\n161072\tThe bonus time is over.\n145925\tPay %.1f to leave?\n"
        "160876\tLeave for the east?\n160877\tLeave for the west?\n161314\tThe return form was sent.\n"
        "160966\t%s holds %d of %d.\n160924\tThis castle is yours.\n160925\tThis castle is %s's.\n"
        "160834\tRemove the %s?\n";
    return setup;
}

class CastleTutorPanelCommandsTest : public ::testing::Test {
protected:
    CastleTutorPanelCommandsTest() : kit(CastleTutorTexts()), dlg(kit.Shell().Dlg()) {}
    // The body runs before the members are destroyed, so the kit still exists while the box is
    // closed and the globals are put back.
    ~CastleTutorPanelCommandsTest() override {
        testkit::CloseBox();
        g_nStatus = m_nStatus;
        GetGameUI()->SetValuePair(0, 0);
        g_objHero.SetCampValue(0);
        GetCastleManager()->SetOwnerName("");
    }
    // Queues the command and runs two frames, so that it has been handled when the expectations
    // are read. Tests that check what happens inside the call itself use dlg.SendMessage instead.
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        PostCmd(dwCmd, dwData);
        kit.RunFrames(2);
    }
    // Must stay declared above dlg: members are built in declaration order, and dlg is a reference
    // obtained from the kit.
    testkit::GalleryKit kit;
    testkit::RecordingShellDlg& dlg;
    // Read after the kit is built, again by declaration order, so the destructor restores the
    // status as the kit's setup left it.
    int m_nStatus = g_nStatus;
};

TEST_F(CastleTutorPanelCommandsTest, TheAccountLockCommandsEndInTheErrorStateWithTheirPanelState) {
    const struct {
        DWORD dwCmd;
        int nState;
    } kCases[] = {{1647, 2}, {1648, 0}, {1649, 1}};
    // Every round first undoes what the command is expected to do: status normal, lock window
    // hidden, login attempt under way. Without that the second case would pass on the results of
    // the first.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCmd);
        g_nStatus = _STATUS_NORMAL;
        GetDlgAccountLock().ShowWindow(SW_HIDE);
        GetDlgLogin().SetAttemptUnderWay(TRUE);
        dlg.SendMessage(WM_MY_MESSAGE, c.dwCmd, 0);
        EXPECT_TRUE(GetDlgAccountLock().IsWindowVisible());
        EXPECT_EQ(GetDlgAccountLock().GetKind(), c.nState);
        EXPECT_EQ(g_nStatus, _STATUS_ERROR);
        // Only the login window's answer clears the attempt.
        EXPECT_EQ(GetDlgLogin().IsAttemptUnderWay() == FALSE, c.dwCmd == 1647);
    }
}

// The bonus is stored as an end time in milliseconds. With 61500 ms left the box shows 61 whole
// seconds as 1 min 1 s; exactly 300000 ms still counts as the last five minutes, while 300001 ms
// gives the same text as a bonus that has run out.
TEST_F(CastleTutorPanelCommandsTest, TheBonusShowsMinutesAndSecondsOnlyForItsLastFiveMinutes) {
    const struct {
        long long llLeft;
        const char* pszText;
    } kCases[] = {{300000, "Bonus in 5 min 0 s."},
                  {61500, "Bonus in 1 min 1 s."},
                  {300001, "The bonus time is over."},
                  {-1000, "The bonus time is over."}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.llLeft);
        testkit::CloseBox();
        // A negative llLeft puts the end before now. The two cases at the limit are one
        // millisecond apart, so they rely on the clock not moving between this call and the
        // command's own reading of it.
        GetCorpsWarManager()->SetBonus(static_cast<DWORD>(timeGetTime() + c.llLeft));
        dlg.SendMessage(WM_MY_MESSAGE, 1878, 0);
        kit.RunFrames(1);
        EXPECT_EQ(testkit::BoxText("strTextCFM"), c.pszText);
    }
}

TEST_F(CastleTutorPanelCommandsTest, TheWarFundsAreDrawnOnlyOnCorpsWarMaps) {
    CGameMap* pMap = GetGameMap();
    // Kept as one 64-bit value because SetFlag takes the low and high halves separately; the last
    // line of the test splits it again to restore the map.
    const unsigned long long u64Flag = pMap->GetFlag();
    CMyProgress& progress = dlg.GetWarProgress(0);
    ASSERT_TRUE(progress.GetSafeHwnd());
    // Disabled by hand first, so that an enabled control later can only come from a command.
    progress.EnableWindow(FALSE);
    dlg.GetWarText(0).EnableWindow(FALSE);
    GetCorpsWarManager()->SetPillarSynName("Oaks");
    GetCorpsWarManager()->SetTower1Funds(40);
    pMap->SetFlag(0, 0);
    Post(1874, 0);
    Post(1882, 0);
    EXPECT_FALSE(progress.IsWindowEnabled()) << "not a corps-war map";
    EXPECT_FALSE(dlg.GetWarText(0).IsWindowEnabled());

    // With bit 0x80 set the same commands take effect: 1874 enables the bar, its back and its
    // text, and 1880 disables the bar and text again.
    pMap->SetFlag(0x80, 0);
    Post(1882, 0);
    EXPECT_FALSE(progress.IsWindowEnabled()) << "1882 changes values only";
    Post(1874, 0);
    EXPECT_TRUE(progress.IsWindowEnabled());
    EXPECT_TRUE(dlg.GetWarBarBack(0).IsWindowEnabled());
    EXPECT_TRUE(dlg.GetWarText(0).IsWindowEnabled());
    Post(1880, 0);
    EXPECT_FALSE(progress.IsWindowEnabled());
    EXPECT_FALSE(dlg.GetWarText(0).IsWindowEnabled());
    pMap->SetFlag(static_cast<DWORD>(u64Flag), static_cast<DWORD>(u64Flag >> 32));
}

// Bit 16 of the data asks for the pending value and the low word selects the question. 0x10002
// with 6000 pending asks for the payment; with 0 pending it goes on to low word 2, which picks the
// text by the hero's camp, 1 for east and 2 for west. Camp 0 still opens a box, but with an empty
// message.
TEST_F(CastleTutorPanelCommandsTest, TheCastleLeaveAsksForThePendingValueFirst) {
    const struct {
        DWORD dwData;
        DWORD dwPending;
        int nCamp;
        const char* pszText;
    } kCases[] = {{0x10002, 6000, 1, "Pay 1.0 to leave?"},
                  {0x10002, 0, 1, "Leave for the east?"},  // no pending value: the low word
                  {2, 6000, 2, "Leave for the west?"},     // without bit 16 the value is not asked
                  {2, 0, 0, ""}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwData);
        testkit::CloseBox();
        GetGameUI()->SetValuePair(c.dwPending, 0);
        g_objHero.SetCampValue(c.nCamp);
        Post(1858, c.dwData);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), c.pszText);
    }
    // 0x10000 with no pending value falls through to low word 0: target kind 2
    // enters the eco-time view (129 with 3) at once.
    testkit::CloseBox();
    GetGameUI()->SetValuePair(0, 0);
    GetCastleManager()->SetTargetId(7);
    Post(1858, 0x10000);
    EXPECT_FALSE(testkit::BoxShown()) << "an unknown target kind does nothing";
}

TEST_F(CastleTutorPanelCommandsTest, TheRecommendationPageTakesAllThreeSlots) {
    CDlgMain& main = GetDlgMain();
    CDlgRecommendPage& page = GetDlgRecommendPage();
    page.ShowWindow(SW_HIDE);
    // Starting kinds 100, 101 and 102 all differ from 203, so the check below proves that each
    // slot was written.
    for (int nSlot = 0; nSlot < 3; ++nSlot) main.SetPanelKind(nSlot, 100 + nSlot);
    Post(1861);
    EXPECT_TRUE(page.IsWindowVisible());
    for (int nSlot = 0; nSlot < 3; ++nSlot) EXPECT_EQ(main.GetPanelKind(nSlot), 203) << nSlot;
    // Shown, it is left as it is: its slots and its page.
    main.SetPanelKind(1, 5);
    Post(1861);
    EXPECT_TRUE(page.IsWindowVisible());
    EXPECT_EQ(main.GetPanelKind(1), 5);
    page.ShowWindow(SW_HIDE);
}

TEST_F(CastleTutorPanelCommandsTest, ClosingTheReturnFormOpensTheSubmitFormInTheSameCall) {
    CDlgReturnForm& form = GetDlgReturnForm();
    CDlgSubmitForm& submit = GetDlgSubmitForm();
    form.ShowWindow(SW_HIDE);
    submit.ShowWindow(SW_HIDE);
    // Sent, not posted, so that the state is read on return from the call, before a frame could
    // change it.
    dlg.SendMessage(WM_MY_MESSAGE, 1902, 0);
    EXPECT_FALSE(submit.IsWindowVisible()) << "a hidden form: nothing";

    Post(1902, 1);
    ASSERT_TRUE(form.IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 217);
    // Counted once the form is open, so the one additional line expected below belongs to the
    // closing.
    const size_t nLines = testkit::ChatLineTexts().size();
    dlg.SendMessage(WM_MY_MESSAGE, 1902, 0);
    EXPECT_FALSE(form.IsWindowVisible());
    EXPECT_TRUE(submit.IsWindowVisible());
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 215);
    const std::vector<std::string> lines = testkit::ChatLineTexts();
    ASSERT_EQ(lines.size(), nLines + 1);
    EXPECT_EQ(lines.back(), "The return form was sent.");
    submit.ShowWindow(SW_HIDE);
}

// "Varna" begins with "Varn", so a comparison that stopped at the length of the hero's name would
// wrongly call that castle the hero's own.
TEST_F(CastleTutorPanelCommandsTest, TheOwnerNoticeTellsTheHerosOwnCastleFromAnothersByName) {
    const std::string strName = g_objHero.GetName();
    g_objHero.SetName("Varn");
    const struct {
        std::string strOwner;
        std::string strText;
    } kCases[] = {{"Varn", "This castle is yours."},
                  {"Varna", "This castle is Varna's."},
                  {"", ""}};  // no owner: no box
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.strOwner);
        // The previous case's box has to be gone, or the case without an owner would read the old
        // text.
        testkit::CloseBox();
        kit.RunFrames(1);
        GetCastleManager()->SetOwnerName(c.strOwner.c_str());
        Post(1852);
        EXPECT_EQ(testkit::BoxText("strTextCFM"), c.strText);
    }
    g_objHero.SetName(strName.c_str());
}

TEST_F(CastleTutorPanelCommandsTest, ReachingAFacilityToRemoveAsksAndPostsRemoveOrDropWithItsId) {
    CCastleManager* pCastle = GetCastleManager();
    pCastle->Reset();
    // The castle was reset just before, so this is its only object and idOak + 1 names none in the
    // last check. An id of 0 means that the placing failed.
    const OBJID idOak = pCastle->PlaceObject(500, 1011, 22, 21);
    ASSERT_NE(0u, idOak);
    const struct {
        int nButton;
        DWORD dwCmd;
    } kCases[] = {{CDlgConfirm::IDC_OK, 587}, {CDlgConfirm::IDC_CANCEL, 589}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwCmd);
        Post(1853, idOak);
        ASSERT_TRUE(testkit::BoxShown());
        EXPECT_EQ(testkit::BoxMessage(), "Remove the Oak tree?");
        // Emptied after the box is up, so that only commands caused by the button click are looked
        // at: 587 for OK and 589 for Cancel, both carrying the facility's id.
        kit.ClearCommands();
        kit.ClickCtrl(testkit::Box(), c.nButton);
        kit.RunFrames(1);
        EXPECT_TRUE(kit.GotCommand(c.dwCmd, idOak));
    }
    testkit::CloseBox();
    Post(1853, idOak + 1);
    EXPECT_FALSE(testkit::BoxShown()) << "no such facility";
    pCastle->Reset();
}

TEST_F(CastleTutorPanelCommandsTest, ThePostHoldersOpenInSlotOneAndRefillWhenShown) {
    CDlgMain& main = GetDlgMain();
    CDlgPostHolderList& holders = GetDlgPostHolderList();
    holders.ShowWindow(SW_HIDE);
    main.SetPanelKind(1, 5);
    Post(1910, 980);
    EXPECT_TRUE(holders.IsWindowVisible());
    EXPECT_EQ(main.GetPanelKind(1), 170);
    EXPECT_EQ(holders.GetRank(), 980);
    // A kind other than 170 shows whether the second command writes the slot again; it must only
    // change the rank from 980 to 603.
    main.SetPanelKind(1, 6);
    Post(1910, 603);
    EXPECT_EQ(holders.GetRank(), 603) << "refilled while shown";
    EXPECT_EQ(main.GetPanelKind(1), 6) << "the slot is left as it is";
    holders.ShowWindow(SW_HIDE);
}

}  // namespace
