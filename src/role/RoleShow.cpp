/*
 * Draws one role per call of Show, in a fixed order: placement and scale, simple shadow, weapon
 * and action, transparency and light, textures, the body, then texts, bubble and effects. A
 * carrier also places and draws the role it carries, whose own Show returns at once. Much of the
 * work is state kept in m_Info between frames: Show computes the fades from their start times and
 * clears finished ones. The texture methods run from inside Show before the body is drawn, and
 * ShowEffect comes last because it reads the frame amount that Show has just stored.
 */
#undef MY_SOURCE_FILE
#define MY_SOURCE_FILE "3DROLE\\Role"
// A role's drawing: body, simple shadow, carried role, floating texts, speech
// bubble, rising texts and effects; the statue and ghost textures.
#include <cmath>
#include <cstdlib>

#include "base/CrashGuard.h"
#include "creatures/Pet.h"
#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/core/Clock.h"
#include "platform/data/ClientData.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "platform/data/RoleData.h"
#include "platform/gfx/IMyBitmap.h"
#include "platform/gfx/MyBitmap.h"
#include "platform/gfx/Picture.h"
#include "platform/gfx/TargetBmp.h"
#include "platform/scene3d/RoleView.h"
#include "role/RoleBaseScale.h"
#include "role/Role.h"

int g_nShadowMode = 2;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr DWORD kFadeMs = 5000;

// Reads a number from the data set's texts. No data set, no text or a text that is not a number
// all give 0, so an offset read this way simply drops out.
int RoleShowNumber(DWORD id) {
    IGameDataSet* pData = GameDataSetQuery();
    const char* pszText = pData ? pData->GetStr(id) : nullptr;
    return pszText ? std::atoi(pszText) : 0;
}

// Degrees, with the fraction cut off: (0, 1) gives 90 and (1, 0) gives 180. Results lie between
// -90 and 270.
int AngleOf(double dy, double dx) { return static_cast<int>(std::atan2(dy, dx) * 180.0 / kPi + 90.0); }

// The growing scale of look 1, shared by every such role.
float& GrowingScale() {
    // Set on the first call, not at program start, so it takes the base scale as it stands by
    // then.
    static float s_fScale = g_fRoleBaseScale;
    return s_fScale;
}

// The ids outside 1,000,000..4,000,999,999, the reverse of IsPlayerLikeId, except that an owned
// role never counts.
BOOL IsNotPlayerLikeId(const CRole& role) {
    return !role.m_Info.bOwned && (role.m_Info.id <= 999999u || role.m_Info.id >= 4001000000u);
}

}  // namespace

// Display factor and shadow switch.

int CRole::SetDisplayFactor(float f) {
    m_Info.fDisplayFactor = f;
    m_Info.dwFactorStart = 0;
    m_Info.dwFactorDuration = 0;
    return 0;
}

// Show adds elapsed time / dwMs to the stored factor, so dwMs is the time for a rise from 0 to 1.
// From 0.5 with 1000 ms the role reaches 1 after 500 ms. A time of 0 starts nothing.
void CRole::StartFactorChange(DWORD dwMs) {
    m_Info.dwFactorStart = timeGetTime();
    m_Info.dwFactorDuration = dwMs;
}

// Fixes the hero's own roles at half strength and drops any running change. The return value is 0
// for such a role, otherwise the owner's id.
OBJID CRole::ApplyOwnerFactor() {
    if (m_Info.idOwner != 0 && m_Info.idOwner == g_objHero.GetRoleId()) {
        m_Info.fDisplayFactor = 0.5f;
        m_Info.dwFactorStart = 0;
        m_Info.dwFactorDuration = 0;
        return 0;
    }
    return m_Info.idOwner;
}

// The result is the global shadow mode, not a yes or no. Show draws the simple shadow only for 1,
// so the starting mode 2 leaves it out while still reaching SetLight.
int CRole::GetRaise() const { return m_Info.nRaise != 0 ? g_nShadowMode : 0; }

int CRole::GetJumpClearance() { return m_nJumpBase; }

