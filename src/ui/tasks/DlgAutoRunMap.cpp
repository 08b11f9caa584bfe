#include "ui/tasks/DlgAutoRunMap.h"

CDlgAutoRunMap& GetDlgAutoRunMap() {
    static CDlgAutoRunMap s_dlg;
    return s_dlg;
}
