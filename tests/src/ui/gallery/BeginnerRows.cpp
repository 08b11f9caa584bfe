// Gallery rows of the beginner help windows.
#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "items/ItemTypeData.h"
#include "platform/core/Files.h"
#include "platform/data/DataLibraries.h"
#include "tests/support/BeginnerTasks.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/Packet.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgBattlePowerGuide.h"
#include "ui/tasks/DlgBuyBlessing.h"
#include "ui/tasks/DlgHelpTips.h"
#include "ui/tasks/DlgIntroPro.h"
#include "ui/tasks/LessonDialogs.h"
#include "ui/tasks/ModelLessons.h"
#include "ui/tasks/TravelPrompts.h"
#include "ui/tasks/DlgTyroHelp.h"

namespace {

// Opens a framework dialog and closes it again after the picture.
template <class Dlg>
testkit::GalleryWindow OpenedWindow(testkit::GalleryKit& kit, Dlg& dlg) {
    // Framework dialogs are opened and closed with EnableWindow rather than ShowWindow. The
    // returned window carries a callback that does the same whenever the picture needs the dialog
    // shown or hidden, and it runs two frames after each change so that the change takes effect.
    dlg.EnableWindow(TRUE);
    kit.RunFrames(2);
    // The dialog is captured by reference, so the callback closes the real dialog and not a copy.
    kit.AtEnd([&dlg] { dlg.EnableWindow(FALSE); });
    return testkit::GalleryWindow(&dlg, [&kit, &dlg](bool bShow) {
        dlg.EnableWindow(bShow ? TRUE : FALSE);
        kit.RunFrames(2);
    });
}

// A beginner task whose first step shows the window by its dialog id, as
// the lessons open most of their windows; the task goes when the row ends.
CJxDialog* ShownByStep(testkit::GalleryKit& kit, CJxDialog& dlg) {
    // Rows that use this helper can share one task id, because the cleanup resets the task manager
    // before another row writes its own table.
    const unsigned idTask = 9980;
    // NoAutoStart leaves the start to the call below. The first step has type 16 and names the
    // dialog by its id. As in the other task tables of these rows, a step of type 3 comes last.
    testkit::WriteBeginnerTasks({{{"Task", std::to_string(idTask)}, {"NoAutoStart", "1"}}},
                                {{idTask, {{"Type", "16"}, {"TargetDlg", std::to_string(dlg.GetID())}}},
                                 {idTask, {{"Type", "3"}}}});
    // The table has to be written first, since the task is found by its number when it starts. The
    // two frames after this give the step time to show the dialog.
    GetBeginnerTaskManager().StartTask(idTask, TRUE);
    kit.RunFrames(2);
    kit.AtEnd([&dlg] {
        // The task is dropped before the window is hidden, so no step is still running that could
        // show the window again.
        GetBeginnerTaskManager().Reset();
        dlg.ShowWindow(SW_HIDE);
    });
    // The dialog is returned so that most callers can hand it on as their whole result. A row that
    // still has to set a text keeps its own reference and ignores this one.
    return &dlg;
}

}  // namespace

GALLERY_ROW(CDlgTyroHelp, "a new character's first stay: the beginner help with its do-not-show box") {
    return OpenedWindow(kit, GetDlgTyroHelp());
}

// No road of the game opens the note: it is opened as its framework dialog.
GALLERY_ROW(CDlgMonsterGuide, "the monster guide note opened: its title line and its close button") {
    return OpenedWindow(kit, GetDlgMonsterGuide());
}

GALLERY_ROW(CDlgTaskStepGuide, "a beginner step shows the step guide on its first page") {
    return ShownByStep(kit, GetDlgTaskStepGuide());
}

GALLERY_ROW(CDlgGodBlessIntro, "command 3927 with kind 4: the eco training page with its slider") {
    // The number sent with the command chooses what the window shows: kind 4 is the eco training
    // page.
    kit.Command(3927, 4);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgGodBlessIntro().ShowWindow(SW_HIDE); });
    return &GetDlgGodBlessIntro();
}

GALLERY_ROW(CDlgBestionReviveIntro, "command 3925 with kind 1: the creature revival offer") {
    kit.Command(3925, 1);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgBestionReviveIntro().ShowWindow(SW_HIDE); });
    return &GetDlgBestionReviveIntro();
}

