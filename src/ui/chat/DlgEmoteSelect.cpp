/*
 * Keeps one shared picker, built on the first call.
 */
#include "ui/chat/DlgEmoteSelect.h"

CDlgEmoteSelect& GetDlgEmoteSelect() {
    static CDlgEmoteSelect s_dlg;
    return s_dlg;
}
