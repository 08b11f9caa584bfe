// The beginner tasks: scripts of small steps from the client data's task
// table that lead a new player through the game. The manager decides when a
// task starts, drives the current one a step runner call each frame, takes
// the events the interface reports (button releases, clicks, named events,
// the end of a glide), reports starts, answers and completions to the server,
// and aborts a task that cannot go on, replaying its undo script.
#pragma once

#include <vector>

#include "platform/core/Types.h"
#include "platform/data/BeginnerTaskTable.h"
#include "ui/tasks/TutorialInputAids.h"

// A running task (or an undo replay, which never joins the list).
class CBeginnerTask {
public:
    enum { HINT_SIZE = 64, ABORT_TEXT_SIZE = 512 };
    // The cursor mover reports the end of its glides to the manager from now on.
    explicit CBeginnerTask(CTutorialCursorLock* pCursorLock);
    virtual ~CBeginnerTask() = default;

    // Takes id, level, steps, kind, flag, resume step and abort text of a row.
    void SetFromRow(const BeginnerTaskInfo& info);
    BOOL IsFinished() const { return m_nCurStep < 0 || m_nCurStep >= StepCount(); }
    int StepCount() const { return static_cast<int>(m_setStep.size()); }
    // Null outside the list.
    BeginnerStepInfo* GetStep(int nIndex) const;
    BeginnerStepInfo* GetCurrentStep() const { return GetStep(m_nCurStep); }
    BeginnerStepInfo* GetNextStep() const { return GetStep(m_nCurStep + 1); }
    void NextStep() { ++m_nCurStep; }
    // Up to 63 bytes; null or empty clears it.
    void SetHint(const char* pszHint);
    const char* GetHint() const { return m_szHint[0] ? m_szHint : nullptr; }
    // Glides the pointer to a point of the main window and gives the move's
    // token to the next step.
    void MoveCursorForNextStep(int x, int y);

    DWORD m_idTask = 0;
    DWORD m_nLevel = 0;
    int m_nCurStep = 0;
    DWORD m_nKind = 0;
    std::vector<BeginnerStepInfo*> m_setStep;
    DWORD m_nReportValue = 0;
    DWORD m_idEquipItem = 0;
    DWORD m_bReplay = 0;
    CTutorialCursorLock* m_pCursorLock = nullptr;
    DWORD m_nTaskFlag = 0;
    int m_nResumeStep = -1;
    char m_szHint[HINT_SIZE] = {};
    DWORD m_bSignal = 0;
    DWORD m_idCtrl = 0;
    DWORD m_nCell = 0;
    DWORD m_idItem = 0;
    char m_szAbortText[ABORT_TEXT_SIZE] = {};
    DWORD m_bAbortOnKindEvent = 1;
};

class CBeginnerTaskManager {
public:
    CBeginnerTaskManager();
    virtual ~CBeginnerTaskManager();
    CBeginnerTaskManager(const CBeginnerTaskManager&) = delete;
    CBeginnerTaskManager& operator=(const CBeginnerTaskManager&) = delete;

    // --- driving and lifetime ------------------------------------------------------
    // One frame of the current task (inside the frame guard).
    void Process();
    // Forgets the done list and the offer, stops the scans, removes every
    // task, frees the input and takes the tutorial items back.
    void Reset();
    // The main window has set the game up: the scans may run.
    void Start() { m_bEnabled = 1; }
    BOOL IsEnabled() const { return m_bEnabled != 0; }

    // --- starting --------------------------------------------------------------------
    BOOL StartTask(DWORD idTask, BOOL bAuto);
    void TryAutoStart();
    void TryOfferTask();
    void SetOffer(DWORD idTask);
    const BeginnerTaskInfo* GetOffer() const { return m_pOfferInfo; }

    // --- events (on the current task) ------------------------------------------------
    void OnButtonUp(int nDlgId, int nCtrlId);
    void OnControlClicked(int nDlgId, int nCtrlId);
    BOOL OnEvent(int nCode, int nValue);
    void OnKindEvent(int nKind);
    void AdvanceOnKind(int nKind);
    void OnCursorMoved(DWORD nToken);
    void OnCounter(int nValue);
    void OnChoice(int nValue);
    void CancelChoice();
    BOOL AdvanceTask(DWORD idTask);
    BOOL SetTaskStep(DWORD idTask, int nStep);
    int GetStepCount(DWORD idTask) const;
    void SetTaskSignal();
    void ResumeAtMark();

    // --- ending ------------------------------------------------------------------------
    void CompleteTask(CBeginnerTask* pTask);
    BOOL CompleteTaskById(DWORD idTask);
    BOOL CompleteTaskOfKind(int nKind);
    void FinishTaskOfKind(int nKind);
    void AbortTask(CBeginnerTask* pTask, BOOL bQuiet);
    BOOL AbortTaskById(DWORD idTask, BOOL bQuiet);
    void StopCurrentTask();
    BOOL AbortIfFlagged();
    void ReportTaskStart(DWORD idTask);
    void ReportStepAnswer(DWORD idTask, DWORD dwData);
    void ReportRefused(DWORD idTask);
    void AcceptTask(DWORD idTask);
    void MarkTaskDone(DWORD idTask) { m_setDoneTask.push_back(idTask); }
    BOOL IsTaskDone(DWORD idTask) const;
    void CloseOffer() { m_pOfferInfo = nullptr; }
    // Replays the undo script of a task (row id x 10) to its end at once.
    void ReplayUndo(DWORD idTask);

    // --- queries -------------------------------------------------------------------------
    CBeginnerTask* GetCurrentTask() const { return m_setTask.empty() ? nullptr : m_setTask.front(); }
    CBeginnerTask* FindTask(DWORD idTask) const;
    BOOL IsTaskRunning(DWORD idTask) const { return FindTask(idTask) != nullptr; }
    DWORD GetCurrentTaskKind() const;
    // The current task's id, 0 when none runs.
    DWORD GetCurTaskId() const { return GetCurrentTask() ? GetCurrentTask()->m_idTask : 0; }
    BOOL IsCurrentTask(DWORD idTask, DWORD nKind) const;
    // The current task is 20175 or 20992: the input keeps some hot keys back.
    BOOL IsSpecialTask() const;
    DWORD GetTaskFlag() const;
    BOOL HasSkillTask(DWORD dwValue) const;
    int GetTaskAmount() const { return static_cast<int>(m_setTask.size()); }

    CTutorialCursorLock& GetCursorLock() { return m_objCursorLock; }
    // Clears the keyboard lock and frees the pointer.
    void ResetInputAids();

private:
    // A row's start check by its kind; refusals post their text.
    BOOL CheckStartKind(DWORD nKind, BOOL bAuto, DWORD nParam);
    // The tests of both scans that the row passes before its own.
    BOOL IsStartable(const BeginnerTaskInfo& info) const;
    void RemoveTask(DWORD idTask);
    void RemoveAllTasks();
    void SendReport(int nAction, DWORD idTask, DWORD dwData);

    std::vector<DWORD> m_setDoneTask;
    const BeginnerTaskInfo* m_pOfferInfo = nullptr;
    std::vector<CBeginnerTask*> m_setTask;
    CTutorialCursorLock m_objCursorLock;
    DWORD m_bClipOn = 1;
    DWORD m_bEnabled = 0;
};

extern CBeginnerTaskManager g_objBeginnerTaskMgr;
inline CBeginnerTaskManager& GetBeginnerTaskManager() { return g_objBeginnerTaskMgr; }

// The client data's beginner task table.
platform::data::CBeginnerTaskTable* BeginnerTaskTable();
