// Commands of the second dispatcher for the tutor messages, the loading-screen
// flag, the script's interface switches and
// name display, the counter, the small prompt and the operation mode of
// the battle map.
#include <cstdio>

#include "base/GameTextFormat.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/KvDialog.h"
#include "gui/MyButton.h"
#include "hero/Hero.h"
#include "shell/MyShellDlg.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "ui/character/DlgSystemMenu.h"
#include "ui/main/DlgCounterDisplay.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgSmallPrompt.h"

namespace tutor_invite_cmds {

constexpr int kLoadingScreenFlag = 20;
constexpr int kBattleMapMode = 50;

void OnTextBox(CMyShellDlg&, DWORD dwData) { ShowMsgBox(GameText(dwData)); }

// The text is formatted into 16 bytes: at most 15 characters show.
void OnTutorMemberName(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) return;
    ITutor* pTutor = GetTutor();
    CRoleListInfo* pMember = pTutor ? pTutor->GetMember(dwData) : nullptr;
    if (!pMember) return;
    char szText[16] = "";
    cmdreply::Format(szText, sizeof szText, 290042, {pMember->szName});
    ShowMsgBox(szText);
}

void OnLoadingScreenFlag(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) g_objHero.AddFlag(kLoadingScreenFlag);
    else if (dwData == 0) g_objHero.DelFlag(kLoadingScreenFlag);
}

void OnTutorMessage(CMyShellDlg&, DWORD dwData) {
    if (dwData == 1) ShowMsgBox(GameText(290370));
    else if (dwData == 0) ShowMsgBox(GameText(290371));
}

void OnCounterDisplay(CMyShellDlg&, DWORD dwData) {
    GetDlgCounterDisplay().ShowWindow(dwData == 0 ? SW_HIDE : SW_SHOW);
}

void OnHideInterface(CMyShellDlg& dlg, DWORD) { dlg.CaptureGuiSet(1); }
void OnShowInterface(CMyShellDlg& dlg, DWORD) { dlg.CaptureGuiSet(0); }

// Data 0 always reaches the name display; other values only while the
// system menu is in front.
void OnScriptNameDisplay(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0 || GetDlgSystemMenu().IsWindowVisible()) CKvDialog::PostCmd(114, dwData);
}

void OnSmallPrompt(CMyShellDlg&, DWORD dwData) { GetDlgSmallPrompt().ShowWindow(dwData != 0 ? SW_SHOW : SW_HIDE); }

void OnButton3550(CMyShellDlg& dlg, DWORD dwData) {
    CMyButton* pBtn = dlg.GetCtrlButton(3550);
    if (pBtn && pBtn->GetSafeHwnd()) pBtn->EnableWindow(dwData != 0);
}

// The battle map's mode is set and cleared without the mode switch's exit step.
void OnBattleMapMode(CMyShellDlg& dlg, DWORD) { dlg.m_nOperateMode = kBattleMapMode; }
void OnBattleMapModeEnd(CMyShellDlg& dlg, DWORD) {
    if (dlg.m_nOperateMode == kBattleMapMode) dlg.m_nOperateMode = 0;
}

}  // namespace tutor_invite_cmds

void RegisterTutorInviteModeCommandBodies(CCommandTable& table) {
    using namespace tutor_invite_cmds;
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {3907, OnTextBox},           {3908, OnTextBox},           {3910, OnTextBox},
        {3911, OnTextBox},           {3914, OnTextBox},           {3915, OnTextBox},
        {3916, OnTextBox},           {3917, OnTutorMemberName},   {3952, OnLoadingScreenFlag},
        {3964, OnTutorMessage},      {3970, OnCounterDisplay},    {4005, OnHideInterface},
        {4006, OnShowInterface},     {4040, OnScriptNameDisplay}, {4041, OnSmallPrompt},
        {4046, OnButton3550},        {4047, OnBattleMapMode},     {4048, OnBattleMapModeEnd},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_DISPATCH2, row.dwId, row.pBody);
}
