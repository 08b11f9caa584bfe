// Broadcast (pigeon) commands of the message handler: command 231 asks the
// player to confirm the broadcast window's text, then sends the broadcast
// request once the hero is experienced enough; 1480 opens the tip of a
// broadcast link whose object the server sent (0 an item, 1 a creature).
// The queue windows ask before an urgent broadcast (232, 259) and pay for it
// (233, 260), put the board windows away (269), open the board queue and its detail (262, 263, 264, 321), and ask
// before reporting or deleting a queued broadcast (724, 725, 731).
#include "commands/CommandTable.h"
#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "base/MyData.h"
#include "base/PostCmd.h"
#include "commands/CommandReplies.h"
#include "hero/Hero.h"
#include "messages/MsgStringAction.h"
#include "shell/MyShellDlg.h"
#include "platform/data/GameDataSet.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgChatReport.h"
#include "ui/chat/DlgPigeonQueue.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/DlgTimedBlank.h"
#include "ui/trade/DlgBillboardPublish.h"
#include "ui/main/DlgMain.h"
#include "ui/system/ConfirmRequests.h"
#include "views/ChatLinkMgr.h"

namespace {

constexpr int kBroadcastLevel = 50;
constexpr DWORD kBroadcastLevelText = 129272;
constexpr DWORD kConfirmBroadcast = 100007;  // its OK posts 231 with 1
constexpr DWORD kTextUrgentFirst = 142552;
constexpr DWORD kTextUrgent = 127053;
constexpr DWORD kTextReportEntry = 190020;
constexpr DWORD kTextDeleteEntry = 190021;

void OnBroadcastSend(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) {
        // The text with its link shown by its bracketed name.
        const char* pszShown = GetChatLinkMgrEx()->MarkupToPlain(GetDlgChatInsert().GetBroadcastText());
        ShowConfirmBoxEx(pszShown, kConfirmBroadcast, 231, 0, 1);
        return;
    }
    CHero& hero = g_objHero;
    if (hero.GetLevel() < kBroadcastLevel) {
        PostCmd(1086, 0);
        IGameDataSet* pData = GameDataSetQuery();
        const char* pszText = pData ? pData->GetStr(kBroadcastLevelText) : nullptr;
        hero.FormatName(pszText ? pszText : "");
        return;
    }
    CMsgStringAction msg;
    if (msg.Create(STRACT_SHELL_REQ28, nullptr, static_cast<int>(dwData))) msg.Send();
    // The queue window asks again for the page it shows.
    CDlgPigeonQueue& queue = GetDlgPigeonQueue(1);
    if (!queue.IsWindowVisible()) return;
    if (queue.GetView() == CDlgPigeonQueue::VIEW_MINE)
        hero.SendAction9699(queue.GetPage());
    else
        hero.SendAction9698(queue.GetPage());
}

// 232 and 259 ask before an urgent broadcast: the data is the amount plus
// 1000 times the place it moves to.
void AskUrgent(DWORD dwData, int nOkCmd) {
    const int nAmount = static_cast<int>(dwData % 1000);
    const int nTarget = static_cast<int>(dwData / 1000);
    char szText[256] = "";
    if (nAmount == 15)
        SafeStrCopy(szText, sizeof szText, GameText(kTextUrgentFirst));
    else
        FormatGameText(szText, sizeof szText, GameText(kTextUrgent), {nAmount, nAmount, nTarget});
    CMyData data;
    data["STextWidthCFM"].SetInt(24);
    data["STextFontSizeCFM"].SetInt(14);
    FillConfirmBox(data, nOkCmd, szText, nAmount, 0, 0, 0);
}
void OnAskUrgent(CMyShellDlg&, DWORD dwData) { AskUrgent(dwData, 233); }
void OnAskBoardUrgent(CMyShellDlg&, DWORD dwData) { AskUrgent(dwData, 260); }

void OnUrgent(CMyShellDlg&, DWORD dwData) {
    CDlgPigeonQueue& queue = GetDlgPigeonQueue(1);
    g_objHero.PayBroadcast(queue.GetUrgentRow(), static_cast<int>(dwData));
    queue.SetResetPending(1);
}

