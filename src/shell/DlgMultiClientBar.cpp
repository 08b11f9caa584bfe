#include "shell/DlgMultiClientBar.h"

CDlgMultiClientBar& GetDlgMultiClientBar() {
    static CDlgMultiClientBar bar;
    return bar;
}
