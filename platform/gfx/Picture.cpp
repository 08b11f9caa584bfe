/*
 * Draws pictures into the current target and wraps texture pixels as bitmaps. Bitmaps and
 * animation frames meet in ShowPixels, which settles default sizes and alpha, takes the device
 * lock and hands over to DrawPicture. A bitmap holds its own copy of the pixels plus a tint, while
 * a frame brings its picture and colour with each draw. Frames get here only after
 * InstallAniPainter has registered the painter with the data library.
 */
#include "platform/gfx/Picture.h"

#include <algorithm>

#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/Device.h"

namespace platform::gfx {

namespace {

// A bitmap that owns its pixels.
class Picture final : public IMyBitmap {
public:
    explicit Picture(Surface pixels) : m_pixels(std::move(pixels)) {}

    // The object deletes itself, so it has to come from new, as MyBitmapCreateEx makes it, and
    // must not be touched afterwards.
    void Release() override { delete this; }
    // Width and height 0 make ShowPixels use the picture's own size. The flags go to parameters
    // that ShowEx leaves unnamed, so they have no effect.
    void Show(int x, int y, int alpha, DWORD flags) const override { ShowEx(x, y, nullptr, 0, 0, alpha, flags, 0); }
    void ShowEx(int x, int y, const RECT* source, int width, int height, int alpha, DWORD, DWORD) const override {
        ShowPixels(m_pixels.View(), Source(source), x, y, width, height, alpha, m_tint, kBlendNormal);
    }
    void ShowBlend(int x, int y, const RECT* source, int width, int height, int alpha, DWORD, int srcBlend,
                   int dstBlend) const override {
        ShowPixels(m_pixels.View(), Source(source), x, y, width, height, alpha, m_tint,
                   BlendFromNumbers(srcBlend, dstBlend));
    }
    int GetWidth() const override { return m_pixels.width; }
    int GetHeight() const override { return m_pixels.height; }
    void GetSize(int& width, int& height) const override {
        width = m_pixels.width;
        height = m_pixels.height;
    }
    // The tint stays for later draws until it is set again. Values above 255 are capped, so 300
    // counts as 255 instead of spilling into the neighbouring channel.
    void SetColor(DWORD alpha, DWORD red, DWORD green, DWORD blue) override {
        m_tint = Argb(std::min<DWORD>(alpha, 255), std::min<DWORD>(red, 255), std::min<DWORD>(green, 255),
                      std::min<DWORD>(blue, 255));
    }
    // Points outside the picture count as transparent. The bounds test comes first, so At never
    // sees a bad position.
    BOOL IsTransparent(int x, int y) const override {
        return !m_pixels.Contains(x, y) || Alpha(m_pixels.At(x, y)) == 0 ? TRUE : FALSE;
    }

    const Surface& Pixels() const { return m_pixels; }

private:
    RECT Source(const RECT* source) const {
        return source ? *source : RECT{0, 0, m_pixels.width, m_pixels.height};
    }

    Surface m_pixels;
    uint32_t m_tint = 0xffffffff;
};

// A missing picture or missing pixels become an empty view, which ShowPixels and MyBitmapCreateEx
// turn away. The view only borrows the pixels.
PixelView ViewOf(const platform::data::CDataPicture* picture) {
    if (!picture) return PixelView{};
    const DWORD* pixels = picture->GetPixels();
    if (!pixels) return PixelView{};
    return PixelView{pixels, picture->GetWidth(), picture->GetHeight(), picture->IsUniform()};
}

class AniPainter final : public platform::data::IAniPainter {
public:
    void DrawFrame(const platform::data::CAniFrame& frame, const platform::data::CFrameDraw& draw) override {
        ShowPixels(ViewOf(frame.GetPicture()), draw.source, draw.x, draw.y, draw.width, draw.height, draw.alpha,
                   frame.GetColor(), BlendFromNumbers(draw.srcBlend, draw.dstBlend));
    }
};

}  // namespace

void ShowPixels(const PixelView& pixels, const RECT& source, int x, int y, int width, int height, int alpha,
                uint32_t tint, BlendMode blend) {
    if (pixels.Empty()) return;
    const int sw = source.right - source.left, sh = source.bottom - source.top;
    if (sw <= 0 || sh <= 0) return;
    if (width == 0) width = sw;
    if (height == 0) height = sh;
    // Alpha scales the tint's own alpha: 128 over an opaque tint gives 128. Values of 0 or less
    // and of 255 or more leave the tint as it is.
    if (alpha > 0 && alpha < 255) tint = (Mul255(Alpha(tint), static_cast<uint32_t>(alpha)) << 24) | (tint & 0xffffffu);
    // Taken before the target and the paint are read, so both belong to the same locked section as
    // the drawing.
    DeviceLock lock(DeviceMutex());
    DrawPicture(CurrentTarget(), pixels, source.left, source.top, sw, sh, x, y, width, height,
                CurrentPaint(tint, blend));
}

BlendMode BlendFromNumbers(int srcBlend, int dstBlend) {
    // 0 and 0 become 5 and 2, source alpha and one, which adds the picture to the target. Each
    // factor is replaced on its own.
    return BlendMode{srcBlend == 0 ? 5 : srcBlend, dstBlend == 0 ? 2 : dstBlend};
}

// The view points into the picture's own pixels, so the picture has to outlive its use.
bool PicturePixels(const IMyBitmap* picture, PixelView& pixels, RECT& source) {
    const auto* own = dynamic_cast<const Picture*>(picture);
    if (own) {
        pixels = own->Pixels().View();
        source = RECT{0, 0, pixels.width, pixels.height};
        return !pixels.Empty();
    }
    const auto* frame = dynamic_cast<const platform::data::CAniFrame*>(picture);
    if (!frame) return false;
    pixels = ViewOf(frame->GetPicture());
    source = frame->GetSourceRect();
    return !pixels.Empty();
}

void InstallAniPainter(bool bReplace) {
    // Static storage keeps the registered pointer valid after this function returns.
    static AniPainter painter;
    // Unless replaced, a painter a test put in place (a recorder) stays until
    // it takes itself away.
    if (bReplace || !platform::data::GetAniPainter()) platform::data::SetAniPainter(&painter);
}

}  // namespace platform::gfx

IMyBitmap* MyBitmapCreateEx(const platform::data::CDataTexture* pTexture) {
    if (!pTexture) return nullptr;
    const platform::gfx::PixelView view = platform::gfx::ViewOf(pTexture->GetPicture());
    if (view.Empty()) return nullptr;
    platform::gfx::Surface pixels(view.width, view.height);
    // The pixels are copied, so the bitmap does not depend on the texture afterwards.
    std::copy(view.pixels, view.pixels + static_cast<size_t>(view.width) * view.height, pixels.pixels.begin());
    return new platform::gfx::Picture(std::move(pixels));
}
