// The bestion main window: its rows and pages, the one order of the
// bestions, the selection, the highlight marks and compare marks, and what
// its buttons do to a bestion.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/src/ui/creatures/BestionMainFixture.h"
#include "ui/tasks/GuidePosProvider.h"

namespace bestion_main_test {

// Nine bestions at four rows a page fill pages of 4, 4 and 1. GiveMany lowers the level with each
// id, so 101 to 109 already stand in the window's order and the expected heads can be counted
// straight from 101.
TEST_F(BestionMain, PagesOfFourRowsWrapBothWays) {
    GiveMany(9);
    Open();
    EXPECT_EQ(Main().PageText().GetText(), "1/3");
    EXPECT_EQ(ShownHeads(), (std::vector<DWORD>{101, 102, 103, 104}));
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_PAGE_NEXT);
    // The text counts pages from one while GetPage counts from zero, so two steps from "1/3" reach
    // "3/3", which is index 2.
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_PAGE_NEXT);
    EXPECT_EQ(Main().PageText().GetText(), "3/3");
    EXPECT_EQ(ShownHeads(), (std::vector<DWORD>{109}));
    // Only row 0 is filled on the last page. The other rows must hide their background and buttons
    // as well as their heads, or controls of the page before would stay clickable with no bestion
    // behind them.
    for (int n = 1; n < CDlgBestionMain::ROWS; ++n) {
        EXPECT_FALSE(Main().RowBackground(n).IsWindowVisible()) << "row " << n;
        EXPECT_FALSE(Main().CallOutButton(n).IsWindowVisible()) << "row " << n;
        EXPECT_FALSE(Main().TotemButton(n).IsWindowVisible()) << "row " << n;
        EXPECT_FALSE(Main().CounsellorRowButton(n).IsWindowVisible()) << "row " << n;
    }
    EXPECT_TRUE(Main().TotemButton(0).IsWindowVisible());
    EXPECT_TRUE(Main().CounsellorRowButton(0).IsWindowVisible());
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_PAGE_NEXT);  // the last page wraps to the first
    EXPECT_EQ(Main().PageText().GetText(), "1/3");
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_PAGE_PREV);  // and the first to the last
    EXPECT_EQ(Main().GetPage(), 2);
}

// With no bestions the page total is still one, so the text never reads "1/0".
TEST_F(BestionMain, AnEmptySourceShowsOnePageAndTheStepButtonsDoNothing) {
    Open();
    EXPECT_EQ(Main().PageText().GetText(), "1/1");
    EXPECT_TRUE(ShownHeads().empty());
    // The skill view comes first because the step buttons are shown there and not in the list
    // view.
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_SKILL);
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_NEXT);
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_PREV);
    EXPECT_EQ(Main().GetSelIndex(), 0);
    // The grid's user data is the number of filled cells (4 in the skill grid test below), so 0
    // means that no bestion's skills were loaded.
    EXPECT_EQ(Main().SkillGrid().GetUserData(), 0);
}

TEST_F(BestionMain, RemovingBestionsStepsBackOnePagePerRefresh) {
    GiveMany(9);
    Open();
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_PAGE_PREV);  // page 3
    ASSERT_EQ(Main().GetPage(), 2);
    // Deleting from the package leaves four bestions, one page's worth, while the window still
    // stands on page index 2. The rows catch up in RefreshList, which the test calls itself.
    for (DWORD id : {109u, 108u, 107u, 106u, 105u}) g_objHero.GetPackage(kBestions)->DelItem(id, TRUE);
    Main().RefreshList();
    // A refresh lowers a page index that is too high by one and does not jump to the last page.
    // Index 2 becomes 1, shown as "2/1" because the total is already right, and the second refresh
    // reaches 0. Code that deletes several pages at once cannot count on a single refresh.
    EXPECT_EQ(Main().GetPage(), 1);
    EXPECT_EQ(Main().PageText().GetText(), "2/1");
    Main().RefreshList();
    EXPECT_EQ(Main().GetPage(), 0);
    EXPECT_EQ(ShownHeads(), (std::vector<DWORD>{101, 102, 103, 104}));
}