GALLERY_ROW(CDlgXpTaskPrompt, "a beginner step shows the XP task prompt") {
    return ShownByStep(kit, GetDlgXpTaskPrompt());
}

GALLERY_ROW(CDlgExplainPrompt, "command 3929 shows the explanation prompt") {
    kit.Command(3929);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgExplainPrompt().ShowWindow(SW_HIDE); });
    return &GetDlgExplainPrompt();
}

GALLERY_ROW(CDlgLessonTaskPrompt, "a beginner step shows the lesson task prompt") {
    return ShownByStep(kit, GetDlgLessonTaskPrompt());
}

// The offer gets its wording from PromptText in the task's record, so the table must be written
// before the command names task 9981. The task is not started here, the command just offers it.
GALLERY_ROW(CDlgLessonTakeSkip, "command 3973 offers a lesson task to take or skip") {
    testkit::WriteBeginnerTasks({{{"Task", "9981"}, {"NoAutoStart", "1"},
                                  {"PromptText", "Learn how to ride a creature now? You can also skip the lesson."}}},
                                {{9981, {{"Type", "3"}}}});
    kit.Command(3973, 9981);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetBeginnerTaskManager().Reset();
        GetDlgLessonTakeSkip().ShowWindow(SW_HIDE);
    });
    return &GetDlgLessonTakeSkip();
}

GALLERY_ROW(CDlgStartTaskPrompt, "a beginner step shows the start-task prompt") {
    return ShownByStep(kit, GetDlgStartTaskPrompt());
}

GALLERY_ROW(CDlgHolyCrystalNotice, "a beginner step shows the holy-crystal notice") {
    return ShownByStep(kit, GetDlgHolyCrystalNotice());
}

GALLERY_ROW(CDlgNextCloseNotice, "a beginner step's notice with its text, next and close") {
    CDlgNextCloseNotice& dlg = GetDlgNextCloseNotice();
    ShownByStep(kit, dlg);
    // The text is set after the step has opened the window, so it is the last one written. One
    // more frame then draws it.
    dlg.SetText("Open the team window and invite a friend to hunt with you.");
    kit.RunFrames(1);
    return &dlg;
}

GALLERY_ROW(CDlgTipConfirm, "the server's data array 224: the new hero's first point of battle power, as the main bar shows it") {
    testkit::PacketWriter w(2036);
    // The message carries array number 224 and the value 1, the first point of battle power that
    // the prompt reports.
    w.U8(224).U8(1).U16(0).U32(1);
    kit.Receive(w.Build());
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgTipConfirm().ShowWindow(SW_HIDE); });
    return &GetDlgTipConfirm();
}

GALLERY_ROW(CDlgSpiritSkillTaskBtn, "a beginner step shows the flashing spirit-skill task button") {
    return ShownByStep(kit, GetDlgSpiritSkillTaskBtn());
}

GALLERY_ROW(CDlgCrystalBallToggle, "command 913 with 1, as the map view posts it when it opens; the view folded away by its hide button") {
    kit.Command(913, 1);
    kit.RunFrames(2);
    // The view must be open before its hide button can be clicked, hence the two frames before
    // this line. The two after it let the view fold, so the picture shows the folded state.
    kit.ClickCtrl(GetDlgCrystalBallToggle(), CDlgCrystalBallToggle::IDC_HIDE);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgCrystalBallToggle().ShowWindow(SW_HIDE); });
    return &GetDlgCrystalBallToggle();
}

// Two windows appear in this row. The step of type 16 shows the reward preview and the step of
// type 26 adds the notice below it, so the row writes its own task instead of using ShownByStep.
GALLERY_ROW(CDlgBeginnerReward, "a beginner step shows the reward preview of three items, the next step its notice below it") {
    const unsigned idTask = 9981;
    testkit::WriteBeginnerTasks({{{"Task", std::to_string(idTask)}, {"NoAutoStart", "1"}}},
                                {{idTask, {{"Type", "16"}, {"TargetDlg", std::to_string(CDlgBeginnerReward::IDD)}}},
                                 {idTask, {{"Type", "26"}, {"Params", "372;490;310270;2"}}},
                                 {idTask, {{"Type", "3"}}}});
    GetBeginnerTaskManager().StartTask(idTask, TRUE);
    // Four frames instead of the helper's two, because the second step has to run as well.
    kit.RunFrames(4);
    kit.AtEnd([] {
        GetBeginnerTaskManager().Reset();
        GetDlgBeginnerReward().ShowWindow(SW_HIDE);
        // The notice is a separate dialog that the second step opened. Hiding the reward preview
        // alone would leave it on the screen for the next row.
        GetDlgNextCloseNotice().ShowWindow(SW_HIDE);
    });
    return &GetDlgBeginnerReward();
}

