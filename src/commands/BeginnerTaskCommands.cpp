// The beginner task commands: events and starts handed to the task manager,
// the scans, the answers, the ends by kind and the tutorial creature's finish.
#include "base/PostCmd.h"
#include "commands/CommandTable.h"
#include "hero/Hero.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"
#include "shell/MyShellDlg.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace {

constexpr DWORD kCmdTrace = 887;
constexpr DWORD kCmdScanAgain = 3755;
constexpr int kKindWaitsForCreature = 14;
constexpr int kKindOfJournal = 6;
constexpr int kEventMonsterTargeted = 1206;

CBeginnerTaskManager& Tasks() { return GetBeginnerTaskManager(); }

void OnTaskEvent(CMyShellDlg&, DWORD dwData) { Tasks().OnEvent(static_cast<int>(dwData), 0); }
void OnEvent3013(CMyShellDlg&, DWORD) { Tasks().OnEvent(3013, 0); }
void OnEvent3014(CMyShellDlg&, DWORD) {
    if (g_objHero.TestStatusBit3or4()) Tasks().OnEvent(3014, 0);
}
void OnEvent3015(CMyShellDlg&, DWORD) { Tasks().OnEvent(3015, 0); }

// A given task is traced at once; the tutorial's own three tasks start no
// beginner task.
void OnStartTask(CMyShellDlg&, DWORD dwData) {
    PostCmd(kCmdTrace, dwData);
    if (dwData != 20159 && dwData != 20160 && dwData != 20880) Tasks().StartTask(dwData, TRUE);
}

void OnStepAnswer(CMyShellDlg&, DWORD dwData) { Tasks().ReportStepAnswer(dwData, 1); }
void OnAutoStart(CMyShellDlg&, DWORD) { Tasks().TryAutoStart(); }
void OnAbortTask(CMyShellDlg&, DWORD dwData) { Tasks().AbortTaskById(dwData, TRUE); }
void OnOfferScan(CMyShellDlg&, DWORD) { Tasks().TryOfferTask(); }

void OnSkillTaskEvent(CMyShellDlg&, DWORD dwData) {
    if (Tasks().HasSkillTask(dwData)) Tasks().OnEvent(1207, 0);
}
void OnSkillTaskScan(CMyShellDlg&, DWORD dwData) {
    if (Tasks().HasSkillTask(dwData)) PostCmd(kCmdScanAgain, 0);
}

void OnAbortIfFlagged(CMyShellDlg&, DWORD) { Tasks().AbortIfFlagged(); }

// 3948 (role id): a monster the hero targeted; a step waiting for the first
// target takes it, and the guidance mark moves onto that monster.
void OnMonsterTargeted(CMyShellDlg&, DWORD dwData) {
    if (dwData == 0) return;
    CPlayer* pRole = GetPlayerSet().GetPlayer(dwData, FALSE);
    if (!pRole) return;
    if (Tasks().OnEvent(kEventMonsterTargeted, 0)) g_objHero.GetTargetSelector().ShowGuide(pRole->GetRoleId());
}

// The signal a waiting step reads; the hero's auto-run mark goes.
void OnTaskSignal(CMyShellDlg&, DWORD) {
    Tasks().SetTaskSignal();
    g_objHero.SetPanelValue(0);
}

void OnCreatureFinish(CMyShellDlg& dlg, DWORD dwData) {
    if (dlg.m_idTutorialCreature != 0 && dwData == dlg.m_idTutorialCreature)
        Tasks().FinishTaskOfKind(kKindWaitsForCreature);
}

void OnJournalTaskEnd(CMyShellDlg&, DWORD dwData) {
    if (Tasks().IsCurrentTask(dwData, kKindOfJournal))
        PostCmd(4258, 0);
    else
        Tasks().CompleteTaskOfKind(kKindOfJournal);
}

}  // namespace

void RegisterBeginnerTaskCommandBodies(CCommandTable& table) {
    const struct {
        DWORD dwId;
        CommandBody pBody;
    } kRows[] = {
        {3750, OnTaskEvent},      {3753, OnStartTask},     {3754, OnStepAnswer},     {3755, OnAutoStart},
        {3931, OnAbortTask},      {3932, OnOfferScan},     {3948, OnMonsterTargeted}, {3949, OnSkillTaskEvent}, {3951, OnSkillTaskScan},
        {4051, OnEvent3013},      {4052, OnEvent3014},     {4053, OnEvent3015},      {4144, OnAbortIfFlagged},
        {4145, OnTaskSignal},     {4148, OnCreatureFinish}, {4259, OnJournalTaskEnd},
    };
    for (const auto& row : kRows) table.SetBody(CMD_STAGE_DISPATCH2, row.dwId, row.pBody);
}
