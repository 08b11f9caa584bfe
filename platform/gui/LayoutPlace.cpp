#include "platform/gui/LayoutPlace.h"

namespace platform::gui {

RECT PlaceFromLayout(const RECT& templateRect, const CJxLayout* layout, POINT origin) {
    int x = templateRect.left;
    int y = templateRect.top;
    int w = templateRect.right - templateRect.left;
    int h = templateRect.bottom - templateRect.top;
    if (layout) {
        auto take = [layout](const char* key, int& value) {
            int v = layout->GetInt(key, -1);
            if (v != -1) value = v;
        };
        take("x", x);
        take("y", y);
        take("w", w);
        take("h", h);
    }
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    return RECT{origin.x + x, origin.y + y, origin.x + x + w, origin.y + y + h};
}

}  // namespace platform::gui
