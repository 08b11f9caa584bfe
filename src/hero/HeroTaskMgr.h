// The hero's tasks: the accepted tasks with their counters, the finished
// set and the tasks the hero could accept now; from these the mark over each
// non-player character (ready to hand in, waiting, level too low, in progress).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Types.h"
#include "role/RoleId.h"

namespace platform::data {
struct CTaskInfo;
}

// The hero's state of one accepted task.
struct TaskState {
    DWORD idTask = 0;
    BYTE ucState = 0;   // 1 finished
    BYTE ucState2 = 0;
    std::vector<DWORD> vecCounter;
    BYTE bComplete = 0;  // every condition holds
    DWORD dwTimeLimit = 0;  // minutes, 0 none
    DWORD dwStartTick = 0;  // timeGetTime() when the limit began to run
};

class CHeroTaskMgr {
public:
    // The task the task windows show.
    void Select(DWORD idTask) { m_idSelected = idTask; }
    // The roles' look-up of command 1026; nothing more is asked of it.
    void UpdateRolesInView() {}
    DWORD m_idSelected = 0;
    // A task record of the task message: the id at 0, the state at 4, the
    // second state at 5, the seven counters from 8.
    enum { TASK_RECORD_SIZE = 52, TASK_COUNTERS = 7, MAX_TASKS = 1024 };
    struct CTaskRecord {
        BYTE ucBytes[TASK_RECORD_SIZE];
        DWORD GetTaskId() const;
    };

    void RefreshAcceptable();
    // Kind 0 the finished tasks in id order, 1 the accepted ones not
    // finished, 2 the acceptable ones, 3 to 5 the task table's lists 4, 3, 10.
    void GetTaskIdList(int nKind, std::vector<DWORD>& vecOut) const;
    BOOL IsTaskDone(DWORD idTask) const;
    BOOL CheckPrerequisites(DWORD idTask) const;
    void RefreshNpcMark(OBJID idNpc);
    BOOL CheckTaskComplete(DWORD idTask);
    void CheckTasksOfList(DWORD idKey);
    void SetTaskDone(DWORD idTask);
    void ClearTaskDone(DWORD idTask);
    void RefreshAllNpcMarks();
    BOOL SendTaskQuery(DWORD idTask);
    TaskState* FindTask(DWORD idTask) const;
    DWORD GetTaskCounter(DWORD idTask, int nIndex) const;
    void UpdateTask(const CTaskRecord& record);
    void RemoveTask(DWORD idTask);
    void ClearAll();
    BOOL IsAcceptable(DWORD idTask) const;
    BOOL IsListBuilt() const { return m_bListBuilt; }
    int GetTaskAmount() const { return static_cast<int>(m_setTask.size()); }

private:
    void RefreshMarksOf(const platform::data::CTaskInfo* pTask);

    std::vector<std::unique_ptr<TaskState>> m_setTask;
    std::vector<DWORD> m_setAcceptable;
    std::map<DWORD, BYTE> m_mapTaskDone;
    BOOL m_bListBuilt = FALSE;
};

// Created on first use.
CHeroTaskMgr* GetHeroTask();
