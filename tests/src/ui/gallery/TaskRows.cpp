// Gallery rows of the task and walking windows: the journal, the trace panel,
// the talk window and its yes/no box, the route panel and the auto-run map,
// the family task board with its publish dialog and introduction, a
// published player task and its item picker, the player task list.
#include "hero/HeroTaskMgr.h"
#include "messages/MsgTaskDialog.h"
#include "tests/src/ui/tasks/TaskKit.h"
#include "tests/support/GalleryKit.h"
#include "tests/support/HeroPackages.h"
#include "tests/support/Packet.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/DlgAutoRunMap.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/tasks/DlgPathPanel.h"
#include "ui/tasks/DlgPlayerTaskDetail.h"
#include "ui/tasks/DlgPlayerTaskList.h"
#include "ui/tasks/DlgPlayerTaskSet.h"
#include "ui/tasks/DlgTaskBoard.h"
#include "ui/tasks/DlgTaskJournal.h"
#include "ui/tasks/DlgTaskTrace.h"
#include "ui/trade/DlgItemBag.h"

// Puts one task or walking window after another into a state worth a picture and returns its
// address. The state is built as in play: commands, packets handed to the kit as if from the
// server, clicks and typed text, with frames run in between so that a step can take effect before
// the next one relies on it. The windows, the hero and the task managers are shared objects that
// outlive a row, so rows that change them register a cleanup with AtEnd. The rows of published
// tasks also need their order kept: the task's packet comes before the commands that open it.
GALLERY_ROW(CDlgTaskJournal, "the task button of the main bar, with the sample task accepted") {
    taskkit::GiveTask(1001, 0, {2});  // two of its five flowers
    kit.AtEnd([] { GetHeroTask()->ClearAll(); });
    kit.ClickCtrl(GetDlgMain(), 1027);
    return &GetDlgTaskJournal();
}

GALLERY_ROW(CDlgTaskTrace, "command 887 traces the accepted sample task") {
    taskkit::GiveTask(1001, 0, {2});  // two of its five flowers
    // The traces go before the tasks they follow, so the panel is not left tracing a task that has
    // been removed.
    kit.AtEnd([] {
        GetDlgTaskTrace().ClearTraces();
        GetHeroTask()->ClearAll();
    });
    // The command's data is the id of the task given above. The task has to be accepted first, or
    // there is nothing of that id to trace.
    kit.Command(887, 1001);
    kit.RunFrames(2);
    return &GetDlgTaskTrace();
}

GALLERY_ROW(CDlgNpcTalk, "the server's task-dialog lines: speech, three options and the show line") {
    // One conversation is spread over several packets: the speech, then one packet for an option,
    // and a closing line that shows the window.
    kit.Receive(taskkit::TalkLine(TASKDLG_TEXT, "</#R>Elder Mor:</#K> the river has risen again. Will you help the ferryman "
                                       "carry the lotus baskets across before nightfall?"));
    // The last argument numbers the options 1, 2 and 3. Keep the numbers distinct, since they tell
    // the answers apart.
    kit.Receive(taskkit::TalkLine(TASKDLG_LINK, "I will carry the baskets.", 1));
    kit.Receive(taskkit::TalkLine(TASKDLG_LINK, "Tell me about the river first.", 2));
    kit.Receive(taskkit::TalkLine(TASKDLG_LINK, "</#B>Not now.", 3));
    // The show line ends the conversation, so it has to stay behind the text and the options. An
    // option sent after it would miss the window's opening.
    kit.Receive(taskkit::TalkLine(TASKDLG_SHOW, "", 0, 0));
    kit.RunFrames(2);
    return &GetDlgNpcTalk();
}

GALLERY_ROW(CDlgNpcTalkConfirm, "the server's talk line of channel 2502 asks a question") {
    // The second 16-bit field, 2502, is the channel that makes this talk line a question box
    // instead of plain chat. Of the four strings the last one is the question; the third is left
    // empty but must be there to keep the question in fourth place.
    kit.Receive(testkit::PacketWriter(1004)
                    .U32(0xffffff).U16(0).U16(2502).U32(0).U32(0).U32(77)
                    .Strings({"SYSTEM", "ALLUSERS", "", "Join the lotus harvest at the ford?"})
                    .Build());
    kit.RunFrames(2);
    return &GetDlgNpcTalkConfirm();
}

