#include "ui/tasks/DlgNpcTalk.h"

CDlgNpcTalk& GetDlgNpcTalk() {
    static CDlgNpcTalk s_dlg;
    return s_dlg;
}
