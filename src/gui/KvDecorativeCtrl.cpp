/*
 * Reads from the layout whether a decorative control draws above the others.
 */
#include "gui/KvDecorativeCtrl.h"

BOOL CKvDecorativeCtrl::PreInitData() {
    BOOL ok = CJxCtrl::PreInitData();
    if (const platform::gui::CJxLayout* layout = GetLayout()) m_bTop = layout->GetInt("SetTop", 0) != 0;
    return ok;
}
