/*
 * Keeps a model's place, size, colour and optional texture, and draws it as one upright rectangle
 * whose bottom middle stands on the projected point. Show multiplies the size from SetTransform by
 * the scale of SetPos, the factor of SetFactor and the camera scale, then draws the texture or,
 * without pixels, a plain colour. The rectangle it stores is the one HitTest reads. Several other
 * operations do not alter the picture and only leave an entry in the slot log.
 */
#include "platform/scene3d/Simple3DObj.h"

#include <algorithm>
#include <cmath>

#include "platform/data/GameDataSet.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Picture.h"
#include "platform/scene3d/EffectLibrary.h"
#include "platform/scene3d/Recorded.h"

namespace platform::scene3d {

namespace {

// Width and height of the quad until SetTransform gives others.
constexpr float kDefaultSide = 64.0f;

// Takes values above 1 as bytes: 128 becomes about 0.502, while 1 stays full strength.
float Unit3D(float v) {
    const float u = v > 1.0f ? v / 255.0f : v;
    return std::clamp(u, 0.0f, 1.0f);
}

class Simple3DObj final : public ISimple3DObj {
public:
    // Id 7 makes the name "model7", and the colour of that name fills the quad when there is no
    // texture to show.
    explicit Simple3DObj(DWORD id) {
        const std::string name = "model" + std::to_string(id);
        m_colour = ColourOfName(name.c_str());
    }

    void Release() override { delete this; }

    // The four arguments are only recorded; the place comes from SetPos and Slot05.
    void Show(int x, int y, int a, int b) override {
        m_log.Record(2, {static_cast<double>(x), static_cast<double>(y), static_cast<double>(a), static_cast<double>(b)});
        const gfx::Projection p =
            gfx::Project(static_cast<float>(m_x), static_cast<float>(m_y), static_cast<float>(m_height) + m_depth);
        if (!p.visible) return;
        m_rcShown = RECT{0, 0, 0, 0};
        // A side of 64 at scale 0.5, factor 2 and camera scale 1 comes out as 64 pixels.
        const float w = m_width * m_scale * m_factor * p.scale, h = m_heightPx * m_scale * m_factor * p.scale;
        // Written as a negation so that a NaN size is refused too. Anything under one pixel would
        // be cut to a zero size below.
        if (!(w >= 1.0f) || !(h >= 1.0f)) return;
        const uint32_t tint = gfx::Argb(static_cast<uint32_t>(m_alpha * 255 + 0.5f), static_cast<uint32_t>(m_red * 255 + 0.5f),
                                        static_cast<uint32_t>(m_green * 255 + 0.5f), static_cast<uint32_t>(m_blue * 255 + 0.5f));
        // The point is the middle of the bottom edge: for point (100, 200) and 64 by 64 pixels,
        // left is 68 and top 136.
        const int left = static_cast<int>(p.x - w / 2), top = static_cast<int>(p.y - h);
        m_rcShown = RECT{left, top, left + static_cast<int>(w), top + static_cast<int>(h)};
        gfx::PixelView pixels;
        // Each link is tested because a texture may have no picture, or a picture no pixels; the
        // quad then falls through to the plain colour.
        if (m_texture && m_texture->GetPicture() && m_texture->GetPicture()->GetPixels()) {
            pixels = gfx::PixelView{m_texture->GetPicture()->GetPixels(), m_texture->GetWidth(), m_texture->GetHeight()};
            gfx::ShowPixels(pixels, RECT{0, 0, pixels.width, pixels.height}, left, top, static_cast<int>(w),
                            static_cast<int>(h), 0, tint, gfx::kBlendNormal);
            return;
        }
        // Held while the current paint and target are used directly. The textured branch has
        // returned before this without taking it.
        gfx::DeviceLock lock(gfx::DeviceMutex());
        uint32_t colour = gfx::Modulate(m_colour, tint);
        // Comes after the tint, so the greying works on the tinted colour.
        if (gfx::CurrentPaint().grey) colour = gfx::Grey(colour);
        gfx::FillRect(gfx::CurrentTarget(), left, top, left + static_cast<int>(w), top + static_cast<int>(h), colour);
    }

