// Commands of the task windows: the journal opens on a task (830), on its
// accepted tab (3710) and closes (738); a task is given up after a question
// (739, 740); the trace panel traces (887), refreshes (4132) and drops (4141)
// tasks; the talk window closes with its cancel answer (379); the family
// task board takes the server's page (4124), closes with a line (3966) and
// opens (827) with its publish dialog (828); a player task's item picker
// opens (101), its detail shows (103) and hides (104), its list returns (105),
// the publish form closes (102) and learns which target was set (107).
#include "base/GameTextFormat.h"
#include "chat/ChatMsgManager.h"
#include "commands/CommandTable.h"
#include "hero/HeroTaskMgr.h"
#include "shell/MyShellDlg.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/main/DlgMain.h"
#include "ui/tasks/DlgNpcTalk.h"
#include "ui/tasks/DlgPlayerTaskDetail.h"
#include "ui/tasks/DlgPlayerTaskList.h"
#include "ui/tasks/DlgPlayerTaskSet.h"
#include "ui/tasks/TaskDialogs.h"
#include "ui/tasks/DlgTaskBoard.h"
#include "ui/tasks/DlgTaskJournal.h"
#include "ui/tasks/DlgTaskTrace.h"

namespace {

// Carries out the task windows' commands, each as a small handler that RegisterTaskCommandBodies
// enters in the command table under a stage and a number. A handler gets the shell dialog and one
// DWORD, whose meaning depends on the command: a task, a kind or nothing. No state is kept here:
// handlers fetch the shared windows and decide by whether they are visible and by the panel kind
// set in the main dialog. Giving up takes two commands, 739 for the question and 740 for the act.
constexpr DWORD kCmdOpenJournal = 830;
constexpr DWORD kCmdCloseJournal = 738;
constexpr DWORD kCmdAskGiveUp = 739;
constexpr DWORD kCmdGiveUp = 740;
constexpr DWORD kCmdTrack = 887;
constexpr DWORD kCmdJournalAccepted = 3710;
constexpr DWORD kCmdRefreshTrace = 4132;
constexpr DWORD kCmdUntrack = 4141;
constexpr DWORD kCmdCloseTalk = 379;
// A text id for GameText, not a command, so it has no entry in the table; kTextBoardClosed is the
// same.
constexpr DWORD kTextGiveUp = 240018;
constexpr DWORD kCmdBoardPage = 4124;
constexpr DWORD kCmdBoardClosed = 3966;
constexpr DWORD kCmdShowPublish = 828;
constexpr DWORD kCmdShowBoard = 827;
constexpr DWORD kCmdPickTaskItem = 101;
constexpr DWORD kCmdShowPlayerTask = 103;
constexpr DWORD kCmdHidePlayerTask = 104;
constexpr DWORD kCmdPlayerTaskList = 105;
constexpr DWORD kCmdPublishClosed = 102;
constexpr DWORD kCmdTargetSet = 107;
constexpr DWORD kTextBoardClosed = 290404;

// Open runs even when the journal is already visible, so a second 830 with another task still
// reaches it.
void OnOpenJournal(CMyShellDlg&, DWORD dwData) {
    CDlgTaskJournal& journal = GetDlgTaskJournal();
    if (!journal.IsWindowVisible()) journal.ShowWindow(SW_SHOW);
    journal.Open(dwData);
}

void OnCloseJournal(CMyShellDlg&, DWORD) { GetDlgTaskJournal().ShowWindow(SW_HIDE); }

// Unlike 830 this never shows the journal; while it is hidden the command does nothing.
void OnJournalAccepted(CMyShellDlg&, DWORD) {
    CDlgTaskJournal& journal = GetDlgTaskJournal();
    if (journal.IsWindowVisible()) journal.OpenAccepted();
}

// Nothing is given up yet. The box receives command 740 and the task: for task 1234 the call
// carries 740 and 1234, and OnGiveUp needs that same value as its data.
void OnAskGiveUp(CMyShellDlg&, DWORD dwData) {
    ShowConfirmBox(static_cast<int>(kCmdGiveUp), GameText(kTextGiveUp), static_cast<int>(dwData));
}

// The trace entry is removed straight after the query is sent, without waiting for a reply.
void OnGiveUp(CMyShellDlg&, DWORD dwData) {
    GetHeroTask()->SendTaskQuery(dwData);
    GetDlgTaskTrace().Untrack(dwData);
}

void OnTrack(CMyShellDlg&, DWORD dwData) {
    CDlgTaskTrace& trace = GetDlgTaskTrace();
    // Tracked before the panel is shown, so the task is already handed over when a hidden panel
    // appears.
    trace.Track(dwData);
    if (!trace.IsWindowVisible()) trace.ShowWindow(SW_SHOW);
}

void OnRefreshTrace(CMyShellDlg&, DWORD dwData) { GetDlgTaskTrace().Refresh(dwData); }

void OnUntrack(CMyShellDlg&, DWORD dwData) { GetDlgTaskTrace().Untrack(dwData); }

void OnCloseTalk(CMyShellDlg&, DWORD) { GetDlgNpcTalk().CloseWithAnswer(); }

void OnBoardPage(CMyShellDlg&, DWORD) {
    CDlgTaskBoard& board = GetDlgTaskBoard();
    if (board.IsWindowVisible()) board.RefreshPage();
}

// The chat line is added even if the board is hidden; only the hiding depends on visibility.
void OnBoardClosed(CMyShellDlg&, DWORD) {
    char szLine[256] = {};
    FormatGameText(szLine, sizeof szLine, "%s", {GameText(kTextBoardClosed)});
    g_objChatMsgManager.AddMsg(szLine, 2005, 0xff0000, 0, 0, 0);
    CDlgTaskBoard& board = GetDlgTaskBoard();
    if (board.IsWindowVisible()) board.ShowWindow(SW_HIDE);
}

void OnPickTaskItem(CMyShellDlg&, DWORD dwData) { GetDlgMain().OpenTaskItemPick(static_cast<int>(dwData)); }

void OnShowPlayerTask(CMyShellDlg&, DWORD) {
    CDlgPlayerTaskDetail& detail = GetDlgPlayerTaskDetail();
    // A repeated 103 stops here, leaving the panels and the kind untouched.
    if (detail.IsWindowVisible()) return;
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(2);
    detail.ShowWindow(SW_SHOW);
    main.SetPanelKind(1, 9);
}

void OnHidePlayerTask(CMyShellDlg&, DWORD) {
    CDlgPlayerTaskDetail& detail = GetDlgPlayerTaskDetail();
    // Without this check, a 104 arriving while the detail is hidden would reset slot 1 to -1 even
    // if the list had set it to 7.
    if (!detail.IsWindowVisible()) return;
    detail.ShowWindow(SW_HIDE);
    GetDlgMain().SetPanelKind(1, -1);
}

void OnPlayerTaskList(CMyShellDlg&, DWORD) {
    CDlgPlayerTaskList& list = GetDlgPlayerTaskList();
    if (list.IsWindowVisible()) return;
    CDlgMain& main = GetDlgMain();
    main.ClosePanel(2);
    main.SetPanelKind(1, 7);
    list.ShowWindow(SW_SHOW);
    // The list is reopened with the kind it already holds, since the command carries none.
    main.OpenPlayerTaskList(list.GetKind());
}

// Resets slot 1 whatever kind it held, and hides no window itself.
void OnPublishClosed(CMyShellDlg&, DWORD) { GetDlgMain().SetPanelKind(1, -1); }

void OnTargetSet(CMyShellDlg&, DWORD dwData) { GetDlgPlayerTaskSet().ShowType(static_cast<int>(dwData)); }

void OnShowBoard(CMyShellDlg& dlg, DWORD) { dlg.ShowTaskBoard(); }

void OnShowPublish(CMyShellDlg&, DWORD) {
    CDlgTaskPublish& publish = GetDlgTaskPublish();
    if (!publish.IsWindowVisible()) publish.ShowWindow(SW_SHOW);
}

}  // namespace

