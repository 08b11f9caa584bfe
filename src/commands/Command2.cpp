// The second command message (1129), the re-entry to the login state and the
// title strip.
#include <cstdio>

#include "base/BaseFunc.h"
#include "base/FunctionHideMgr.h"
#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "commands/ScriptCommands.h"
#include "hero/Hero.h"
#include "login/DlgLogin.h"
#include "messages/MsgStringAction.h"
#include "shell/ClientState.h"
#include "shell/MyShellDlg.h"
#include "views/WeddingMgr.h"
#include "social/InvitationList.h"
#include "ui/system/DlgTwoLinePrompt.h"
#include "ui/relations/DlgPendingInviteList.h"
#include "ui/system/ConfirmRequests.h"

namespace {

// Handed to DelFlag when command 1202 has sent its request.
constexpr int kRoleFlagInvited = 2;
constexpr DWORD kCmdReenterGame = 4010;
constexpr DWORD kCmdExitWay = 129;
constexpr int kActionReenter = 445;
constexpr int kTitleWidth = 450;
constexpr DWORD kTitleColor = 0xfea201;
constexpr DWORD kTitleBackColor = 0x3e000080;

}  // namespace

// The wedding manager may be null, so the cases that use it test it and otherwise do nothing. An
// id with no case here is only noted in the script log as the last one.
void CMyShellDlg::OnCommand2(DWORD dwCmd) {
    CWeddingMgr* pWedding = GetWeddingMgr();
    CInvitationList* pInvites = GetInvitationList();
    switch (dwCmd) {
    case 1001: if (pWedding) pWedding->StartPairAction(2); break;
    case 1002: if (pWedding) pWedding->StartPairAction(5); break;
    case 1003: if (pWedding) pWedding->StartPairAction(4); break;
    case 1010: ShowConfirmBox(0, GameText(230182)); break;
    case 1011: GetDlgTwoLinePrompt().ShowWindow(SW_SHOW); break;
    case 1012: if (pWedding) pWedding->SendTree(); break;
    case 1013: if (pWedding) pWedding->StartPairAction(10); break;
    case 1014: if (pWedding) pWedding->AnswerPairAction(); break;
    case 1200: pInvites->SendRequest118(); break;
    // The request is sent while the invitation is still current; the clearing and the removal of
    // the hero's flag follow it.
    case 1202:
        pInvites->SendRequest112();
        pInvites->ClearCurrent();
        g_objHero.DelFlag(kRoleFlagInvited);
        break;
    case 1203:
        pInvites->DropCurrent();
        GetDlgPendingInviteList().Refresh();
        pInvites->ClearCurrent();
        break;
    // Acts only when the hero sent the invitation. For another sender nothing goes out and the
    // current invitation stays as it is.
    case 1204:
        if (pInvites->IsSender(g_objHero.GetID())) {
            pInvites->SendRequest113();
            pInvites->ClearCurrent();
        }
        break;
    case 1802:
    // Posted rather than called, so 4010 is handled only after this command has returned to the
    // message loop.
    case 1804: PostMessage(WM_MY_MESSAGE, kCmdReenterGame, 0); break;
    case 1803:
        GetFunctionHideMgr()->SetHideAll(0);
        g_nHideAllRequest = 0;
        break;
    default: GetScriptCommandLog().m_dwLastCommand2 = dwCmd; break;
    }
}

// SetReenter follows Reset, so the flag holds whatever Reset does to the hero's state.
void CMyShellDlg::ReenterGame() {
    g_objHero.Reset();
    g_objHero.SetReenter(TRUE);
    // Both calls run directly, not through the queue, so they are finished before g_nStatus
    // changes to login below.
    OnMyMessage(kCmdExitWay, 1);
    OnMyMessage(kCmdExitWay, 3);
    g_nStatus = _STATUS_LOGIN;
    CMsgStringAction msg;
    // If Create fails nothing is sent, but the reset and the login status stay in force.
    if (msg.Create(kActionReenter)) msg.Send();
}

void CMyShellDlg::UpdateTitleText() {
    const CDlgLogin& login = GetDlgLogin();
    // Both start empty, so a name that is not filled in leaves its side of the separator blank.
    char szGroup[256] = "";
    char szServer[256] = "";
    login.GetGroupName(login.GetChosenGroup(), szGroup);
    login.GetServerName(login.GetChosenGroup(), login.GetServerIndex(), szServer);
    char szTitle[255];
    // Cut at a whole GBK character when the names are long.
    FormatString(szTitle, sizeof(szTitle), "%s－%s", szGroup, szServer);
    g_objHero.ShowTitleStrip(szTitle, m_ptTitleText.x, m_ptTitleText.y, kTitleWidth, kTitleColor, kTitleBackColor);
}
