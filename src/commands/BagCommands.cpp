// The main window's commands of the item bag and the message boxes the goods
// windows raise: items changed, the bag's buttons, its filter and alchemy
// marks, and the numbered-text message and confirm boxes.
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "commands/CommandTable.h"
#include "platform/data/RoleData.h"
#include "shell/MyShellDlg.h"
#include "ui/creatures/CreatureDialogs.h"
#include "ui/creatures/DlgBestionBar.h"
#include "ui/creatures/DlgBestionMain.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/trade/DlgItemBag.h"

namespace {

constexpr DWORD kMoneyInputKind = 100018;

CDlgItemBag& Bag() { return GetDlgItemBag(); }

// 1003: the hero's items changed; with 1 the bestion bar takes the package again.
void OnItemsChanged(CMyShellDlg&, DWORD dwData) {
    if (Bag().IsWindowVisible()) Bag().Refresh();
    GetDlgBestionRebornMain().RefreshIfIdle();
    GetDlgBestionMain().m_dlgBrood.RefreshEggs();
    if (dwData != 1) return;
    CDlgBestionBar& bar = GetDlgBestionBar();
    bar.SyncWithPackage();
    bar.GroupBestions();
    bar.RefreshSlots();
    bar.UpdateSlots();
    bar.UpdateJoinOrder();
}

// 1625: the bag is sorted and drawn again.
void OnSortBag(CMyShellDlg&, DWORD) {
    Bag().Sort();
    Bag().Refresh();
    CDlgBestionBar& bar = GetDlgBestionBar();
    bar.SyncWithPackage();
    bar.SortBestions();
    bar.RefreshSlots();
    bar.UpdateSlots();
}

void OnBagClosed(CMyShellDlg&, DWORD) { Bag().ShowWindow(SW_HIDE); }

// 30: the bag's money button asks for an amount in the confirm box.
void OnBagMoneyButton(CMyShellDlg&, DWORD) {
    if (IRoleData* pRoleData = RoleDataQuery()) pRoleData->PlaySound("sound/10103.wav");
    CMyData data;
    data["bEdtDataShowCFM"].SetInt(1);
    data["EdtDataNumType"].SetInt(1);
    PostConfirmBox(data, GameText(kMoneyInputKind), kMoneyInputKind, 0);
}

void OnFilterItem(CMyShellDlg&, DWORD dwData) { Bag().SetFilterItem(dwData); }
void OnAlchemyItem(CMyShellDlg&, DWORD dwData) { Bag().SetAlchemyItem(dwData); }

// 1197: the message box of a numbered text.
void OnTextBox(CMyShellDlg&, DWORD dwData) { ShowMsgBox(GameText(dwData)); }

// 133: the confirm box that shows the numbered text of the data.
void OnTextConfirm(CMyShellDlg&, DWORD dwData) {
    CMyData data;
    data["targetIDCFM"].SetInt(static_cast<int>(dwData));
    PostConfirmBox(data, "", 100055);
}

// 3204: the account lock refuses an action.
void OnAccountLocked(CMyShellDlg&, DWORD dwData) { ShowMsgBox(GameText(dwData == 0 ? 190010 : 190014)); }

}  // namespace

void RegisterBagCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_WINDOWPROC, 1003, OnItemsChanged);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1197, OnTextBox);
    table.SetBody(CMD_STAGE_WINDOWPROC, 1625, OnSortBag);
    table.SetBody(CMD_STAGE_WINDOWPROC, 3204, OnAccountLocked);
    table.SetBody(CMD_STAGE_DISPATCH2, 3625, OnFilterItem);
    table.SetBody(CMD_STAGE_DISPATCH2, 3709, OnAlchemyItem);
    table.SetBody(CMD_STAGE_MYMESSAGE, 29, OnBagClosed);
    table.SetBody(CMD_STAGE_MYMESSAGE, 30, OnBagMoneyButton);
    table.SetBody(CMD_STAGE_MYMESSAGE, 133, OnTextConfirm);
}
