// Esc's close-all list, the hot-key table and its functions, the window
// toggles and the incoming request window.
#include <gtest/gtest.h>

#include <string>

#include "map/MapItemManager.h"
#include "platform/gui/DiZarMgr.h"
#include "platform/gui/JxEdit.h"
#include "platform/partners/PartnerCalls.h"
#include "platform/ui/Input.h"
#include "tests/src/shell/ShellInputKit.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/character/DlgRoleFrame.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "ui/chat/DlgRequestReply.h"
#include "ui/creatures/DlgBestionBook.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/creatures/DlgTotemHall.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgOptions.h"
#include "ui/main/DlgMiniMap.h"
#include "ui/main/DlgNewsList.h"
#include "ui/main/DlgPinnedInfo.h"
#include "ui/organisation/CastleDialogs.h"
#include "ui/organisation/DlgFameHall.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgTeamInfo.h"
#include "ui/relations/DlgTeamSearch.h"
#include "ui/system/DlgSubmitForm.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/system/DlgEmoneyCardWeb.h"
#include "ui/system/DlgWebPopup.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgAutoRunMap.h"
#include "ui/tasks/DlgTaskJournal.h"
#include "ui/trade/DlgBoothAdBar.h"
#include "ui/trade/DlgItemBag.h"
#include "ui/trade/TradeDialogs.h"
#include "views/MissionManager.h"
#include "views/GameUtilitySet.h"

