#include "ui/main/DlgMain.h"

CDlgMain& GetDlgMain() {
    static CDlgMain s_dlgMain;
    return s_dlgMain;
}
