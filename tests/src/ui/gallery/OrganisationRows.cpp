// Gallery rows of the organisation windows: castles, the fame hall, the corps
// war, map occupation, luck areas, notices and the tutorial's abort.
#include "chat/ChatFaceManager.h"
#include "tests/support/GalleryKit.h"
#include "ui/organisation/DlgContinueAbortConfirm.h"
#include "ui/organisation/DlgNoticeView.h"
#include "ui/tasks/BeginnerTaskManager.h"

GALLERY_ROW(CDlgAbort, "a lesson of the tutorial shows its abort button") {
    GetDlgAbort().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgAbort();
}

GALLERY_ROW(CDlgContinueAbortConfirm, "a lesson at its first step asks for the confirmation") {
    // The window shows its continue form whenever it is shown again.
    CBeginnerTask task;
    task.m_idTask = 20011;
    task.m_nTaskFlag = 1;
    GetBeginnerTaskManager().m_setTask.push_back(task);
    GetDlgContinueAbortConfirm().ShowWindow(SW_SHOW);
    kit.RunFrames(1);
    return &GetDlgContinueAbortConfirm();
}

GALLERY_ROW(CDlgNoticeView, "a click on a notice head of the chat face row") {
    GetChatFaceManager().ClearItems();
    GetChatFaceManager().AddItem("The castle of the Ember corps opens its gates at eight o'clock tonight.", 0, 8, 5);
    kit.Command(911, 0);
    return &GetDlgNoticeView();
}
