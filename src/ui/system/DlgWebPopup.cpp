#include "ui/system/DlgWebPopup.h"

CDlgWebPopup& GetDlgWebPopup() {
    static CDlgWebPopup s_dlg;
    return s_dlg;
}
