/*
 * Keeps the hero's accepted tasks, the finished marks and a list of tasks open to the hero, and
 * derives from them the mark over each non-player character. Server records enter through
 * UpdateTask, which creates or refreshes an entry in m_setTask, tests its targets with
 * CheckTaskComplete and redraws the marks of the two characters involved. SetTaskDone and
 * ClearTaskDone keep m_mapTaskDone, which IsTaskDone reads only for tasks not in m_setTask.
 * RefreshAcceptable rebuilds m_setAcceptable from both stores and the static task table, so that
 * list is a snapshot and needs a new call after the hero's level, map or tasks change. Without the
 * task table the look-ups return null and the marks stay empty.
 */
#include "hero/HeroTaskMgr.h"

#include <algorithm>
#include <cstring>

#include "base/PostCmd.h"
#include "platform/core/Clock.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "messages/MsgGemEffect.h"
#include "platform/data/ClientData.h"
#include "role/GamePlayerSet.h"
#include "role/Player.h"

namespace {

using platform::data::CTaskInfo;

constexpr WORD kRepeatKind = 12;

const platform::data::CTaskTable* TaskTable() {
    IClientDataMgr* pData = QueryClientDataMgr();
    return pData ? pData->QueryTaskData() : nullptr;
}

const CTaskInfo* FindTaskInfo(DWORD idTask) {
    const platform::data::CTaskTable* pTable = TaskTable();
    return pTable ? pTable->Find(idTask) : nullptr;
}

// Kind 12 with repeat class 0 or 1 keeps its finished mark.
bool KeepsDoneMark(const CTaskInfo* pTask) {
    return pTask && pTask->usType == kRepeatKind && pTask->nRepeatClass >= 0 && pTask->nRepeatClass < 2;
}

// The task's map, profession, sex and profession group fit the hero.
bool FitsHero(const CTaskInfo& task) {
    CGameMap* pMap = GetGameMap();
    // Without a map the id is 0, so only tasks bound to no map can pass the next test.
    const DWORD idMap = pMap ? pMap->GetID() : 0;
    if (task.idMap != 0 && task.idMap != idMap) return false;
    if (task.usProfession != 0 && task.usProfession != g_objHero.GetProfession()) return false;
    if (task.ucSex != 0 && task.ucSex != g_objHero.m_ucSex) return false;
    if (task.ucProfessionSort != 0 && task.ucProfessionSort != g_objHero.GetProfessionSort()) return false;
    return true;
}

// Only non-player characters carry marks.
CPlayer* MarkedRole(OBJID idNpc) {
    CPlayer* pRole = idNpc ? GetPlayerSet().GetPlayer(idNpc, FALSE) : nullptr;
    return IsValidRolePtr(pRole) && !pRole->IsPlayerLike() ? pRole : nullptr;
}

}  // namespace

DWORD CHeroTaskMgr::CTaskRecord::GetTaskId() const {
    DWORD dw = 0;
    // The record is a plain byte array with no alignment promise for a DWORD, so the id is copied
    // out and not read through a cast pointer.
    std::memcpy(&dw, ucBytes, sizeof dw);
    return dw;
}

// Rebuilds the whole list and leaves out tasks that are done or already accepted. A missing table
// still sets the built flag, so IsListBuilt then answers TRUE over an empty list.
void CHeroTaskMgr::RefreshAcceptable() {
    m_bListBuilt = TRUE;
    m_setAcceptable.clear();
    const platform::data::CTaskTable* pTable = TaskTable();
    if (!pTable) return;
    const int nLevel = g_objHero.GetLevel();
    for (int i = 0; i < pTable->GetAmount(); ++i) {
        const CTaskInfo& task = *pTable->GetRecord(i);
        if (IsTaskDone(task.idTask) || FindTask(task.idTask)) continue;
        // The lower bound is loosened by five levels so that tasks soon to open are listed: at
        // level 10 a task with minimum 15 stays, one with minimum 16 is left out. IsAcceptable
        // applies the exact minimum later.
        if (nLevel + 5 < task.usMinLevel || nLevel > task.usMaxLevel) continue;
        if (!FitsHero(task) || !CheckPrerequisites(task.idTask)) continue;
        if (g_objHero.GetXiuZhenLevel() < task.nXiuZhenLevel) continue;
        m_setAcceptable.push_back(task.idTask);
    }
}

