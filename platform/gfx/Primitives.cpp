// Blocks, quads, lines and frames of CMyBitmap.
#include "platform/gfx/Device.h"
#include "platform/gfx/MyBitmap.h"

using namespace platform::gfx;

namespace {

// Only the grey switch of the current paint applies to these shapes; its tint and blend are not
// used. Each caller already holds the device lock.
uint32_t Painted(DWORD colour) {
    const Paint paint = CurrentPaint();
    return paint.grey ? Grey(colour) : colour;
}

}  // namespace

void CMyBitmap::ShowBlock(int nLeft, int nTop, int nRight, int nBottom, DWORD dwColor) {
    DeviceLock lock(DeviceMutex());
    FillRect(CurrentTarget(), nLeft, nTop, nRight, nBottom, Painted(dwColor));
}

// The corners go in a zigzag, such as top left, top right, bottom left, bottom right: the
// triangles 0-1-2 and 1-2-3 share the edge from pos1 to pos2.
void CMyBitmap::ShowBlock(CMyPos pos0, CMyPos pos1, CMyPos pos2, CMyPos pos3, DWORD dwColor) {
    DeviceLock lock(DeviceMutex());
    Surface& target = CurrentTarget();
    const uint32_t colour = Painted(dwColor);
    auto v = [colour](CMyPos p) {
        return Vertex{static_cast<float>(p.x), static_cast<float>(p.y), colour, 0.0f, 0.0f};
    };
    // The top-left rule draws the shared edge once, so a translucent quad has
    // no seam.
    const Paint paint;
    // Grey is already in the colour, so a default paint is passed instead of the current one.
    FillTriangle(target, v(pos0), v(pos1), v(pos2), nullptr, paint);
    FillTriangle(target, v(pos1), v(pos2), v(pos3), nullptr, paint);
}

void CMyBitmap::ShowLine(int nX1, int nY1, int nX2, int nY2, DWORD dwColor) {
    DeviceLock lock(DeviceMutex());
    DrawLine(CurrentTarget(), nX1, nY1, nX2, nY2, Painted(dwColor));
}

void CMyBitmap::ShowRect(int nLeft, int nTop, int nRight, int nBottom, DWORD dwColor) {
    DeviceLock lock(DeviceMutex());
    // Right and bottom are drawn here, whereas FillRect in ShowBlock stops before them.
    DrawFrame(CurrentTarget(), nLeft, nTop, nRight, nBottom, Painted(dwColor));
}