GALLERY_ROW(CDlgIntroProTeam, "a beginner step shows the team play introduction") {
    return ShownByStep(kit, GetDlgIntroProTeam());
}

GALLERY_ROW(CDlgIntroProStudy, "the study page with the no-team text the main window gives it") {
    CDlgIntroProStudy& dlg = GetDlgIntroProStudy();
    ShownByStep(kit, dlg);
    // The page's own text control is overwritten after the step has opened it, with the text from
    // the game's table under number 300182.
    dlg.m_staText.SetWindowTextA(GameText(300182));
    kit.RunFrames(1);
    return &dlg;
}

GALLERY_ROW(CDlgIntroProPk, "a beginner step shows the fight modes introduction") {
    return ShownByStep(kit, GetDlgIntroProPk());
}

GALLERY_ROW(CDlgIntroProNote, "a beginner step's two-line note beside the main bar") {
    CDlgIntroProNote& dlg = GetDlgIntroProNote();
    ShownByStep(kit, dlg);
    // The line break splits the note into its two lines. As with the other text rows, the text is
    // set once the step has opened the window.
    dlg.SetText(600, 420, "Press the bag button on the main bar.\nThen drag the gem onto your weapon.");
    kit.RunFrames(1);
    return &dlg;
}

GALLERY_ROW(CDlgIntroProStudyTask, "a beginner step shows the study task") {
    return ShownByStep(kit, GetDlgIntroProStudyTask());
}

GALLERY_ROW(CDlgIntroProTask, "a beginner step shows the mentor system introduction") {
    return ShownByStep(kit, GetDlgIntroProTask());
}

GALLERY_ROW(CDlgIntroProTutor, "a beginner step shows how to find a tutor") {
    return ShownByStep(kit, GetDlgIntroProTutor());
}

GALLERY_ROW(CDlgIntroProNext, "a beginner step's page with its text and next button") {
    CDlgIntroProNext& dlg = GetDlgIntroProNext();
    ShownByStep(kit, dlg);
    // The page receives its text after opening, and the frame that follows brings it into the
    // picture.
    dlg.SetText("Well done. Press Next to learn about the map.");
    kit.RunFrames(1);
    return &dlg;
}


GALLERY_ROW(CDlgGoNowPrompt, "the server's data command 4017: a friend invites the hero to travel") {
    CDlgGoNowPrompt& dlg = GetDlgGoNowPrompt();
    CMyData data;
    // This command's values are found by keys made of a number and a fixed ending. A misspelt key
    // would not stop the build, the prompt would just lack that value.
    data["0_MY_DATA_INT_INDEX"].SetString("Orla");
    data["1_MY_DATA_INT_INDEX"].SetInt(1000931);
    data["5_MY_DATA_INT_INDEX"].SetInt(1);
    // The command is posted rather than run on the spot, so frames must pass before the window can
    // be expected.
    PostCmdData(4017, data);
    kit.RunFrames(2);
    kit.AtEnd([&dlg] { dlg.ShowWindow(SW_HIDE); });
    return &dlg;
}

GALLERY_ROW(CDlgGoNowNotice, "the server's data command 3433: an invitation notice") {
    CDlgGoNowNotice& dlg = GetDlgGoNowNotice();
    CMyData data;
    // Unlike the travel prompt above, this command uses plain names as keys.
    data["InviteeName"].SetString("Orla");
    data["InviterID"].SetInt(1000931);
    PostCmdData(3433, data);
    kit.RunFrames(2);
    kit.AtEnd([&dlg] { dlg.ShowWindow(SW_HIDE); });
    return &dlg;
}

