// The interface and account orders of the message handler between 311 and
// 643: the message boxes of the creature and item notices (416 to 418, 424,
// 427, 481), the confirm windows put away (406, 429, 451, 484), the news
// ticker's item shared (474), the account protection pages (485, 486), the
// experience ball's pending use (334), the PK game's entry (328), the
// automatic walk stopped (333), the quiz contest joined (372), the creature
// question of the pet window (433, 434), the confirm box's wait (488), the
// contest window closed (556) and the ids that only return (345, 346, 419,
// 510, 542).
#include "base/BaseFunc.h"
#include "creatures/PairActionManager.h"
#include "hero/Hero.h"
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "gui/DlgConfirmCmd.h"
#include "platform/core/Profile.h"
#include "shell/MyShellApp.h"
#include "shell/MyShellDlg.h"
#include "shell/NewsTicker.h"
#include "ui/activities/DlgMindCompete.h"
#include "ui/character/DlgExpBallUse.h"
#include "ui/system/ConfirmRequests.h"
#include "ui/system/DlgConfirm.h"
#include "ui/tasks/AutoPathManager.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "views/PkGame.h"
#include "views/QuizManager.h"

namespace {

template <DWORD idText>
void OnNoticeBox(CMyShellDlg&, DWORD) {
    ShowMsgBox(GameText(idText));
}

// 427: the level notices: 70, 80 and 100 name the next band and the level.
void OnLevelNotice(CMyShellDlg&, DWORD dwLevel) {
    if (dwLevel == 70 || dwLevel == 80 || dwLevel == 100) {
        char szText[256] = "";
        cmdreply::Format(szText, sizeof szText, 160370, {static_cast<int>(dwLevel + 10), static_cast<int>(dwLevel)});
        return ShowMsgBox(szText);
    }
    if (dwLevel == 132) return ShowMsgBox(GameText(146082));
    if (dwLevel == 9999) ShowMsgBox(GameText(160368));
}

void OnConfirmAwayWithSecondValue(CMyShellDlg&, DWORD) {
    CDlgConfirm& box = GetDlgConfirm();
    if (box.GetFourthValue() != 0) cmdreply::HideIfShown(box);
}

void OnConfirmCmdAway(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgConfirmCmd()); }
void OnConfirmAway(CMyShellDlg&, DWORD) { cmdreply::HideIfShown(GetDlgConfirm()); }

void OnConfirm416Away(CMyShellDlg&, DWORD) {
    CDlgConfirm& box = GetDlgConfirm();
    if (box.IsWindowVisible() && box.GetConfirmType() == 416) box.ShowWindow(SW_HIDE);
}

void OnShareNewsItem(CMyShellDlg&, DWORD) { GetNewsTicker().ShareCurrentItem(); }

// 485, 486: the account protection pages: the texts' addresses, or those of
// "ini/oem.dat" for another set-up type. Only http and https addresses open.
void OpenAccountPage(DWORD idText, const char* pszKey) {
    const UINT uType = GetPrivateProfileIntA("AccountSetup", "Type", 0, "ini/oem.dat");
    if (uType == 0) {
        OpenWebPage(GameText(idText));
        return;
    }
    char szUrl[256] = "";
    if (GetPrivateProfileStringA("AccoutProtect", pszKey, "", szUrl, sizeof szUrl, "./ini/oem.dat") > 0 && szUrl[0])
        OpenWebPage(szUrl);
}
void OnPhoneBindingPage(CMyShellDlg&, DWORD) { OpenAccountPage(160512, "PhoneBinderURL"); }
void OnPasswordProtectPage(CMyShellDlg&, DWORD) { OpenAccountPage(160511, "PasswordProtectURL"); }

void OnExpBallPending(CMyShellDlg&, DWORD) { GetDlgExpBallUse().m_bPending = TRUE; }

// 328: the PK game takes the hero in before 21:04 server time.
void OnPkGameEntry(CMyShellDlg&, DWORD) {
    CPkGame* pGame = GetPkGame();
    if (pGame && pGame->IsBeforeClose()) pGame->CheckArea();
    else cmdreply::PostToSelf(1197, 142413);
}

// 333: the automatic walk stops; with 0 a tutorial walk step ends, with 1 the
// pending two-role interaction is called off.
void OnAutoWalkStopped(CMyShellDlg&, DWORD dwData) {
    if (dwData > 1) return;
    if (CAutoPathManager* pPath = GetAutoPathManager()) pPath->Reset();
    if (dwData == 0) GetBeginnerTaskManager().CompleteTaskOfKind(7);
    else GetPairActionManager()->SendEnd();
}

// 372: asks whether to join the quiz contest (0), or joins it.
void OnQuizJoin(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) return ShowConfirmBox(372, GameText(129319), 1, 654, 0);
    cmdreply::PostToSelf(1426, 1);
    if (CQuizManager* pQuiz = GetQuizManager()) pQuiz->SendJoin();
    CDlgMindCompete* pContest = GetDlgMindCompete();
    if (pContest && pContest->IsWindowEnabled()) pContest->Close();
}

void OnPetAskQuestion(CMyShellDlg&, DWORD) { ShowConfirmBox(434, GameText(160406), 0); }
void OnPetAsk(CMyShellDlg&, DWORD) { g_objHero.RequestPetAsk(); }

void OnConfirmWait(CMyShellDlg&, DWORD) {
    if (g_ucConfirmWait) GetDlgConfirm().SetWaiting(TRUE);
}

void OnContestClosed(CMyShellDlg& dlg, DWORD) {
    cmdreply::PostToSelf(1426, 1);
    dlg.EnableCtrlButton(1617, TRUE);
}

}  // namespace

void RegisterTopLayoutCommandBodies(CCommandTable& table);

void RegisterInterfaceAccountCommandBodies(CCommandTable& table) {
    RegisterTopLayoutCommandBodies(table);
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kBodies[] = {
        {328, OnPkGameEntry},
        {333, OnAutoWalkStopped},
        {334, OnExpBallPending},
        {372, OnQuizJoin},
        {406, OnConfirmAwayWithSecondValue},
        {416, OnNoticeBox<146083>},
        {417, OnNoticeBox<146085>},
        {418, OnNoticeBox<146086>},
        {424, OnNoticeBox<160366>},
        {427, OnLevelNotice},
        {429, OnConfirmCmdAway},
        {433, OnPetAskQuestion},
        {434, OnPetAsk},
        {451, OnConfirmAway},
        {474, OnShareNewsItem},
        {481, OnNoticeBox<160491>},
        {484, OnConfirm416Away},
        {485, OnPhoneBindingPage},
        {486, OnPasswordProtectPage},
        {488, OnConfirmWait},
        {556, OnContestClosed},
        // Ids of this block that only return.
        {345, NoCommandBody},
        {346, NoCommandBody},
        {419, NoCommandBody},
        {510, NoCommandBody},
        {542, NoCommandBody},
    };
    for (const auto& entry : kBodies) table.SetBody(CMD_STAGE_MYMESSAGE, entry.dwId, entry.pBody);
}
