// The lessons with turning previews: the guide page's kinds, turn and
// answers, the spirit-beast introduction's faction note and motions, the
// riding lesson's paging and the flight lesson's riders.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hero/Hero.h"
#include "items/ItemTypeData.h"
#include "platform/ui/Input.h"
#include "role/Dummy.h"
#include "role/SimpleRole.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/ModelLessons.h"

namespace {

using testkit::WaitingTask;

// Feeds the preview lessons with chosen sample texts and runs them frame by frame, checking pages,
// turning angles, motions, rider offsets and the reports sent to tasks. This helper wraps the
// texts in a kit set-up, and a derived fixture passes that to the base constructor, because the
// kit takes its set-up when it is built. Dialogs, hero and task manager are reached through global
// access, so the shared fixture saves the hero's profession and restores it, and hides the windows
// at the end. Frames count as 20 ms, and the expected angles and distances follow from that.
testkit::GalleryKitSetup WithTexts(const std::string& texts) {
    testkit::GalleryKitSetup setup;
    setup.strTexts = texts;
    return setup;
}

class ModelLessonsTest : public ::testing::Test {
protected:
    // The kit is built from the set-up first, and only then are the tasks reset and the hero's
    // profession saved. The last call throws away the messages sent up to here, so a test that
    // reads the sent list finds its own.
    explicit ModelLessonsTest(const testkit::GalleryKitSetup& setup = testkit::GalleryKitSetup()) : kit(setup) {
        GetBeginnerTaskManager().Reset();
        m_nProfession = g_objHero.GetProfession();
        kit.Shell().Pump();
        kit.Sent();
    }
    // Undoes what a test may leave behind, also when a failed ASSERT ends it early: a held mouse
    // button, a changed profession, running tasks and open windows. The kit is still alive while
    // this body runs.
    ~ModelLessonsTest() override {
        platform::ui::NoteKey(VK_LBUTTON, false);
        g_objHero.SetProfession(m_nProfession);
        GetBeginnerTaskManager().Reset();
        for (CJxDialog* pDlg : std::initializer_list<CJxDialog*>{&GetDlgGuidePage(), &GetDlgSpiritBeastIntro(),
                                                                &GetDlgSpiritRideLesson(), &GetDlgRideFlightLesson()})
            pDlg->ShowWindow(SW_HIDE);
    }
    // Holds the left button over a control for some frames of 20 ms.
    void HoldOver(CJxDialog& dlg, int nCtrl, int nFrames) {
        // The cursor is placed before the button goes down, because turning needs both: the cursor
        // over the control and the button held during the frames.
        kit.MoveToCtrl(dlg, nCtrl);
        platform::ui::NoteKey(VK_LBUTTON, true);
        kit.RunFrames(nFrames);
        platform::ui::NoteKey(VK_LBUTTON, false);
    }
    // Treats a missing control as hidden, so a false result does not tell the two apart.
    static bool Shown(CJxDialog& dlg, int nCtrl) {
        CJxCtrl* pCtrl = dlg.GetCtrl(nCtrl);
        return pCtrl && pCtrl->IsWindowVisible();
    }
    testkit::GalleryKit kit;
    int m_nProfession = 0;
};

// --- guide page ------------------------------------------------------------------------

TEST_F(ModelLessonsTest, GuidePageKindsShowTheirTitleButtonsAndText) {
    CDlgGuidePage& dlg = GetDlgGuidePage();
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(dlg.GetPageKind(), 1) << "showing sets page 1 without a model";
    EXPECT_EQ(dlg.GetModel(), 0u);
    struct Case {
        int nKind;
        bool bGodTitle, bEcoTitle, bNext;
        const char* pszText;
    };
    // Showing has already set kind 1, so kind 2 comes first; that way both rounds really change
    // the page.
    for (const Case& c : {Case{2, false, true, true, "Eco-training"}, Case{1, true, false, false, "The god blessing"}}) {
        SCOPED_TRACE(c.nKind);
        dlg.SetPage(c.nKind, 1010);
        EXPECT_EQ(Shown(dlg, CDlgGuidePage::IDC_GOD_TITLE), c.bGodTitle);
        EXPECT_EQ(Shown(dlg, CDlgGuidePage::IDC_ECO_TITLE), c.bEcoTitle);
        EXPECT_EQ(Shown(dlg, CDlgGuidePage::IDC_NEXT), c.bNext);
        EXPECT_EQ(dlg.m_richText.GetWindowTextString().rfind(c.pszText, 0), 0u);
    }
    // Another kind is kept but changes no control.
    dlg.SetPage(7, 1010);
    // The number 7 is stored although the title and text of kind 1 stay on screen, so the page
    // kind alone does not tell what is shown.
    EXPECT_EQ(dlg.GetPageKind(), 7);
    EXPECT_TRUE(Shown(dlg, CDlgGuidePage::IDC_GOD_TITLE));
    EXPECT_EQ(dlg.m_richText.GetWindowTextString().rfind("The god blessing", 0), 0u);
}

TEST_F(ModelLessonsTest, GuidePageTurnsItsModelWhileATurnButtonIsHeld) {
    CDlgGuidePage& dlg = GetDlgGuidePage();
    dlg.ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    // The page was opened without a model, and -1 is the preview's number as long as none is
    // loaded.
    EXPECT_EQ(dlg.GetPreview().GetNumber(), -1) << "no model, nothing drawn";
    dlg.SetPage(2, 100013);
    kit.PressCtrl(dlg, CDlgGuidePage::IDC_LEFT);
    EXPECT_EQ(dlg.GetTurn(), CDlgGuidePage::TURN_LEFT);
    kit.RunFrames(60);
    // Turning left takes 3 degrees off per frame: 60 frames give -180. The next 60 reach -360,
    // which is brought back to 0.
    EXPECT_EQ(dlg.GetAngle(), -180);
    kit.RunFrames(60);
    EXPECT_EQ(dlg.GetAngle(), 0) << "120 frames are a full circle";
    EXPECT_EQ(dlg.GetPreview().GetNumber(), 13) << "the model id mod 100000";
    kit.ReleaseCtrl(dlg, CDlgGuidePage::IDC_LEFT);
    EXPECT_EQ(dlg.GetTurn(), CDlgGuidePage::TURN_NONE);
    kit.RunFrames(5);
    // Five frames after the release the angle is unchanged, so the turn ends with the button and
    // does not run on.
    EXPECT_EQ(dlg.GetAngle(), 0);

    kit.PressCtrl(dlg, CDlgGuidePage::IDC_RIGHT);
    kit.RunFrames(10);
    // Ten frames to the right at 3 degrees each. This leaves the angle at 30, so the 0 after the
    // new page below is a real reset.
    EXPECT_EQ(dlg.GetAngle(), 30);
    kit.ReleaseCtrl(dlg, CDlgGuidePage::IDC_RIGHT);
    // A new page stops the turn and starts straight.
    kit.PressCtrl(dlg, CDlgGuidePage::IDC_RIGHT);
    // The page changes while the right button is still held down; the release follows after the
    // checks.
    dlg.SetPage(1, 100013);
    EXPECT_EQ(dlg.GetTurn(), CDlgGuidePage::TURN_NONE);
    EXPECT_EQ(dlg.GetAngle(), 0);
    kit.ReleaseCtrl(dlg, CDlgGuidePage::IDC_RIGHT);
}

TEST_F(ModelLessonsTest, GuidePageNextReportsTheTaskAndCloseAbortsIt) {
    CDlgGuidePage& dlg = GetDlgGuidePage();
    {
        const WaitingTask task = WaitingTask::ForEvent(77777);
        ASSERT_TRUE(task.Started());
        // Drops whatever starting the task has sent, so the report is the one message found below.
        kit.Sent();
        dlg.ShowWindow(SW_SHOW);
        dlg.SetPage(2, 0);
        kit.ClickCtrl(dlg, CDlgGuidePage::IDC_NEXT);
        EXPECT_FALSE(dlg.IsWindowVisible());
        const std::vector<std::string> sent = kit.Sent(2242);
        ASSERT_EQ(sent.size(), 1u);
        // 16 bytes: size, type 2242, action 1 at 4, the task at 8, value 0 at 12.
        std::string expected("\x10\x00\xc2\x08\x01\x00\x00\x00", 8);
        // Appends the task id as four bytes, lowest byte first, the same order in which 2242 =
        // 0x08C2 is written as C2 08.
        for (int i = 0; i < 4; ++i) expected += static_cast<char>((WaitingTask::ID >> (8 * i)) & 0xff);
        // Four zero bytes for the value complete the message: 8 + 4 + 4 = 16, the size 0x10 at its
        // start.
        expected += std::string(4, '\0');
        EXPECT_EQ(sent[0], expected);
        EXPECT_EQ(task.Advanced(), 0) << "the report does not move the task";

        // The report did not move the task, so it is still waiting when the page is opened again
        // for the close button.
        dlg.ShowWindow(SW_SHOW);
        kit.ClickCtrl(dlg, CDlgGuidePage::IDC_CLOSE);
        EXPECT_FALSE(dlg.IsWindowVisible());
        // The helper gives -1 for an aborted task, as distinct from 0 for one that has not moved.
        EXPECT_EQ(task.Advanced(), -1) << "aborted";
    }
    // Without a task "下一步" only hides.
    kit.Sent();
    dlg.ShowWindow(SW_SHOW);
    dlg.SetPage(2, 0);
    kit.ClickCtrl(dlg, CDlgGuidePage::IDC_NEXT);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // The first task's block has ended, so no task is left to report and no message goes out.
    EXPECT_TRUE(kit.Sent(2242).empty());
}

TEST_F(ModelLessonsTest, AStepSetsTheGuidePage) {
    const unsigned idTask = 9980;
    // The step of type 16 has to come before the one of type 126: showing the page resets it to
    // kind 1 without a model and would wipe what 126 sets. In step 126 TargetDlg holds the page
    // kind and Amount the model id.
    testkit::WriteBeginnerTasks({{{"Task", std::to_string(idTask)}, {"NoAutoStart", "1"}}},
                                {{idTask, {{"Type", "16"}, {"TargetDlg", "1002"}}},
                                 {idTask, {{"Type", "126"}, {"TargetDlg", "2"}, {"Amount", "120015"}}},
                                 {idTask, {{"Type", "3"}}}});
    ASSERT_TRUE(GetBeginnerTaskManager().StartTask(idTask, TRUE));
    kit.RunFrames(3);
    CDlgGuidePage& dlg = GetDlgGuidePage();
    ASSERT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.GetPageKind(), 2);
    EXPECT_EQ(dlg.GetModel(), 120015u);
    EXPECT_TRUE(Shown(dlg, CDlgGuidePage::IDC_NEXT));
    // Steps count from 0, so 2 is the last one, of type 3, where the task stays.
    EXPECT_EQ(GetBeginnerTaskManager().FindTask(idTask)->m_nCurStep, 2) << "the step moves on by itself";
    // 120015 mod 100000 gives 20015.
    EXPECT_EQ(dlg.GetPreview().GetNumber(), 20015);
}