// The handlers are local to this file, so this is their only way out: a new one needs the same
// signature and a line here with its stage.
void RegisterTaskCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdOpenJournal, OnOpenJournal);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdCloseJournal, OnCloseJournal);
    table.SetBody(CMD_STAGE_MYMESSAGE2, kCmdAskGiveUp, OnAskGiveUp);
    table.SetBody(CMD_STAGE_MYMESSAGE2, kCmdGiveUp, OnGiveUp);
    table.SetBody(CMD_STAGE_MYMESSAGE2, kCmdTrack, OnTrack);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdJournalAccepted, OnJournalAccepted);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdRefreshTrace, OnRefreshTrace);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdUntrack, OnUntrack);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdCloseTalk, OnCloseTalk);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdBoardPage, OnBoardPage);
    table.SetBody(CMD_STAGE_DISPATCH2, kCmdBoardClosed, OnBoardClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdShowBoard, OnShowBoard);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdPickTaskItem, OnPickTaskItem);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdShowPlayerTask, OnShowPlayerTask);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdHidePlayerTask, OnHidePlayerTask);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdPlayerTaskList, OnPlayerTaskList);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdPublishClosed, OnPublishClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdTargetSet, OnTargetSet);
    table.SetBody(CMD_STAGE_MYMESSAGE, kCmdShowPublish, OnShowPublish);
}
