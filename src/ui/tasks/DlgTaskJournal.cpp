#include "ui/tasks/DlgTaskJournal.h"

CDlgTaskJournal& GetDlgTaskJournal() {
    static CDlgTaskJournal s_dlg;
    return s_dlg;
}
