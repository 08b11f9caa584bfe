/*
 * Holds the one e-money card page, created on first use.
 */
#include "ui/system/DlgWebPage.h"

CDlgEmoneyCardWeb& GetDlgEmoneyCardWeb() {
    static CDlgEmoneyCardWeb s_dlgEmoneyCardWeb;
    return s_dlgEmoneyCardWeb;
}
