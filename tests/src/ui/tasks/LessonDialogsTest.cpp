// The beginner lesson windows: the texts they set, the buttons that close
// them, the command their showing posts and the transformation lesson's pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/Item.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/LessonDialogs.h"

namespace {

using testkit::WaitingTask;

// Checks the lesson windows through the controls they own: their texts by control id, the buttons
// that hide them, the command posted on showing and the task event reported on closing. Tests
// share the global hero and task manager, so the fixture resets the tasks on both sides of a test
// and empties the hero's packages afterwards. Commands are read in batches, and the constructor
// takes the first batch away so that counts start at zero.
class LessonDialogsTest : public ::testing::Test {
protected:
    LessonDialogsTest() {
        GetBeginnerTaskManager().Reset();
        kit.Shell().Pump();
        m_commands();
    }
    ~LessonDialogsTest() override {
        GetBeginnerTaskManager().Reset();
        // The transformation test puts an item into the global hero's package, which would
        // otherwise still be there for the next test.
        g_objHero.ClearPackages();
    }
    // Counts one command among those posted since the last read. The read consumes them, so two
    // calls in a row do not count the same command twice.
    int Count(DWORD dwCmd) {
        int n = 0;
        for (const auto& c : m_commands()) n += c.first == dwCmd;
        return n;
    }
    testkit::GalleryKit kit;
    testkit::NewCommands m_commands{kit};
};

TEST_F(LessonDialogsTest, EachLessonSetsItsTextsAndItsButtonsCloseIt) {
    // One row per text, so a dialog with two texts stands in two rows. The hiding list names the
    // buttons to try on that dialog and is empty where the row is about its text alone.
    const struct {
        CDlgLessonBase* pDlg;
        int idCtrl;
        const char* pszStart;
        std::vector<int> hiding;
    } kCases[] = {
        {&GetDlgActiveSkillIntro(), 5294, "Active skills are used", {5295, 5296}},
        {&GetDlgActiveSkillLearned(), 5298, "You have learnt your first", {5297}},
        {&GetDlgSpiritSkillIntro(), 5350, "Your spirit beast has active", {5351, 5352, 1180}},
        {&GetDlgLessonCongrats(), 5353, "Congratulations!", {1180}},
        {&GetDlgLessonIntro(), 5684, "Spirit beasts fight beside", {}},
        {&GetDlgSpiritBasicLesson(), 3237, "A spirit beast follows", {}},
        {&GetDlgSpiritListLesson(), 3237, "The spirit-beast list shows", {}},
        {&GetDlgSpiritHatchLesson(), 3237, "Eggs hatch into", {}},
        {&GetDlgLessonDone(), 1457, "Lesson complete", {5684, 1180}},
        {&GetDlgLessonDone(), 5685, "More lessons wait", {}},
        {&GetDlgSpiritTipLesson(), 2302, "Spirit beasts learn skills", {3290}},
        {&GetDlgSpiritReviveTip(), 2302, "A fallen spirit beast", {}},
        {&GetDlgSpiritReviveTip(), 1457, "Reviving a beast", {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pDlg->GetID());
        // Stops the test on a missing control, since the next line dereferences the pointer.
        ASSERT_NE(c.pDlg->GetText(c.idCtrl), nullptr);
        EXPECT_EQ(c.pDlg->GetText(c.idCtrl)->GetWindowTextString().rfind(c.pszStart, 0), 0u);
        for (int idButton : c.hiding) {
            // The previous button has hidden the window, so it is opened again before the next
            // click.
            c.pDlg->ShowWindow(SW_SHOW);
            kit.ClickCtrl(*c.pDlg, idButton);
            EXPECT_FALSE(c.pDlg->IsWindowVisible()) << idButton;
        }
    }
    // Buttons without a handler leave their lesson open.
    CDlgSpiritListLesson& list = GetDlgSpiritListLesson();
    list.ShowWindow(SW_SHOW);
    kit.ClickCtrl(list, 1114);
    EXPECT_TRUE(list.IsWindowVisible());
    list.ShowWindow(SW_HIDE);
}

TEST_F(LessonDialogsTest, TwoLessonsPostTheirCommandAtEveryShowing) {
    for (CDlgLessonBase* pDlg : std::initializer_list<CDlgLessonBase*>{&GetDlgActiveSkillLearned(), &GetDlgLessonCongrats()}) {
        SCOPED_TRACE(pDlg->GetID());
        for (int i = 0; i < 2; ++i) {
            pDlg->ShowWindow(SW_SHOW);
            // Expecting 1 in both rounds works because Count consumes what it reads. The hide of
            // the first round falls into the second round's batch, so the 1 there also shows that
            // hiding posts no 823.
            EXPECT_EQ(Count(823), 1);
            pDlg->ShowWindow(SW_HIDE);
        }
    }
}

TEST_F(LessonDialogsTest, TheDonePagesCloseReportsKindEvent30) {
    const WaitingTask task = WaitingTask::OfKind(30);
    // Without a started task the zero expected after the finish button would prove nothing.
    ASSERT_TRUE(task.Started());
    CDlgLessonDone& dlg = GetDlgLessonDone();
    dlg.ShowWindow(SW_SHOW);
    kit.ClickCtrl(dlg, 5684);
    EXPECT_EQ(task.Advanced(), 0) << "the finish button only closes";
    // The finish button has hidden the page, so it is opened again for the other button.
    dlg.ShowWindow(SW_SHOW);
    kit.ClickCtrl(dlg, CDlgLessonDone::IDC_CLOSE);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(task.Advanced(), 1);
}

TEST_F(LessonDialogsTest, TheTransformationLessonOpensOnItsFirstPageAndNamesTheItem) {
    CDlgSpiritTransformLesson& dlg = GetDlgSpiritTransformLesson();
    // A control that does not exist counts as not shown, so the lambda can be used with an id from
    // another page.
    const auto shown = [&dlg](int id) { return dlg.GetCtrl(id) && dlg.GetCtrl(id)->IsWindowVisible(); };
    const auto text = [&dlg] { return dlg.GetText(CDlgSpiritTransformLesson::IDC_TEXT)->GetWindowTextString(); };
    // Command 3751 shows the lesson, which starts on page 0, then turns to the page.
    kit.Command(3751, 1);
    ASSERT_TRUE(dlg.IsWindowVisible());
    // The page number is the second argument of the command. It outlasts the reset to page 0
    // because the page is turned after the showing.
    EXPECT_EQ(dlg.GetPage(), 1);
    EXPECT_TRUE(shown(3591));
    EXPECT_TRUE(shown(3592));
    EXPECT_FALSE(shown(1623));
    EXPECT_EQ(text().rfind("Put the second beast", 0), 0u);

    testkit::PutInPackage(new CItem(7700001, 1060011), 0);
    // The id has to be set before SetPage(2), which looks up the item and builds the sentence with
    // its name.
    dlg.m_idItem = 7700001;
    dlg.SetPage(2);
    EXPECT_TRUE(shown(3593));
    EXPECT_TRUE(shown(3290));
    EXPECT_FALSE(shown(3592));
    // The expected name is read from the item that the hero holds, so the test does not depend on
    // the name given to this item type.
    const std::string strName = g_objHero.FindItem(7700001, false)->GetName();
    EXPECT_EQ(text(), "The transformation is done: " + strName + " has a new look.");
    // An item the hero does not hold leaves the name empty.
    dlg.m_idItem = 42;
    // Page 2 is already open, yet setting it again rebuilds the text with the new id.
    dlg.SetPage(2);
    // The two spaces are those on either side of the empty name.
    EXPECT_EQ(text(), "The transformation is done:  has a new look.");

    dlg.ShowWindow(SW_HIDE);
    dlg.ShowWindow(SW_SHOW);
    // The lesson was hidden on page 2 and does not remember it: a new showing goes back to page 0
    // with that page's controls and text.
    EXPECT_EQ(dlg.GetPage(), 0);
    EXPECT_TRUE(shown(1457));
    EXPECT_TRUE(shown(3586));
    EXPECT_TRUE(shown(1623));
    EXPECT_FALSE(shown(3290));
    EXPECT_EQ(text().rfind("Two spirit beasts", 0), 0u);
    dlg.ShowWindow(SW_HIDE);
}

}  // namespace