namespace {

// Opens dialogs through their global getters, calls the main window's close-all, hot-key and
// toggle functions on m_dlg, then checks visibility, return values, posted commands and chat.
// CloseTopWindow takes keepSome and notify, and answers FALSE when it acted on a window that
// counts, TRUE otherwise. ProcessHotKey matches a key against the loaded table and the noted
// modifiers, while RunHotKeyFunction takes the function number directly. The dialogs, the hero,
// the map and the table are shared between tests, so TearDown hides and clears what a test may
// have left before the base class destroys m_dlg.
class ShellHotKeysTest : public shellinput::ShellInputTest {
protected:
    void TearDown() override {
        GetDlgSubmitForm().ShowWindow(0);
        GetDlgTaskJournal().ShowWindow(0);
        // The popup has a window handle only once a test has opened it, so it is hidden only then.
        if (GetDlgWebPopup().GetSafeHwnd()) GetDlgWebPopup().ShowWindow(0);
        GetDlgMiniMap().ShowWindow(0);
        GetDlgPinnedInfo().ShowWindow(0);
        GetDlgAutoRunMap().ShowWindow(0);
        GetDlgRequestReply().ShowWindow(0);
        // A binding left in the shared table would still answer its key in the next test.
        GetGameUtilitySet()->GetHotKeyTable().Clear();
        GetMissionManager()->SetState(0);
        platform::partners::ResetForTest();
        platform::ui::ResetInput();
        ShellInputTest::TearDown();
    }
    // One binding in the default table, loaded as a character's.
    void BindKey(int nKey, int nModifier, int nCommand) {
        // An entry reads 1001+modifier+key+command, all in decimal. BindKey('K', 2, 3) writes
        // HotKey0=1001+2+75+3, as 'K' is 75.
        m_folder.Write("ini/GameSetUp.ini", "[HotKey]\nhotKeyAmount=1\nHotKeyVersion=1\nHotKey0=1001+" +
                                                 std::to_string(nModifier) + "+" + std::to_string(nKey) + "+" +
                                                 std::to_string(nCommand) + "\n");
        // The path names a character's own file, which this class does not write. The binding
        // comes from the default file written just before.
        GetGameUtilitySet()->GetHotKeyTable().Load("Log/server/hero/Setup.ini");
        // The loaded table keeps the binding in memory, so the default file can go before the key
        // is tried.
        m_folder.Remove("ini/GameSetUp.ini");
    }
};

TEST_F(ShellHotKeysTest, EscClosesTheOpenWindows) {
    EXPECT_TRUE(m_dlg.CloseTopWindow(1, 1));  // nothing open

    GetDlgSubmitForm().ShowWindow(1);  // hidden without counting
    EXPECT_TRUE(m_dlg.CloseTopWindow(1, 1));
    EXPECT_FALSE(GetDlgSubmitForm().IsWindowVisible());

    // Closing the journal reports the kinds 5 and 6 to the running task.
    for (int nKind : {5, 6}) {
        SCOPED_TRACE(nKind);
        // The task lives for one pass of the loop, so each kind gets its own count of advances,
        // starting from zero.
        const testkit::WaitingTask task = testkit::WaitingTask::OfKind(nKind);
        // The close of the previous pass hid the journal, so every pass shows it again.
        GetDlgTaskJournal().ShowWindow(1);
        EXPECT_FALSE(m_dlg.CloseTopWindow(1, 1));
        EXPECT_FALSE(GetDlgTaskJournal().IsWindowVisible());
        EXPECT_EQ(task.Advanced(), 1);
    }
    // The beginner task manager is shared, so what the two kinds left there is reset before the
    // later steps.
    GetBeginnerTaskManager().Reset();

    // The web page popup returns at once: the later windows stay.
    m_folder.Write("res/215.dlg", "DIALOG 215 0 0 344 401\nCTRL 1221 button 8 8 20 20 \"X\"\nEND\n");
    // Flags of 0 have a clear low byte, so the popup takes the address given here and not one
    // looked up by index.
    m_dlg.OpenWebPopup(-1, 0, "http://example.test");
    ASSERT_TRUE(GetDlgWebPopup().IsWindowVisible());
    // Two windows are open now. A single call closes the popup and returns before it reaches the
    // journal.
    GetDlgTaskJournal().ShowWindow(1);
    EXPECT_FALSE(m_dlg.CloseTopWindow(1, 1));
    EXPECT_FALSE(GetDlgWebPopup().IsWindowVisible());
    EXPECT_TRUE(GetDlgTaskJournal().IsWindowVisible());

    // keepSome leaves the team panel's first check; the second hides it.
    GetDlgTaskJournal().ShowWindow(0);
    CDlgGroup& group = GetDlgGroup();
    group.ShowWindow(1);
    // A row other than 0 tells the two paths apart: hiding the panel with keepSome set leaves the
    // row at 1, while the call without keepSome puts it back to 0.
    group.SetMaskRow(1);
    EXPECT_FALSE(m_dlg.CloseTopWindow(1, 1));
    EXPECT_FALSE(group.IsWindowVisible());
    EXPECT_EQ(group.GetMaskRow(), 1);
    group.ShowWindow(1);
    EXPECT_FALSE(m_dlg.CloseTopWindow(0, 0));
    EXPECT_EQ(group.GetMaskRow(), 0);
}

TEST_F(ShellHotKeysTest, EscTreatsTheQuizAndTheBoothBarApartAndHidesTheOtherWindows) {
    // The quiz window starts closing and the booth bar hides and resets: neither counts.
    m_folder.Write("res/494.dlg", "DIALOG 494 0 0 1024 108\nCTRL 1180 button 1000 4 20 20\nEND\n");
    m_dlg.ShowWindow(SW_SHOW);
    CDlgMindCompete* pQuiz = CreateDlgMindCompete();
    pQuiz->ShowWindow(1);
    GetDlgBoothAdBar().ShowWindow(1);
    ASSERT_TRUE(pQuiz->IsWindowVisible());
    // TRUE although two windows are open: with keepSome set both are passed over, and the slide
    // stays idle.
    EXPECT_TRUE(m_dlg.CloseTopWindow(1, 1));  // keepSome leaves both
    EXPECT_EQ(pQuiz->GetSlide(), CDlgMindCompete::SLIDE_IDLE);
    EXPECT_TRUE(GetDlgBoothAdBar().IsWindowVisible());
    EXPECT_TRUE(m_dlg.CloseTopWindow(0, 1));
    // The quiz is not hidden at once. It enters its closing slide and is disabled, while the booth
    // bar is hidden in the same call.
    EXPECT_EQ(pQuiz->GetSlide(), CDlgMindCompete::SLIDE_CLOSING);
    EXPECT_FALSE(pQuiz->IsWindowEnabled());
    EXPECT_FALSE(GetDlgBoothAdBar().IsWindowVisible());
    EXPECT_EQ(GetDlgBoothAdBar().GetHeight(), 1) << "the bar collapses";
    EXPECT_EQ(GetDlgBoothAdBar().GetSlideState(), 2);
    // The slide is still in its closing state here, so the test hides and deletes the window
    // itself instead of waiting for the slide to end.
    pQuiz->ShowWindow(0);
    DeleteDlgMindCompete();
    EXPECT_TRUE(m_dlg.CloseTopWindow(0, 1));  // a quiz window not yet made

    // Each of these is hidden and counts.
    struct Row {
        const char* pszName;
        // The dialogs are of different classes, so each row carries its own calls. Lambdas without
        // captures convert to these plain function pointers.
        void (*pfnShow)();
        BOOL (*pfnShown)();
    };
    const Row kRows[] = {
        {"creature main", [] { GetDlgBestionMain().ShowWindow(1); }, [] { return GetDlgBestionMain().IsWindowVisible(); }},
        {"system menu", [] { GetDlgSystemMenu().ShowWindow(1); }, [] { return GetDlgSystemMenu().IsWindowVisible(); }},
        {"team info", [] { GetDlgTeamInfo().ShowWindow(1); }, [] { return GetDlgTeamInfo().IsWindowVisible(); }},
        {"creature book", [] { GetDlgBestionBook().ShowWindow(1); }, [] { return GetDlgBestionBook().IsWindowVisible(); }},
        {"fame hall", [] { GetDlgFameHall().ShowWindow(1); }, [] { return GetDlgFameHall().IsWindowVisible(); }},
        {"broadcast queue 1", [] { GetDlgPigeonQueue(1).ShowWindow(1); },
         [] { return GetDlgPigeonQueue(1).IsWindowVisible(); }},
        {"broadcast queue 2", [] { GetDlgPigeonQueue(2).ShowWindow(1); },
         [] { return GetDlgPigeonQueue(2).IsWindowVisible(); }},
        {"broadcast queue 3", [] { GetDlgPigeonQueue(3).ShowWindow(1); },
         [] { return GetDlgPigeonQueue(3).IsWindowVisible(); }},
        {"broadcast", [] { GetDlgChatInsert().ShowWindow(1); }, [] { return GetDlgChatInsert().IsWindowVisible(); }},
        {"news list", [] { GetDlgNewsList().ShowWindow(1); }, [] { return GetDlgNewsList().IsWindowVisible(); }},
        {"options", [] { GetDlgOptions().ShowWindow(1); },
         [] { return GetDlgOptions().IsWindowVisible(); }},
        {"team search", [] { GetDlgTeamSearch().ShowWindow(1); }, [] { return GetDlgTeamSearch().IsWindowVisible(); }},
        {"team invitations", [] { GetDlgTeamInviteList().ShowWindow(1); },
         [] { return GetDlgTeamInviteList().IsWindowVisible(); }},
        {"character window", [] { GetDlgRoleFrame().ShowWindow(1); }, [] { return GetDlgRoleFrame().IsWindowVisible(); }},
    };
    // The team information shows only while the hero has a team.
    g_objHero.AddTeamMember({g_objHero.GetID(), 100, 100});
    // Each pass ends with its window hidden, so the FALSE of the next pass can come only from the
    // next row's window.
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszName);
        row.pfnShow();
        // Checked before closing: a window that never showed would pass the hidden check below
        // without proving anything.
        EXPECT_TRUE(row.pfnShown());
        EXPECT_FALSE(m_dlg.CloseTopWindow(1, 1));
        EXPECT_FALSE(row.pfnShown());
    }
    // The hero is shared, so the team made for the team information row is taken away again.
    g_objHero.ClearTeam();
}

