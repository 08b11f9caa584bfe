#include "ui/system/DlgSubmitForm.h"

CDlgSubmitForm& GetDlgSubmitForm() {
    static CDlgSubmitForm s_dlg;
    return s_dlg;
}