GALLERY_ROW(CDlgFlyTaskTeleport, "command 4105 with kind 20164: the fly task's teleport") {
    // Command 4105 serves two windows, and its number decides which one opens: 20164 leads to the
    // fly task's teleport, while 0 in the next row leads to the task teleport offer.
    kit.Command(4105, 20164);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgFlyTaskTeleport().ShowWindow(SW_HIDE); });
    return &GetDlgFlyTaskTeleport();
}

GALLERY_ROW(CDlgTaskTeleport, "command 4105 with 0: the task teleport offer without its OK") {
    kit.Command(4105, 0);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgTaskTeleport().ShowWindow(SW_HIDE); });
    return &GetDlgTaskTeleport();
}

GALLERY_ROW(CDlgActiveSkillIntro, "a beginner step shows the active skill lesson") {
    return ShownByStep(kit, GetDlgActiveSkillIntro());
}

GALLERY_ROW(CDlgActiveSkillLearned, "a beginner step shows the active skill learned") {
    return ShownByStep(kit, GetDlgActiveSkillLearned());
}

GALLERY_ROW(CDlgSpiritSkillIntro, "a beginner step shows the spirit-beast active skill lesson") {
    return ShownByStep(kit, GetDlgSpiritSkillIntro());
}

GALLERY_ROW(CDlgLessonCongrats, "a beginner step shows the lesson congratulation") {
    return ShownByStep(kit, GetDlgLessonCongrats());
}

GALLERY_ROW(CDlgLessonIntro, "a beginner step shows a lesson introduction") {
    return ShownByStep(kit, GetDlgLessonIntro());
}

GALLERY_ROW(CDlgSpiritBasicLesson, "a beginner step shows the spirit-beast basics lesson") {
    return ShownByStep(kit, GetDlgSpiritBasicLesson());
}

GALLERY_ROW(CDlgSpiritListLesson, "a beginner step shows the spirit-beast list lesson") {
    return ShownByStep(kit, GetDlgSpiritListLesson());
}

GALLERY_ROW(CDlgSpiritHatchLesson, "a beginner step shows the spirit-beast hatching lesson") {
    return ShownByStep(kit, GetDlgSpiritHatchLesson());
}

GALLERY_ROW(CDlgLessonDone, "a beginner step shows the learning-complete page") {
    return ShownByStep(kit, GetDlgLessonDone());
}

GALLERY_ROW(CDlgSpiritTipLesson, "a beginner step shows a spirit-beast tip") {
    return ShownByStep(kit, GetDlgSpiritTipLesson());
}

GALLERY_ROW(CDlgSpiritReviveTip, "a beginner step shows the revival tip") {
    return ShownByStep(kit, GetDlgSpiritReviveTip());
}

GALLERY_ROW(CDlgSpiritTransformLesson, "action 2002 of a lesson (command 3751 with 1): the transformation's explanation page") {
    // This lesson page is opened by its command directly, so there is no task to reset and hiding
    // the window is enough.
    kit.Command(3751, 1);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgSpiritTransformLesson().ShowWindow(SW_HIDE); });
    return &GetDlgSpiritTransformLesson();
}

GALLERY_ROW(CDlgGuidePage, "a beginner step shows the guide page, a second step sets page 2 with a creature model") {
    const unsigned idTask = 9980;
    // The second step has type 126, where TargetDlg holds the page number 2 and not a dialog id,
    // and Amount holds the creature model 100013. This second step is why the row does not use
    // ShownByStep.
    testkit::WriteBeginnerTasks({{{"Task", std::to_string(idTask)}, {"NoAutoStart", "1"}}},
                                {{idTask, {{"Type", "16"}, {"TargetDlg", "1002"}}},
                                 {idTask, {{"Type", "126"}, {"TargetDlg", "2"}, {"Amount", "100013"}}},
                                 {idTask, {{"Type", "3"}}}});
    GetBeginnerTaskManager().StartTask(idTask, TRUE);
    // One frame more than the helper runs, so that the step that sets the page follows the one
    // that opens it.
    kit.RunFrames(3);
    kit.AtEnd([] {
        GetBeginnerTaskManager().Reset();
        GetDlgGuidePage().ShowWindow(SW_HIDE);
    });
    return &GetDlgGuidePage();
}

GALLERY_ROW(CDlgSpiritBeastIntro, "a beginner step shows the spirit beasts to the warrior hero: his beast marked") {
    return ShownByStep(kit, GetDlgSpiritBeastIntro());
}

