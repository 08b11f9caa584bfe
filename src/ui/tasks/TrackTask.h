// The traced tasks kept from one game entry to the next: one line "%u" per
// traced task id in "TrackTask\<hero>.ini" of the client folder, written
// when the game is left and read after it is entered. The folder is never
// made: without it nothing is kept.
#pragma once

#include <string>

#include "platform/core/Types.h"

// The file of a hero; characters a file name may not hold become '_'.
std::string TrackedTaskFile(const char* pszHero);
// Writes the trace panel's tasks and empties its list; when the file cannot
// be made the list is kept. FALSE then.
BOOL SaveTrackedTasks();
// Traces the tasks of the hero's file (those that may be traced); FALSE
// without a file.
BOOL LoadTrackedTasks();
