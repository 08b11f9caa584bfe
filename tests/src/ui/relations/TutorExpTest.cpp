// The tutor experience window in the sample client: the main page by tutor
// level and hero level, the raise button, the collections and their refusals,
// the PK-game wait, the practice section, the tips pages and the ranking
// families with their drop-downs.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/gui/GuiMessages.h"
#include "social/Tutor.h"
#include "tests/support/DialogKit.h"
#include "tests/support/RelationKit.h"
#include "ui/relations/DlgTutorExp.h"
#include "views/PkGame.h"

namespace {

using testkit::RelationRoad;

// The hero as a tutor of tutor level 0 with some tutor experience; the
// window opened by the contribution view (622).
class TutorExpTest : public ::testing::Test {
protected:
    // The hero, the tutor data and the window outlive a single test, so every value the window
    // reads is set to a known start here. Tests change just what they need and then open or
    // refresh the window.
    explicit TutorExpTest(const testkit::GalleryKitSetup& setup = testkit::GalleryKitSetup{}) : road(setup) {
        // The start offer stands over the window's top right.
        road.Kit().DeclineStartOffer();
        // The level is the one hero value kept for later; the others are put back to 0 by the
        // destructor.
        m_nLevel = g_objHero.GetLevel();
        g_objHero.SetLevel(60);
        // Rank 0 is the first tutor level, which the window shows as 1.
        g_objHero.SetNobilityRank(0);
        g_objHero.SetTutorExp(0);
        g_objHero.m_nToggleState = 1;
        g_objHero.SetMentorAmountA(0);
        g_objHero.SetMentorAmountB(0);
        GetTutor()->ClearRankLists();
    }
    // The destructor's body runs before the member road is destroyed, so the window is hidden
    // while the road still exists.
    ~TutorExpTest() override {
        GetDlgTutorExp(1).ShowWindow(SW_HIDE);
        g_objHero.SetLevel(m_nLevel);
        g_objHero.SetNobilityRank(0);
        g_objHero.SetTutorExp(0);
        g_objHero.m_nToggleState = 0;
        g_objHero.SetMentorAmountA(0);
        g_objHero.SetMentorAmountB(0);
        GetTutor()->ClearRankLists();
        GetTutor()->SetTutorExpInfo(0, 0, 0);
        // The game object may be absent, so it is tested before use. The state must go back to 0,
        // or later collections would be held up as during a game.
        if (CPkGame* pGame = GetPkGame()) pGame->SetState(0);
    }

    // The window takes its texts from the hero when opened, so tests set the hero's values first
    // or post a refresh afterwards.
    CDlgTutorExp& Open() {
        road.Post(622);
        return GetDlgTutorExp(1);
    }
    // The texts of the message boxes asked for (command 1197).
    std::vector<DWORD> Boxes() { return testkit::CommandData(road.TakeCommands(), 1197); }

