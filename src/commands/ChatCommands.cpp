// The commands of the chat windows: the channel the selector picked (5000)
// goes to the chat bar, the world channel (1477) opens the broadcast window,
// and the incoming requests of contacts (1452) and of the team board's
// answers (1462, 1463) open the request window, which gives way to a
// mission when the map or the mission changes (3219).
#include "commands/CommandTable.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "social/TeamRecruitManager.h"
#include "ui/chat/DlgChatBar.h"
#include "ui/chat/DlgChatInsert.h"
#include "ui/chat/DlgRequestReply.h"

namespace {

void OnChatBarChannel(CMyShellDlg&, DWORD dwData) {
    GetDlgChatBar().PostMessageA(WM_MY_MESSAGE, CDlgChatChannelSel::CMD_CHANNEL, static_cast<LPARAM>(dwData));
}

void OnWorldChannel(CMyShellDlg&, DWORD) {
    CDlgChatInsert& insert = GetDlgChatInsert();
    if (!insert.IsWindowVisible()) insert.ShowWindow(SW_SHOW);
}

// A request text of the window's size with one name.
void OpenNamedRequest(CMyShellDlg& dlg, int nKind, DWORD idText, const char* pszName, DWORD dwData) {
    char szText[CDlgRequestReply::TEXT_BYTES] = {};
    FormatGameText(szText, sizeof szText, GameText(idText), {pszName ? pszName : ""});
    dlg.ShowIncomingRequest(dwData, szText, 0, nKind);
}

void OnContactRequest(CMyShellDlg& dlg, DWORD dwData) {
    const char* pszName = g_objHero.GetContactRequesterName();
    if (pszName[0]) OpenNamedRequest(dlg, CDlgRequestReply::KIND_CONTACT, 127342, pszName, dwData);
}

void OnRecruitNoteAnswer(CMyShellDlg& dlg, DWORD dwData) {
    OpenNamedRequest(dlg, CDlgRequestReply::KIND_RECRUIT_NOTE, 127359, GetTeamRecruitManager()->GetNote(), dwData);
}

void OnRecruitTitleAnswer(CMyShellDlg& dlg, DWORD dwData) {
    OpenNamedRequest(dlg, CDlgRequestReply::KIND_RECRUIT_TITLE, 127360, GetTeamRecruitManager()->GetTitle(), dwData);
}

void OnInstanceChange(CMyShellDlg&, DWORD) {
    CDlgRequestReply& reply = GetDlgRequestReply();
    if (reply.IsWindowVisible()) reply.RefuseIfMissionBusy();
}

}  // namespace

void RegisterChatCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE, CDlgChatChannelSel::CMD_CHANNEL, OnChatBarChannel);
    table.SetBody(CMD_STAGE_WINDOWPROC, CDlgChatChannelSel::CMD_WORLD, OnWorldChannel);
    table.SetBody(CMD_STAGE_DISPATCH2, 1452, OnContactRequest);
    table.SetBody(CMD_STAGE_DISPATCH2, 1462, OnRecruitNoteAnswer);
    table.SetBody(CMD_STAGE_DISPATCH2, 1463, OnRecruitTitleAnswer);
    table.SetBody(CMD_STAGE_DISPATCH2, 3219, OnInstanceChange);
}
