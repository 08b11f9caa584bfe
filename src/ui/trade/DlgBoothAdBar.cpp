#include "ui/trade/DlgBoothAdBar.h"

CDlgBoothAdBar& GetDlgBoothAdBar() {
    static CDlgBoothAdBar s_dlg;
    return s_dlg;
}

CDlgVipBar& GetDlgVipBar() {
    static CDlgVipBar s_dlg;
    return s_dlg;
}
