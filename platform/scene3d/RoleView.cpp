/*
 * Gathers what callers set on a body (numbered variables, place, light, tint, weapon visibility)
 * and turns it into a doll on the screen. Draw and DrawWithMatrix both end in DrawAt, which
 * projects the point, fills a DollLook, draws it and then steps and draws the attached effects.
 * DrawAt also leaves the screen box and drawn flag that the hit test in Slot09 reads, so a hit
 * answer is about the latest draw. Many calls also go to the view's slot log, which RecordedSlots
 * hands out.
 */
#include "platform/scene3d/RoleView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "platform/data/GameDataSet.h"
#include "platform/gfx/Camera.h"
#include "platform/scene3d/EffectSet.h"
#include "platform/scene3d/Game3DEffect.h"
#include "platform/scene3d/Recorded.h"
#include "platform/scene3d/RoleDoll.h"

namespace platform::scene3d {

namespace {

constexpr int kVariables = 128;
// The view kinds of placed map objects.
constexpr int kStaticPieceView = 9;
constexpr int kStaticObjectView = 11;
// The view kinds of booths and stalls (role kinds 14 and 34, 16 and 33): the
// game hit-tests them by cell, the mouse's cell against the role's.
constexpr int kBoothView = 6;
constexpr int kStallView = 13;

// Indices into m_vars that this view uses itself. The two weapon values serve as part numbers in
// ShowPart as well.
enum Variable { kLook = 0, kHair = 1, kGarment = 3, kRightWeapon = 5, kLeftWeapon = 6, kFrame = 8, kShadowSpot = 39 };
// Parts of the body effects: the body view's own effects are part -1.
constexpr int kViewEffects = -1;
// The seat of a carried body, above the feet.
constexpr float kSeatHeight = 80.0f;
// Part effects stand at the middle of the body.
constexpr float kBodyMiddle = 98.0f;

// Takes values up to 1 as factors and larger ones as bytes: 0.5 stays 0.5, 128 becomes about
// 0.502. The finite test comes first because clamp would let a NaN through; such input counts as
// full strength.
float Unit(float v) {
    if (!std::isfinite(v)) return 1.0f;
    return std::clamp(v > 1.0f ? v / 255.0f : v, 0.0f, 1.0f);
}

// Owns the arrows effect: made at the first request, released with the view. Callers of
// QueryEffect must not release it themselves.
class Children final : public IRoleViewChild {
public:
    ~Children() override {
        if (m_arrows) m_arrows->Release();
    }
    IGame3DEffect* QueryEffect(const char* pszName) override {
        if (!pszName || std::string(pszName) != "arrows") return nullptr;
        if (!m_arrows) m_arrows = Game3DEffectCreate(nullptr);
        return m_arrows;
    }
    // Unlike QueryEffect this never creates the effect, so drawing costs nothing until someone has
    // asked for arrows.
    IGame3DEffect* Arrows() const { return m_arrows; }

private:
    IGame3DEffect* m_arrows = nullptr;
};

class RoleView final : public IRoleView {
public:
    // The fill must come first, or it would wipe the 1 that tells callers the body has a ground
    // spot.
    explicit RoleView(int kind) : m_kind(kind) {
        m_vars.fill(0);
        m_vars[kShadowSpot] = 1;
    }

    // The view must come from new, as in RoleViewCreate. The child object of Slot13 and its arrows
    // effect die with it.
    void Release() override { delete this; }

    // An index outside 0..127 is ignored here and reads as 0 in GetVariable.
    void SetVariable(int nIndex, int nValue) override {
        if (nIndex >= 0 && nIndex < kVariables) m_vars[static_cast<size_t>(nIndex)] = nValue;
    }
    int GetVariable(int nIndex) override {
        return nIndex >= 0 && nIndex < kVariables ? m_vars[static_cast<size_t>(nIndex)] : 0;
    }

    // Only the action picks the motion; the other arguments are just recorded. The frame count is
    // 0 without a data set or a matching motion, and DrawAt passes it on to the doll.
    int SetAction(int nAction, int nLoop, int nInView, int nWorldX, int nWorldY, int nFlag, int nTerrain) override {
        m_log.Record(1, {static_cast<double>(nAction), static_cast<double>(nLoop), static_cast<double>(nInView),
                         static_cast<double>(nWorldX), static_cast<double>(nWorldY), static_cast<double>(nFlag),
                         static_cast<double>(nTerrain)});
        m_action = nAction;
        IGameDataSet* data = GameDataSetQuery();
        platform::data::CDataMotion* motion = data ? data->GetMotion("body", nAction, 0, 1, 0) : nullptr;
        m_frames = motion ? motion->GetFrameAmount() : 0;
        return m_frames;
    }

    void SetPos(int x, int y, float fHeight, int nAngle, float fScale) override {
        m_x = static_cast<float>(x);
        m_y = static_cast<float>(y);
        m_height = std::isfinite(fHeight) ? fHeight : 0.0f;
        m_angle = nAngle;
        // A scale that is not finite falls back to 1; others are held in 0..50.
        m_scale = std::isfinite(fScale) ? std::clamp(fScale, 0.0f, 50.0f) : 1.0f;
    }

