#include "ui/chat/DlgMessageRecord.h"

CDlgMessageRecord& GetDlgMessageRecord() {
    static CDlgMessageRecord s_dlg;
    return s_dlg;
}
