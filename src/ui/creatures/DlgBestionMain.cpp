#include "ui/creatures/DlgBestionMain.h"

#include "ui/creatures/DlgBestionBook.h"

CDlgBestionMain& GetDlgBestionMain() {
    static CDlgBestionMain s_dlg;
    return s_dlg;
}

CDlgBestionSkill& GetDlgBestionSkill() {
    static CDlgBestionSkill s_dlg;
    return s_dlg;
}

CDlgBestionBar& GetDlgBestionBar() {
    static CDlgBestionBar s_dlg;
    return s_dlg;
}

CDlgBestionBook& GetDlgBestionBook() {
    static CDlgBestionBook s_dlg;
    return s_dlg;
}
