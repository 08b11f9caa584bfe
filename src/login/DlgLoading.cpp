#include "login/DlgLoading.h"

CDlgLoading& GetDlgLoading() {
    static CDlgLoading s_dlgLoading;
    return s_dlgLoading;
}
