#include "ui/system/DlgSkipAnimation.h"

CDlgSkipAnimation& GetDlgSkipAnimation() {
    static CDlgSkipAnimation s_dlg;
    return s_dlg;
}
