#include "ui/relations/DlgRelationTeleport.h"

CDlgRelationTeleport& GetDlgRelationTeleport() {
    static CDlgRelationTeleport s_dlg;
    return s_dlg;
}
