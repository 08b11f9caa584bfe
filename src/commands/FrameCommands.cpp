// Commands of the frame window: a moved frame (856) moves the open popups
// that follow it to its new corner.
#include "commands/CommandTable.h"
#include "gui/DlgFollowBase.h"

namespace {

// The corner comes as x in the low and y in the high 16 bits, both signed.
void OnFrameMoved(CMyShellDlg&, DWORD dwData) {
    CDlgFollowBase::FollowAll(static_cast<short>(dwData & 0xFFFF), static_cast<short>(dwData >> 16));
}

}  // namespace

void RegisterFrameCommandBodies(CCommandTable& table) { table.SetBody(CMD_STAGE_MYMESSAGE, 856, OnFrameMoved); }