TEST_F(BestionMain, OneStableOrderKeepsTheSelectionOnItsBestion) {
    // Equal bestions keep the order they came in, whatever their ids.
    Give({305, 2000, 0, 10});
    Give({302, 2000, 0, 10});
    Give({301, 5000, 0, 3});
    Give({304, 2000, 7, 10});
    Give({303, 2000, 3, 10});
    Open();
    // The star score decides first: 301 leads with 5000 although its level is only 3. Among those
    // with 2000, identity 3 comes before 7, and bestions without an identity (0) come last. 305
    // and 302 are equal in all of this and keep the order in which they were given.
    const std::vector<DWORD> order = {301, 303, 304, 305, 302};
    // The window sorts the hero's package itself, not a copy, so the order is read from the
    // package.
    EXPECT_EQ(PackageOrder(), order);
    // Row 3 holds 305, one of the equal pair. A sort that is not stable could swap it with 302 on
    // some refresh, and a selection kept only by index would then name the wrong bestion.
    kit.ClickCtrl(Main(), CDlgBestionMain::s_idRowBg[3]);
    ASSERT_EQ(Main().GetSelectedItemId(), 305u);
    for (int i = 0; i < 3; ++i) {
        Main().RefreshList();
        EXPECT_EQ(PackageOrder(), order);
        EXPECT_EQ(Main().GetSelectedItemId(), 305u);
    }
    // A newcomer that sorts first moves every place down; the selection
    // follows its bestion.
    Give({306, 9000, 0, 10});
    Main().RefreshList();
    EXPECT_EQ(PackageOrder().front(), 306u);
    EXPECT_EQ(Main().GetSelectedItemId(), 305u);
}

TEST_F(BestionMain, IntimacyPicksTheMoodFrame) {
    // Each pair is an intimacy and its frame. 49/50, 79/80 and 119/120 sit on both sides of a
    // limit; the change from frame 2 to 3 falls somewhere between 80 and 119 and is not pinned
    // here.
    const std::pair<unsigned, int> cases[] = {{49, 0}, {50, 1}, {79, 1}, {80, 2}, {119, 3}, {120, 4}};
    DWORD id = 400;
    unsigned level = 60;
    // The falling level keeps the window's order equal to the order of the cases, so the running
    // index i names the case of each row.
    for (const auto& c : cases) Give({++id, 0, 0, level--, c.first});
    Open();
    // i is not reset between pages: it covers cases 0 to 3 on the first page and 4 and 5 on the
    // second, where the check on i stops before the empty rows.
    for (int page = 0, i = 0; page < 2; ++page) {
        for (int n = 0; n < CDlgBestionMain::ROWS && i < 6; ++n, ++i) {
            EXPECT_STREQ(Main().Intimacy(n).GetTitle(), "Mood");
            EXPECT_EQ(Main().Intimacy(n).GetFrame(), cases[i].second) << "intimacy " << cases[i].first;
        }
        kit.ClickCtrl(Main(), CDlgBestionMain::IDC_PAGE_NEXT);
    }
}

// Both bestions have the same star score of 1000, so the gold row cannot come from the score; 501
// differs in its type, 10700011.
TEST_F(BestionMain, AStarBestionHasTheGoldRowAndNoIdentityShowsItsText) {
    Give({501, 1000, 0, 1, 100, 10700011});
    Give({502, 1000, 12, 1, 100, 10700010});
    Open();
    // The identity number puts 502 first.
    EXPECT_STREQ(Main().RowBackground(0).GetTitle(), CDlgBestionMain::s_szRowCommon);
    EXPECT_STREQ(Main().RowBackground(1).GetTitle(), CDlgBestionMain::s_szRowGold);
    EXPECT_EQ(Main().IdentityText(0).GetText(), "12");
    char szNone[64];
    FormatGameText(szNone, sizeof szNone, "%s", {GameText(140028)});
    EXPECT_EQ(Main().IdentityText(1).GetText(), szNone);
}