// --- spirit-beast introduction ---------------------------------------------------------

TEST_F(ModelLessonsTest, SpiritBeastNoteAndMarkFollowTheHerosFaction) {
    CDlgSpiritBeastIntro& dlg = GetDlgSpiritBeastIntro();
    struct Case {
        int nProfession;
        const char* pszNote;
        int nMark;  // -1: none
    };
    // The four factions are matched by their exact number. 11 lies next to 10 but has no entry, so
    // it gets neither a note nor a mark.
    const Case cases[] = {{10, "Your faction: Warrior. Your first spirit beast is the Stone Guardian.", 0},
                          {20, "Your faction: Archer. Your first spirit beast is the Star Sprite.", 1},
                          {30, "Your faction: Mage. Your first spirit beast is the Wind Hawk.", 2},
                          {40, "Your faction: Priest. Your first spirit beast is the Moon Deer.", 3},
                          {11, "", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nProfession);
        // Emptied first so that a text found after showing comes from this showing and not from
        // the case before.
        dlg.m_staOwnedNote.SetWindowTextA("");
        // The profession is set before the window opens, because showing it is what chooses the
        // note and the mark.
        g_objHero.SetProfession(c.nProfession);
        dlg.ShowWindow(SW_SHOW);
        EXPECT_EQ(dlg.m_staOwnedNote.GetWindowTextString(), c.pszNote);
        for (int i = 0; i < CDlgSpiritBeastIntro::PREVIEWS; ++i)
            EXPECT_EQ(dlg.m_staMark[i].TestBgEffect("newteach") != FALSE, i == c.nMark) << i;
        dlg.ShowWindow(SW_HIDE);
        for (CKvStatic& mark : dlg.m_staMark) EXPECT_FALSE(mark.TestBgEffect("newteach")) << "hiding clears the marks";
    }
    // The texts of initialisation: the title and faction names are set, then hidden.
    EXPECT_EQ(dlg.m_staTitle.GetWindowTextString(), "Spirit beasts");
    // The title and faction labels are filled in although they are not visible, so their text can
    // be read while they stay hidden.
    EXPECT_FALSE(dlg.m_staTitle.IsWindowVisible());
    EXPECT_EQ(dlg.m_staFaction[3].GetWindowTextString(), "Priest");
    EXPECT_FALSE(dlg.m_staFaction[3].IsWindowVisible());
    EXPECT_EQ(dlg.m_staNote[1].GetWindowTextString(), "A clever beast that casts beside you.");
}

