// A control of a dialog as a test reads it: its text and whether it shows.
#pragma once

#include <string>

#include "platform/gui/JxDialog.h"

namespace testkit {

// The control's window text; "<none>" when the dialog has no such control.
inline std::string CtrlText(CJxDialog& dlg, int nCtrl) {
    CJxCtrl* p = dlg.GetCtrl(nCtrl);
    return p ? p->GetWindowTextString() : std::string("<none>");
}

// Whether the dialog has the control and it is shown.
inline bool CtrlShown(CJxDialog& dlg, int nCtrl) {
    CJxCtrl* p = dlg.GetCtrl(nCtrl);
    return p && p->IsWindowVisible();
}

}  // namespace testkit
