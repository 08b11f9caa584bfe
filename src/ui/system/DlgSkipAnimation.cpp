#include "ui/system/DlgSkipAnimation.h"

int g_nSkipAnimation = 0;

CDlgSkipAnimation& GetDlgSkipAnimation() {
    static CDlgSkipAnimation s_dlg;
    return s_dlg;
}