TEST_F(ShellHotKeysTest, HotKeysRunTheirFunctions) {
    BindKey('K', 2, 3);  // Ctrl+K: the bag button
    CDlgItemBag& bag = GetDlgItemBag();
    bag.ShowWindow(SW_HIDE);
    // The binding asks for modifier 2. With no Ctrl noted the key finds no match, and the bag
    // stays hidden.
    EXPECT_FALSE(m_dlg.ProcessHotKey('K'));  // without Ctrl
    // ProcessHotKey receives only the key code. The modifier is read from the noted key state, so
    // Ctrl must be noted before the call.
    platform::ui::NoteKey(VK_CONTROL, true);
    EXPECT_TRUE(m_dlg.ProcessHotKey('K'));
    EXPECT_TRUE(bag.IsWindowVisible());
    // Not while the partner library holds the keyboard.
    platform::partners::SetChaterHoldsKeyboard(true);
    // Key and modifier both match here, so the refusal comes from the partner library alone. The
    // bag stays as the first press left it.
    EXPECT_FALSE(m_dlg.ProcessHotKey('K'));
    platform::partners::SetChaterHoldsKeyboard(false);
    // Ctrl is released so that it does not count as held for the rest of the test.
    platform::ui::NoteKey(VK_CONTROL, false);
    EXPECT_TRUE(bag.IsWindowVisible());

    // Function 14 needs the partner library's second window.
    EXPECT_FALSE(m_dlg.RunHotKeyFunction(14));
    platform::partners::SetChaterSecondWindow(true);
    EXPECT_TRUE(m_dlg.RunHotKeyFunction(14));
    // Numbers 0 and 22 are refused. Number 21 still has a function, which the pick-up test at the
    // end binds to a key.
    EXPECT_FALSE(m_dlg.RunHotKeyFunction(0));
    EXPECT_FALSE(m_dlg.RunHotKeyFunction(22));
    // Five-state mode steps 0..4 and wraps.
    g_objHero.m_nFiveStateMode = 4;
    // The step from 4 goes back to 0, not on to 5.
    EXPECT_TRUE(m_dlg.RunHotKeyFunction(8));
    EXPECT_EQ(g_objHero.m_nFiveStateMode, 0);
    EXPECT_TRUE(m_dlg.RunHotKeyFunction(1));
    // Function 1 shows its effect as a posted command, 695, and it is posted exactly once.
    EXPECT_EQ(CountCommands(695), 1u);
}