// The role's effects at a background position.
int CRole::ShowEffect(int x, int y) {
    int nResult = 0;
    // The shifts below are for the main effect; the second effect, timed effects and frame
    // animations use the unshifted position.
    DEBUG_TRY
    const int nPlainX = x, nPlainY = y;
    float fScale = 1.0f;
    if (IsMounted())
        y += RoleShowNumber(300449);
    if (TestStatusBit4or23()) {
        fScale = 1.45f;
        y += RoleShowNumber(300450);
    } else if (TestStatusBit3or4or12()) {
        y += RoleShowNumber(300451);
    }
    if (IsNotPlayerLikeId(*this) && m_Info.idModel == 42894)
        y -= RoleShowNumber(340197);
    // The shift follows the facing: full to one side for 1 and 5, half for the directions next to
    // them, none for 3 and 7. A value of 9 gives halves of 4.
    if (IsMounted() && !IsStatusEqual(8) && !IsStatusEqual(269)) {
        const int v = RoleShowNumber(300453);
        switch (m_Info.nDir) {
        case 0: case 2: x += v / 2; break;
        case 1: x += v; break;
        case 4: case 6: x -= v / 2; break;
        case 5: x -= v; break;
        default: break;
        }
    }
    if (IClientDataMgr* pClient = QueryClientDataMgr()) {
        int nFrame = m_Info.nFrameIndex;
        // The upper limit comes first so that the lower one wins: with an amount of 0, index 5
        // becomes 0 and then 1, the lowest frame looked up.
        if (nFrame > m_Info.nFrameAmount)
            nFrame = m_Info.nFrameAmount;
        if (nFrame < 1)
            nFrame = 1;
        if (const platform::data::CActionOffsetInfo* pOffset =
                pClient->GetTable85()->Find(static_cast<DWORD>(m_Info.nAction), nFrame, m_Info.nDir)) {
            x += pOffset->nOffsetX;
            y += pOffset->nOffsetY;
        }
    }
    if (IsNotPlayerLikeId(*this))
        GetMissionSignOffset(x, y);
    m_listDataEffect.SetScale(fScale, fScale, fScale);
    m_objEffect.Show(x, y);
    m_objEffect2.Show(nPlainX, nPlainY + m_nLowEffectY);
    // These effects take the shifted x but the plain y, with an offset of their own for the two
    // status bits.
    m_listDataEffect.ShowAt(x, nPlainY + (TestStatusBit4or23() ? RoleShowNumber(300452) : 0));
    m_listTimedEffect.Show(nPlainX, nPlainY);
    m_listFrameAni.Show(nPlainX, nPlainY);
    if (TestStatusBit(37) || TestStatusBit(39))
        nResult = ShowGlobalEffect(nPlainX, nPlainY);
    DEBUG_CATCH("CRole::ShowEffect")
    return nResult;
}