    // Holds the sample client that commands are posted to and whose outgoing commands, messages
    // and packets the tests take.
    RelationRoad road;
    // The hero's level from before the test.
    int m_nLevel = 0;
};

// Raising needs both the experience and the hero level of the next tutor level. Missing either
// greys the button, and at the last level it is gone. The pairs 600 and 599, and 55 and 54, stand
// on each side of a limit.
TEST_F(TutorExpTest, TheMainPageShowsTheTutorLevelAndTheRaiseButtonByTheNextLevelsNeeds) {
    const struct {
        int nTutorLevel;
        int nTutorExp;
        int nHeroLevel;
        bool bRaise;
        const char* pszLook;
    } kCases[] = {
        {0, 600, 60, true, "newup"},      // level 2 asks 600 and hero level 50
        {0, 599, 60, true, "newup_gray"},
        {1, 1800, 54, true, "newup_gray"},  // level 3 asks hero level 55
        {1, 1800, 55, true, "newup"},
        {9, 90000, 99, false, ""},          // shown as 10: the last level
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nTutorLevel << " " << c.nTutorExp << " " << c.nHeroLevel);
        g_objHero.SetNobilityRank(c.nTutorLevel);
        g_objHero.SetTutorExp(c.nTutorExp);
        g_objHero.SetLevel(c.nHeroLevel);
        CDlgTutorExp& dlg = Open();
        ASSERT_TRUE(dlg.IsWindowVisible());
        EXPECT_EQ(dlg.GetKind(), CDlgTutorExp::KIND_MAIN);
        char szText[256];
        // The stored rank starts at 0 and the shown level at 1, so rank 9 reads as level 10.
        FormatGameText(szText, sizeof szText, GameText(61122), {c.nTutorLevel + 1});
        EXPECT_EQ(dlg.m_staLevel.GetWindowTextString(), szText);
        // Six units of experience make one shown point and the rest is dropped: 600 gives 100, 599
        // gives 99.
        EXPECT_EQ(dlg.m_staExp.GetWindowTextString(), std::to_string(c.nTutorExp / 6));
        EXPECT_EQ(dlg.m_btnRaise.IsWindowVisible() != FALSE, c.bRaise);
        if (c.bRaise) {
            EXPECT_STREQ(dlg.m_btnRaise.GetBackGroundAni(), c.pszLook);
        }
        // Opening the window posts commands too; they are dropped so that the count below belongs
        // to the click.
        road.Take();
        road.Click(dlg, CDlgTutorExp::IDC_RAISE);
        // Just the ready look may send command 626. The grey button, and the hidden one of the
        // last case, are clicked as well and must send nothing.
        const bool bReady = std::string(c.pszLook) == "newup";
        EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 626).size(), bReady ? 1u : 0u);
        dlg.ShowWindow(SW_HIDE);
    }

    // The level's tip names the level and its factor.
    g_objHero.SetNobilityRank(1);
    CDlgTutorExp& dlg = Open();
    char szTip[256];
    // Rank 1 is shown as level 2, and the factor of that level is 2 as well.
    FormatGameText(szTip, sizeof szTip, GameText(161191), {2, 2});
    EXPECT_EQ(dlg.m_staLevelTip.GetWindowTextString(), szTip);
}

// Level 50 is the minimum: 49 leaves the condition text alone on the page, and 50 brings the page
// back.
TEST_F(TutorExpTest, BelowTheMinimumLevelOnlyTheConditionShows) {
    g_objHero.SetLevel(49);
    CDlgTutorExp& dlg = Open();
    EXPECT_TRUE(dlg.m_staBelowLevel.IsWindowVisible());
    EXPECT_EQ(dlg.m_staBelowLevel.GetWindowTextString(), GameText(340035));
    // The list's type is spelled out because the controls are of different classes: their
    // addresses convert to the common base pointer, whereas the type could not be deduced from the
    // mixed list.
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&dlg.m_staLevel, &dlg.m_staExp, &dlg.m_btnRaise,
                                                          &dlg.m_staUpgrade, &dlg.m_btnCollect[0], &dlg.m_staPractice,
                                                          &dlg.m_btnCollectPractice})
        EXPECT_FALSE(pCtrl->IsWindowVisible());
    g_objHero.SetLevel(50);
    // The window stays open and refreshes itself on this command; changing the hero's level does
    // not by itself promise a redraw.
    road.Post(1890);
    EXPECT_FALSE(dlg.m_staBelowLevel.IsWindowVisible());
    EXPECT_TRUE(dlg.m_staLevel.IsWindowVisible());
}

TEST_F(TutorExpTest, CollectingTheUpgradeContributionIsRefusedInOrderAndOtherwiseSent) {
    CDlgTutorExp& dlg = Open();
    // Each case lacks one thing only, first the tutor experience and then the contribution, so
    // each box can be traced to its own check.
    const struct {
        int nTutorExp;
        int nContribution;
        DWORD idBox;
    } kCases[] = {{0, 6000, 230475}, {600, 0, 161231}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.idBox);
        g_objHero.SetTutorExp(c.nTutorExp);
        GetTutor()->SetTutorExpInfo(c.nContribution, 0, 0);
        road.Take();
        // No refresh is posted after the values change, so the click has to check the present
        // ones.
        road.Click(dlg, CDlgTutorExp::IDC_COLLECT_UPGRADE);
        EXPECT_EQ(Boxes(), std::vector<DWORD>{c.idBox});
        EXPECT_TRUE(road.TakeSent(1032).empty());
    }

    g_objHero.SetTutorExp(600);
    GetTutor()->SetTutorExpInfo(6000, 0, 0);
    road.Take();
    road.Click(dlg, CDlgTutorExp::IDC_COLLECT_UPGRADE);
    const std::vector<std::string> sent = road.TakeSent(1032);
    // One accepted collection sends two packets of type 1032.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(Boxes().empty());

    // The blessing needs one waiting; the rebirth contribution a whole point.
    road.Click(dlg, CDlgTutorExp::IDC_COLLECT_BLESSING);
    // The second value given to SetTutorExpInfo was 0, so no blessing is waiting. Boxes also takes
    // the commands it reads, which keeps this box out of the next check.
    EXPECT_EQ(Boxes(), std::vector<DWORD>{161117});
    GetTutor()->SetTutorExpInfo(6000, 2, 99);  // 0.99 rebirth points
    road.Click(dlg, CDlgTutorExp::IDC_COLLECT_REBIRTH);
    EXPECT_EQ(Boxes(), std::vector<DWORD>{161118});
    // The third value counts hundredths: 150 is 1.5 points and passes the limit of one whole point
    // that 99 missed.
    GetTutor()->SetTutorExpInfo(6000, 2, 150);
    road.Click(dlg, CDlgTutorExp::IDC_COLLECT_REBIRTH);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 618), std::vector<DWORD>{0});
    EXPECT_EQ(testkit::LastChatLine(), GameText(161122));
}