    void SetLight(int nShadowMode, float, float, float, float fAmbient, float fRed, float fGreen, float fBlue) override {
        m_shadowMode = nShadowMode;
        const float colour = (Unit(fRed) + Unit(fGreen) + Unit(fBlue)) / 3.0f;
        // Ambient light and the mean colour each add up to a half on top of a base of one half.
        // Ambient 0.4 with a mean colour of 0.2 gives 0.5 + 0.2 + 0.1 = 0.8.
        m_light = std::clamp(0.5f + 0.5f * Unit(fAmbient) + 0.5f * colour, 0.2f, 1.0f);
    }

    void SetColor(float fAlpha, float fRed, float fGreen, float fBlue) override {
        // Unit keeps the value in 0..1, so the result fits its eight bits and cannot spill into
        // the next channel. The added half rounds: 0.5 becomes 128.
        auto byte = [](float v) { return static_cast<uint32_t>(Unit(v) * 255.0f + 0.5f); };
        m_tint = (byte(fAlpha) << 24) | (byte(fRed) << 16) | (byte(fGreen) << 8) | byte(fBlue);
    }

    // The camera places the body; the caller's view origin is not needed.
    BOOL Draw(int, int) override { return DrawAt(m_x, m_y, m_height); }

    // Row 3 of a D3DX matrix holds the translation, and nothing else of it is used: angle and
    // scale still come from SetPos, whose stored position stays as it was.
    BOOL DrawWithMatrix(int, int, const D3DXMATRIX* pMatrix) override {
        if (!pMatrix) return FALSE;
        return DrawAt((*pMatrix)(3, 0), (*pMatrix)(3, 1), (*pMatrix)(3, 2));
    }

    int GetLinkMode() override { return m_carrier ? 0 : 1; }
    // Null, or the view itself, removes the link. The carrier is only tested for null and never
    // followed, so linking alone does not move the body.
    void LinkTo(IRoleView* pCarrier) override { m_carrier = pCarrier != this ? pCarrier : nullptr; }

    BOOL GetPartMatrix(const char* pszPart, const char* pszBone, D3DXMATRIX* pMatrix) override {
        if (!pMatrix) return FALSE;
        m_log.Record(30, {}, pszBone);
        const std::string part = pszPart ? pszPart : "";
        const float lift = part == "mount" ? kSeatHeight : kBodyMiddle;
        // Negative height is up, so the lift is subtracted: at height 0 and scale 0.75 the mount
        // seat lies at -80 * 0.75 = -60. The bone name has no influence. Row 3 of the result is
        // what DrawWithMatrix reads.
        D3DXMatrixTranslation(pMatrix, m_x, m_y, m_height - lift * m_scale);
        return TRUE;
    }

    void AddPartEffect(int nPart, const char* pszName) override {
        // Tested before the map is indexed, because indexing would create an empty set for the
        // part.
        if (!pszName || !*pszName) return;
        EffectSet& set = m_partEffects[nPart];
        if (!set.Has(pszName)) set.SetRepeat(set.Add(pszName));
    }
    void DelPartEffect(int nPart, const char* pszName) override {
        // Looks up with find, so removing from an unknown part does not create a set for it.
        auto found = m_partEffects.find(nPart);
        if (found != m_partEffects.end()) found->second.RemoveName(pszName);
    }
    BOOL HasPartEffect(int nPart, const char* pszName) override {
        auto found = m_partEffects.find(nPart);
        return found != m_partEffects.end() && found->second.Has(pszName) ? TRUE : FALSE;
    }
    // The value is only recorded. The effect joins part -1, so HasPartEffect with -1 finds it.
    void AddEffect(int nValue, const char* pszName) override {
        m_log.Record(31, {static_cast<double>(nValue)}, pszName);
        AddPartEffect(kViewEffects, pszName);
    }
    void DelEffect(int nValue, const char* pszName) override {
        m_log.Record(32, {static_cast<double>(nValue)}, pszName);
        DelPartEffect(kViewEffects, pszName);
    }

    // Hides a weapon without touching its variable, so the same weapon returns when shown again.
    void ShowPart(int nPart, BOOL bShow) override {
        if (nPart == kRightWeapon) m_showRight = bShow != FALSE;
        if (nPart == kLeftWeapon) m_showLeft = bShow != FALSE;
        m_log.Record(33, {static_cast<double>(nPart), static_cast<double>(bShow)});
    }
    void StopMotion() override { m_log.Record(34, {}); }

