// The notice heads: a click on a notice head (911) shows its text in the
// notice view.
#include "commands/CommandTable.h"
#include "ui/organisation/DlgNoticeView.h"

namespace {

void OnNoticeHeadClicked(CMyShellDlg&, DWORD dwIndex) { GetDlgNoticeView().OnNoticeClicked(static_cast<int>(dwIndex)); }

}  // namespace

void RegisterNoticeCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 911, OnNoticeHeadClicked);
}