    void SetPos(int x, int y, int nHeight, int nAngle, float fScale) override {
        m_x = x;
        m_y = y;
        m_height = nHeight;
        m_angle = nAngle;
        // A scale that is not finite becomes 1. Scale 0 is allowed and makes Show draw nothing.
        m_scale = std::isfinite(fScale) ? std::clamp(fScale, 0.0f, 100.0f) : 1.0f;
    }
    // The battle map passes the depth of a point here (its world y).
    void Slot05(float fValue) override {
        m_log.Record(5, {fValue});
        // Show adds this to the height before projecting; the finite test and the limits keep that
        // sum finite.
        m_depth = std::isfinite(fValue) ? std::clamp(fValue, -1000000.0f, 1000000.0f) : 0.0f;
    }
    // Recorded only: the quad stays upright whatever the rotation.
    void SetRotation(float fX, float fY, float fZ) override { m_log.Record(7, {fX, fY, fZ}); }
    void Slot08(int nMode, float fX, float fY, float fZ, float fAmbient, float fRed, float fGreen, float fBlue) override {
        m_log.Record(8, {static_cast<double>(nMode), fX, fY, fZ, fAmbient, fRed, fGreen, fBlue});
    }
    void Slot09(int nValue) override { m_log.Record(9, {static_cast<double>(nValue)}); }
    void Slot10(int nValue) override { m_log.Record(10, {static_cast<double>(nValue)}); }
    void SetColor(float fAlpha, float fRed, float fGreen, float fBlue) override {
        m_alpha = Unit3D(fAlpha);
        m_red = Unit3D(fRed);
        m_green = Unit3D(fGreen);
        m_blue = Unit3D(fBlue);
    }
    void Slot14(int nFrame) override { m_log.Record(14, {static_cast<double>(nFrame)}); }
    void Slot16(int nValue) override { m_log.Record(16, {static_cast<double>(nValue)}); }
    void Slot17(float fX, float fY, float fZ) override { m_log.Record(17, {fX, fY, fZ}); }
    void SetLook(int nLook) override { m_log.Record(100, {static_cast<double>(nLook)}); }
    void SetMotion(int nMotion) override { m_log.Record(101, {static_cast<double>(nMotion)}); }
    void Prepare(int nValue) override { m_log.Record(102, {static_cast<double>(nValue)}); }
    void SetTexture(platform::data::CDataTexture* pTexture, DWORD dwTextureId, int nValue) override {
        // The pointer is kept and never released here, so the texture must outlive its use by this
        // object. Null brings back the plain colour; the id is only recorded.
        m_texture = pTexture;
        m_log.Record(103, {static_cast<double>(dwTextureId), static_cast<double>(nValue)});
    }
    // A transform that is not null must hold at least two floats for every type, since both are
    // recorded before the type is looked at.
    void SetTransform(int nType, const float* pTransform, float*) override {
        if (pTransform)
            m_log.Record(kModelSlotTransform, {static_cast<double>(nType), pTransform[0], pTransform[1]});
        else
            m_log.Record(kModelSlotTransform, {static_cast<double>(nType)});
        // Only type 2 resizes the quad. A size that is not finite or not above 0 leaves the former
        // one in place, and larger ones stop at 4096.
        if (nType == 2 && pTransform && std::isfinite(pTransform[0]) && std::isfinite(pTransform[1]) &&
            pTransform[0] > 0 && pTransform[1] > 0) {
            m_width = std::min(pTransform[0], 4096.0f);
            m_heightPx = std::min(pTransform[1], 4096.0f);
        }
    }

    // The arrays are only tested for null and not read, so they need not outlive the call.
    BOOL AddProcPhy(int nTriangles, const float* pVertex, const float* pTexCoor) override {
        m_log.Record(105, {static_cast<double>(nTriangles)});
        if (nTriangles <= 0 || !pVertex || !pTexCoor) return FALSE;
        m_triangles += nTriangles;
        return TRUE;
    }

    void SetFactor(float fFactor) override {
        m_log.Record(106, {fFactor});
        // Kept apart from the scale, so a later SetPos does not undo it.
        m_factor = std::isfinite(fFactor) ? std::clamp(fFactor, 0.0f, 100.0f) : 1.0f;
    }
    // Right and bottom edges lie outside, so the empty rectangle held before the first drawing
    // matches no point.
    BOOL HitTest(int x, int y) const override {
        return x >= m_rcShown.left && x < m_rcShown.right && y >= m_rcShown.top && y < m_rcShown.bottom;
    }

    const SlotLog& Log() const { return m_log; }

private:
    float m_factor = 1.0f;
    RECT m_rcShown{0, 0, 0, 0};
    int m_triangles = 0;
    // Has no default here; the constructor must set it.
    DWORD m_colour;
    int m_x = 0, m_y = 0, m_height = 0, m_angle = 0;
    float m_scale = 1.0f;
    float m_depth = 0.0f;
    // The size before scale, factor and camera are applied.
    float m_width = kDefaultSide, m_heightPx = kDefaultSide;
    float m_alpha = 1.0f, m_red = 1.0f, m_green = 1.0f, m_blue = 1.0f;
    platform::data::CDataTexture* m_texture = nullptr;
    SlotLog m_log;
};

}  // namespace

// Null for a null object or another implementation; the log belongs to the object and goes with
// it.
const SlotLog* RecordedSlots(const ISimple3DObj* object) {
    const auto* own = dynamic_cast<const Simple3DObj*>(object);
    return own ? &own->Log() : nullptr;
}

}  // namespace platform::scene3d

ISimple3DObj* Simple3DObjCreate(DWORD dwModelId) { return new platform::scene3d::Simple3DObj(dwModelId); }

// The texture id doubles as the model id for the plain colour, which remains in use when there is
// no data set. The four numbers are ignored, and the caller ends the object with Release.
ISimple3DObj* Simple3DProcedureObjCreate(DWORD dwTextureId, int, int, int, int) {
    auto* object = new platform::scene3d::Simple3DObj(dwTextureId);
    if (IGameDataSet* data = GameDataSetQuery()) object->SetTexture(data->GetTexture(dwTextureId, 1, 0), dwTextureId, 0);
    return object;
}
