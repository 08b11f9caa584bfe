/*
 * Each dialog is a function-local static, built on its first request and shared by later callers.
 */
#include "ui/organisation/CastleDialogs.h"

CDlgCastleScene& GetDlgCastleScene() {
    static CDlgCastleScene s_dlg;
    return s_dlg;
}

CDlgTotemHall& GetDlgTotemHall() {
    static CDlgTotemHall s_dlg;
    return s_dlg;
}

CDlgFameHall& GetDlgFameHall() {
    static CDlgFameHall s_dlg;
    return s_dlg;
}