void CRole::Show() {
    DEBUG_TRY
    CGameMap* pMap = GetMap();
    // A carried role is drawn by its carrier's Show; going on here would draw it twice.
    if (!pMap || m_Info.nLinkKind == _LINK_CARRIED)
        return;
    const DWORD dwNow = timeGetTime();
    // Set only for a carrier. The partner may lack a view, so its view is tested apart from the
    // role: texts and effects need only the role.
    CRole* pLinked = m_Info.nLinkKind == _LINK_CARRIER ? pInteractRole : nullptr;
    IRoleView* pLinkedView = pLinked ? pLinked->m_pIRoleView : nullptr;
    const int nHover = m_Info.nHoverHeight;

    // Comes before the view test, because a hidden body still shows its effects and needs no view
    // for that.
    if (IsBodyHidden()) {
        int bgX = 0, bgY = 0;
        pMap->World2Bg(m_Info.posWorld.x, m_Info.posWorld.y, &bgX, &bgY);
        ShowEffect(bgX, bgY - (GetHeight() + nHover));
        return;
    }
    if (!m_pIRoleView)
        return;
    int bgX = 0, bgY = 0;
    pMap->World2Bg(m_Info.posWorld.x, m_Info.posWorld.y, &bgX, &bgY);

    // Lift, body height and angle.
    int nJumpArc = 0, nClearance = 0;
    // A jump height of 90 gives an arc of 60, of which a third, 20, goes into the lift. The
    // clearance is likewise divided by three for the body height.
    if (IsJumping() && !TestStatusBit(87)) {
        nJumpArc = GetJumpHeight() * 2 / 3;
        nClearance = GetJumpClearance();
    }
    const int nLift = nJumpArc / 3 + nHover + GetHeight();
    int nBodyHeight = nClearance / 3 - nHover;
    // Each direction is an eighth of a turn: 0 gives -45, 1 gives -90 and 7 gives -360.
    int nAngle = (-1 - m_Info.nDir) * 45;
    // This clears the stored flag, so the turn stays off in later frames until something sets it
    // again.
    if (TestStatusBit(12) && !TestStatusBit(39))
        m_Info.bTurnToTarget = FALSE;
    // Up to three angles are tried and the last that applies wins, so the order of these tests
    // decides the facing.
    if (m_Info.bTurnToTarget) {
        const CMyPos& look = m_Info.posLookAt;
        const CMyPos& end = m_Info.posStepEnd;
        const CMyPos& start = m_Info.posStepStart;
        if (IsStatusEqual(139) || IsRunning() || IsSwimming() || TestStatusBit3or4() || TestStatusBit12or39() ||
            TestStatusBit(23))
            nAngle = AngleOf(end.x - look.x, end.y - look.y);
        if (start.x != look.x || start.y != look.y) {
            if (!IsMoveAction() && !IsMoveAction2())
                nAngle = AngleOf(end.y - look.y, look.x - end.x);
            if (TestStatusBit(23) || TestStatusBit3or4() || IsStatusEqual(139) || IsStatusEqual(69) ||
                IsStatusEqual(70) || IsMoveAction2())
                nAngle = AngleOf(start.y - look.y, look.x - start.x);
        }
    }

    // Scale.
    const int nScalePercent = m_Info.nScalePercent + m_Info.nExtraScale;
    float fBase = g_fRoleBaseScale;
    if (m_Info.usLook == 1) {
        float& fGrow = GrowingScale();
        // Status bit 80 grows the shared scale by 0.01 per call up to 0.85; without the bit it
        // shrinks back to the base scale. Both ends are clamped so a step cannot overshoot.
        if (TestStatusBit(80)) {
            if (fGrow < 0.85f)
                fGrow = fGrow + 0.01f > 0.85f ? 0.85f : fGrow + 0.01f;
        } else if (fGrow > g_fRoleBaseScale) {
            fGrow = fGrow - 0.01f < g_fRoleBaseScale ? g_fRoleBaseScale : fGrow - 0.01f;
        }
        fBase = fGrow;
    }
    const float fScale = nScalePercent * fBase * 0.01f;

    // Motion 23 takes its height from nCurHeight. Any other motion sets that to 0, so no old
    // height is left over when motion 23 begins again.
    if (GetMotion() == 23)
        nBodyHeight = -m_Info.nCurHeight;
    else
        m_Info.nCurHeight = 0;

    const int nOffX = m_Info.cmdProc.nDrawOffsetX + m_posViewMotion.x;
    const int nOffY = m_Info.cmdProc.nDrawOffsetY + m_posViewMotion.y;
    m_pIRoleView->SetPos(bgX + nOffX, bgY + nOffY - nHover, static_cast<float>(nBodyHeight), nAngle, fScale);

    // Type alpha.
    IRoleData* pRoleData = RoleDataQuery();
    int nTypeAlpha = 100;
    if (const platform::data::CNpcTypeInfo* pType = pRoleData ? pRoleData->QueryInfo17(m_Info.idType) : nullptr) {
        // An alpha of 0 in the type record counts as not set and leaves 100. Any value but 100
        // also turns off the simple shadow and the light mode further down.
        if (pType->nAlpha != 0)
            nTypeAlpha = pType->nAlpha;
    }
    const BOOL bNormalAlpha = nTypeAlpha == 100;

    // The carried role's placement.
    if (pLinkedView) {
        DEBUG_TRY
        int nLinkX = bgX, nLinkY = bgY, nLinkAngle = nAngle;
        // Without the hold flag, poses 1, 4 and 5 place the partner at its own position, and 4 and
        // 5 turn it to face the other way: direction 1 gives -90 for the carrier and -270 for the
        // partner. With the flag set it shares the carrier's place and angle.
        if (!m_Info.ucLinkHold) {
            const int nPose = m_Info.nLinkPose;
            if (nPose == 1 || nPose == 4 || nPose == 5) {
                CMyPos posLinked{0, 0};
                pLinked->GetCurPos(&posLinked);
                pMap->World2Bg(posLinked.x, posLinked.y, &nLinkX, &nLinkY);
            }
            if (nPose == 4 || nPose == 5)
                nLinkAngle = (-1 - ((m_Info.nDir + 4) % 8)) * 45;
        }
        pLinkedView->SetPos(nLinkX + nOffX, nLinkY + nOffY - nHover, static_cast<float>(nBodyHeight), nLinkAngle,
                            fScale);
        DEBUG_CATCH("pInteractRole->m_pIRoleView->SetPos")
    }

    // Simple shadow.
    const BOOL bFadingOut = m_Info.dwFadeOutStart != 0;
    // Has a meaning only while bFadingOut holds. Unsigned subtraction keeps the elapsed time right
    // when the millisecond clock wraps.
    const DWORD dwFadeOut = dwNow - m_Info.dwFadeOutStart;
    const BOOL bShadowKind = m_Info.nViewKind != 9 && m_Info.nViewKind != 11 && m_Info.nRoleKind != 10 &&
                             m_Info.nRoleKind != 124 && m_Info.nRoleKind != 125;
    const BOOL bLookLit = pRoleData && pRoleData->QueryInfo06(m_Info.usLook);
    if (GetRaise() == 1 && m_pIRoleView->GetVariable(39) != 0 && bLookLit && !TestStatusBit66() && bShadowKind &&
        bNormalAlpha) {
        IGameDataSet* pData = GameDataSetQuery();
        platform::data::IDataAni* pAni = pData ? pData->GetDataAni("ani/common.ani", "SimpleShadow", 0, 30000) : nullptr;
        IMyBitmap* pFrame = pAni ? pAni->GetFrame(0) : nullptr;
        if (pFrame) {
            int nAlpha = 255;
            if (bFadingOut) {
                // The shadow loses 50 steps of alpha a second: 2000 ms leaves 155, and from 5100
                // ms on it is 0.
                const DWORD dwLoss = dwFadeOut * 50 / 1000;
                nAlpha = dwLoss >= 255 ? 0 : 255 - static_cast<int>(dwLoss);
            }
            int sx = 0, sy = 0;
            pMap->World2Screen(m_Info.posWorld.x, m_Info.posWorld.y, &sx, &sy);
            int x = sx - 32, y = sy - nBodyHeight - nLift - 16;
            pMap->ScaleScreenPos(&x, &y);
            // A map scale of 128 draws the shadow at the bitmap's own size, 256 at twice that.
            const int w = pFrame->GetWidth() * pMap->GetScale() / 128;
            const int h = pFrame->GetHeight() * pMap->GetScale() / 128;
            // Alpha 0 draws at full strength in the graphics library: skip it.
            if (nAlpha > 0) {
                pFrame->ShowEx(x, y, nullptr, w, h, nAlpha, 0, 0);
                if (pLinked) {
                    int dx = 0, dy = 0;
                    GetCarryOffset(1, dx, dy);
                    pFrame->ShowEx(x + dx, y + dy, nullptr, w, h, nAlpha, 0, 0);
                }
            }
        }
    }

    // View origin in background coordinates.
    CMyPos posView{0, 0};
    pMap->GetViewPos(&posView);
    int vbX = 0, vbY = 0;
    pMap->World2Bg(posView.x, posView.y, &vbX, &vbY);

    // Right weapon.
    {
        // Both helpers first ask the view whether a weapon is shown, so the variable is not set
        // again on every frame. Putting it back also requires that the view already has the role's
        // current look.
        auto restore = [&]() {
            if (m_Info.bDisguise && !IsMounted() && m_Info.idRWeapon != 0 && m_pIRoleView->GetVariable(_VAR_SHOWNWEAPON) == 0 &&
                m_pIRoleView->GetVariable(_VAR_LOOK) == m_Info.usLook)
                m_pIRoleView->SetVariable(_VAR_RWEAPON, static_cast<int>(m_Info.idRWeapon));
        };
        auto remove = [&]() {
            if (m_Info.idRWeapon != 0 && m_pIRoleView->GetVariable(_VAR_SHOWNWEAPON) != 0)
                m_pIRoleView->SetVariable(_VAR_RWEAPON, 0);
        };
        // A role that is neither in an emotion nor linked keeps its weapon, and a carrier in a
        // pose other than 1 loses it. That leaves an unlinked emotion and a carrier in pose 1,
        // where the action record decides; with no record, or when frozen, the weapon stays.
        if (m_Info.cmdProc.iType != _COMMAND_EMOTION && m_Info.nLinkKind != _LINK_CARRIER &&
            m_Info.nLinkKind != _LINK_CARRIED) {
            restore();
        } else if ((m_Info.nLinkKind == _LINK_CARRIER && m_Info.nLinkPose != 1) ||
                   m_Info.nLinkKind == _LINK_CARRIED) {
            remove();
        } else {
            const platform::data::CActionInfo* pRecord = GetActionRecord(m_Info.nAction);
            if (pRecord && pRecord->ucKeepEffect == 0 && !m_Info.bFrozen)
                remove();
            else
                restore();
        }
    }

    // Action and frame.
    int nFrames = m_pIRoleView->SetAction(m_Info.nAction, 1, 0, 0, 0, 0, 0);
    if (pLinkedView) {
        int nLinkedAction = m_Info.nAction;
        if (m_Info.nLinkPose == 1 && m_pIRoleView->GetVariable(_VAR_LINKPOSE) != 1)
            nLinkedAction = GetRoleData(8);
        pLinkedView->SetAction(nLinkedAction, 1, 0, 0, 0, 0, 0);
    }
    // The hero and creatures get 100 frames when the view reports none, so their frame amount is
    // never stored as 0.
    if (nFrames == 0 && (m_Info.id == g_objHero.GetRoleId() || IsCreature()))
        nFrames = 100;
    m_Info.nFrameAmount = nFrames;
    PassToLink(2, nFrames);
    m_pIRoleView->SetVariable(_VAR_FIRSTFRAME, m_Info.nFrameIndex);
    PassToLink(3, m_Info.nFrameIndex);

    // Alpha factor.
    float f = m_Info.fDisplayFactor;
    if (IsNotPlayerLikeId(*this))
        f = nTypeAlpha * f * 0.01f;
    if (bFadingOut) {
        // 0.0002 per millisecond empties the factor in 5000 ms; later times are held at 0.
        f = 1.0f - static_cast<float>(dwFadeOut) * 0.0002f;
        if (f < 0.0f)
            f = 0.0f;
    }
    if (m_Info.dwFadeInStart != 0) {
        f = static_cast<float>(dwNow - m_Info.dwFadeInStart) * 0.0002f;
        // The hero's own roles stop at 0.5, after 2500 ms instead of 5000. The end value is also
        // stored as the display factor, so the strength does not jump when the fade is over.
        const float fEnd = m_Info.idOwner != 0 && m_Info.idOwner == g_objHero.GetRoleId() ? 0.5f : 1.0f;
        if (f >= fEnd) {
            f = fEnd;
            m_Info.dwFadeInStart = 0;
            m_Info.fDisplayFactor = fEnd;
        }
    }
    // The duration is tested too because it is the divisor.
    if (m_Info.dwFactorStart != 0 && m_Info.dwFactorDuration != 0) {
        f = static_cast<float>(dwNow - m_Info.dwFactorStart) / static_cast<float>(m_Info.dwFactorDuration) +
            m_Info.fDisplayFactor;
        if (f >= 1.0f) {
            f = 1.0f;
            m_Info.dwFactorStart = 0;
            m_Info.dwFactorDuration = 0;
            m_Info.fDisplayFactor = 1.0f;
        }
    }

    // Light. The grey level stays 0: the light's colour is not a setting.
    const int nLightMode = bLookLit && bNormalAlpha && !TestStatusBit66() && m_Info.nRoleKind != 10 &&
                                   m_Info.nRoleKind != 124 && m_Info.nRoleKind != 125
                               ? GetRaise()
                               : 0;
    m_pIRoleView->SetLight(nLightMode, 300.0f, -300.0f, -1000.0f, 0.5f, 0.0f, 0.0f, 0.0f);
    if (pLinkedView)
        pLinkedView->SetLight(nLightMode, 300.0f, -300.0f, -1000.0f, 0.5f, 0.0f, 0.0f, 0.0f);

    SetGhostPetGray();
    // The factor for this frame is already computed, so a strength set here shows from the next
    // frame on.
    ApplyOwnerFactor();

    // Colour.
    const DWORD dwARGB = GetARGB();
    // Alpha keeps its 0..255 range here, unlike the colours, and is divided by 255 only when the
    // factor is applied.
    const float fA = static_cast<float>(dwARGB >> 24);
    const float fRed = static_cast<float>((dwARGB >> 16) & 0xff) / 255.0f;
    const float fGreen = static_cast<float>((dwARGB >> 8) & 0xff) / 255.0f;
    const float fBlue = static_cast<float>(dwARGB & 0xff) / 255.0f;
    float fAlpha = fA * f / 255.0f;
    if (TestStatusBit(76) || (TestStatusBit66() && !IsCreature())) {
        // A finished fade (f = 0) would divide by zero: it shows nothing.
        fAlpha = f > 0.0f ? fA / (f * 510.0f) : 0.0f;
    }
    m_pIRoleView->SetColor(fAlpha, fRed, fGreen, fBlue);
    if (pLinkedView)
        pLinkedView->SetColor(fAlpha, fRed, fGreen, fBlue);

    // Must precede the drawing so that swapped parts and texture show in the same frame.
    FameHallStatuaryTexture();

    // Draw.
    DEBUG_TRY
    BOOL c1 = FALSE, c2 = FALSE;
    // Either tag rules out the mounted drawing below, and both views are then drawn at the
    // ordinary position.
    if (IClientDataMgr* pClient = QueryClientDataMgr()) {
        c1 = pClient->GetTable58()->TestTag(m_Info.dwTag, 1, static_cast<DWORD>(m_Info.nAction));
        c2 = pClient->GetTable58()->TestTag(m_Info.dwTag, 2, static_cast<DWORD>(m_Info.nAction));
    }
    int wx = 0, wy = 0;
    pMap->Bg2World(vbX, vbY, &wx, &wy);
    if (pLinked && m_Info.nLinkPose == 1 && m_pIRoleView->GetVariable(_VAR_LINKPOSE) == 1 && !c1 && !c2) {
        DEBUG_TRY
        m_pIRoleView->Draw(wx, wy);
        if (pLinkedView) {
            if (pLinkedView->GetLinkMode() == 1)
                pLinkedView->LinkTo(m_pIRoleView);
            D3DXMATRIX matrix;
            // Gives the matrix a defined value before the view is asked for the mount part.
            D3DXMatrixIdentity(&matrix);
            m_pIRoleView->GetPartMatrix("mount", "v_mount", &matrix);
            if (pLinkedView->DrawWithMatrix(vbX, vbY, &matrix))
                m_Info.bShown = TRUE;
        }
        DEBUG_CATCH("CRole::Show::Draw_1")
    } else {
        DEBUG_TRY
        if (m_pIRoleView->Draw(wx, wy)) {
            if (pLinkedView)
                pLinkedView->Draw(wx, wy);
            m_Info.bShown = TRUE;
        }
        DEBUG_CATCH("CRole::Show::Draw_2")
    }
    DEBUG_CATCH("CRole::Show::Draw")

    // Floating texts.
    int dx1 = 0, dy1 = 0;
    if (pLinked)
        GetCarryOffset(1, dx1, dy1);
    ShowStrEffects(m_Info.posScreen.x, m_Info.posScreen.y - nLift);
    if (pLinked)
        pLinked->ShowStrEffects(m_Info.posScreen.x + dx1, m_Info.posScreen.y + dy1 - nLift);

    // Speech bubble.
    int nSide = m_Info.nDir;
    if (m_Info.posScreen.x < 100)
        nSide = 1;
    else if (m_Info.posScreen.x > CMyBitmap::GetScreenWidth() - 100)
        nSide = 5;
    // The floating texts and the bubble's side above read the screen position before this update;
    // the bubble and the rising texts below use the new one.
    pMap->World2Screen(m_Info.posWorld.x, m_Info.posWorld.y, &m_Info.posScreen.x, &m_Info.posScreen.y);
    const int K = TestStatusBit(3) ? 40 : (TestStatusBit4or23() ? 160 : 90);
    int nBubbleX = m_Info.posScreen.x;
    // At 100 percent with no status bit, lift or hover the bubble sits 120 + 90 = 210 above the
    // role. Scaling for the map comes after these offsets, so it applies to them as well.
    int nBubbleY = m_Info.posScreen.y - nScalePercent * 120 / 100 - K - nLift - nHover;
    pMap->ScaleScreenPos(&nBubbleX, &nBubbleY);
    if (!IsPlayerLike()) {
        if (const char* pszTalk = GetTalkLine()) {
            m_objBubble.SetText(pszTalk, 6000, 1.0f);
            // The time stamp and the new interval are set only when a line was due, so the wait
            // runs from the last line spoken.
            m_objTalk.dwLast = dwNow;
            NextTalkInterval();
        }
    }
    m_objBubble.Show(nBubbleX, nBubbleY, nSide, 0);
    if (pLinked)
        pLinked->m_objBubble.Show(nBubbleX + dx1, nBubbleY + dy1, nSide, 0);

    // Rising texts.
    m_objFloatingStr.Show(m_Info.posScreen.x, m_Info.posScreen.y - nLift - 100);
    if (pLinked)
        pLinked->m_objFloatingStr.Show(m_Info.posScreen.x + dx1, m_Info.posScreen.y - nLift - 100 + dy1);

    // Effects.
    int e = GetHeight() - nJumpArc;
    // The test also guards the division: a parameter of 0 keeps the plain height less the jump
    // arc.
    if (m_Info.nCmdParam != 0)
        e = GetHeight() * nHover / m_Info.nCmdParam;
    SetEffectOption(nBodyHeight - e);
    if (pLinked)
        pLinked->SetEffectOption(nBodyHeight - e);
    ShowEffect(bgX, bgY - nHover);
    m_objArrow.Process();
    if (pLinked) {
        int dx2 = 0, dy2 = 0;
        GetCarryOffset(2, dx2, dy2);
        // Only the partner's main effect is drawn, with offset kind 2, as its own Show has
        // returned early.
        pLinked->m_objEffect.Show(bgX + dx2, bgY - nHover + dy2);
    }
    DEBUG_CATCH("CRole::Show")
}