TEST_F(ModelLessonsTest, SpiritBeastMotionsSwitchOnTheirTimers) {
    CDlgSpiritBeastIntro& dlg = GetDlgSpiritBeastIntro();
    dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dlg.HasTimer(CDlgSpiritBeastIntro::TIMER_MOTION));
    EXPECT_TRUE(dlg.HasTimer(CDlgSpiritBeastIntro::TIMER_SWAP));
    EXPECT_EQ(dlg.GetMotionInterval(), 3000u);
    EXPECT_EQ(dlg.GetSwapInterval(), 1000u);
    CHero& hero = g_objHero;
    // The motion numbers come from the hero's role data, so the expected values below follow that
    // data and are not fixed here.
    const int nStand = hero.GetRoleData(8), n14 = hero.GetRoleData(14), n15 = hero.GetRoleData(15),
              n118 = hero.GetRoleData(118);
    // The swap check further down needs two different motions; with equal ones it would pass
    // without any swap.
    ASSERT_NE(n14, n15);
    for (int i = 0; i < CDlgSpiritBeastIntro::PREVIEWS; ++i) EXPECT_EQ(dlg.GetPreview(i).GetAction(), nStand);
    // Timer 6667 by the current action: 100, 110 or 111, 401 and another.
    const int kBefore[] = {100, 111, 401, 555}, kAfter[] = {n15, n118, nStand, 555};
    // Gives the four previews one starting motion each, so a single timer message covers the
    // branches: 100 goes to n15, 111 to n118, 401 back to standing, and 555 is not known to the
    // timer and stays.
    for (int i = 0; i < 4; ++i) dlg.GetPreview(i).SetAction(kBefore[i], 7);
    // The timer message is sent directly, so its effect is there when the call returns and no 3000
    // ms have to pass.
    dlg.SendMessageA(WM_TIMER, CDlgSpiritBeastIntro::TIMER_MOTION, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dlg.GetPreview(i).GetAction(), kAfter[i]) << i;
    // Timer 6700 swaps the two motions back and forth.
    dlg.GetPreview(1).SetAction(n14, 7);
    // Preview 0 still has n15 from the motion timer and preview 1 was just set to n14. One message
    // exchanges them, while 555 in preview 3 is neither of the two and is left alone.
    dlg.SendMessageA(WM_TIMER, CDlgSpiritBeastIntro::TIMER_SWAP, 0);
    EXPECT_EQ(dlg.GetPreview(0).GetAction(), n14);
    EXPECT_EQ(dlg.GetPreview(1).GetAction(), n15);
    EXPECT_EQ(dlg.GetPreview(3).GetAction(), 555);
    dlg.ShowWindow(SW_HIDE);
    EXPECT_FALSE(dlg.HasTimer(CDlgSpiritBeastIntro::TIMER_MOTION));
    EXPECT_FALSE(dlg.HasTimer(CDlgSpiritBeastIntro::TIMER_SWAP));
}

