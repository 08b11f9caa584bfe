#include "ui/creatures/DlgBestionMain.h"

CDlgBestionMain& GetDlgBestionMain() {
    static CDlgBestionMain s_dlg;
    return s_dlg;
}

CDlgBestionSkill& GetDlgBestionSkill() {
    static CDlgBestionSkill s_dlg;
    return s_dlg;
}
