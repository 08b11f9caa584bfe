// A control that only decorates a dialog: named in the dialog's layout key
// "DecorativeCtrl", it draws its own layout (background, effects) below the
// dialog's controls, or above them with its own key "SetTop".
#pragma once

#include "platform/gui/JxCtrl.h"

class CKvDecorativeCtrl : public CJxCtrl {
public:
    CKvDecorativeCtrl() = default;
    // The base step, then "SetTop" present and not 0 puts the control on top.
    BOOL PreInitData() override;
    int GetWindowType() override { return 5; }
    BOOL IsTop() const { return m_bTop; }

private:
    int m_bTop = 0;
};