TEST_F(ModelLessonsTest, SpiritBeastsTurnEachByItsOwnButtons) {
    CDlgSpiritBeastIntro& dlg = GetDlgSpiritBeastIntro();
    dlg.ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    // Held over the second beast's "<<" for ten frames of 20 ms.
    HoldOver(dlg, 1466, 10);
    // The direction changes by 0.08 per millisecond held, negative for this button: 0.08 * 20 * 10
    // = 16.
    EXPECT_FLOAT_EQ(dlg.GetDirection(1), -0.08F * 20 * 10);
    HoldOver(dlg, 1131, 5);
    // The fourth beast's button turns the other way: 0.08 * 20 * 5 = 8.
    EXPECT_FLOAT_EQ(dlg.GetDirection(3), 0.08F * 20 * 5);
    // Beasts 0 and 2 stay straight, which shows that a held button reaches its own beast alone.
    EXPECT_FLOAT_EQ(dlg.GetDirection(0), 0.0F);
    EXPECT_FLOAT_EQ(dlg.GetDirection(2), 0.0F);
    // Over a turn button without the button held nothing turns.
    kit.MoveToCtrl(dlg, 1686);
    kit.RunFrames(5);
    EXPECT_FLOAT_EQ(dlg.GetDirection(0), 0.0F);
    // Showing again starts straight.
    dlg.ShowWindow(SW_HIDE);
    dlg.ShowWindow(SW_SHOW);
    EXPECT_FLOAT_EQ(dlg.GetDirection(1), 0.0F);
}

