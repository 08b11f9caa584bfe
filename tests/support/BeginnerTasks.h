// The beginner task table as tests write it: task rows and their steps in
// data/clientdata/15.tsv and 15steps.tsv of the client folder in use, then
// the client data reloaded. Rows name only the cells a test sets; the rest read
// 0 or empty. A few ready-made tasks let the tests of other windows see that
// their event, click or kind report reached the running task.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Files.h"
#include "platform/data/DataLibraries.h"
#include "ui/tasks/BeginnerTaskManager.h"

namespace testkit {

// One row: (column, cell) pairs.
using BeginnerCells = std::vector<std::pair<std::string, std::string>>;

struct BeginnerStepRow {
    unsigned idTask;
    BeginnerCells cells;
};

inline std::string BeginnerTsv(const std::vector<std::string>& columns, const std::vector<BeginnerCells>& rows) {
    std::string text;
    for (size_t i = 0; i < columns.size(); ++i) text += (i ? "\t" : "") + columns[i];
    text += "\n";
    for (const BeginnerCells& row : rows) {
        for (size_t i = 0; i < columns.size(); ++i) {
            std::string cell;
            for (const auto& kv : row)
                if (kv.first == columns[i]) cell = kv.second;
            text += (i ? "\t" : "") + cell;
        }
        text += "\n";
    }
    return text;
}

// Writes the tables (each task row needs a "Task" cell) and reloads them.
inline void WriteBeginnerTasks(const std::vector<BeginnerCells>& tasks,
                               const std::vector<BeginnerStepRow>& steps) {
    std::vector<std::string> taskColumns{"Task"};
    for (const BeginnerCells& row : tasks)
        for (const auto& kv : row) {
            bool bKnown = false;
            for (const std::string& c : taskColumns) bKnown = bKnown || c == kv.first;
            if (!bKnown) taskColumns.push_back(kv.first);
        }
    std::vector<std::string> stepColumns{"Task"};
    std::vector<BeginnerCells> stepRows;
    for (const BeginnerStepRow& step : steps) {
        BeginnerCells row{{"Task", std::to_string(step.idTask)}};
        for (const auto& kv : step.cells) {
            row.push_back(kv);
            bool bKnown = false;
            for (const std::string& c : stepColumns) bKnown = bKnown || c == kv.first;
            if (!bKnown) stepColumns.push_back(kv.first);
        }
        stepRows.push_back(row);
    }
    platform::MakeFolders("data/clientdata/");
    platform::WriteWholeFile("data/clientdata/15.tsv", BeginnerTsv(taskColumns, tasks));
    platform::WriteWholeFile("data/clientdata/15steps.tsv", BeginnerTsv(stepColumns, stepRows));
    platform::data::ReloadClientData();
}

// Writes one task row (its cells beside the id) with steps that wait, and
// starts it; TRUE when it runs.
inline BOOL StartWaitingTask(unsigned idTask, BeginnerCells cells, int nSteps = 2) {
    cells.insert(cells.begin(), {"Task", std::to_string(idTask)});
    cells.push_back({"NoAutoStart", "1"});
    std::vector<BeginnerStepRow> steps;
    for (int i = 0; i < nSteps; ++i) steps.push_back({idTask, {{"Type", "3"}}});
    WriteBeginnerTasks({cells}, steps);
    return GetBeginnerTaskManager().StartTask(idTask, TRUE);
}

// A running task whose only step waits: for event `nCode` (kind 14), for a
// click of (dialog, control) (a waiting kind with those parameters), or a
// task of kind `nKind` whose kind reports advance it instead of aborting
// it. Its step index shows whether something reached it.
class WaitingTask {
public:
    enum { ID = 9901 };
    static WaitingTask ForEvent(int nCode) {
        return WaitingTask(0, {{"Type", "14"}, {"Params", std::to_string(nCode)}});
    }
    static WaitingTask ForClick(int nDlgId, int nCtrlId) {
        return WaitingTask(0, {{"Type", "3"}, {"Params", std::to_string(nDlgId) + ";" + std::to_string(nCtrlId)}});
    }
    // With bAbortOnKindEvent a kind report aborts the task instead.
    // (The kind is given to the running task, so that no start check of
    // the kind stands in the way.)
    static WaitingTask OfKind(int nKind, bool bAbortOnKindEvent = false) {
        WaitingTask task(0, {{"Type", "3"}});
        if (CBeginnerTask* pTask = GetBeginnerTaskManager().FindTask(ID)) {
            pTask->m_nKind = static_cast<DWORD>(nKind);
            pTask->m_bAbortOnKindEvent = bAbortOnKindEvent ? 1 : 0;
        }
        return task;
    }
    // Steps taken since the start; -1 once the task is gone.
    int Advanced() const {
        const CBeginnerTask* pTask = GetBeginnerTaskManager().FindTask(ID);
        return pTask ? pTask->m_nCurStep : -1;
    }
    bool Started() const { return m_bStarted; }

private:
    WaitingTask(int nKind, BeginnerCells step) {
        GetBeginnerTaskManager().Reset();
        // Two waiting steps, so that one step taken still leaves the task running.
        WriteBeginnerTasks({{{"Task", std::to_string(ID)}, {"Kind", std::to_string(nKind)}, {"NoAutoStart", "1"}}},
                           {{ID, step}, {ID, {{"Type", "3"}}}});
        m_bStarted = GetBeginnerTaskManager().StartTask(ID, TRUE) != FALSE;
    }
    bool m_bStarted = false;
};

}  // namespace testkit
