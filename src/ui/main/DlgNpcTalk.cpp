/*
 * Creates both shared windows on first use and returns the same ones afterwards.
 */
#include "ui/main/DlgNpcTalk.h"

CDlgNpcTalk& GetDlgNpcTalk() {
    static CDlgNpcTalk s_dlg;
    return s_dlg;
}

CDlgNpcExchange& GetDlgNpcExchange() {
    static CDlgNpcExchange s_dlg;
    return s_dlg;
}
