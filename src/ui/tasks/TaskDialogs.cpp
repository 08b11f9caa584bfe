// The task dialogs the main window reaches.
#include "ui/tasks/DlgTaskBoard.h"
#include "ui/tasks/TrackTask.h"

CDlgTaskBoard& GetDlgTaskBoard() {
    static CDlgTaskBoard s_dlg;
    return s_dlg;
}

CTrackTask& GetTrackTask() {
    static CTrackTask s_track;
    return s_track;
}