void CHeroTaskMgr::GetTaskIdList(int nKind, std::vector<DWORD>& vecOut) const {
    // Clearing first means an unknown kind, or kinds 3 to 5 without a table, gives an empty list
    // and not the caller's old contents.
    vecOut.clear();
    const platform::data::CTaskTable* pTable = TaskTable();
    switch (nKind) {
    case 0:
        for (const auto& done : m_mapTaskDone)
            if (done.second) vecOut.push_back(done.first);
        break;
    case 1:
        for (const auto& pTask : m_setTask)
            if (pTask->ucState != 1) vecOut.push_back(pTask->idTask);
        break;
    case 2: vecOut = m_setAcceptable; break;
    case 3:
    case 4:
    case 5: {
        // Indexed by kind minus 3, so kind 5 reads the third entry and asks the table for list 10.
        static const int s_lists[] = {4, 3, 10};
        if (pTable) vecOut = pTable->GetIdList(s_lists[nKind - 3]);
        break;
    }
    default: break;
    }
}

BOOL CHeroTaskMgr::IsTaskDone(DWORD idTask) const {
    // An accepted entry decides alone and hides the finished mark. A task finished before and
    // accepted again with state 0 therefore counts as not done.
    if (const TaskState* pTask = FindTask(idTask)) return pTask->ucState == 1;
    auto it = m_mapTaskDone.find(idTask);
    return it != m_mapTaskDone.end() && it->second;
}

// A task the table does not know fails, and one without the prerequisite flag passes. Mode 0 needs
// one finished prerequisite, any other mode needs them all. With the flag set and an empty list,
// mode 0 fails and the others pass.
BOOL CHeroTaskMgr::CheckPrerequisites(DWORD idTask) const {
    const CTaskInfo* pTask = FindTaskInfo(idTask);
    if (!pTask) return FALSE;
    if (!pTask->ucHasPre) return TRUE;
    auto done = [this](DWORD id) { return IsTaskDone(id) != FALSE; };
    const auto& pre = pTask->vecPreTask;
    return pTask->ucPreMode == 0 ? std::any_of(pre.begin(), pre.end(), done) : std::all_of(pre.begin(), pre.end(), done);
}

// Replaces the character's mark by walking the whole task table once and keeping the strongest
// reason found. An id that is 0, not present or that of a player is ignored by way of MarkedRole.
void CHeroTaskMgr::RefreshNpcMark(OBJID idNpc) {
    CPlayer* pRole = MarkedRole(idNpc);
    if (!pRole) return;
    static const char* const s_marks[] = {"missioncomplete", "missionjust", "missionwait", "missionlevup"};
    // The old marks go before anything is decided, so a character with no reason left, or a
    // missing table, ends without one.
    for (const char* pszMark : s_marks) pRole->m_objEffect.Del(pszMark);
    const platform::data::CTaskTable* pTable = TaskTable();
    if (!pTable) return;
    const int nLevel = g_objHero.GetLevel();
    const char* pszMark = nullptr;
    // Ranks the reasons: 1 in progress, 2 level too low, 3 can be accepted. If the table yields
    // them in the order 1, 3, 2, the third cannot replace the second and "missionwait" stays. A
    // task ready to hand in outranks them all and ends the search.
    int nPriority = 0;
    for (int i = 0; i < pTable->GetAmount(); ++i) {
        const CTaskInfo& task = *pTable->GetRecord(i);
        if (IsTaskDone(task.idTask)) continue;
        const TaskState* pState = FindTask(task.idTask);
        if (pState) {
            // An accepted task concerns only the character that takes it back; the one that gave
            // it shows nothing for it.
            if (task.idFinishPath != idNpc) continue;
            // A hand-in bound of 0 means no bound on that side. Outside the bounds the task gives
            // no mark at all, not even the one for a task in progress.
            if ((task.usMinHandLevel && nLevel < task.usMinHandLevel) ||
                (task.usMaxHandLevel && nLevel > task.usMaxHandLevel))
                continue;
            if (pState->bComplete) {
                pszMark = s_marks[0];
                break;
            }
            if (nPriority == 0) {
                pszMark = s_marks[1];
                nPriority = 1;
            }
            continue;
        }
        // Only the upper level limit is tested here. A level too low is a mark of its own, without
        // the five-level margin RefreshAcceptable uses.
        if (task.idAcceptPath != idNpc || nLevel > task.usMaxLevel) continue;
        if (!CheckPrerequisites(task.idTask) || !FitsHero(task)) continue;
        if (nPriority < 3 && nLevel >= task.usMinLevel) {
            pszMark = s_marks[2];
            nPriority = 3;
        } else if (nPriority < 2 && nLevel < task.usMinLevel) {
            pszMark = s_marks[3];
            nPriority = 2;
        }
    }
    if (pszMark) pRole->m_objEffect.Add(pszMark);
}

