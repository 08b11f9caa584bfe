#include "gui/DlgContinuePrompt.h"

CDlgContinuePrompt& GetDlgContinuePrompt() {
    static CDlgContinuePrompt s_dlg;
    return s_dlg;
}
