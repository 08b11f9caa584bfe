/*
 * Leads from the link prompt back to the login window. A press posts the link command, shows the
 * login, sets the client status and hides the prompt.
 */
#include "ui/system/DlgOpenLinkPrompt.h"

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "base/BaseFunc.h"
#include "login/DlgLogin.h"
#include "role/GameUI.h"
#include "shell/ClientState.h"
#include "shell/MyShellApp.h"
#include "views/LoginAnswerList.h"

namespace {
constexpr DWORD kTextLinkTip = 161573, kTextLinkExit = 100116;
}  // namespace

void CDlgOpenLinkPrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIP, m_staTip);
    DDX_Control(pDX, IDC_OPEN, m_btnOpen);
}

void CDlgOpenLinkPrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OPEN, &CDlgOpenLinkPrompt::OnOpen);
}

BOOL CDlgOpenLinkPrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staTip, FALSE);
    AddCtrl(&m_btnOpen, TRUE);
    char szTip[512];
    // Formatting works on this local copy, cut to the buffer's size, and not on the shared game
    // text.
    SafeStrCopy(szTip, sizeof szTip, GameText(kTextLinkTip));
    m_staTip.SetWindowTextA(FormatText(szTip, 0));
    return TRUE;
}

void CDlgOpenLinkPrompt::OnOpen() {
    PostCmd(CMD_LINK, 0);
    GetDlgLogin().ShowWindow(SW_SHOW);
    g_nStatus = _STATUS_NONE;
    IGameUI* pUI = GetGameUI();
    // Must follow the reset above, so that the exit status is the one that stays after a lost
    // connection. Clearing the answer first leaves the exit text as its only entry.
    if (pUI && pUI->GetConnectionLost()) {
        g_nStatus = _STATUS_EXIT;
        g_objLoginAnswer.Clear();
        g_objLoginAnswer.AddText(GameText(kTextLinkExit), 0);
    }
    ShowWindow(SW_HIDE);
}

CDlgOpenLinkPrompt& GetDlgOpenLinkPrompt() {
    static CDlgOpenLinkPrompt s_dlg;
    return s_dlg;
}
