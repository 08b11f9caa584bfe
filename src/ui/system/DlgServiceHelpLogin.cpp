#include "ui/system/DlgServiceHelpLogin.h"

CDlgServiceHelpLogin& GetDlgServiceHelpLogin() {
    static CDlgServiceHelpLogin s_dlgServiceHelpLogin;
    return s_dlgServiceHelpLogin;
}
