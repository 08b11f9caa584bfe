#include "ui/chat/DlgChatInsert.h"

CDlgChatInsert& GetDlgChatInsert() {
    static CDlgChatInsert s_dlg;
    return s_dlg;
}
