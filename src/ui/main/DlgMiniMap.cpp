#include "ui/main/DlgMiniMap.h"

CDlgMiniMap& GetDlgMiniMap() {
    static CDlgMiniMap s_dlg;
    return s_dlg;
}