// 260: the board queue's urgent answer moves the row it asked about by the
// amount paid, in the hero's own board view with the flag; a shown detail
// asks again for its entry.
void OnBoardUrgent(CMyShellDlg&, DWORD dwAmount) {
    const CDlgPigeonQueue& board = GetDlgPigeonQueue(2);
    const BYTE ucBoard = board.GetBoardNumber();
    const int nOwn = board.GetView() == CDlgPigeonQueue::VIEW_MY_BOARD ? 1 : 0;
    g_objHero.SendPigeon9777(board.GetUrgentRow(), static_cast<WORD>(dwAmount), nOwn, ucBoard);
    GetDlgPigeonQueue(1).SetResetPending(1);
    if (GetDlgPigeonQueue(3).IsWindowVisible()) g_objHero.SendPigeon9780(0, ucBoard, board.GetSelectedEntryId());
}

// 269: the publish window and both board queues put away, the team column's
// region cut again.
void OnBoardWindowsAway(CMyShellDlg&, DWORD) {
    cmdreply::HideIfShown(GetDlgBillboardPublish());
    cmdreply::HideIfShown(GetDlgPigeonQueue(2));
    cmdreply::HideIfShown(GetDlgPigeonQueue(3));
    GetDlgGroup().SetAllRgn();
}

void OnBoardQueue(CMyShellDlg&, DWORD dwData) {
    GetDlgMain().OpenPigeonQueue2(static_cast<BYTE>(dwData & 0xffff), static_cast<int>(dwData >> 16));
}
void OnBoardDetail(CMyShellDlg&, DWORD) { GetDlgMain().OpenPigeonQueue3(); }
void OnHideBoardDetail(CMyShellDlg&, DWORD) { GetDlgPigeonQueue(3).ShowWindow(SW_HIDE); }
void OnAskBoardDetail(CMyShellDlg&, DWORD) {
    const CDlgPigeonQueue& board = GetDlgPigeonQueue(2);
    g_objHero.SendPigeon9780(0, board.GetBoardNumber(), board.GetSelectedEntryId());
}

// 724 reports a queued broadcast, 725 deletes it, after the player agrees.
void AskAboutEntry(DWORD dwEntry, DWORD idText, DWORD dwKind) {
    CMyData data;
    data["targetIDCFM"].SetInt(static_cast<int>(dwEntry));
    cmdreply::PostConfirmRequest(data, GameText(idText), dwKind);
}
void OnReportEntry(CMyShellDlg&, DWORD dwData) { AskAboutEntry(dwData, kTextReportEntry, 100043); }
void OnDeleteEntry(CMyShellDlg&, DWORD dwData) { AskAboutEntry(dwData, kTextDeleteEntry, 100045); }

// 731: a sender picked in the queue while the chat prefix was special goes
// to the chat report.
void OnReportName(CMyShellDlg& dlg, DWORD dwData) {
    char szName[32] = "";
    if (!TakeCmdName(dwData, szName, sizeof szName)) return;
    GetDlgChatReport().SetName(szName);
    dlg.m_cChatPrefix = 0;
}

void OnLinkTip(CMyShellDlg&, DWORD dwData) {
    CDlgTimedBlank& tip = GetDlgTimedBlank();
    if (!tip.IsWindowVisible()) tip.ShowWindow(SW_SHOW);
    tip.ShowLinkTip(static_cast<int>(dwData));
}

}  // namespace

void RegisterBroadcastCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, 231, OnBroadcastSend);
    table.SetBody(CMD_STAGE_DISPATCH2, 1480, OnLinkTip);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgPigeonQueue::CMD_URGENT, OnAskUrgent);
    table.SetBody(CMD_STAGE_MYMESSAGE, 233, OnUrgent);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgPigeonQueue::CMD_BOARD_URGENT, OnAskBoardUrgent);
    table.SetBody(CMD_STAGE_MYMESSAGE, 260, OnBoardUrgent);
    table.SetBody(CMD_STAGE_MYMESSAGE, 262, OnBoardQueue);
    table.SetBody(CMD_STAGE_MYMESSAGE, 269, OnBoardWindowsAway);
    table.SetBody(CMD_STAGE_MYMESSAGE, 263, OnBoardDetail);
    table.SetBody(CMD_STAGE_MYMESSAGE, 264, OnHideBoardDetail);
    table.SetBody(CMD_STAGE_MYMESSAGE, 321, OnAskBoardDetail);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgPigeonQueue::CMD_REPORT, OnReportEntry);
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgPigeonQueue::CMD_DELETE, OnDeleteEntry);
    table.SetBody(CMD_STAGE_MYMESSAGE, 731, OnReportName);
}