TEST_F(BestionMain, HighlightKeepsOneEntryAndFadesAfterTenSeconds) {
    GiveMany(6);
    Open();
    // 106 is at index 5, so highlighting turns the window to page 5 / 4 = 1, and its head is in
    // row 5 % 4 = 1.
    Main().HighlightBestion(106);
    EXPECT_EQ(Main().GetPage(), 1);
    EXPECT_TRUE(Main().Head(1).TestFgEffect("mete_bst"));
    kit.Shell().RunFrames(10, 500);  // five seconds later the same id again
    // Highlighting the same id again restarts its ten seconds. At the next check the first
    // highlight is 14.5 s old and would be gone if its time still counted.
    Main().HighlightBestion(106);
    kit.Shell().RunFrames(19, 500);
    EXPECT_TRUE(Main().IsHighlighted(106)) << "9.5 s after the second highlight";
    kit.Shell().RunFrames(2, 500);
    EXPECT_FALSE(Main().IsHighlighted(106)) << "10.5 s after it";
    EXPECT_FALSE(Main().Head(1).TestFgEffect("mete_bst"));
}

TEST_F(BestionMain, HighlightsExpiringTogetherGoOnSuccessiveTicksHigherIdFirst) {
    GiveMany(6);
    Open();
    Main().HighlightBestion(102);
    Main().HighlightBestion(105);
    // Twenty frames of 500 ms bring both highlights to the ten-second limit, and the loop then
    // watches them go frame by frame.
    kit.Shell().RunFrames(20, 500);
    std::vector<int> gone;
    for (int tick = 0; tick < 4 && gone.size() < 2; ++tick) {
        kit.Shell().RunFrames(1, 500);
        // An expired highlight stays gone on later ticks, so the search keeps an id from being
        // recorded twice.
        if (!Main().IsHighlighted(105) && std::find(gone.begin(), gone.end(), 105) == gone.end()) gone.push_back(105);
        if (!Main().IsHighlighted(102) && std::find(gone.begin(), gone.end(), 102) == gone.end()) gone.push_back(102);
        EXPECT_LE(gone.size(), static_cast<size_t>(tick + 1)) << "at most one a tick";
    }
    // 102 was highlighted first but goes last, so the order does not follow the age of the
    // highlights.
    EXPECT_EQ(gone, (std::vector<int>{105, 102}));
}

TEST_F(BestionMain, CompareMarksMatchSpecialPairsAndTheSpeciesDigits) {
    struct Case {
        DWORD compared, row;
        bool marked;
    };
    // The first type lies in the store, the second in the window's row. 10700980 and 10700460
    // differ in hundreds and tens, so only the special pairing marks them. 10711230 and 10701230
    // are marked although their ten-thousands digits differ, because only the three digits below
    // are compared.
    const Case cases[] = {
        {10700980, 10700460, true},   // special and special-matching
        {10700460, 10700980, true},   // either order
        {10700990, 10700730, true},
        {10711230, 10701230, true},   // tens, hundreds, thousands agree
        {10701230, 10701330, false},  // the hundreds differ
        {10700460, 10700560, false},  // two special-matching types
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.compared << " against " << c.row);
        Give({601, 0, 0, 1, 100, c.row});
        // The hero's first store holds the bestion to compare with.
        g_objHero.AddStorageItem(new CItem(602, c.compared), -1);
        Main().SetCompareMarks(TRUE);
        EXPECT_EQ(Main().GetMarkKind(), CDlgBestionMain::MARK_COMPARE);
        Open();
        EXPECT_EQ(Main().CompareMark(0).IsWindowVisible() != FALSE, c.marked);
        Main().SetCompareMarks(FALSE);
        EXPECT_EQ(Main().GetMarkKind(), CDlgBestionMain::MARK_NONE);
        // TearDown empties the package but not the store, so the compared bestion must go here or
        // it would still be there to match in the next case.
        g_objHero.ClearStorage(-1);
        // gtest runs SetUp and TearDown once per test, so the loop calls them itself to start each
        // case with a hidden window and an empty package. The SetUp of the last round is matched
        // by gtest's own TearDown.
        TearDown();
        SetUp();
    }
}

