// The tutorial manager. So far: the guide lock of a guided step, which holds
// the cursor and lets through only the mouse input the step allows, and the
// running tasks as far as the abort button reads and ends them (the task
// runner of the beginner tasks fills them).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Types.h"
#include "ui/tasks/TutorialInputAids.h"

// A running tutorial task: its id, its flag and the chat line of its abort.
struct CBeginnerTask {
    DWORD m_idTask = 0;
    DWORD m_nTaskFlag = 0;
    std::string m_strAbortText;
};

class CBeginnerTaskManager {
public:
    void StartTask(DWORD idTask) { m_vecStartedTask.push_back(idTask); }
    void Update() { ++m_nUpdates; }
    // The table's step set (task, restart flag) and its restart from the first step.
    void SetStep(DWORD idTask, BOOL bRestart) { m_vecSetStep.emplace_back(idTask, bRestart); }
    void Restart() { ++m_nRestarts; }
    void MarkCurrentDone() { ++m_nMarkedDone; }
    int m_nMarkedDone = 0;
    std::vector<std::pair<DWORD, BOOL>> m_vecSetStep;
    int m_nRestarts = 0;
    std::vector<DWORD> m_vecStartedTask;
    int m_nUpdates = 0;
    // An event of the beginner tasks.
    void OnEvent(int nEvent) { m_vecBeginnerEvent.push_back(nEvent); }
    std::vector<int> m_vecBeginnerEvent;
    // Ends the running task of that id (the star query ends task 22 when it
    // hides during its tutorial); nothing for another id.
    void CloseTask(DWORD idTask) {
        for (auto it = m_vecStartedTask.begin(); it != m_vecStartedTask.end(); ++it)
            if (*it == idTask) {
                m_vecStartedTask.erase(it);
                return;
            }
    }
    // A step of the beginner tasks reached (step, value).
    void OnStep(int nStep, int nValue) { m_vecStep.emplace_back(nStep, nValue); }
    std::vector<std::pair<int, int>> m_vecStep;
    // What a guided step lets through while it holds the cursor.
    enum { GUIDE_ALLOW_LEFT = 1, GUIDE_ALLOW_RIGHT = 2, GUIDE_ALLOW_MOVE = 4 };

    // TRUE while a guided step is active and holds the cursor.
    BOOL IsGuideHoldingCursor() const { return m_bGuideActive && m_bHoldCursor; }
    void SetGuideLock(BOOL bActive, BOOL bHoldCursor, DWORD dwAllow) {
        m_bGuideActive = bActive;
        m_bHoldCursor = bHoldCursor;
        m_dwAllow = dwAllow;
    }
    BOOL IsAllowed(DWORD dwWhat) const { return (m_dwAllow & dwWhat) != 0; }
    // A click that was let through uses up its allowance.
    void ClearAllowance(DWORD dwWhat) { m_dwAllow &= ~dwWhat; }
    // Esc ends the guided step that holds the cursor.
    void EndGuideStep() { SetGuideLock(FALSE, FALSE, 0); }
    // The per-login reset: no guided step, no running task, no open offer
    // and nothing done yet.
    void Reset();
    // The bestion (item id) a tutorial step points at on the bestion bar.
    DWORD m_idTutorialBestion = 0;
    // Started at each game start.
    void Start() { m_bStarted = TRUE; }
    BOOL IsStarted() const { return m_bStarted; }

