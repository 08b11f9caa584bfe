// Places from the layout file: the keys "x", "y", "w" and "h" replace the
// template's values; -1 or an absent key keeps the template's.
#pragma once

#include "platform/core/Types.h"
#include "platform/gui/GuiLayout.h"

namespace platform::gui {

// `templateRect` is relative to `origin`; the result is in screen pixels.
RECT PlaceFromLayout(const RECT& templateRect, const CJxLayout* layout, POINT origin);

}  // namespace platform::gui