GALLERY_ROW(CDlgSpiritRideLesson, "a beginner step shows the riding lesson: four of the seven riding pets with names") {
    const char* const kNames[] = {"Stone Steed", "Cloud Steed", "Ember Steed", "Tide Steed"};
    // The two arrays belong together by position: "Ember Steed" is type 13 and "Tide Steed" is
    // type 15. The loop stops at 4, so a fifth name would need a fifth type and a new limit.
    const DWORD kLooks[] = {10, 11, 13, 15};
    for (int i = 0; i < 4; ++i) {
        ItemTypeInfo info{};
        SafeStrCopy(info.szName, sizeof info.szName, kNames[i]);
        // The names are registered before the lesson opens, so they are in the type table when the
        // window looks them up. The three riding pets without an entry here stay unnamed.
        GetItemTypeData()->SetItemType(kLooks[i], info);
    }
    return ShownByStep(kit, GetDlgSpiritRideLesson());
}

GALLERY_ROW(CDlgRideFlightLesson, "a beginner step shows the flight lesson: three riders half a second into their flight") {
    CJxDialog* pDlg = ShownByStep(kit, GetDlgRideFlightLesson());
    // The picture depends on this count. Twenty-five frames for half a second come to 20
    // milliseconds a frame, so more or fewer frames would show the riders at another point of
    // their flight.
    kit.RunFrames(25);
    return pDlg;
}

GALLERY_ROW(CDlgBattlePowerGuide, "command 653 from the battle-power window: the overview of the ten sources") {
    kit.Command(653, 0xFFFF0000);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgBattlePowerGuide().ShowWindow(SW_HIDE); });
    return &GetDlgBattlePowerGuide();
}

GALLERY_ROW(CDlgBuyBlessing, "command 877: the three blessings with their pictures and prices") {
    // The folder is made first so that the file has a place to go.
    platform::MakeFolders("data/clientdata/");
    platform::WriteWholeFile("data/clientdata/27.tsv",
                             "Name\tType\nGodBless\t1060011\nMoonBless\t1060012\nStarBless\t1060013\n");
    // The client data is read again after the file is written and before the command, otherwise
    // the window would work with the table loaded earlier.
    platform::data::ReloadClientData();
    kit.Command(877);
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgBuyBlessing().ShowWindow(SW_HIDE); });
    return &GetDlgBuyBlessing();
}

// This is a plain test and not a gallery row, because its tips table must be in the client folder
// before the kit starts. It therefore builds its own kit, takes the picture itself and cleans up
// at the end of the body.
TEST(Gallery, CDlgHelpTips) {
    SCOPED_TRACE("the help tips with three unread entries, as the help-tip feature shows it");
    testkit::GalleryKitSetup setup;
    // The function is stored in the setup before the kit is built from it, which gives the kit the
    // chance to write the table into the folder ahead of the client's start.
    setup.prepare = [](testkit::ClientFolder& folder) {
        std::string strRows = "Profession\tLevelSubject\tMinLevel\tMaxLevel\tBody\tMap\tCondition\tParam\tKeyA\tKeyB\t"
                              "KeyC\tSpare\tText\n";
        // Each text becomes one table row, with zeros in the twelve columns before Text. The first
        // entry holds two sentences divided by a semicolon but still counts as one, which makes
        // three entries.
        for (const char* pszLines : {"Press B to open the bag.;Drag an item onto the hero to use it.",
                                     "Talk to the Elder for your first task.", "Hold Alt to see the names of players."})
            strRows += std::string("0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t") + pszLines + "\n";
        folder.Write("data/roledata/helptip.tsv", strRows);
    };
    testkit::GalleryKit kit(setup);
    kit.DeclineStartOffer();
    g_objHero.SetHelpTip(0, 0, 0, TRUE);
    GetDlgHelpTips().ShowWindow(SW_SHOW);
    kit.RunFrames(2);
    // A failed picture is reported without leaving the test, so the two cleanup lines below run in
    // either case.
    EXPECT_TRUE(kit.Shoot("CDlgHelpTips", &GetDlgHelpTips(), VARNEL_SCREENS_DIR));
    GetDlgHelpTips().ShowWindow(SW_HIDE);
    // The tips belong to the global hero, so the unread entries are cleared before another test
    // uses him.
    g_objHero.ResetHelpTips();
}