    // A left click of a button or a left press on an image cell (dialog id,
    // control id), and the guide events of the game.
    // Least form (recorded): the tutorial steps of CBeginnerTaskManager fill it.
    void OnControlClick(int nDialogId, int nCtrlId) { m_vecClick.emplace_back(nDialogId, nCtrlId); }
    void OnGuideClick(int nDialogId, int nCtrlId) { m_vecGuideClick.emplace_back(nDialogId, nCtrlId); }
    void OnEvent(int nEvent, int nValue) { m_vecEvent.emplace_back(nEvent, nValue); }
    // The task windows' reports: a kind event (the task journal reports 5
    // and 6), the end of a task of a kind, and the journal's and trace
    // panels' start, take and stop of a beginner task.
    void OnKindEvent(int nKind) { m_vecKindEvent.push_back(nKind); }
    BOOL CompleteTaskOfKind(int nKind) {
        m_vecCompletedKind.push_back(nKind);
        return FALSE;
    }
    BOOL StartTask(DWORD idTask, BOOL bAuto) {
        m_vecStarted.emplace_back(idTask, bAuto);
        return FALSE;
    }
    void AcceptTask(DWORD idTask) { m_vecAccepted.push_back(idTask); }
    void StopCurrentTask() { ++m_nStops; }
    // The tutorial's auto-run map hands back its task value.
    BOOL AdvanceTask(DWORD idTask) {
        m_vecAdvanced.push_back(idTask);
        return FALSE;
    }
    std::vector<int> m_vecKindEvent;
    std::vector<int> m_vecCompletedKind;
    std::vector<std::pair<DWORD, BOOL>> m_vecStarted;
    std::vector<DWORD> m_vecAccepted;
    std::vector<DWORD> m_vecAdvanced;
    int m_nStops = 0;
    // The script dialog's answer (its index), cancel and closing.
    // Least form (recorded): the tutorial steps of CBeginnerTaskManager fill it.
    enum { TALK_OPTION = 0, TALK_CANCELLED = 1, TALK_CLOSED = 2 };
    void OnTalkOption(int nIndex) { m_vecTalk.emplace_back(TALK_OPTION, nIndex); }
    void OnTalkCancelled() { m_vecTalk.emplace_back(TALK_CANCELLED, 0); }
    void OnTalkClosed() { m_vecTalk.emplace_back(TALK_CLOSED, 0); }
    std::vector<std::pair<int, int>> m_vecTalk;
    // A trigger event of a role.
    void OnTriggerEvent(int nEvent) { m_vecTrigger.push_back(nEvent); }
    std::vector<int> m_vecTrigger;
    // A window's tutorial action: it completes the task that waits for it,
    // else it counts towards it (CountAction).
    void ReportAction(int nAction) { m_vecAction.push_back(nAction); }
    void CountAction(int nAction) { m_vecCount.push_back(nAction); }
    std::vector<int> m_vecAction;
    std::vector<int> m_vecCount;
    int GetCurrentStep() const { return m_nCurrentStep; }
    // TRUE at the creature-skill steps 20175 and 20992.
    BOOL IsSelectStep() const { return m_nCurrentStep == 20175 || m_nCurrentStep == 20992; }
    void SetCurrentStep(int nStep) { m_nCurrentStep = nStep; }
    // A step that waits for a window command takes it once: TRUE then.
    void WaitForUiCommand(int nCommand) { m_nWaitedUiCommand = nCommand; }
    BOOL OnUiCommand(int nCommand, int nValue);
    std::vector<std::pair<int, int>> m_vecClick;
    std::vector<std::pair<int, int>> m_vecGuideClick;
    std::vector<std::pair<int, int>> m_vecEvent;

    // The running tasks, the current one first, and the open offer's flag.
    std::vector<CBeginnerTask> m_setTask;
    DWORD m_nOfferTaskFlag = 0;
    // The tasks this run has ended; they do not start again.
    std::vector<DWORD> m_setDoneTask;
    // The current task's flag; without a task the open offer's; else 0.
    DWORD GetCurTaskId() const { return m_setTask.empty() ? 0 : m_setTask.front().m_idTask; }
    DWORD GetTaskFlag() const { return m_setTask.empty() ? m_nOfferTaskFlag : m_setTask.front().m_nTaskFlag; }
    // Ends the current task when its flag is set: its abort text goes to the
    // chat, it is marked done and leaves the list. FALSE when nothing ended.
    BOOL AbortIfFlagged();

    // The cursor lock of the guided steps.
    CTutorialCursorLock& GetCursorLock() { return m_objCursorLock; }

private:
    CTutorialCursorLock m_objCursorLock;
    BOOL m_bGuideActive = FALSE;
    BOOL m_bHoldCursor = FALSE;
    DWORD m_dwAllow = 0;
    int m_nCurrentStep = 0;
    BOOL m_bStarted = FALSE;
    int m_nWaitedUiCommand = 0;
};

CBeginnerTaskManager& GetBeginnerTaskManager();