// One mark kind is current at a time: switching a kind on replaces the current one, and switching
// a kind off counts only if it is the current one. Whoever ends trade marks late therefore does
// not wipe deposit marks set meanwhile.
TEST_F(BestionMain, TradeAndDepositMarksReplaceEachOther) {
    Main().SetTradeMarks(TRUE);
    EXPECT_EQ(Main().GetMarkKind(), CDlgBestionMain::MARK_TRADE);
    Main().SetDepositMarks(TRUE);
    EXPECT_EQ(Main().GetMarkKind(), CDlgBestionMain::MARK_DEPOSIT);
    EXPECT_FALSE(Main().IsTradeMarks());
    Main().SetTradeMarks(FALSE);
    EXPECT_EQ(Main().GetMarkKind(), CDlgBestionMain::MARK_DEPOSIT) << "switching off another kind leaves it";
    Main().SetDepositMarks(FALSE);
    EXPECT_EQ(Main().GetMarkKind(), CDlgBestionMain::MARK_NONE);
}

TEST_F(BestionMain, TheDetailViewShowsThePositionAndTheMenuOnTheSelection) {
    GiveMany(5);
    Open();
    kit.ClickCtrl(Main(), CDlgBestionMain::s_idRowBg[2]);
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_DETAIL);
    EXPECT_TRUE(Main().IsDetailView());
    EXPECT_TRUE(Main().m_dlgMenu.IsWindowVisible());
    EXPECT_EQ(Main().PositionText().GetText(), "3/5");
    EXPECT_FALSE(Main().Head(0).IsWindowVisible());
    // The steps run through the whole list and not just the visible page: from 3 to 4, to 5 on the
    // second page, then round to 1.
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_NEXT);
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_NEXT);
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_NEXT);  // from the last back to the first
    EXPECT_EQ(Main().PositionText().GetText(), "1/5");
    EXPECT_EQ(Main().m_dlgMenu.m_idBestion, 0u);
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_LIST);
    EXPECT_FALSE(Main().IsDetailView());
    EXPECT_TRUE(Main().Head(0).IsWindowVisible());
}

// --- actions ---------------------------------------------------------------------------

TEST_F(BestionMain, CallOutChecksIntimacyAndLevelsAndRecallsWithoutThem) {
    struct Case {
        const char* what;
        unsigned intimacy, level;
        DWORD refusal;
    };
    // SetUp puts the hero at level 30, so a bestion of level 39 may still go out and one of level
    // 40 is refused. Intimacy must be at least 50. A refusal of 0 means that the request is sent.
    const Case cases[] = {
        {"intimacy 49", 49, 10, 10822},
        {"intimacy 50", 50, 10, 0},
        {"hero level + 9", 100, 39, 0},
        {"hero level + 10", 100, 40, 10808},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Give({701, 0, 0, c.level, c.intimacy});
        Home(701);
        Open();
        // Reading the sent messages also takes them out, so this drops what opening the window
        // sent and leaves only the click's request.
        kit.Sent();
        kit.ClickCtrl(Main(), CDlgBestionMain::s_idCallOut[0]);
        const std::vector<goodskit::ItemRequest> sent = Requests();
        if (c.refusal != 0) {
            // The refusal is decided before anything is sent: the hero gets a chat line and the
            // button keeps its call-out look.
            EXPECT_TRUE(sent.empty());
            EXPECT_TRUE(Chat(c.refusal));
            EXPECT_STREQ(Main().CallOutButton(0).GetBackGroundAni(), "PetGo1");
            EXPECT_EQ(Main().CallOutButton(0).GetWindowTextString(), "出征");
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].usAction, 31);
            EXPECT_EQ(sent[0].dwId, 701u);
        }
        // This also clears the chat lines. Otherwise Chat would find the refusal of an earlier
        // case, and the checks after the loop that expect no refusal would fail.
        TearDown();
        SetUp();
    }
    // Out, even far above the hero: the button recalls it.
    Give({702, 0, 0, 90, 10});
    CallOut(702);
    Open();
    EXPECT_STREQ(Main().CallOutButton(0).GetBackGroundAni(), "PetRecall");
    EXPECT_EQ(Main().CallOutButton(0).GetWindowTextString(), "召回");
    kit.Sent();
    kit.ClickCtrl(Main(), CDlgBestionMain::s_idCallOut[0]);
    EXPECT_FALSE(Chat(10808));
    EXPECT_FALSE(Chat(10822));
    EXPECT_FALSE(kit.Sent().empty());
}

