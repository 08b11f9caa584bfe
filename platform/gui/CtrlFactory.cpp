/*
 * Turns a template kind into a newly made control that the caller owns; a kind without a class of
 * its own falls through to a plain CJxCtrl, so the result is not null.
 */
#include "platform/gui/CtrlFactory.h"

#include "platform/gui/JxButton.h"
#include "platform/gui/JxEdit.h"
#include "platform/gui/JxGrid.h"
#include "platform/gui/JxList.h"
#include "platform/gui/JxProgress.h"
#include "platform/gui/JxScrollButton.h"
#include "platform/gui/JxSlider.h"
#include "platform/gui/JxStatic.h"

namespace platform::gui {

std::unique_ptr<CJxCtrl> CreateCtrlOfKind(JX_CTRL_KIND kind) {
    switch (kind) {
    case JX_CTRL_BUTTON: return std::make_unique<CJxButton>();
    case JX_CTRL_CHECK: return std::make_unique<CJxCheck>();
    case JX_CTRL_STATIC:
    case JX_CTRL_RICHSTATIC: return std::make_unique<CJxStatic>();
    case JX_CTRL_IMAGE: return std::make_unique<CJxImage>();
    case JX_CTRL_EDIT: return std::make_unique<CJxEdit>();
    case JX_CTRL_LIST: return std::make_unique<CJxList>();
    case JX_CTRL_GRID: return std::make_unique<CJxGrid>();
    case JX_CTRL_PROGRESS: return std::make_unique<CJxProgress>();
    case JX_CTRL_SLIDER: return std::make_unique<CJxSlider>();
    case JX_CTRL_SCROLL: return std::make_unique<CJxScrollButton>();
    // These kinds share the plain base control below with a value outside the enumeration, so such
    // a template entry still has an object behind it.
    case JX_CTRL_MOVIE:
    case JX_CTRL_BROWSER:
    case JX_CTRL_MEDIA: break;
    }
    return std::make_unique<CJxCtrl>();
}

}  // namespace platform::gui
