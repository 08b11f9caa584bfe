// The battle-power guide's opening (653), the answer of the lesson notice
// (885) and the tutor applicants' answers (886).
#include "commands/CommandReplies.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "shell/MyShellDlg.h"
#include "social/RoleListInfo.h"
#include "social/Tutor.h"
#include "ui/main/DlgMain.h"
#include "ui/relations/DlgGroup.h"
#include "ui/relations/RelationDialogs.h"
#include "ui/tasks/BeginnerPrompts.h"
#include "ui/tasks/BeginnerTaskManager.h"
#include "ui/tasks/DlgBattlePowerGuide.h"
#include "ui/tasks/DlgIntroPro.h"

namespace guide_lesson_cmds {

// Three command bodies, installed at the end of this namespace, each reach their windows and
// managers through global getters and keep no state of their own. One shows a guide panel and
// picks its view, one turns the answer to a notice into task starts and step changes, and one
// sends an action message for each applicant it finds. The lesson answer depends on order: it
// reads the task id first, hides the windows, then lets the team check decide what follows.
constexpr int kGuidePanelKind = 652;
constexpr DWORD kTextLessonAlone = 300181, kTextLessonNoTeam = 300182;
constexpr DWORD kTextNoApplicant = 300202, kTextApplicantsAnswered = 300201;
constexpr int kActionTakeApplicant = 9600;

// The data carries the mode in its low 16 bits and the source row in its high
// 16 bits (0xFFFF: no row).
void OnBattlePowerGuide(CMyShellDlg&, DWORD dwData) {
    // The panel slot is taken only when the guide is hidden, but SetView runs either way, so a
    // repeated command just switches the view. Data 0xFFFF0002 gives mode 2 and, through the cast
    // to short, row -1.
    CDlgBattlePowerGuide& guide = GetDlgBattlePowerGuide();
    if (!guide.IsWindowVisible()) {
        CDlgMain& main = GetDlgMain();
        main.ClosePanel(0);
        main.SetPanelKind(0, kGuidePanelKind);
        guide.ShowWindow(SW_SHOW);
    }
    guide.SetView(static_cast<short>(dwData & 0xffff), static_cast<short>(dwData >> 16));
}

// The notice's "下一步" (data 1) or "关闭" (0) on a lesson of the team.
void OnLessonNotice(CMyShellDlg&, DWORD dwData) {
    CDlgNextCloseNotice& notice = GetDlgNextCloseNotice();
    // An answer that arrives while the notice is hidden changes nothing.
    if (!notice.IsWindowVisible()) return;
    CBeginnerTaskManager& tasks = GetBeginnerTaskManager();
    const DWORD idLesson = notice.GetTaskId();
    if (static_cast<int>(dwData) > 0 && idLesson != 0) tasks.StartTask(idLesson, FALSE);
    CDlgGroup& group = GetDlgGroup();
    group.ShowWindow(SW_HIDE);
    notice.ShowWindow(SW_HIDE);
    group.SetGroupContain();
    const int nMode = notice.GetStepMode();
    if (nMode == 0) {
        tasks.SetTaskStep(idLesson, 0);
        return;
    }
    // Only modes 1 and 2 go on to the team check; mode 0 has already reset the step above.
    if (nMode != 1 && nMode != 2) return;
    const int nCheck = group.CheckTeamLesson();
    if (nCheck == CDlgGroup::LESSON_DONE) {
        tasks.StartTask(idLesson, FALSE);
        return;
    }
    CDlgIntroProStudy& study = GetDlgIntroProStudy();
    cmdreply::ShowIfHidden(study);
    if (nCheck == CDlgGroup::LESSON_ALONE)
        study.m_staText.SetWindowTextA(GameText(kTextLessonAlone));
    else if (nCheck == CDlgGroup::LESSON_NO_TEAM)
        study.m_staText.SetWindowTextA(GameText(kTextLessonNoTeam));
    else if (nMode == 2)
        return;
    // Mode 1 moves to the step count minus 2, so a lesson of 5 steps is set to 3. Mode 2 leaves
    // the step alone.
    if (nMode == 1) tasks.SetTaskStep(idLesson, tasks.GetStepCount(idLesson) - 2);
}

// Each waiting applicant is taken on with an action message, then one line.
void OnTutorApplicants(CMyShellDlg&, DWORD) {
    cmdreply::HideIfShown(GetDlgTutorBoard());
    ITutor* pTutor = GetTutor();
    // A missing tutor object counts as zero applicants, so the loop below can use pTutor without
    // testing it again.
    const int nAmount = pTutor ? pTutor->GetApplicantAmount() : 0;
    if (nAmount <= 0) {
        cmdreply::SystemLine(kTextNoApplicant);
        return;
    }
    for (int i = 0; i < nAmount; ++i) {
        const CRoleListInfo* pApplicant = pTutor->GetApplicantByIndex(i);
        if (!pApplicant) continue;
        CMsgAction msg;
        // Send runs only when Create succeeded; a failed one is passed over and the loop
        // continues.
        if (msg.Create(g_objHero.GetID(), 0, 0, 1, kActionTakeApplicant, pApplicant->idRole)) msg.Send();
    }
    cmdreply::SystemLine(kTextApplicantsAnswered);
}

}  // namespace guide_lesson_cmds

void RegisterGuideLessonCommandBodies(CCommandTable& table) {
    table.SetBody(CMD_STAGE_MYMESSAGE2, 653, guide_lesson_cmds::OnBattlePowerGuide);
    table.SetBody(CMD_STAGE_MYMESSAGE, 885, guide_lesson_cmds::OnLessonNotice);
    table.SetBody(CMD_STAGE_MYMESSAGE, 886, guide_lesson_cmds::OnTutorApplicants);
}
