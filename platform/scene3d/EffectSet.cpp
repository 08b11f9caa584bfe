/*
 * Keeps a list of playing effects, each a frame counter and settings on top of a shared definition
 * from the effect library. Add appends an effect, Step advances them all and drops those that have
 * ended, and Draw projects each one through the camera and paints an animation picture or, failing
 * that, a ring. The setters and Draw pick their effects by index, with -1 for all of them. The set
 * has no lock of its own for its list.
 */
#include "platform/scene3d/EffectSet.h"

#include <algorithm>
#include <cmath>

#include "platform/data/DataFile.h"
#include "platform/data/GameDataSet.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/Raster.h"

namespace platform::scene3d {

namespace {

// A set holds a few effects; a runaway caller is stopped here.
constexpr size_t kMaxEffects = 256;

// A null name matches nothing, not even an effect that was added with a null name.
bool Same(const std::string& a, const char* b) {
    return b && platform::data::LowerKey(a) == platform::data::LowerKey(b);
}

}  // namespace

// An index that is not in the set changes nothing, so setters may be called for an effect that has
// already ended.
template <typename F>
void EffectSet::ForIndex(int index, F apply) {
    for (Effect& e : m_effects)
        if (index == -1 || e.index == index) apply(e);
}

int EffectSet::Add(const char* name) {
    // This -1 must not be passed on as an index, because the setters and Draw would take it for
    // every effect.
    if (m_effects.size() >= kMaxEffects) return -1;
    // Indexes count up and are not reused, even after RemoveAll, so an old index cannot reach a
    // newer effect.
    Effect e{m_nextIndex++, &FindEffect(name)};
    e.repeat = e.def->loop;
    m_effects.push_back(e);
    return e.index;
}

// Here -1 is no wildcard: indexes start at 0, so it removes nothing.
void EffectSet::RemoveIndex(int index) {
    m_effects.erase(std::remove_if(m_effects.begin(), m_effects.end(), [&](const Effect& e) { return e.index == index; }),
                    m_effects.end());
}

void EffectSet::RemoveName(const char* name) {
    m_effects.erase(
        std::remove_if(m_effects.begin(), m_effects.end(), [&](const Effect& e) { return Same(e.def->name, name); }),
        m_effects.end());
}

bool EffectSet::Has(const char* name) const { return IndexOf(name) != -1; }

int EffectSet::IndexOf(const char* name) const {
    for (const Effect& e : m_effects)
        if (Same(e.def->name, name)) return e.index;
    return -1;
}

// With 3 frames an effect shows frames 0, 1 and 2, and the third Step either wraps it to 0 or
// removes it. The wrap has to come before the removal below, which would otherwise take repeating
// effects too.
bool EffectSet::Step() {
    for (Effect& e : m_effects) {
        ++e.frame;
        if (e.frame >= e.def->frames && e.repeat) e.frame = 0;
    }
    m_effects.erase(std::remove_if(m_effects.begin(), m_effects.end(),
                                   [](const Effect& e) { return e.frame >= e.def->frames; }),
                    m_effects.end());
    return m_effects.empty();
}

void EffectSet::SetRotation(float x, float y, float z, int index) {
    ForIndex(index, [&](Effect& e) { e.rotation[0] = x, e.rotation[1] = y, e.rotation[2] = z; });
}

void EffectSet::SetScale(float x, float y, float z, int index) {
    ForIndex(index, [&](Effect& e) { e.scale[0] = x, e.scale[1] = y, e.scale[2] = z; });
}

void EffectSet::SetOffset(float x, float y, float z, int index) {
    ForIndex(index, [&](Effect& e) { e.offset[0] = x, e.offset[1] = y, e.offset[2] = z; });
}

void EffectSet::SetColour(DWORD colour, int index) {
    ForIndex(index, [&](Effect& e) { e.colour = colour; });
}

void EffectSet::SetRepeat(int index) {
    ForIndex(index, [](Effect& e) {
        e.repeat = true;
        e.frame = 0;
    });
}

void EffectSet::SetFrame(int frame, int index) {
    ForIndex(index, [&](Effect& e) { e.frame = std::clamp(frame, 0, e.def->frames - 1); });
}

void EffectSet::SetInterval(DWORD interval, int index) {
    ForIndex(index, [&](Effect& e) { e.interval = interval; });
}

void EffectSet::SetPlayTime(DWORD time, int index) {
    ForIndex(index, [&](Effect& e) {
        // With an interval of 50 and 16 frames, time 420 gives frame 8 and time 1000 gives 20,
        // which is held at 15. Without an interval there is nothing to divide by and the frame
        // stays.
        if (e.interval > 0) e.frame = static_cast<int>(std::min<DWORD>(time / e.interval, e.def->frames - 1));
    });
}

void EffectSet::SetAngle(int angle, int index) {
    ForIndex(index, [&](Effect& e) { e.angle = angle; });
}

int EffectSet::FrameAmount(int index) const {
    for (const Effect& e : m_effects)
        if (index == -1 || e.index == index) return e.def->frames;
    return 0;
}

int EffectSet::FrameOf(int index) const {
    for (const Effect& e : m_effects)
        if (index == -1 || e.index == index) return e.frame;
    return -1;
}

void EffectSet::Draw(float x, float y, float z, int index) const {
    // Negative z is up, so the height of the set is subtracted.
    for (const Effect& e : m_effects)
        if (index == -1 || e.index == index) DrawOne(e, x, y, z - m_height);
}

// An animation that is missing or has no frames falls through to the ring, but a frame whose
// pixels cannot be had draws nothing at all.
void EffectSet::DrawOne(const Effect& e, float x, float y, float z) const {
    const gfx::Projection p = gfx::Project(x + e.offset[0], y + e.offset[1], z + e.offset[2]);
    if (!p.visible) return;
    const float sx = std::fabs(e.scale[0]) * p.scale, sy = std::fabs(e.scale[1]) * p.scale;
    const DWORD colour = e.colour ? e.colour : e.def->colour;
    if (!e.def->aniFile.empty()) {
        IGameDataSet* data = GameDataSetQuery();
        platform::data::IDataAni* ani =
            data ? data->GetDataAni(e.def->aniFile.c_str(), e.def->aniTitle.c_str(), 1, 30000) : nullptr;
        const int amount = ani ? ani->GetFrameAmount() : 0;
        if (amount > 0) {
            // The definition's frame count and the animation's may differ: frame 10 of an
            // animation with 8 pictures shows picture 2.
            gfx::PixelView pixels;
            RECT source{};
            if (!gfx::PicturePixels(ani->GetFrame(e.frame % amount), pixels, source)) return;
            const int w = static_cast<int>((source.right - source.left) * sx);
            const int h = static_cast<int>((source.bottom - source.top) * sy);
            // The picture is centred on the projected point. It takes the colour set on the effect
            // but not the definition's, which is for the ring.
            gfx::ShowPixels(pixels, source, static_cast<int>(p.x) - w / 2, static_cast<int>(p.y) - h / 2, w, h, 0,
                            e.colour ? e.colour : 0xffffffffu, gfx::kBlendNormal);
            return;
        }
    }
    // A ring on the ground that widens and fades over the effect's frames.
    const float t = e.def->frames > 1 ? static_cast<float>(e.frame) / (e.def->frames - 1) : 1.0f;
    const float radius = 10.0f + 38.0f * t;
    const uint32_t alpha = static_cast<uint32_t>(((colour >> 24) & 0xff) * (1.0f - 0.6f * t));
    uint32_t ring = (alpha << 24) | (colour & 0xffffffu);
    // Held until the ring is drawn, so that paint state and target belong together.
    gfx::DeviceLock lock(gfx::DeviceMutex());
    if (gfx::CurrentPaint().grey) ring = gfx::Grey(ring);
    // Half the height makes the circle look as if it lies on the ground; the stroke stays at least
    // 2 wide however small the scale.
    gfx::FillRing(gfx::CurrentTarget(), p.x, p.y, radius * sx, radius * sy * 0.5f, std::max(2.0f, 5.0f * sx), ring);
}

}  // namespace platform::scene3d