TEST_F(BestionMain, JoinAndPartFollowWhereTheBestionIs) {
    CItem* pItem = Give({801});
    pItem->m_dwTypeFlags = 1;
    CallOut(801);
    Open();
    ASSERT_TRUE(Main().JoinButton(0).IsWindowVisible());
    EXPECT_STREQ(Main().JoinButton(0).GetBackGroundAni(), "PetJoin");
    EXPECT_EQ(Main().JoinButton(0).GetWindowTextString(), "合体");
    // The beginner guidance's anchors: the first join button, the first part button.
    RECT rc{};
    Main().JoinButton(0).GetWindowRect(&rc);
    POINT pt{};
    // The anchor is the middle of the button in screen coordinates. The first anchor exists while
    // there is a bestion to join, the second while there is one to part, so callers must heed the
    // return value.
    ASSERT_TRUE(g_objGuidePos.GetCreatureAnchor1(&pt));
    EXPECT_EQ(pt.x, (rc.left + rc.right) / 2);
    EXPECT_EQ(pt.y, (rc.top + rc.bottom) / 2);
    EXPECT_FALSE(g_objGuidePos.GetCreatureAnchor2(&pt)) << "nothing to part yet";
    kit.Sent();
    kit.ClickCtrl(Main(), CDlgBestionMain::s_idJoin[0]);
    std::vector<goodskit::ItemRequest> sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 35);

    // The click only sends a request and changes no state. The test moves the bestion from the
    // active to the attached list itself; the attached list holds item ids. The refresh then makes
    // the row follow.
    g_objHero.m_vecActivePet.clear();
    g_objHero.m_vecAttachedPet.push_back(801);
    Main().RefreshList();
    EXPECT_STREQ(Main().JoinButton(0).GetBackGroundAni(), "PetDisjoint");
    EXPECT_EQ(Main().JoinButton(0).GetWindowTextString(), "解体");
    // A joined bestion has to be parted first, so its row offers no call-out button.
    EXPECT_FALSE(Main().CallOutButton(0).IsWindowVisible());
    EXPECT_TRUE(g_objGuidePos.GetCreatureAnchor2(&pt));
    EXPECT_FALSE(g_objGuidePos.GetCreatureAnchor1(&pt));
    kit.ClickCtrl(Main(), CDlgBestionMain::s_idJoin[0]);
    sent = Requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].usAction, 36);
}

