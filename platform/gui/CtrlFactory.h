// The dialog's own stand-in control for a template entry of each kind.
#pragma once

#include <memory>

#include "platform/gui/DialogTemplate.h"

class CJxCtrl;

namespace platform::gui {

std::unique_ptr<CJxCtrl> CreateCtrlOfKind(JX_CTRL_KIND kind);

}  // namespace platform::gui
