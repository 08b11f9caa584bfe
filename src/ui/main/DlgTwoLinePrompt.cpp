/*
 * Makes the one shared prompt window on its first use.
 */
#include "ui/main/DlgTwoLinePrompt.h"

CDlgTwoLinePrompt& GetDlgTwoLinePrompt() {
    static CDlgTwoLinePrompt s_dlg;
    return s_dlg;
}