TEST_F(ShellHotKeysTest, AHotKeyWhileAnEditHasTheFocusDoesNothing) {
    BindKey('K', 0, 3);  // K: the bag button
    CDlgItemBag& bag = GetDlgItemBag();
    bag.ShowWindow(SW_HIDE);
    // The cast does not check the type, and a null manager stays null through it, hence the
    // assertion that follows.
    auto* pGui = static_cast<CDiZarMgr*>(m_dlg.GetGuiMgr());
    ASSERT_NE(pGui, nullptr);
    {
        CJxEdit edit;
        ASSERT_TRUE(edit.Init(pGui));
        edit.ShowWindow(SW_SHOW);
        pGui->SetFocusEdit(&edit);
        // Makes sure the focus really is in the edit. Otherwise the refusal below could have
        // another cause.
        ASSERT_NE(pGui->GetFocusHwnd(), nullptr);
        EXPECT_FALSE(m_dlg.ProcessHotKey('K'));
        EXPECT_FALSE(bag.IsWindowVisible());
        // The focus is taken back while the edit still exists. It is destroyed at the end of this
        // block, and the manager must not be left pointing at it.
        pGui->SetFocusEdit(nullptr);
    }
    EXPECT_EQ(pGui->GetFocusHwnd(), nullptr);
    // The same key and binding work now, so the focus was the one thing that held the function
    // back.
    EXPECT_TRUE(m_dlg.ProcessHotKey('K'));
    EXPECT_TRUE(bag.IsWindowVisible());
}