TEST_F(ModelLessonsTest, SpiritBeastCloseReportsItsKindEvent) {
    CDlgSpiritBeastIntro& dlg = GetDlgSpiritBeastIntro();
    const WaitingTask task = WaitingTask::OfKind(CDlgSpiritBeastIntro::KIND_EVENT);
    dlg.ShowWindow(SW_SHOW);
    kit.ClickCtrl(dlg, CDlgSpiritBeastIntro::IDC_HOW_TO_GET);
    EXPECT_FALSE(dlg.IsWindowVisible());
    // This button hides the window without reporting the event, so the task moves with the close
    // button below and not here.
    EXPECT_EQ(task.Advanced(), 0);
    dlg.ShowWindow(SW_SHOW);
    kit.ClickCtrl(dlg, CDlgSpiritBeastIntro::IDC_CLOSE);
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(task.Advanced(), 1);
}

// --- riding lesson ---------------------------------------------------------------------

TEST_F(ModelLessonsTest, RidingLessonPagesOneByOneToItsLastFour) {
    CDlgSpiritRideLesson& dlg = GetDlgSpiritRideLesson();
    // The page limits below rest on this count: seven looks in four slots make 7 - 4 = 3 the
    // highest first index.
    ASSERT_EQ(dlg.GetLooks().size(), 7u) << "the sample lists seven riding pets";
    ItemTypeInfo named{};
    std::snprintf(named.szName, sizeof named.szName, "%s", "Cloud Steed");
    // Registered before the window opens, because the slot names are looked up on showing. The
    // rest of the record is zero.
    GetItemTypeData()->SetItemType(11, named);
    dlg.ShowWindow(SW_SHOW);
    EXPECT_FALSE(dlg.m_btnPageLeft.IsWindowVisible());
    EXPECT_TRUE(dlg.m_btnPageRight.IsWindowVisible());
    EXPECT_EQ(dlg.m_staHint.GetWindowTextString(), "Riding pets carry you across the world.");
    EXPECT_EQ(dlg.m_staName[1].GetWindowTextString(), "Cloud Steed") << "a look that is a known item type";
    EXPECT_EQ(dlg.m_staName[0].GetWindowTextString(), "");
    // A click moves the row by one look and not by a full page, so three clicks lead from 0 to the
    // last position.
    for (int nFirst : {1, 2, 3}) {
        kit.ClickCtrl(dlg, CDlgSpiritRideLesson::IDC_PAGE_RIGHT);
        EXPECT_EQ(dlg.GetFirst(), nFirst);
    }
    EXPECT_FALSE(dlg.m_btnPageRight.IsWindowVisible());
    // Past the last four the rule itself holds the first index at count - 4.
    dlg.PageRight();
    // Called directly because the arrow is hidden by now; the limit is held by the method and does
    // not depend on the button.
    EXPECT_EQ(dlg.GetFirst(), 3);
    EXPECT_TRUE(dlg.m_btnPageLeft.IsWindowVisible());
    // Slot 3 at first index 3 shows look 3 + 3 = 6, the last of the seven.
    EXPECT_EQ(dlg.GetSlotLook(3), dlg.GetLooks()[6]);
    // Slot 1 now stands for look 1 + 3 = 4, which has no known item type, so the earlier name has
    // to go.
    EXPECT_EQ(dlg.m_staName[1].GetWindowTextString(), "") << "names follow their slot";
    // Five steps from index 3 are two more than needed and stop at 0.
    for (int i = 0; i < 5; ++i) dlg.PageLeft();
    EXPECT_EQ(dlg.GetFirst(), 0);
    // Showing again starts at the first; the directions start straight.
    dlg.PageRight();
    // Turns the second slot away from straight, so the zero after the next showing is a real
    // reset.
    HoldOver(dlg, 5640, 4);
    EXPECT_LT(dlg.GetDirection(1), 0.0F);
    dlg.ShowWindow(SW_HIDE);
    dlg.ShowWindow(SW_SHOW);
    EXPECT_EQ(dlg.GetFirst(), 0);
    EXPECT_FLOAT_EQ(dlg.GetDirection(1), 0.0F);
}