GALLERY_ROW(CDlgPathPanel, "command 331 toggles the route panel on the sample map") {
    // The command is a toggle, so it is sent once. Sending it again before the picture would close
    // the panel.
    kit.Command(331);
    kit.RunFrames(2);
    return &GetDlgPathPanel();
}

GALLERY_ROW(CDlgAutoRunMap, "command 142 toggles the auto-run map") {
    kit.Command(142);
    kit.RunFrames(2);
    return &GetDlgAutoRunMap();
}

GALLERY_ROW(CDlgTaskBoard, "command 827 opens the family task board on the others' tab with a page from the server") {
    // The level is kept before it is changed. The cleanup captures it by value because this local
    // is gone by the time the cleanup runs.
    const int nLevel = g_objHero.GetLevel();
    g_objHero.SetLevel(25);
    kit.AtEnd([nLevel] {
        GetTaskBoardManager()->Reset();
        g_objHero.SetLevel(nLevel);
    });
    kit.Command(827);
    // The others' tab is chosen before the page arrives, so that the page's three tasks come in
    // while their tab is the open one.
    kit.ClickCtrl(GetDlgTaskBoard(), CDlgTaskBoard::IDC_TAB_OTHERS);
    kit.Receive(taskkit::BoardPage(2, 3, 0,
                                   // Tasks of the Hollowoak family; only the taken one has progress.
                                   {{71, 10, 20, "Bryony", "", 0, 300},
                                    {72, 5, 9, "Corin", "Dara", 875, 40},
                                    {73, 30, 40, "Fenn", "", 0, 1200}}));
    GetTaskBoardManager()->SetValueA(250);
    kit.RunFrames(2);
    return &GetDlgTaskBoard();
}

GALLERY_ROW(CDlgTaskPublish, "the family task board's publish button") {
    kit.Command(827);
    // The button belongs to the board, so command 827 above has to open the board first.
    kit.ClickCtrl(GetDlgTaskBoard(), CDlgTaskBoard::IDC_PUBLISH);
    kit.RunFrames(1);
    return &GetDlgTaskPublish();
}

GALLERY_ROW(CDlgTaskBoardIntro, "the family task board's introduction button") {
    kit.Command(827);
    kit.ClickCtrl(GetDlgTaskBoard(), CDlgTaskBoard::IDC_INTRO);
    kit.RunFrames(1);
    return &GetDlgTaskBoardIntro();
}

namespace {

// The sample's wolf pelt, the item the published task asks for.
constexpr DWORD kWolfPelt = 1070001;

// A published item task as the server sends it (2039).
std::string GalleryPlayerTask() {
    // The fields are written in the order they are read, without names or tags, so adding,
    // dropping or resizing one shifts whatever follows it.
    testkit::PacketWriter w(2039);
    // Three 32-bit values and four single bytes, 16 bytes together, stand before the rewards. The
    // rewards then fill five places of 8 bytes: 4 + 4 for the first, 4 + 4 for the second and 24
    // zeros for the other three, 40 in all. A third reward would have to take its 8 bytes out of
    // those zeros.
    w.U32(500).U32(4711).U32(3).U8(7).U8(9).U8(1).U8(2);
    // Two rewards (the item type first in 8 bytes), three empty.
    w.U32(1060003).Zeros(4).U32(1060005).Zeros(4).Zeros(24);
    // The texts follow the fixed part in the order title, description, item name, and three zero
    // bytes close the packet.
    return w.Strings({"Wolf pelts", "The tanner by the ford pays well for three good pelts.", "狼皮"})
        .Zeros(3)
        .Build();
}

}  // namespace

GALLERY_ROW(CDlgPlayerTaskDetail, "a published item task from the submit list (command 103)") {
    // The task is delivered before the two commands, so that the submit list has an entry when
    // command 103 opens its detail.
    kit.Receive(GalleryPlayerTask());
    kit.RunFrames(2);
    kit.Command(1096);
    kit.Command(103);
    kit.AtEnd([] { GetDlgPlayerTaskDetail().ShowWindow(SW_HIDE); });
    return &GetDlgPlayerTaskDetail();
}

