// The notice heads and the tutorial's abort: a click on a notice head (911)
// shows its text in the notice view; the abort's OK (4144) ends the running
// tutorial task.
#include "commands/CommandTable.h"
#include "ui/organisation/DlgNoticeView.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

void OnNoticeHeadClicked(CMyShellDlg&, DWORD dwIndex) { GetDlgNoticeView().OnNoticeClicked(static_cast<int>(dwIndex)); }

void OnAbortTutorialTask(CMyShellDlg&, DWORD) { GetBeginnerTaskManager().AbortIfFlagged(); }

}  // namespace

void RegisterNoticeCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 911, OnNoticeHeadClicked);
    table.SetBody(CMD_STAGE_DISPATCH2, 4144, OnAbortTutorialTask);
}