class ShortRideListTest : public ModelLessonsTest {
protected:
    // A text line is an id, a tab and the value. Text 240372 lists the riding looks, here exactly
    // as many as there are slots.
    ShortRideListTest() : ModelLessonsTest(WithTexts("240372\t10 11 13 15\n240373\t0\n")) {}
};

TEST_F(ShortRideListTest, FourLooksShowNoArrows) {
    CDlgSpiritRideLesson& dlg = GetDlgSpiritRideLesson();
    dlg.ShowWindow(SW_SHOW);
    EXPECT_FALSE(dlg.m_btnPageLeft.IsWindowVisible());
    EXPECT_FALSE(dlg.m_btnPageRight.IsWindowVisible());
    // With four looks there is nothing to page to: 4 - 4 = 0.
    dlg.PageRight();
    EXPECT_EQ(dlg.GetFirst(), 0) << "fewer than five ids go back to the first";
    EXPECT_EQ(dlg.GetSlotLook(3), 15u);
    for (int i = 0; i < CDlgSpiritRideLesson::SLOTS; ++i) EXPECT_TRUE(dlg.IsPreviewDrawn(i)) << i;
    kit.RunFrames(2);
    EXPECT_EQ(dlg.GetPreview(0).GetSizePercent(), 40) << "the sample's size of creature 10";
}

class EmptyLookListsTest : public ModelLessonsTest {
protected:
    // Leaves the look lists without a usable number, once by an empty text and once by a word, and
    // gives no flight speeds.
    EmptyLookListsTest() : ModelLessonsTest(WithTexts("240372\t\n290464\tnone\n240375\t\n")) {}
};

TEST_F(EmptyLookListsTest, LessonsWithoutLooksShowEmptySlots) {
    CDlgSpiritRideLesson& ride = GetDlgSpiritRideLesson();
    ride.ShowWindow(SW_SHOW);
    EXPECT_TRUE(ride.GetLooks().empty());
    EXPECT_FALSE(ride.m_btnPageRight.IsWindowVisible());
    // With no looks, count - 4 would be negative. Paging in either direction has to keep the first
    // index at 0, since it is used to pick the looks.
    ride.PageRight();
    ride.PageLeft();
    EXPECT_EQ(ride.GetFirst(), 0);
    EXPECT_EQ(ride.GetSlotLook(0), 0u);
    EXPECT_FALSE(ride.IsPreviewDrawn(0)) << "an empty slot draws no copy of the hero";
    CDlgSpiritBeastIntro& beasts = GetDlgSpiritBeastIntro();
    beasts.ShowWindow(SW_SHOW);
    for (int i = 0; i < CDlgSpiritBeastIntro::PREVIEWS; ++i) EXPECT_FALSE(beasts.IsPreviewDrawn(i)) << i;
    CDlgRideFlightLesson& flight = GetDlgRideFlightLesson();
    flight.ShowWindow(SW_SHOW);
    EXPECT_FLOAT_EQ(flight.GetSpeed(2), 1.0F) << "a speed not given is 1";
    EXPECT_EQ(flight.GetPreview(1).GetBody().m_Info.idMount, 1u) << "base look 0, ride look 0 + 1";
    // Runs some frames with the three windows open, so their drawing also passes over the missing
    // looks.
    kit.RunFrames(3);
}