GALLERY_ROW(CDlgPlayerTaskList, "command 1097 lists the tasks to take; the server sends a page and more") {
    kit.Command(1097);
    // Sixteen titles are sent so that the list runs past one page. Shortening this list could lose
    // the state the row is there to show.
    kit.Receive(taskkit::PlayerTaskRows(
        4701, {"Wolf pelts for the tanner", "Find my lost ring", "Ten bundles of reed", "Hunt the marsh boar",
               "Escort to the old mill", "Iron ore for the smith", "Clear the wolf den", "Herbs for the healer",
               "A letter to Dara", "Bring back the stray goat", "Guard the east gate", "Moth wings, a dozen",
               "Defeat the bandit chief", "Honey from the hives", "Mend the bridge ropes", "Lanterns for the fair"}));
    kit.RunFrames(2);
    kit.AtEnd([] { GetDlgPlayerTaskList().ShowWindow(SW_HIDE); });
    return &GetDlgPlayerTaskList();
}

GALLERY_ROW(CDlgTaskItemPick, "the item task's submit button opens the item picker; the pelt taken from the bag put in") {
    // The pelt is put in the bag at the start, because the clicks further down pick it up from
    // there. Its type is the one the published task asks for.
    testkit::PutInPackage(8300011, kWolfPelt);
    // The cleanup is registered before the windows open. It also empties the hero's packages, so
    // that the pelt does not turn up in the bag of a later row.
    kit.AtEnd([] {
        GetDlgTaskItemPick().ShowWindow(SW_HIDE);
        GetDlgItemBag().ShowWindow(SW_HIDE);
        g_objHero.ClearPackages();
    });
    kit.Receive(GalleryPlayerTask());
    kit.RunFrames(2);
    kit.Command(1096);
    kit.Command(103);
    // The detail window's OK button is the submit button here. For a task that asks for an item it
    // leads to the picker.
    kit.ClickCtrl(GetDlgPlayerTaskDetail(), CDlgPlayerTaskDetail::IDC_OK);
    kit.RunFrames(1);
    // The bag is opened from the main bar, as its cell can't be clicked while it is closed.
    kit.ClickCtrl(GetDlgMain(), 1007);
    kit.RunFrames(1);
    // Cell 0 is where the pelt lies if the bag was empty before it was put in. This click takes
    // the item up, and the click on the picker's slot below puts it down.
    kit.ClickCtrlCell(GetDlgItemBag(), 1131, 0);
    kit.RunFrames(1);
    kit.ClickCtrl(GetDlgTaskItemPick(), CDlgTaskItemPick::IDC_SLOT);
    kit.RunFrames(2);
    return &GetDlgTaskItemPick();
}

GALLERY_ROW(CDlgPlayerTaskSet, "command 1100 opens the publish form, filled in, two rewards dropped, the item target set") {
    kit.Command(1100);
    CDlgPlayerTaskSet& form = GetDlgPlayerTaskSet();
    // Title, text and reward money are set straight into the controls, without the key presses
    // that TypeInto stands for.
    form.GetCtrl(CDlgPlayerTaskSet::IDC_TITLE)->SetWindowTextA("Wolf pelts");
    form.GetCtrl(CDlgPlayerTaskSet::IDC_TEXT)->SetWindowTextA("Three good pelts for the tanner.");
    form.GetCtrl(CDlgPlayerTaskSet::IDC_MONEY)->SetWindowTextA("300");
    // Two items of the bag dropped on the reward cells.
    testkit::PutInPackage(8300001, 1060003);
    testkit::PutInPackage(8300002, 1060005);
    GetDlgItemBag().ShowWindow(SW_SHOW);
    // A pass takes up the item of one cell and drops it on the reward area. The second pass goes
    // to cell 1, not back to cell 0, so it counts on the second item still lying there after the
    // first has been dropped.
    for (int nCell : {0, 1}) {
        kit.ClickCtrlCell(GetDlgItemBag(), 1131, nCell);
        kit.ClickCtrl(form, CDlgPlayerTaskSet::IDC_REWARDS);
        kit.RunFrames(2);
    }
    // The bag is hidden before the form is used again, so that it can't lie over the buttons
    // clicked next.
    GetDlgItemBag().ShowWindow(SW_HIDE);
    kit.ClickCtrl(form, CDlgPlayerTaskSet::IDC_ITEM);
    form.m_dlgEdit1.GetCtrl(CDlgPlayerTaskEdit1::IDC_NAME)->SetWindowTextA("狼皮");
    form.m_dlgEdit1.GetCtrl(CDlgPlayerTaskEdit1::IDC_COUNT)->SetWindowTextA("3");
    // OK hands the name and the count over to the publish form, which is what sets the item
    // target.
    kit.ClickCtrl(form.m_dlgEdit1, CDlgPlayerTaskEdit1::IDC_OK);
    kit.RunFrames(2);
    kit.AtEnd([] {
        GetDlgPlayerTaskSet().m_dlgEdit1.ShowWindow(SW_HIDE);
        GetDlgPlayerTaskSet().ShowWindow(SW_HIDE);
    });
    // The form is a reference to the shared window, not a local copy, so its address stays good
    // after the row returns.
    return &form;
}