    void Slot02(int nAction) override { m_log.Record(2, {static_cast<double>(nAction)}); }
    BOOL Slot09(int x, int y, int nRefX, int nRefY) override {
        m_log.Record(9, {static_cast<double>(x), static_cast<double>(y), static_cast<double>(nRefX),
                         static_cast<double>(nRefY)});
        // Here the arguments are cells and must match exactly; the screen box plays no part.
        if (m_kind == kBoothView || m_kind == kStallView) return m_drawn && x == nRefX && y == nRefY ? TRUE : FALSE;
        // The right and bottom edges lie outside: a box from 100 to 140 takes x from 100 to 139.
        return m_drawn && x >= m_box.left && x < m_box.right && y >= m_box.top && y < m_box.bottom ? TRUE : FALSE;
    }
    IRoleViewChild* Slot13() override { return &m_children; }
    void Slot14(int nValue, const char* pszName) override { m_log.Record(14, {static_cast<double>(nValue)}, pszName); }
    void Slot19(int nKind, int nValue) override { m_log.Record(19, {static_cast<double>(nKind), static_cast<double>(nValue)}); }
    void Slot20(int nSwitch, int nValue) override {
        m_log.Record(20, {static_cast<double>(nSwitch), static_cast<double>(nValue)});
    }
    void Slot21(platform::data::CDataTexture* pTexture, platform::data::CDataTexture* pSecond, int nValue) override {
        m_log.Record(21, {pTexture ? 1.0 : 0.0, pSecond ? 1.0 : 0.0, static_cast<double>(nValue)});
        // The second texture counts only when the first is null. The colour is read at once and
        // neither pointer is kept; 0 lets the doll make its own colour.
        const platform::data::CDataTexture* shown = pTexture ? pTexture : pSecond;
        m_textureColour = shown && shown->GetPicture() ? shown->GetPicture()->GetColor() : 0;
    }
    // The key itself serves as the texture id.
    DWORD Slot22(const char* pszPart, DWORD dwKey) override {
        m_log.Record(22, {static_cast<double>(dwKey)}, pszPart);
        return dwKey;
    }
    void Slot23(int a, int b) override { m_log.Record(23, {static_cast<double>(a), static_cast<double>(b)}); }
    void Slot26(BOOL bQueue) override { m_log.Record(26, {static_cast<double>(bQueue)}); }

    const SlotLog& Log() const { return m_log; }

private:
    BOOL DrawAt(float x, float y, float height) {
        // Cleared before the early returns, so a body that was not drawn cannot be hit through the
        // box of an earlier draw.
        m_drawn = false;
        // A placed object's static view has no body: the map draws the object.
        if (m_kind == kStaticObjectView || m_kind == kStaticPieceView) return FALSE;
        const gfx::Projection p = gfx::Project(x, y, height);
        // The top byte of the tint is alpha. At 0 the effects are neither drawn nor stepped.
        if (!p.visible || (m_tint >> 24) == 0) return FALSE;
        DollLook doll;
        doll.look = m_vars[kLook];
        doll.hair = m_vars[kHair];
        doll.garment = m_vars[kGarment];
        doll.rightWeapon = m_vars[kRightWeapon];
        doll.leftWeapon = m_vars[kLeftWeapon];
        doll.showRight = m_showRight;
        doll.showLeft = m_showLeft;
        doll.bodyColour = m_textureColour;
        doll.angle = m_angle;
        doll.frame = m_vars[kFrame];
        doll.frames = m_frames;
        doll.shadow = m_shadowMode == 2;
        doll.tint = m_tint;
        doll.light = m_light;
        // Camera scale times role scale gives pixels per unit: 1 * 0.75 makes the 160 unit doll
        // 120 pixels tall.
        DrawDoll(doll, p.x, p.y, p.scale * m_scale, m_box);
        m_drawn = true;
        // Body effects stand at the middle of the body.
        const float middle = height - kBodyMiddle * m_scale;
        // Effects advance once per successful draw, not by time, so a second draw in one frame
        // steps them twice. The map goes by rising part number, the view's own effects (-1) before
        // part 0.
        for (auto& entry : m_partEffects) {
            entry.second.Step();
            entry.second.Draw(x, y, middle, -1);
        }
        if (IGame3DEffect* arrows = m_children.Arrows()) {
            arrows->Process();
            // The arrows effect gets the height with its sign turned: at height 0 and scale 1 the
            // middle is -98 and 98 is passed.
            arrows->SetHeight(-middle);
            arrows->Show(static_cast<int>(x), static_cast<int>(y), -1);
        }
        return TRUE;
    }

    int m_kind;
    std::array<int, kVariables> m_vars;
    int m_action = 0;
    int m_frames = 0;
    float m_x = 0, m_y = 0, m_height = 0;
    int m_angle = 0;
    float m_scale = 1.0f;
    int m_shadowMode = 0;
    float m_light = 1.0f;
    uint32_t m_tint = 0xffffffff;
    DWORD m_textureColour = 0;
    bool m_showRight = true;
    bool m_showLeft = true;
    IRoleView* m_carrier = nullptr;
    std::map<int, EffectSet> m_partEffects;
    Children m_children;
    // Has meaning only while m_drawn is true.
    RECT m_box{0, 0, 0, 0};
    bool m_drawn = false;
    SlotLog m_log;
};

}  // namespace

// Null for a null view or another implementation. The log lives inside the view and goes with it.
const SlotLog* RecordedSlots(const IRoleView* view) {
    const auto* own = dynamic_cast<const RoleView*>(view);
    return own ? &own->Log() : nullptr;
}

}  // namespace platform::scene3d

IRoleView* RoleViewCreate(int nKind) { return new platform::scene3d::RoleView(nKind); }
