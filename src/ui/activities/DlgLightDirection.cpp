#include "ui/activities/DlgLightDirection.h"

CDlgLightDirection& GetDlgLightDirection() {
    static CDlgLightDirection s_dlg;
    return s_dlg;
}