// During a PK game a collection posts command 6 at most once every 11 s and
// asks for nothing.
TEST_F(TutorExpTest, CollectingDuringAPkGameNoticesItOnceEveryElevenSeconds) {
    // Experience, contribution and rebirth points are all high enough to be collected, so the game
    // alone can be what stops the clicks.
    g_objHero.SetTutorExp(600);
    GetTutor()->SetTutorExpInfo(6000, 0, 150);
    CDlgTutorExp& dlg = Open();
    GetPkGame()->SetState(1);
    road.Take();
    road.Click(dlg, CDlgTutorExp::IDC_COLLECT_UPGRADE);
    // The second click is made 5 s into the wait and on another button: the collections share one
    // wait, and the two clicks give a single notice.
    road.Kit().Shell().Clock().Advance(5000);
    road.Click(dlg, CDlgTutorExp::IDC_COLLECT_REBIRTH);
    std::vector<testkit::WindowMessage> notices = road.TakeMessages(1126);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].wParam, 6u);
    EXPECT_TRUE(road.TakeSent(1032).empty());
    EXPECT_TRUE(testkit::CommandData(road.TakeCommands(), 618).empty());
    // 5000 and 6000 ms make exactly 11 s since the first notice, which is already enough for the
    // next.
    road.Kit().Shell().Clock().Advance(6000);
    road.Click(dlg, CDlgTutorExp::IDC_COLLECT_UPGRADE);
    EXPECT_EQ(road.TakeMessages(1126).size(), 1u);
}

// With the toggle off, one text replaces the section. With it on, each of the two amounts has its
// own line and button, and an amount of 0 hides its button.
TEST_F(TutorExpTest, ThePracticeSectionFollowsTheToggleAndTheAmounts) {
    g_objHero.m_nToggleState = 0;
    CDlgTutorExp& dlg = Open();
    EXPECT_TRUE(dlg.m_staToggleOff.IsWindowVisible());
    EXPECT_FALSE(dlg.m_staPractice.IsWindowVisible());
    road.Take();
    // The section is hidden, so the button's command is posted straight to the window. This checks
    // the handler's own answer, which is command 876 and not a collection.
    dlg.PostMessageA(WM_COMMAND, CDlgTutorExp::IDC_COLLECT_PRACTICE, 0);
    road.Frames();
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 876), std::vector<DWORD>{0});

    g_objHero.m_nToggleState = 1;
    // Amount A of 1500 is shown as 2.5, that is 1500 / 600. Amount B stays at the 0 set by the
    // fixture.
    g_objHero.SetMentorAmountA(1500);
    road.Post(4207);
    EXPECT_FALSE(dlg.m_staToggleOff.IsWindowVisible());
    char szText[256];
    FormatGameText(szText, sizeof szText, GameText(300056), {2.5});
    EXPECT_EQ(dlg.m_staPractice.GetWindowTextString(), szText);
    EXPECT_TRUE(dlg.m_btnCollectPractice.IsWindowVisible());
    EXPECT_EQ(dlg.m_staKill.GetWindowTextString(), GameText(340037));
    EXPECT_FALSE(dlg.m_btnCollectKill.IsWindowVisible());
    road.Take();
    road.Click(dlg, CDlgTutorExp::IDC_COLLECT_PRACTICE);
    EXPECT_EQ(road.TakeSent(1015).size(), 1u);
    // The kill button is hidden, so its command is posted directly. The handler must refuse by
    // itself, with a chat line and no packet.
    dlg.PostMessageA(WM_COMMAND, CDlgTutorExp::IDC_COLLECT_KILL, 0);
    road.Frames();
    EXPECT_EQ(testkit::LastChatLine(), GameText(300129));
    EXPECT_TRUE(road.TakeSent(1015).empty());
}

