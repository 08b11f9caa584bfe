/*
 * Holds the one shared exchange window, created on first use.
 */
#include "ui/trade/DlgNpcExchange.h"

CDlgNpcExchange& GetDlgNpcExchange() {
    static CDlgNpcExchange s_dlg;
    return s_dlg;
}
