// The task dialogs the main window reaches.
#include "ui/tasks/DlgTaskBoard.h"
#include "ui/tasks/TrackTask.h"

CTrackTask& GetTrackTask() {
    static CTrackTask s_track;
    return s_track;
}