namespace {

// The publish form (command 1100) with a title typed, then its target button
// of a kind: the target form over it, its entries typed.
CDlgPlayerTaskTarget& OpenTaskTarget(testkit::GalleryKit& kit, int nButton, CDlgPlayerTaskTarget& target,
                                     std::initializer_list<std::pair<int, const char*>> entries) {
    kit.Command(1100);
    kit.RunFrames(1);
    kit.TypeInto(GetDlgPlayerTaskSet(), CDlgPlayerTaskSet::IDC_TITLE, "Wolf pelts");
    // The button and the target form must belong together: IDC_PLAYER goes with m_dlgEdit2,
    // IDC_ITEM with m_dlgEdit1 and IDC_MONSTER with m_dlgEdit3. With a wrong pair the text would
    // be typed into a form that was not opened.
    kit.ClickCtrl(GetDlgPlayerTaskSet(), nButton);
    kit.RunFrames(1);
    // The entries are typed in the order given and not kept, which matters because the list lives
    // no longer than the call.
    for (const auto& entry : entries) kit.TypeInto(target, entry.first, entry.second);
    kit.RunFrames(2);
    // The target is captured by reference, so it has to outlive the row. The callers pass members
    // of the shared publish form, which do.
    kit.AtEnd([&target] {
        target.ShowWindow(SW_HIDE);
        GetDlgPlayerTaskSet().ShowWindow(SW_HIDE);
    });
    return target;
}

}  // namespace

GALLERY_ROW(CDlgPlayerTaskEdit2, "the publish form's player target button, a name typed") {
    return &OpenTaskTarget(kit, CDlgPlayerTaskSet::IDC_PLAYER, GetDlgPlayerTaskSet().m_dlgEdit2,
                           {{CDlgPlayerTaskEdit2::IDC_NAME, "Ossa"}});
}

GALLERY_ROW(CDlgPlayerTaskEdit1, "the publish form's item target button, an item, a count and two numbers typed") {
    // The OK button is not clicked, so the picture shows the target form still open over the
    // publish form with its entries in place.
    return &OpenTaskTarget(kit, CDlgPlayerTaskSet::IDC_ITEM, GetDlgPlayerTaskSet().m_dlgEdit1,
                           {{CDlgPlayerTaskEdit1::IDC_NAME, "狼皮"},
                            {CDlgPlayerTaskEdit1::IDC_COUNT, "3"},
                            {CDlgPlayerTaskEdit1::IDC_FIRST, "2"},
                            {CDlgPlayerTaskEdit1::IDC_SECOND, "5"}});
}

GALLERY_ROW(CDlgPlayerTaskEdit3, "the publish form's monster target button, a monster and two numbers typed") {
    return &OpenTaskTarget(kit, CDlgPlayerTaskSet::IDC_MONSTER, GetDlgPlayerTaskSet().m_dlgEdit3,
                           {{CDlgPlayerTaskEdit3::IDC_NAME, "Grey wolf"},
                            {CDlgPlayerTaskEdit3::IDC_FIRST, "10"},
                            {CDlgPlayerTaskEdit3::IDC_SECOND, "1"}});
}
