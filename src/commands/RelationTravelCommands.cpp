// The commands of the relation trips: the name list of a relation opened and
// hidden, the trip window's states, and the window hidden after the trip.
#include "commands/CommandTable.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgNamePageList.h"
#include "ui/relations/DlgRelationTeleport.h"

namespace {

void Cmd598(CMyShellDlg&, DWORD dwData) { GetDlgMain().OpenNamePageList(dwData); }

// A picked name counts only while the window waits for one.
void Cmd599(CMyShellDlg&, DWORD dwData) {
    CDlgRelationTeleport& teleport = GetDlgRelationTeleport();
    if (dwData == CDlgRelationTeleport::STATE_CONFIRM && !teleport.IsChoosing()) return;
    teleport.SetState(static_cast<int>(dwData));
}

void Cmd600(CMyShellDlg&, DWORD) {
    CDlgNamePageList& list = GetDlgNamePageList();
    if (list.IsWindowVisible()) list.ShowWindow(SW_HIDE);
}

void Cmd601(CMyShellDlg&, DWORD) {
    CDlgRelationTeleport& teleport = GetDlgRelationTeleport();
    if (teleport.IsWindowVisible()) teleport.ShowWindow(SW_HIDE);
}

}  // namespace

void RegisterRelationTravelCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {{598, Cmd598}, {599, Cmd599}, {600, Cmd600}, {601, Cmd601}};
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE2, entry.dwId, entry.pBody);
}