// --- flight lesson ---------------------------------------------------------------------

class FlightLessonTest : public ModelLessonsTest {
protected:
    // Sets up the flight: 240372 gives the base look, 240375 two speeds in pixels per second for
    // three riders, 240376 the size and 240377 the restart time in milliseconds. The third rider
    // has no speed of its own and flies at 1.
    FlightLessonTest() : ModelLessonsTest(WithTexts("240372\t100005\n240375\t4000 1000\n240376\t90\n240377\t2000\n")) {}
};

TEST_F(FlightLessonTest, RidersStopAtTheirRowsEndUntilTheFlightStartsAgain) {
    CDlgRideFlightLesson& dlg = GetDlgRideFlightLesson();
    EXPECT_EQ(dlg.GetSize(), 90);
    EXPECT_EQ(dlg.GetRestartInterval(), 2000u);
    dlg.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dlg.HasTimer(CDlgRideFlightLesson::TIMER_RESTART));
    for (int i = 0; i < CDlgRideFlightLesson::PREVIEWS; ++i) {
        SCOPED_TRACE(i);
        // 100005 mod 100000 is 5, and the riders take the mounts 5, 6 and 7 by adding their index.
        EXPECT_EQ(dlg.GetPreview(i).GetBody().m_Info.idMount, static_cast<DWORD>(5 + i)) << "the base look mod 100000";
        EXPECT_EQ(dlg.GetPreview(i).GetAction(), 68);
        EXPECT_FLOAT_EQ(dlg.GetOffset(i), 0.0F);
    }
    RECT rc{};
    dlg.m_staRow[0].GetWindowRect(&rc);
    // The row's width is where a rider stops, measured here so that the test does not fix the
    // layout.
    const float fWidth = static_cast<float>(rc.right - rc.left);
    kit.RunFrames(10);
    // 200 ms: 4000 px/s has passed its row's end, 1000 px/s is at 200, 1 px/s at 0.2.
    EXPECT_FLOAT_EQ(dlg.GetOffset(0), fWidth);
    EXPECT_FLOAT_EQ(dlg.GetOffset(1), 200.0F);
    EXPECT_NEAR(dlg.GetOffset(2), 0.2F, 1e-4);
    // Now 90 frames or 1800 ms have passed. The second rider would be at 1800 px and is held at
    // the row's end, and the restart at 2000 ms is still to come.
    kit.RunFrames(80);
    EXPECT_FLOAT_EQ(dlg.GetOffset(0), fWidth) << "stays at the end";
    EXPECT_FLOAT_EQ(dlg.GetOffset(1), fWidth);
    // The restart timer at 2000 ms puts every rider back to the start.
    kit.RunFrames(12);
    // After 102 frames, 2040 ms, the new flight is about 40 ms old. The second rider is then near
    // 40 px and the third near 0.04 px, both below their offsets of the first check at 200 ms.
    EXPECT_LT(dlg.GetOffset(1), 200.0F);
    EXPECT_LT(dlg.GetOffset(2), 0.2F);
    dlg.ShowWindow(SW_HIDE);
    EXPECT_FALSE(dlg.HasTimer(CDlgRideFlightLesson::TIMER_RESTART));
}

TEST_F(FlightLessonTest, TheHiddenButtonsHideOrWaitForTheirStep) {
    CDlgRideFlightLesson& dlg = GetDlgRideFlightLesson();
    // This task waits for a click on one control of one dialog, so it moves by the click itself
    // and needs no event from the window.
    const WaitingTask task = WaitingTask::ForClick(CDlgRideFlightLesson::IDD, CDlgRideFlightLesson::IDC_CLOSE);
    dlg.ShowWindow(SW_SHOW);
    kit.ClickCtrl(dlg, CDlgRideFlightLesson::IDC_CLOSE);
    EXPECT_TRUE(dlg.IsWindowVisible()) << "\"关闭\" only reports its click";
    EXPECT_EQ(task.Advanced(), 1);
    kit.ClickCtrl(dlg, CDlgRideFlightLesson::IDC_FIGHT);
    // In contrast to the close button, this one does hide the window.
    EXPECT_FALSE(dlg.IsWindowVisible());
}

}  // namespace