// Textures.

int CRole::FameHallStatuaryTexture() {
    int nResult = 0;
    DEBUG_TRY
    const BOOL bHero = this == &g_objHero;
    if (!bHero && !(m_Info.bFrozen && m_Info.nRoleKind == 100))
        return 0;
    if (!m_pIRoleView)
        return 0;
    if (m_Info.idStatueTexture != 0) {
        if (m_Info.idGarment % 10 == 9)
            return 0;
        // The old parts are saved before the setters run, since the way back is rebuilt from these
        // fields alone.
        m_Info.usStatueHair = m_Info.usHair;
        m_Info.idStatueGarment = m_Info.idGarment;
        m_Info.usStatueFace = m_Info.usFace;
        m_Info.idStatueRWeapon = m_Info.idRWeapon;
        const int nFace = m_Info.usFace;
        // Puts a 9 in the hundreds place and keeps the rest: 1234 gives 34 + 1000 + 900 = 1934.
        // Garment and weapon get a 9 as last digit instead.
        const int nStatueFace = nFace % 100 + (nFace / 1000) * 1000 + 900;
        SetMount(m_Info.idGarment / 10 * 10 + 9);
        SetHair(nStatueFace);
        SetFace(nStatueFace);
        SetRWeapon(m_Info.idRWeapon / 10 * 10 + 9);
        m_pIRoleView->Slot20(23, 0);
        IGameDataSet* pData = GameDataSetQuery();
        if (platform::data::CDataTexture* pTexture = pData ? pData->GetTexture(m_Info.idStatueTexture, 1, 0) : nullptr) {
            m_pIRoleView->Slot21(nullptr, pTexture, 0);
            nResult = 1;
        }
    } else if (m_Info.idGarment % 10 == 9 && m_Info.idStatueGarment != 0) {
        SetMount(m_Info.idStatueGarment);
        SetHair(m_Info.usStatueHair);
        SetFace(m_Info.usStatueFace);
        SetRWeapon(m_Info.idStatueRWeapon);
        // Clearing the saved garment marks the way back as done, so a garment that itself ends in
        // 9 is not restored again.
        m_Info.idStatueGarment = 0;
    }
    DEBUG_CATCH("CRole::FameHallStatuaryTexture")
    return nResult;
}

