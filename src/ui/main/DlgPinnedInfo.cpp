#include "ui/main/DlgPinnedInfo.h"

CDlgPinnedInfo& GetDlgPinnedInfo() {
    static CDlgPinnedInfo s_dlg;
    return s_dlg;
}
