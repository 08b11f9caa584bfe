#include "ui/relations/DlgPendingInviteList.h"

CDlgPendingInviteList& GetDlgPendingInviteList() {
    static CDlgPendingInviteList s_dlg;
    return s_dlg;
}