// Gives a creature that is not owned and has status bit 66 a processed copy of its body texture.
// Both textures are kept in members, so later frames only hand them to the view; if making one
// fails, the next frame tries again.
int CRole::SetGhostPetGray() {
    int nResult = 0;
    DEBUG_TRY
    const BOOL bCreature = IsCreatureId(m_Info.id) && !m_Info.bOwned;
    if (!bCreature || !TestStatusBit66() || !m_pIRoleView)
        return 0;
    // A pet that has a target keeps its normal texture.
    if (const CPet* pPet = dynamic_cast<const CPet*>(this); pPet && pPet->GetPetTarget() != 0)
        return 0;
    DEBUG_TRY
    if (!m_pSrcTexture) {
        const DWORD idTexture = m_pIRoleView->Slot22("body", static_cast<DWORD>(m_Info.usLook) * 1000000u);
        IGameDataSet* pData = GameDataSetQuery();
        if (idTexture != 0 && pData)
            m_pSrcTexture = pData->GetTexture(idTexture, 1, 0);
    }
    DEBUG_CATCH("CRole::SetGhostPetGray_1")
    DEBUG_TRY
    if (!m_pGhostTexture) {
        ASSERT(m_pSrcTexture);
        if (IMyBitmap* pBitmap = MyBitmapCreateEx(m_pSrcTexture)) {
            // The body texture is drawn into an off-screen target with the post effect on, and the
            // ghost texture is taken from that surface once rendering has ended.
            ITargetBmp* pTarget = TargetBmpCreate(pBitmap->GetWidth(), pBitmap->GetHeight());
            if (pTarget) {
                if (pTarget->BeginRender()) {
                    CMyBitmap::ClearBuffer(1, 1, 0);
                    CMyBitmap::BeginPostEffect(1);
                    pBitmap->Show(0, 0);
                    CMyBitmap::EndPostEffect();
                    pTarget->EndRender();
                    m_pGhostTexture = TextureCreateEx(pTarget->GetSurface(), 1);
                }
                // Target and bitmap are needed only while the copy is made; both are released even
                // when rendering could not begin.
                pTarget->Release();
            }
            pBitmap->Release();
        }
    }
    DEBUG_CATCH("CRole::SetGhostPetGray_2")
    if (!m_pGhostTexture) {
        ASSERT(m_pGhostTexture);
        return 0;
    }
    m_pIRoleView->Slot20(26, 0);
    m_pIRoleView->Slot21(m_pGhostTexture, m_pSrcTexture, 0);
    nResult = 1;
    DEBUG_CATCH("CRole::SetGhostPetGray")
    return nResult;
}

#undef MY_SOURCE_FILE
// Ends the fixed source name set at the top; code after this line gets a name made from __FILE__
// again.
#define MY_SOURCE_FILE RepoSourceName(__FILE__)