TEST_F(ShellHotKeysTest, WindowToggles) {
    m_dlg.ToggleMiniMap();
    EXPECT_TRUE(GetDlgMiniMap().IsWindowVisible());
    m_dlg.ToggleMiniMap();
    EXPECT_FALSE(GetDlgMiniMap().IsWindowVisible());
    m_dlg.TogglePinnedInfo();
    EXPECT_TRUE(GetDlgPinnedInfo().IsWindowVisible());
    // The pinned window also takes slot 2 of the main panel: the slot holds kind 270 while it is
    // open and -1 after it closes.
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), 270);
    m_dlg.TogglePinnedInfo();
    EXPECT_EQ(GetDlgMain().GetPanelKind(2), -1);
    m_dlg.ToggleAutoRunMap();
    EXPECT_TRUE(GetDlgAutoRunMap().IsWindowVisible());
    m_dlg.ToggleAutoRunMap();
    EXPECT_FALSE(GetDlgAutoRunMap().IsWindowVisible());
}

TEST_F(ShellHotKeysTest, IncomingRequestWaitsForAMission) {
    m_folder.Write("data/text/request.txt", "280084\tnot during a mission\n");
    // The base SetUp has already loaded the texts, so a file added later takes effect only after
    // another reload.
    platform::data::ReloadDataLibraries();
    GetMissionManager()->SetState(2);
    // During a mission the request ends as a chat line, and no reply window opens.
    m_dlg.ShowIncomingRequest(5, "join?", 7, 3);
    EXPECT_FALSE(GetDlgRequestReply().IsWindowVisible());
    EXPECT_EQ(CountChat("not during a mission"), 1u);
    GetMissionManager()->SetState(0);
    // The same request is made again with the mission state back at 0. The window then takes its
    // text from the second argument and its kind, 3, from the last.
    m_dlg.ShowIncomingRequest(5, "join?", 7, 3);
    EXPECT_TRUE(GetDlgRequestReply().IsWindowVisible());
    EXPECT_STREQ(GetDlgRequestReply().GetText(), "join?");
    EXPECT_EQ(GetDlgRequestReply().GetKind(), 3);
}