// Tests each target of an accepted task: kind 1 compares a server counter, kind 2 counts items the
// hero holds, and other kinds do not hold the task back. A task without targets is complete at
// once. A FALSE result leaves bComplete as it was.
BOOL CHeroTaskMgr::CheckTaskComplete(DWORD idTask) {
    TaskState* pState = FindTask(idTask);
    const CTaskInfo* pTask = FindTaskInfo(idTask);
    if (!pState || !pTask) return FALSE;
    for (int i = 0; i < pTask->GetTargetAmount(); ++i) {
        const platform::data::CTaskTarget target = pTask->GetTarget(i);
        if (target.sKind == 1) {
            // Target indexes count from 1, so index 3 reads vecCounter[2]. Index 0 would wrap to a
            // huge value, hence its own test before the vector is touched.
            const size_t nAt = static_cast<size_t>(target.usIndex) - 1;
            if (target.usIndex == 0 || nAt >= pState->vecCounter.size() || pState->vecCounter[nAt] < target.usAmount)
                return FALSE;
        } else if (target.sKind == 2) {
            if (g_objHero.GetItemAmount(target.idItemType) < target.usAmount) return FALSE;
        }
    }
    pState->bComplete = 1;
    RefreshNpcMark(pTask->idFinishPath);
    return TRUE;
}

void CHeroTaskMgr::CheckTasksOfList(DWORD idKey) {
    const platform::data::CTaskTable* pTable = TaskTable();
    if (!pTable) return;
    const std::vector<DWORD> vecIds = pTable->GetIdList(9, idKey);
    // The list may name tasks the hero has not accepted; CheckTaskComplete answers FALSE for those
    // and changes nothing.
    for (DWORD id : vecIds) CheckTaskComplete(id);
}

void CHeroTaskMgr::SetTaskDone(DWORD idTask) {
    // At the limit of 1024 marks a new id is dropped, while one already in the map can still be
    // set again.
    if (m_mapTaskDone.size() < MAX_TASKS || m_mapTaskDone.count(idTask)) m_mapTaskDone[idTask] = 1;
    const CTaskInfo* pTask = FindTaskInfo(idTask);
    if (!pTask) return;
    RefreshNpcMark(pTask->idAcceptPath);
    // Only a task that keeps its mark leaves the acceptable list here. Other tasks stay listed
    // until RefreshAcceptable runs again.
    if (KeepsDoneMark(pTask))
        m_setAcceptable.erase(std::remove(m_setAcceptable.begin(), m_setAcceptable.end(), idTask),
                              m_setAcceptable.end());
}

void CHeroTaskMgr::ClearTaskDone(DWORD idTask) {
    const CTaskInfo* pTask = FindTaskInfo(idTask);
    // A task missing from the table counts as not keeping its mark, so its entry is erased as
    // well.
    if (!KeepsDoneMark(pTask)) m_mapTaskDone.erase(idTask);
    if (pTask) RefreshNpcMark(pTask->idAcceptPath);
}

void CHeroTaskMgr::RefreshAllNpcMarks() {
    CGamePlayerSet& set = GetPlayerSet();
    // Ids are gathered before any mark changes, and RefreshNpcMark looks each role up afresh, so
    // no role pointer is held across the updates.
    std::vector<OBJID> vecIds;
    for (int i = 0; i < set.GetPlayerAmount(); ++i)
        if (CPlayer* pRole = set.GetPlayerByIndex(i); IsValidRolePtr(pRole) && !pRole->IsPlayerLike())
            vecIds.push_back(pRole->GetRoleId());
    for (OBJID id : vecIds) RefreshNpcMark(id);
}

BOOL CHeroTaskMgr::SendTaskQuery(DWORD idTask) {
    if (idTask == 0) return FALSE;
    CMsgGemEffect msg;
    return msg.Create(1, idTask, g_objHero.GetRoleId()) && msg.Send();
}

