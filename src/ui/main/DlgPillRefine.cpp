/*
 * Creates the panel on first use and returns that same one afterwards.
 */
#include "ui/main/DlgPillRefine.h"

CDlgPillRefine& GetDlgPillRefine() {
    static CDlgPillRefine dlg;
    return dlg;
}
