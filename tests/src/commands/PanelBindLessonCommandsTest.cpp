// The spirit lesson offer, the new-attribute badge, the equipment binding,
// the training ground's end and the bestion depots' pages, posted to the
// sample client's main window as the game posts them.
#include <gtest/gtest.h>

#include <string>

#include "gui/KvButton.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "messages/MsgItem.h"
#include "messages/MsgStringAction.h"
#include "role/GameUI.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/ConfirmBox.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "tests/support/RelationKit.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionDepot.h"
#include "ui/main/DlgMain.h"
#include "ui/system/DlgContinueGame.h"
#include "ui/tasks/TaskDialogs.h"

namespace {

// Posts numbered commands to the main window and checks the dialogs, the button badge or the
// recorded packets they leave behind. PanelBindTexts supplies the string row that the binding
// question is expected to show, and the fixture hands it to the kit before a test body runs. A
// test sets its starting state, calls Post, then reads the result through global getters or
// kit.Sent. Those getters reach state outside the test body, so the destructor or the test itself
// puts back what was changed.
testkit::GalleryKitSetup PanelBindTexts() {
    testkit::GalleryKitSetup setup;
    setup.strTexts = "161422\tBind it for good?\n";
    return setup;
}

class PanelBindLessonCommandsTest : public ::testing::Test {
protected:
    PanelBindLessonCommandsTest() : kit(PanelBindTexts()) {}
    // Runs even when an ASSERT leaves a test early, and its body runs before the kit member is
    // destroyed.
    ~PanelBindLessonCommandsTest() override {
        testkit::CloseBox();
        GetGameUI()->SetLessonEnabled(FALSE);
        GetHeroTask()->ClearTaskDone(89024);
        GetDlgLessonTakeSkip().ShowWindow(SW_HIDE);
    }
    // The two frames let work that the command defers take effect before the caller checks
    // anything.
    void Post(DWORD dwCmd, DWORD dwData = 0) {
        kit.Command(dwCmd, dwData);
        kit.RunFrames(2);
    }
    testkit::GalleryKit kit;
};

TEST_F(PanelBindLessonCommandsTest, TheSpiritLessonIsOfferedOnlyWhileLessonsAreOnAndItIsNotDone) {
    CDlgLessonTakeSkip& lesson = GetDlgLessonTakeSkip();
    // The lesson's row, whose offer the window makes.
    testkit::WriteBeginnerTasks({{{"Task", "89024"}, {"NoAutoStart", "1"}}}, {{89024, {{"Type", "3"}}}});
    // Against the first case, each of the other two changes one condition, so a missing offer
    // points to that condition alone.
    const struct {
        BOOL bEnabled, bDone;
        bool bOffered;
    } kCases[] = {{TRUE, FALSE, true}, {FALSE, FALSE, false}, {TRUE, TRUE, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.bEnabled << c.bDone);
        // Hidden again for each case, since the window shown by the first case would otherwise
        // count as an offer in the next.
        lesson.ShowWindow(SW_HIDE);
        GetGameUI()->SetLessonEnabled(c.bEnabled);
        if (c.bDone) GetHeroTask()->SetTaskDone(89024);
        else GetHeroTask()->ClearTaskDone(89024);
        Post(4149);
        EXPECT_EQ(lesson.IsWindowVisible() != FALSE, c.bOffered);
        if (c.bOffered) {
            EXPECT_EQ(lesson.GetTaskId(), 89024u);
        }
    }
}

TEST_F(PanelBindLessonCommandsTest, TheNewAttributeBadgeComesWithZeroAndGoesWithOne) {
    CKvHoverButton* pButton = GetDlgMain().GetMainButton(1011);
    ASSERT_NE(pButton, nullptr);
    // The order matters: the second 0 must keep the badge, 1 removes it, and 2 then has to leave
    // it absent.
    for (DWORD d : {0u, 0u, 1u, 2u}) {
        SCOPED_TRACE(d);
        // Read before the post because data 2 is expected to change nothing, so its result is
        // whatever stood here.
        const BOOL bBefore = pButton->TestFgEffect("newadd_att");
        Post(4230, d);
        EXPECT_EQ(pButton->TestFgEffect("newadd_att") != FALSE, d == 0 || (d == 2 && bBefore));
    }
}

TEST_F(PanelBindLessonCommandsTest, BindingAsksFirstAndTheAnswerBindsThePiece) {
    Post(689, 7001);
    ASSERT_TRUE(testkit::BoxShown());
    EXPECT_EQ(testkit::BoxMessage(), "Bind it for good?");
    testkit::CloseBox();
    // The box was closed without an answer, so the command of the answer, 693, is posted by hand.
    // Item 0 must send nothing.
    const struct {
        DWORD dwItem;
        size_t nSent;
    } kCases[] = {{7001, 1}, {0, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dwItem);
        // Reading the packets uses them up, so this drops earlier ones and the count below belongs
        // to this post.
        kit.Sent();
        Post(693, c.dwItem);
        const std::vector<std::string> sent = kit.Sent(CMsgItem::MSG_TYPE);
        ASSERT_EQ(sent.size(), c.nSent);
        if (c.nSent == 0) continue;
        EXPECT_EQ(testkit::Dword(sent[0], 4), c.dwItem);
        EXPECT_EQ(testkit::Word(sent[0], 14), 120);
        EXPECT_EQ(testkit::Dword(sent[0], 8), 0u) << "no binder item";
    }
}

TEST_F(PanelBindLessonCommandsTest, LeavingTheTrainingGroundTellsTheServerOnlyWhenGivenUp) {
    CDlgContinueGame& prompt = GetDlgContinueGame();
    const struct {
        DWORD dwData;
        size_t nSent;
        bool bPromptShown;
    } kCases[] = {{static_cast<DWORD>(-1), 1, true}, {3, 0, false}};
    for (const auto& c : kCases) {
        // Cast to int so that a failure prints -1 and not 4294967295.
        SCOPED_TRACE(static_cast<int>(c.dwData));
        prompt.ShowWindow(SW_SHOW);
        // A mode other than 0 is set first, so the final check shows that both values of 696 reset
        // it.
        GetDlgMain().SetMode(5);
        kit.Sent();
        Post(696, c.dwData);
        const std::vector<std::string> sent = kit.Sent(CMsgStringAction::MSG_TYPE);
        ASSERT_EQ(sent.size(), c.nSent);
        if (c.nSent) {
            EXPECT_EQ(testkit::Word(sent[0], 8), 251);
        }
        EXPECT_EQ(prompt.IsWindowVisible() != FALSE, c.bPromptShown);
        EXPECT_EQ(GetDlgMain().GetMode(), 0);
    }
    prompt.ShowWindow(SW_HIDE);
}

TEST_F(PanelBindLessonCommandsTest, ADepotTurnsToThePagePackedInTheData) {
    CDlgBestionDepot& first = GetDlgBestionDepot(1);
    GetDlgBestionDepot(2).ShowWindow(SW_HIDE);
    first.ShowWindow(SW_SHOW);
    first.SelectTab(0);
    // The data is depot * 1000 + page, and pages count from 1 while tabs count from 0: 1003 is
    // depot 1, page 3, tab 2. The steps build on each other, so the refused values must leave tab
    // 2 chosen until 1001 moves to tab 0.
    const struct {
        DWORD dwData;
        int nFirstTab;
    } kSteps[] = {
        {1003, 2},
        {2005, 2},  // the second depot is hidden
        {1000, 2},  // page 0 does not exist
        {1008, 2},  // nor page 8
        {3001, 2},  // nor depot 3
        {1001, 0},
    };
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.dwData);
        Post(754, s.dwData);
        // Going through the whole row also proves that the tab left behind is unchecked.
        for (int nTab = 0; nTab < CDlgBestionDepot::TABS; ++nTab)
            EXPECT_EQ(first.Tab(nTab).GetCheckValue(), nTab == s.nFirstTab ? 1 : 0) << nTab;
    }
    first.ShowWindow(SW_HIDE);
}

}  // namespace
