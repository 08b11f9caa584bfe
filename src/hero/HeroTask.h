// The hero's tasks as far as roles show them: the task mark over a
// non-player character.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "role/RoleId.h"

class CHeroTask {
public:
    // The mark a role's tasks call for ("missioncomplete", "missionjust",
    // "missionwait" or "missionlevup"); an empty name removes it.
    void SetTaskMark(OBJID idRole, const char* pszMark);
    // Replaces the task mark effects of the non-player role with that id.
    void RefreshTaskMark(OBJID idRole);
    void Clear() {
        m_mapMark.clear();
        m_mapTaskMark.clear();
        m_vecRecord.clear();
    }

    // The task table: 52-byte records of the server, the first word the task
    // id; at most MAX_TASKS records and marks (more are ignored).
    enum { TASK_RECORD_SIZE = 52, MAX_TASKS = 1024 };
    struct CTaskRecord {
        BYTE ucBytes[TASK_RECORD_SIZE];
        DWORD GetTaskId() const;
    };
    // Marks of task ids (the task list shows them).
    void SetTaskMark(DWORD idTask) {
        if (m_mapTaskMark.size() < MAX_TASKS) m_mapTaskMark[idTask] = 1;
    }
    void ClearTaskMark(DWORD idTask) { m_mapTaskMark.erase(idTask); }
    BOOL HasTaskMark(DWORD idTask) const { return m_mapTaskMark.count(idTask) != 0; }
    // Replaces the record of its task id, or appends it.
    void UpdateTask(const CTaskRecord& record);
    void RemoveTaskRecord(DWORD idTask);
    const CTaskRecord* FindTaskRecord(DWORD idTask) const;
    int GetTaskRecordAmount() const { return static_cast<int>(m_vecRecord.size()); }

private:
    std::map<OBJID, std::string> m_mapMark;
    std::map<DWORD, int> m_mapTaskMark;
    std::vector<CTaskRecord> m_vecRecord;
};

CHeroTask* GetHeroTask();
