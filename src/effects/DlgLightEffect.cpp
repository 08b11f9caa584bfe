/*
 * Hands out one shared window object, built on the first call.
 */
#include "effects/DlgLightEffect.h"

CDlgLightEffect& GetDlgLightEffect() {
    static CDlgLightEffect s_dlg;
    return s_dlg;
}
