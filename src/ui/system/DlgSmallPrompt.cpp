#include "ui/system/DlgSmallPrompt.h"

BOOL CDlgSmallPrompt::TryThrowAt(int, int) { return FALSE; }

BOOL CDlgSmallPrompt::AcceptsThrowAt(int, int) { return FALSE; }

CDlgSmallPrompt& GetDlgSmallPrompt() {
    static CDlgSmallPrompt s_dlg;
    return s_dlg;
}