TEST_F(TutorExpTest, TheTipsShowFiveLevelsAPage) {
    CDlgTutorExp& dlg = Open();
    road.Click(dlg, CDlgTutorExp::IDC_TIPS);
    EXPECT_EQ(dlg.GetKind(), CDlgTutorExp::KIND_TIPS);
    // Ten tutor levels at five a page make two pages.
    EXPECT_EQ(CDlgTutorExp::GetTipsPages(), 2);
    EXPECT_EQ(dlg.m_staTipsPage.GetWindowTextString(), "1/2");
    EXPECT_EQ(dlg.m_staTipsTitle.GetWindowTextString(), GameText(161192));
    EXPECT_NE(dlg.m_staTipsBody.GetWindowTextString().find('\n'), std::string::npos);
    char szText[128];
    FormatGameText(szText, sizeof szText, GameText(161236), {1});
    EXPECT_EQ(dlg.m_staTipsLevel[0].GetWindowTextString(), szText);
    EXPECT_TRUE(dlg.m_btnTipsNext.IsWindowVisible());
    EXPECT_FALSE(dlg.m_btnTipsPrev.IsWindowVisible());
    // The tips page offers the way back in place of the close button; the main page has it the
    // other way round.
    EXPECT_TRUE(dlg.m_btnBack.IsWindowVisible());
    EXPECT_FALSE(dlg.m_btnClose.IsWindowVisible());
    road.Click(dlg, CDlgTutorExp::IDC_TIPS_NEXT);
    // The page is counted from 0 but shown from 1, so page 1 reads "2/2".
    EXPECT_EQ(dlg.GetPage(), 1);
    EXPECT_EQ(dlg.m_staTipsPage.GetWindowTextString(), "2/2");
    // The last row of the second page is level 1 * 5 + 4 + 1 = 10, and its gain is 10 too.
    FormatGameText(szText, sizeof szText, GameText(161237), {10});
    EXPECT_EQ(dlg.m_staTipsGain[4].GetWindowTextString(), szText);
    EXPECT_FALSE(dlg.m_btnTipsNext.IsWindowVisible());
    EXPECT_TRUE(dlg.m_btnTipsPrev.IsWindowVisible());
    road.Click(dlg, CDlgTutorExp::IDC_BACK);
    EXPECT_EQ(dlg.GetKind(), CDlgTutorExp::KIND_MAIN);
    EXPECT_TRUE(dlg.m_btnClose.IsWindowVisible());
}

