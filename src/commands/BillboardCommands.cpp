// The main window's commands of the billboards: the publish dialog opened for
// a board (257) and the queue windows refreshed after an advertisement was
// sent (313).
#include "commands/CommandTable.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/trade/DlgBillboardPublish.h"
#include "ui/chat/DlgPigeonQueue.h"

namespace {

constexpr int kBillboardPanelKind = 120;

// 257: the publish dialog for a board; asked for another board while it is
// open, it empties its text and follows the new board.
void OnPublishOnBoard(CMyShellDlg&, DWORD dwBoard) {
    CDlgBillboardPublish& dlg = GetDlgBillboardPublish();
    const int nBoard = static_cast<int>(dwBoard & 0xFFFF);
    if (!dlg.IsWindowVisible()) {
        CDlgMain& main = GetDlgMain();
        main.ClosePanel(1);
        main.SetPanelKind(2, kBillboardPanelKind);
        dlg.ShowWindow(SW_SHOW);
        dlg.BringWindowToTop();
        dlg.SetBoard(nBoard);
    } else if (dlg.GetBoard() != nBoard) {
        dlg.ClearText();
        dlg.SetBoard(nBoard);
    }
}

// 313: an advertisement went out; the queue windows show it.
void OnAdvertSent(CMyShellDlg&, DWORD) {
    for (int nQueue : {2, 3}) {
        CDlgPigeonQueue& queue = GetDlgPigeonQueue(nQueue);
        if (queue.IsWindowVisible()) queue.RequeryTab();
    }
}

}  // namespace

void RegisterBillboardCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 257, OnPublishOnBoard);
    table.SetBody(CMD_STAGE_MYMESSAGE, 313, OnAdvertSent);
}
