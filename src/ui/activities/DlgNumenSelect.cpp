#include "ui/activities/DlgNumenSelect.h"

CDlgNumenSelect& GetDlgNumenSelect() {
    static CDlgNumenSelect s_dlg;
    return s_dlg;
}
