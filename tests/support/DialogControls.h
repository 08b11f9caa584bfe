// A control of a dialog as a test reads it: its text, whether it shows and
// where it stands in the dialog; a window's height.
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

// A window's height on the screen.
inline int WindowHeight(CJxBaseWindow& wnd) {
    RECT rc{0, 0, 0, 0};
    wnd.GetWindowRect(&rc);
    return rc.bottom - rc.top;
}

// How far below the top of its dialog a control (or child window) stands.
inline int TopInDialog(CJxBaseWindow& dlg, CJxBaseWindow& ctrl) {
    RECT rcDlg{0, 0, 0, 0}, rc{0, 0, 0, 0};
    dlg.GetWindowRect(&rcDlg);
    ctrl.GetWindowRect(&rc);
    return rc.top - rcDlg.top;
}

}  // namespace testkit