// The pointer belongs to m_setTask. It survives growth of the vector, since each state is its own
// heap object, but not RemoveTask or ClearAll for that task.
TaskState* CHeroTaskMgr::FindTask(DWORD idTask) const {
    for (const auto& pTask : m_setTask)
        if (pTask->idTask == idTask) return pTask.get();
    return nullptr;
}

// The index counts from 1. An unknown task or an index out of range gives 0, which a caller cannot
// tell from a counter that stands at 0.
DWORD CHeroTaskMgr::GetTaskCounter(DWORD idTask, int nIndex) const {
    const TaskState* pTask = FindTask(idTask);
    if (!pTask || nIndex < 1 || static_cast<size_t>(nIndex) > pTask->vecCounter.size()) return 0;
    return pTask->vecCounter[static_cast<size_t>(nIndex) - 1];
}

// Creates the entry on the first record and overwrites state and counters on later ones. The start
// tick is set only on creation, so further records do not restart the time limit.
void CHeroTaskMgr::UpdateTask(const CTaskRecord& record) {
    const DWORD idTask = record.GetTaskId();
    TaskState* pState = FindTask(idTask);
    if (!pState) {
        // With 1024 tasks held, the record of a new task is dropped; known tasks are still
        // updated.
        if (m_setTask.size() >= MAX_TASKS) return;
        m_setTask.push_back(std::make_unique<TaskState>());
        pState = m_setTask.back().get();
        pState->idTask = idTask;
        // A time limit runs from the task's acceptance.
        if (const CTaskInfo* pTask = FindTaskInfo(idTask); pTask && pTask->nTimeLimit > 0)
            pState->dwTimeLimit = static_cast<DWORD>(pTask->nTimeLimit);
        pState->dwStartTick = timeGetTime();
    }
    pState->ucState = record.ucBytes[4];
    pState->ucState2 = record.ucBytes[5];
    pState->vecCounter.assign(TASK_COUNTERS, 0);
    // Counter i lies at byte 8 + 4 * i: counter 2 at 16, the last at 32, ending at 36, well inside
    // the 52 bytes.
    for (int i = 0; i < TASK_COUNTERS; ++i) std::memcpy(&pState->vecCounter[i], record.ucBytes + 8 + 4 * i, 4);
    if (!pState->bComplete) CheckTaskComplete(idTask);
    // CheckTaskComplete redraws only the finishing character, and only on success. This call also
    // covers the giver and the task still in progress.
    RefreshMarksOf(FindTaskInfo(idTask));
}

void CHeroTaskMgr::RemoveTask(DWORD idTask) {
    m_setTask.erase(std::remove_if(m_setTask.begin(), m_setTask.end(),
                                   [idTask](const auto& pTask) { return pTask->idTask == idTask; }),
                    m_setTask.end());
    // The entry must be gone before the marks are drawn, or RefreshNpcMark would still treat the
    // task as accepted.
    RefreshMarksOf(FindTaskInfo(idTask));
    PostCmd(3710, 0);
}

void CHeroTaskMgr::ClearAll() {
    m_setTask.clear();
    m_mapTaskDone.clear();
}

BOOL CHeroTaskMgr::IsAcceptable(DWORD idTask) const {
    if (std::find(m_setAcceptable.begin(), m_setAcceptable.end(), idTask) == m_setAcceptable.end()) return FALSE;
    const CTaskInfo* pTask = FindTaskInfo(idTask);
    // The list holds tasks up to five levels ahead, so the exact minimum is tested here: at level
    // 12 a listed task with minimum 15 gives FALSE. Without a table entry the list alone decides.
    return !pTask || g_objHero.GetLevel() >= pTask->usMinLevel;
}

void CHeroTaskMgr::RefreshMarksOf(const CTaskInfo* pTask) {
    if (!pTask) return;
    RefreshNpcMark(pTask->idAcceptPath);
    // When one character both gives and takes back the task, a second walk through the table is
    // spared.
    if (pTask->idFinishPath != pTask->idAcceptPath) RefreshNpcMark(pTask->idFinishPath);
}

CHeroTaskMgr* GetHeroTask() {
    static CHeroTaskMgr s_objTask;
    return &s_objTask;
}