TEST_F(ShellHotKeysTest, TheTotemHallAndCastleSceneCloseByTheirModeOrKindAndTheWebPageIsClearedLast) {
    // Mode 0 hides the window and answers FALSE. Mode 1 leaves it open: with notify it posts one
    // command and answers FALSE, without notify it posts none and answers TRUE. Mode 2 leaves it
    // open and answers TRUE even with notify.
    const struct {
        int nMode;
        int nNotify;
        BOOL bResult;
        bool bHidden;
        size_t nRequests;  // command 469
    } kCases[] = {
        {0, 0, FALSE, true, 0}, {1, 1, FALSE, false, 1}, {1, 0, TRUE, false, 0}, {2, 1, TRUE, false, 0},
    };
    for (const auto& c : kCases) {
        for (int nWindow = 0; nWindow < 2; ++nWindow) {
            SCOPED_TRACE(testing::Message() << "mode " << c.nMode << " notify " << c.nNotify << " window " << nWindow);
            // The commands add up over the passes, so each case compares the count with the one
            // taken before its own call.
            const size_t nBefore = CountCommands(469);
            // The castle scene reads its corps kind, 0 or 1.
            if (nWindow == 1 && c.nMode > 1) continue;
            // The hall gets its mode through SetMode before it is shown. The castle scene gets the
            // same number as the second argument of Open, after it is shown.
            if (nWindow == 0) {
                GetDlgTotemHall().SetMode(c.nMode);
                GetDlgTotemHall().ShowWindow(1);
            } else {
                GetDlgCastleScene().ShowWindow(1);
                GetDlgCastleScene().Open(0, c.nMode);
            }
            EXPECT_EQ(m_dlg.CloseTopWindow(0, c.nNotify), c.bResult);
            const BOOL bVisible = nWindow == 0 ? GetDlgTotemHall().IsWindowVisible() : GetDlgCastleScene().IsWindowVisible();
            EXPECT_EQ(bVisible == FALSE, c.bHidden);
            EXPECT_EQ(CountCommands(469) - nBefore, c.nRequests);
            // Three of the four rows leave their window open. Both are hidden here so that the
            // next pass meets only its own window.
            GetDlgTotemHall().ShowWindow(0);
            GetDlgCastleScene().ShowWindow(0);
        }
    }
    // The hall is shared and keeps its mode, and the last row set it to 2.
    GetDlgTotemHall().SetMode(0);

    // The main window's web page: cleared and hidden, the result FALSE.
    CDlgEmoneyCardWeb& page = GetDlgEmoneyCardWeb();
    m_folder.Write("res/1530.dlg", "DIALOG 1530 0 0 518 333\nCTRL 1180 button 490 6 20 20 \"X\"\nEND\n");
    // The page may already have its window, so it is created only when there is no handle yet.
    if (!page.GetSafeHwnd()) {
        ASSERT_TRUE(page.Create(CDlgEmoneyCardWeb::IDD, &m_dlg));
    }
    // A real address is loaded first, so that the blank page found afterwards proves the clearing.
    page.GetBrowser().Navigate("http://example.test/card");
    page.ShowWindow(1);
    EXPECT_FALSE(m_dlg.CloseTopWindow(0, 0));
    EXPECT_FALSE(page.IsWindowVisible());
    EXPECT_EQ(page.GetBrowser().GetLocationURL(), "about:blank");
    // With the page hidden nothing that counts is left open, so the answer is TRUE again.
    EXPECT_TRUE(m_dlg.CloseTopWindow(0, 0));
}

}  // namespace

namespace {

TEST_F(ShellHotKeysTest, ThePickUpKeyPicksTheItemOnTheHerosCellOnly) {
    // Function 21 on plain P, with no modifier.
    BindKey('P', 0, 21);
    CGameMap* pMap = GetGameMap();
    CMapItemManager& items = pMap->GetMapItemManager();
    // Type and target must both match, so a pick-up of another item does not count. The reference
    // is taken anew on each call and shows the hero's present command.
    auto picking = [](OBJID idItem) {
        const CommandInfo& cmd = g_objHero.m_Info.cmdProc;
        return cmd.iType == _COMMAND_PICKUP && cmd.idTarget == idItem;
    };
    items.Add(880101, 1010010, 0, 11, 10, 0, 0);  // beside the hero
    // Starts from a standing command, so a pick-up seen later can come only from the key.
    g_objHero.m_Info.cmdProc = MakeCommand(_COMMAND_STAND);
    // The key counts as handled even though there is nothing on the hero's cell (10, 10) to pick
    // up.
    EXPECT_TRUE(m_dlg.ProcessHotKey('P'));
    EXPECT_FALSE(picking(880101));
    items.Add(880102, 1010010, 0, 10, 10, 0, 0);  // under the hero
    // The item on (11, 10) is still there, so the key has to choose by cell and not simply take
    // the first item.
    EXPECT_TRUE(m_dlg.ProcessHotKey('P'));
    EXPECT_TRUE(picking(880102));
    EXPECT_EQ(g_objHero.m_Info.cmdProc.posTarget.x, 10);
    EXPECT_EQ(g_objHero.m_Info.cmdProc.posTarget.y, 10);
    // The items belong to the shared map and would otherwise lie there in the next test.
    items.Clear();
}

}  // namespace