// The ranking families: an empty list refuses, the drop-down offers the
// family's lines and a chosen line switches the kind; the third family's
// switch only notes itself (the main window gets no message of the kind).
TEST_F(TutorExpTest, TheRankingPagesSwitchByTheirDropDownsAndAnEmptyListRefuses) {
    // The fixture emptied the rank lists, so the first click on a ranking button meets an empty
    // list. SetKind is followed by Refresh throughout, as the page is laid out from the kind.
    CDlgTutorExp& dlg = Open();
    dlg.SetKind(CDlgTutorExp::KIND_TOTALS);
    dlg.Refresh();
    EXPECT_TRUE(dlg.m_btnRanking[0].IsWindowVisible());
    EXPECT_EQ(dlg.m_staEmptyTip.GetWindowTextString(), GameText(161149));
    road.Take();
    road.Click(dlg, CDlgTutorExp::IDC_RANKING);
    EXPECT_EQ(Boxes(), std::vector<DWORD>{161233});

    // The record is created with new and handed to the tutor's list; the test does not delete it.
    // The same holds for the two records further down.
    auto* pStudent = new CTutorRankRecord;
    pStudent->idRole = 2000901;
    pStudent->strName = "Perrin";
    pStudent->fTime = 12.5f;
    GetTutor()->AddRankRecord1(pStudent);
    dlg.Refresh();
    EXPECT_EQ(dlg.m_staPageTip.GetWindowTextString(), GameText(161129));
    road.Click(dlg, CDlgTutorExp::IDC_RANKING);
    EXPECT_EQ(testkit::CommandData(road.TakeCommands(), 4304), std::vector<DWORD>{0});

    dlg.SetKind(2);
    dlg.Refresh();
    EXPECT_EQ(dlg.m_staRankTitle.GetWindowTextString(), GameText(161135));
    ASSERT_TRUE(dlg.m_btnDropDown.IsWindowVisible());
    // The refusal box of the empty list lies over the drop-down button: the player closes it first.
    testkit::CloseWindowsOver(dlg, CDlgTutorExp::IDC_DROP_DOWN);
    road.Click(dlg, CDlgTutorExp::IDC_DROP_DOWN);
    ASSERT_TRUE(dlg.m_dlgDropDownList1.IsWindowVisible());
    EXPECT_EQ(dlg.m_dlgDropDownList1.GetMode(), 2);
    EXPECT_EQ(dlg.m_dlgDropDownList1.GetList().GetCount(), 1);
    // The only line is the list shown: the kind stays and the popup goes.
    dlg.m_dlgDropDownList1.GetList().SetCurSel(0);
    // The message carries no line number, so the selection must be set in the list before it is
    // posted.
    dlg.PostMessageA(GUI_MSG_LIST_CHOSEN, 0, 0);
    road.Frames();
    EXPECT_EQ(dlg.GetKind(), 2);
    EXPECT_FALSE(dlg.m_dlgDropDownList1.IsWindowVisible());

    // The second family opens on its first list with entries; its popup's
    // line is the empty first list, which refuses.
    auto* pTeacher = new CTutorRankRecord;
    pTeacher->idRole = 2000903;
    pTeacher->strName = "Lark";
    pTeacher->nKind = 8;
    pTeacher->nCount = 2;
    GetTutor()->AddRankRecord2(pTeacher);
    dlg.SetKind(5);
    dlg.Refresh();
    // Kind 5 was asked for, but its list is empty, so the refresh moves on to 6, where the record
    // of nKind 8 is found.
    EXPECT_EQ(dlg.GetKind(), 6);
    EXPECT_EQ(dlg.m_staRankTitle.GetWindowTextString(), GameText(161146));
    road.Click(dlg, CDlgTutorExp::IDC_DROP_DOWN);
    ASSERT_TRUE(dlg.m_dlgDropDownList2.IsWindowVisible());
    EXPECT_EQ(dlg.m_dlgDropDownList2.GetMode(), 3);
    dlg.m_dlgDropDownList2.GetList().SetCurSel(0);
    // Earlier commands are dropped after the selection, so the single box below comes from the
    // chosen line.
    road.Take();
    dlg.PostMessageA(GUI_MSG_LIST_CHOSEN, 0, 0);
    road.Frames();
    EXPECT_EQ(Boxes(), std::vector<DWORD>{161233});
    // A refused choice keeps the list shown before and still closes the popup.
    EXPECT_EQ(dlg.GetKind(), 6);
    EXPECT_FALSE(dlg.m_dlgDropDownList2.IsWindowVisible());

    // The third family's switch sends the main window nothing.
    auto* pFellow = new CTutorRankRecord;
    pFellow->idRole = 2000902;
    pFellow->strName = "Sorrel";
    pFellow->fTime = 3.0f;
    GetTutor()->AddRankRecord3(pFellow);
    dlg.SetKind(8);
    dlg.Refresh();
    road.Click(dlg, CDlgTutorExp::IDC_DROP_DOWN);
    ASSERT_TRUE(dlg.m_dlgDropDownList2.IsWindowVisible());
    // The second and third families share one popup object; the mode, 3 or 4, tells which family's
    // lines it offers.
    EXPECT_EQ(dlg.m_dlgDropDownList2.GetMode(), 4);
    dlg.m_dlgDropDownList2.GetList().SetCurSel(0);
    road.Take();
    dlg.PostMessageA(GUI_MSG_LIST_CHOSEN, 0, 0);
    road.Frames();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(dlg.GetKind(), 8);
    EXPECT_FALSE(dlg.m_dlgDropDownList2.IsWindowVisible());
    EXPECT_TRUE(road.TakeMessages(8).empty());
    EXPECT_TRUE(road.TakeMessages(10).empty());
    // Hidden, the window takes its popups with it.
    road.Click(dlg, CDlgTutorExp::IDC_DROP_DOWN);
    // The popup was opened again just before, and it must not stay on the screen without its
    // window.
    dlg.ShowWindow(SW_HIDE);
    EXPECT_FALSE(dlg.m_dlgDropDownList2.IsWindowVisible());
}

}  // namespace