TEST_F(BestionMain, DiscardTakesTheFirstRuleThatHolds) {
    struct Case {
        const char* what;
        bool locked, joined, out, gift;
        std::pair<DWORD, DWORD> posted;
    };
    // The first case is both locked and joined and must give the lock's answer, which proves the
    // order of these two rules. Joined and out share command 238 and differ in its argument, 73 or
    // 72.
    const Case cases[] = {
        {"locked and joined", true, true, false, false, {1197, 143203}},
        {"joined", false, true, false, false, {238, 73}},
        {"out", false, false, true, false, {238, 72}},
        {"a gift", false, false, false, true, {3007, 1}},
        {"otherwise", false, false, false, false, {158, static_cast<DWORD>(-1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Level 5 sorts 901 above 902. It has none of the tested states, so a discard that looked
        // at the first row instead of the selection would end in the last rule each time.
        Give({901, 0, 0, 5});
        CItem* pItem = Give({902});  // the second row
        pItem->GetPetInfo()->dwLockValue = c.locked ? 1 : 0;
        pItem->m_dwGiftFlag = c.gift ? 1 : 0;
        if (c.joined) g_objHero.m_vecAttachedPet.push_back(902);
        if (c.out) CallOut(902);
        Open();
        kit.ClickCtrl(Main(), CDlgBestionMain::s_idRowBg[1]);
        testkit::NewCommands commands(kit);
        // The first call drops the commands posted so far, so the next one returns only what the
        // discard button posted.
        commands();
        kit.ClickCtrl(Main(), CDlgBestionMain::IDC_DISCARD);
        const auto posted = commands();
        EXPECT_NE(std::find(posted.begin(), posted.end(), c.posted), posted.end());
        TearDown();
        SetUp();
    }
}

TEST_F(BestionMain, RenameNeedsWellFormedText) {
    Give({951});
    Open();
    kit.Sent();
    // Malformed text is refused with a chat line before any message goes out, so half a character
    // never leaves the client.
    Main().RenameSelected("\x81");  // a lead byte without its trail
    EXPECT_TRUE(Chat(10802));
    EXPECT_TRUE(kit.Sent(1015).empty());
    Main().RenameSelected("Ember");
    EXPECT_EQ(kit.Sent(1015).size(), 1u);
}

TEST_F(BestionMain, SkillGridPutsTheSkillsFirstAndForgetsOnlyThem) {
    CItem* pItem = Give({961});
    // The 0 is left out, which leaves four cells. 3 and 7 move to the front in their own order,
    // and the two 255 entries fill the cells after them without getting a forget button.
    const BYTE talents[5] = {255, 3, 0, 7, 255};
    std::copy(talents, talents + 5, pItem->m_ucTalent);
    CallOut(961);
    Open();
    kit.ClickCtrl(Main(), CDlgBestionMain::IDC_SKILL);
    EXPECT_EQ(Main().SkillGrid().GetUserData(), 4);
    const DWORD expected[] = {3, 7, 255, 255};
    for (int n = 0; n < 4; ++n) EXPECT_EQ(Main().SkillGrid().GetCellId(n), expected[n]) << "cell " << n;
    for (int n = 0; n < CDlgBestionMain::FORGET_AMOUNT; ++n)
        EXPECT_EQ(Main().ForgetButton(n).IsWindowVisible() != FALSE, n < 2) << "forget " << n;
    testkit::NewCommands commands(kit);
    commands();
    // Cell 3 holds 255 and its button is hidden, so the method is called directly to show that it
    // checks the cell itself.
    Main().ForgetSkill(3);
    EXPECT_TRUE(commands().empty()) << "cell 3 holds no skill of its own";
    // The button index is a cell of the grid, not a place in m_ucTalent: cell 1 holds skill 7,
    // while m_ucTalent[1] is 3.
    kit.ClickCtrl(Main(), CDlgBestionMain::s_idForget[1]);
    const auto posted = commands();
    EXPECT_NE(std::find(posted.begin(), posted.end(), std::make_pair(DWORD{433}, DWORD{0})), posted.end());
    // The posted command carries only 0, so the chosen skill travels in this field of the hero.
    EXPECT_EQ(g_objHero.m_dwForgetMagic, 7u);
}

// The counsellor button flashes while an open counsellor position waits for
// a counsellor: only for the own bestions, from hero level 20 and unless the
// main window switched it off.
TEST_F(BestionMain, TheCounsellorButtonFlashesWhileAPositionWaits) {
    // The order matters: the text file is written first, the reload makes it known, and only then
    // is the manager initialised.
    kit.Shell().Folder().Write("data/text/zz_counsellor.txt", "127600\t1 1 1 1 1 1 1 1 1 1 1\n");
    platform::data::ReloadDataLibraries();
    CCounsellorManager& counsellors = *GetCounsellorManager();
    counsellors.Init();
    Give({971});
    struct Case {
        int level;
        BOOL off;
        int source;
        bool flashes;
    };
    // Levels 20 and 19 sit on both sides of the limit, and the next two cases each break one other
    // condition. The last case shows that the flashing comes back. Nothing is reset between cases,
    // so each one sets level, switch and source anew.
    for (const Case& c : {Case{20, FALSE, 0, true}, Case{19, FALSE, 0, false}, Case{40, TRUE, 0, false},
                          Case{40, FALSE, 1, false}, Case{40, FALSE, 0, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", off " << c.off << ", source " << c.source);
        g_objHero.SetLevel(c.level);
        Open();
        Main().SetNoCounsellorFlash(c.off);
        Main().SetSource(c.source);
        kit.RunFrames(1);
        EXPECT_EQ(Main().IsCounsellorFlashing(), c.flashes);
        // Open presses the main panel's button only while the window is hidden, so hiding it here
        // makes the next case open it afresh.
        Main().ShowWindow(SW_HIDE);
    }
    // The window and the manager outlive the test, and the fixture's TearDown resets neither the
    // switch nor the counsellors.
    Main().SetNoCounsellorFlash(FALSE);
    counsellors.Reset();
}

}  // namespace bestion_main_test
