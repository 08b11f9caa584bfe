// The plainest form of a stretched picture draw, pixel by pixel: the nearest
// texel of every target pixel found by its own division, then tinted, turned
// grey and blended one at a time; and a painter that draws animation frames
// with it. The graphics library's fast drawing must give exactly these pixels.
#pragma once

#include <algorithm>

#include "platform/data/DataAni.h"
#include "platform/data/DataPicture.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/Raster.h"
#include "platform/gfx/Surface.h"

namespace testkit {

inline void ReferenceDrawPicture(platform::gfx::Surface& dst, const platform::gfx::PixelView& src, int sx, int sy,
                                 int sw, int sh, int dx, int dy, int dw, int dh, const platform::gfx::Paint& paint) {
    using namespace platform::gfx;
    if (sx < 0) {
        sw += sx;
        sx = 0;
    }
    if (sy < 0) {
        sh += sy;
        sy = 0;
    }
    sw = std::min(sw, src.width - sx);
    sh = std::min(sh, src.height - sy);
    if (src.Empty() || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    for (long long y = std::max(dy, 0); y < std::min<long long>(static_cast<long long>(dy) + dh, dst.height); ++y) {
        const uint32_t* srow = src.Row(sy + static_cast<int>((y - dy) * sh / dh));
        uint32_t* drow = dst.Row(static_cast<int>(y));
        for (long long x = std::max(dx, 0); x < std::min<long long>(static_cast<long long>(dx) + dw, dst.width); ++x) {
            uint32_t colour = Modulate(srow[sx + static_cast<int>((x - dx) * sw / dw)], paint.tint);
            if (paint.grey) colour = Grey(colour);
            BlendPixel(drow[x], colour, paint.blend);
        }
    }
}

// Draws animation frames as the graphics library does, its stretch replaced
// by the one above, for its lifetime. Begin3D puts the library's own painter
// back: make this one after it.
class ReferencePainter : public platform::data::IAniPainter {
public:
    ReferencePainter() : m_pOld(platform::data::GetAniPainter()) { platform::data::SetAniPainter(this); }
    ~ReferencePainter() override { platform::data::SetAniPainter(m_pOld); }
    ReferencePainter(const ReferencePainter&) = delete;
    ReferencePainter& operator=(const ReferencePainter&) = delete;

    void DrawFrame(const platform::data::CAniFrame& frame, const platform::data::CFrameDraw& draw) override {
        using namespace platform::gfx;
        const platform::data::CDataPicture* pPicture = frame.GetPicture();
        ++m_nDraws;
        if (!pPicture || !pPicture->GetPixels()) return;
        const PixelView view{pPicture->GetPixels(), pPicture->GetWidth(), pPicture->GetHeight()};
        const int sw = draw.source.right - draw.source.left, sh = draw.source.bottom - draw.source.top;
        if (view.Empty() || sw <= 0 || sh <= 0) return;
        uint32_t tint = frame.GetColor();
        if (draw.alpha > 0 && draw.alpha < 255)
            tint = (Mul255(Alpha(tint), static_cast<uint32_t>(draw.alpha)) << 24) | (tint & 0xffffffu);
        DeviceLock lock(DeviceMutex());
        ReferenceDrawPicture(CurrentTarget(), view, draw.source.left, draw.source.top, sw, sh, draw.x, draw.y,
                             draw.width ? draw.width : sw, draw.height ? draw.height : sh,
                             CurrentPaint(tint, BlendFromNumbers(draw.srcBlend, draw.dstBlend)));
    }

    int Draws() const { return m_nDraws; }

private:
    platform::data::IAniPainter* m_pOld;
    int m_nDraws = 0;
};

}  // namespace testkit
