/*
 * Keeps the marks shown over roles and a table of task records. SetTaskMark with a role id just
 * stores the mark's name; RefreshTaskMark then puts it on the role, so a change shows after both
 * calls. Records are matched by the id in their first bytes.
 */
#include "hero/HeroTask.h"

#include <algorithm>
#include <cstring>

#include "role/GamePlayerSet.h"
#include "role/Player.h"

void CHeroTask::SetTaskMark(OBJID idRole, const char* pszMark) {
    if (!pszMark || !*pszMark)
        m_mapMark.erase(idRole);
    else
        m_mapMark[idRole] = pszMark;
}

void CHeroTask::RefreshTaskMark(OBJID idRole) {
    CPlayer* pRole = GetPlayerSet().GetPlayer(idRole, FALSE);
    if (!IsValidRolePtr(pRole) || pRole->IsPlayerLike())
        return;
    // The mark shown before is not remembered, so each of the four is removed before the stored
    // one is added.
    static const char* const s_marks[] = {"missioncomplete", "missionjust", "missionwait", "missionlevup"};
    for (const char* pszMark : s_marks)
        pRole->m_objEffect.Del(pszMark);
    auto it = m_mapMark.find(idRole);
    if (it != m_mapMark.end())
        pRole->m_objEffect.Add(it->second.c_str());
}

CHeroTask* GetHeroTask() {
    static CHeroTask s_objTask;
    return &s_objTask;
}

DWORD CHeroTask::CTaskRecord::GetTaskId() const {
    DWORD dw = 0;
    // Copying the bytes avoids reading a DWORD through a byte array's address.
    std::memcpy(&dw, ucBytes, sizeof dw);
    return dw;
}

void CHeroTask::UpdateTask(const CTaskRecord& record) {
    for (CTaskRecord& r : m_vecRecord)
        if (r.GetTaskId() == record.GetTaskId()) {
            r = record;
            return;
        }
    // A full table still accepts updates of known ids.
    if (m_vecRecord.size() < MAX_TASKS) m_vecRecord.push_back(record);
}

void CHeroTask::RemoveTaskRecord(DWORD idTask) {
    m_vecRecord.erase(std::remove_if(m_vecRecord.begin(), m_vecRecord.end(),
                                     [idTask](const CTaskRecord& r) { return r.GetTaskId() == idTask; }),
                      m_vecRecord.end());
}

// The pointer goes stale once records are added or removed.
const CHeroTask::CTaskRecord* CHeroTask::FindTaskRecord(DWORD idTask) const {
    for (const CTaskRecord& r : m_vecRecord)
        if (r.GetTaskId() == idTask) return &r;
    return nullptr;
}
