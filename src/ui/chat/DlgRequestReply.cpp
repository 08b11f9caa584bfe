#include "ui/chat/DlgRequestReply.h"

CDlgRequestReply& GetDlgRequestReply() {
    static CDlgRequestReply s_dlg;
    return s_dlg;
}
