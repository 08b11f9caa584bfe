#include "platform/scene3d/RoleDoll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gfx/Device.h"
#include "platform/gfx/Raster.h"
#include "platform/scene3d/EffectLibrary.h"

namespace platform::scene3d {

namespace {

constexpr uint32_t kSkin = 0xffe8c090;
constexpr uint32_t kShadow = 0x50000000;

// The kind is part of the hashed name, so garment 5 and shield 5 do not share one name.
DWORD ColourOf(const char* kind, int value) {
    const std::string name = std::string(kind) + std::to_string(value);
    return ColourOfName(name.c_str());
}

// Alpha stays as it is. A factor above 1 saturates: 200 at 1.5 would be 300 and becomes 255.
uint32_t Shade(uint32_t argb, float f) {
    auto c = [f](uint32_t v) { return static_cast<uint32_t>(std::clamp(v * f, 0.0f, 255.0f)); };
    return gfx::Argb(gfx::Alpha(argb), c(gfx::Red(argb)), c(gfx::Green(argb)), c(gfx::Blue(argb)));
}

}  // namespace

void DrawDoll(const DollLook& doll, float x, float y, float scale, RECT& box) {
    // Filled in before the early returns, so the caller gets the box even when nothing is drawn.
    box = RECT{static_cast<LONG>(x - 30 * scale), static_cast<LONG>(y - kDollHeight * scale), static_cast<LONG>(x + 30 * scale),
               static_cast<LONG>(y + 8 * scale)};
    if (!(scale > 0.05f) || scale > 50.0f) return;
    gfx::DeviceLock lock(gfx::DeviceMutex());
    gfx::Surface& target = gfx::CurrentTarget();
    if (box.right < 0 || box.bottom < 0 || box.left >= target.width || box.top >= target.height) return;
    const bool grey = gfx::CurrentPaint().grey;
    // Tint first, then light, then grey, so that a tint cannot bring colour back into a grey
    // scene.
    auto paint = [&](uint32_t argb) {
        uint32_t c = Shade(gfx::Modulate(argb, doll.tint), doll.light);
        return grey ? gfx::Grey(c) : c;
    };
    auto px = [&](float dx) { return x + dx * scale; };
    auto py = [&](float dy) { return y + dy * scale; };
    auto rect = [&](float left, float top, float right, float bottom, uint32_t argb) {
        gfx::FillRect(target, static_cast<int>(px(left)), static_cast<int>(py(top)), static_cast<int>(px(right)),
                      static_cast<int>(py(bottom)), argb);
    };

    // One bob per animation cycle: with 32 frames, frame 8 lowers the upper parts by 4 units and
    // frame 24 raises them by 4. Legs and shadow stay put.
    const float bob = doll.frames > 0 ? std::round(4.0f * std::sin(6.2831853f * doll.frame / doll.frames)) : 0.0f;
    // The double modulo brings negative angles into 0..359: -90 becomes 270 and faces left, 450
    // becomes 90 and faces right.
    const int side = ((doll.angle % 360) + 360) % 360 < 180 ? 1 : -1;
    const uint32_t body = paint(doll.bodyColour ? doll.bodyColour : ColourOf("look", doll.look));

    if (doll.shadow) gfx::FillEllipse(target, px(0), py(0), 24 * scale, 8 * scale, grey ? gfx::Grey(kShadow) : Shade(kShadow, 1.0f));
    // Legs, body, garment band, head and hair.
    const uint32_t legs = Shade(body, 0.6f);
    rect(-10, -70, -3, 0, legs);
    rect(3, -70, 10, 0, legs);
    gfx::FillEllipse(target, px(0), py(-98 + bob), 15 * scale, 33 * scale, body);
    if (doll.garment != 0) rect(-15, -102 + bob, 15, -92 + bob, paint(ColourOf("garment", doll.garment)));
    gfx::FillEllipse(target, px(0), py(-143 + bob), 13 * scale, 13 * scale, paint(kSkin));
    gfx::FillEllipse(target, px(0), py(-152 + bob), 13 * scale, 6 * scale, paint(ColourOf("hair", doll.hair)));
    // The right weapon is a stroke from the facing hand, the left one a small shield.
    if (doll.rightWeapon != 0 && doll.showRight) {
        const uint32_t steel = paint(0xffd0d8e0);
        // Lines side by side give the stroke its width: 2 at scale 1, 6 at scale 3, and never
        // fewer than 1.
        for (int t = 0; t < std::max(1, static_cast<int>(2 * scale)); ++t)
            gfx::DrawLine(target, static_cast<int>(px(side * 15.0f)) + t, static_cast<int>(py(-100 + bob)),
                          static_cast<int>(px(side * 30.0f)) + t, static_cast<int>(py(-150 + bob)), steel);
    }
    // Sits on the side away from the weapon: facing right, it spans -27 to -15.
    if (doll.leftWeapon != 0 && doll.showLeft)
        rect(-side * 21.0f - 6, -114 + bob, -side * 21.0f + 6, -84 + bob, paint(ColourOf("shield", doll.leftWeapon)));
}

}  // namespace platform::scene3d
