// The texts of the task windows: the bracket tags of the task table's texts
// ("[map", "[npc", "[item", "[chk_item", "[chk_quest", "[path") rewritten as
// rich-text links for the journal or as plain words for the trace panels,
// the "[n]" line marks, the path points, and the place a task's next step
// leads to.
#pragma once

#include <string>

#include "platform/core/Types.h"

namespace platform::data {
struct CTaskInfo;
struct CRoutePointInfo;
}  // namespace platform::data

enum TASK_TEXT_RENDERING {
    TASK_TEXT_JOURNAL,  // links and item references of the rich-text static
    TASK_TEXT_TRACE,    // plain words
    // Place links only: "[map" with its name given, "[npc" and "[path"; other
    // tags stay as written.
    TASK_TEXT_PLACE_LINKS,
};

// Every tag that resolves is replaced; the rest of the text stays as written.
std::string ExpandTaskTags(const std::string& strText, TASK_TEXT_RENDERING rendering);
// Each "[n]" becomes a line feed.
std::string ReplaceTaskLineMarks(const std::string& strText);
// The share of a target line's counted tags ("[chk_item", "[chk_quest")
// that is met: held or counted / required for each, summed.
float TaskLineProgress(const std::string& strLine);
// The journal's description: the description's lines, then one line per
// target line, rewritten for the journal.
std::string PrepareTaskDescription(const platform::data::CTaskInfo& task);
// The task record of an id, or null.
const platform::data::CTaskInfo* FindTaskRecord(DWORD idTask);
// A path point of the client data, or null.
const platform::data::CRoutePointInfo* FindPathPoint(DWORD idPoint);
// The path point of a task's next step: where it is taken while the hero
// has no state of it, where it is handed in once complete, else where the
// first target not yet met is pursued; 0 when there is none.
DWORD GetTaskNextPlace(const platform::data::CTaskInfo& task);
// Walks to the path point of the next step; without one, the message box
// of text 240080. FALSE when there was no place to go.
BOOL GoToTaskNextPlace(const platform::data::CTaskInfo& task);
