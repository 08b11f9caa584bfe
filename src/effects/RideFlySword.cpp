/*
 * Flies a role by giving it a target height and marking it as rising or falling, while the role's
 * own current height is read back to see how far it has come. SetRole must come first, since the
 * flight calls return at once without a role. A start saves the hero's view and size, and Process
 * then scales both by the height reached. The mode must stay nonzero for Process to work, so
 * landing leaves it set until the view is back.
 */
#include "effects/RideFlySword.h"

#include <cstdlib>

#include "hero/Hero.h"
#include "map/GameMap.h"
#include "platform/data/ClientData.h"
#include "platform/gfx/MyBitmap.h"
#include "role/Player.h"
#include "role/ScreenEffectManager.h"

namespace {

// A missing text and one that doesn't start with a number both give 0, which GetFlyHeight replaces
// with its default.
int TextNumber(DWORD idText) {
    IClientDataMgr* pData = QueryClientDataMgr();
    const char* pszText = pData ? pData->QueryStrData()->GetText(idText) : nullptr;
    return pszText ? atoi(pszText) : 0;
}

}  // namespace

int CRideFlySword::GetFlyHeight(BYTE ucMode) {
    if (ucMode == 0) {
        const int n = TextNumber(220188);
        return n != 0 ? n : 5;
    }
    const int n = TextNumber(220187);
    return n != 0 ? n : 50;
}

bool CRideFlySword::IsHero() const { return m_pRole && m_pRole == &g_objHero; }

// Null for a missing role, table or record and for an empty name alike, so callers test just the
// pointer. Index 1 is shown at the start, 2 at the landing, 3 on the part and 4 on the hero's
// screen.
const char* CRideFlySword::FlyEffect(int nIndex) const {
    IClientDataMgr* pData = QueryClientDataMgr();
    if (!pData || !m_pRole) return nullptr;
    const platform::data::CFlyingInfo* pInfo = pData->GetTable07()->Find(m_pRole->m_Info.idPart60, nIndex);
    return pInfo && !pInfo->strEffect.empty() ? pInfo->strEffect.c_str() : nullptr;
}

// Also forgets the role, so SetRole is needed again before the next flight.
void CRideFlySword::Reset() {
    m_bFlying = m_bRising = m_bFalling = false;
    m_ucMode = 0;
    m_pRole = nullptr;
}

// Uses the role and the map unchecked; callers test the role first.
void CRideFlySword::SaveView() {
    m_nSavedZoom = GetGameMap()->GetBaseScale();
    m_nSavedSize = m_pRole->m_Info.nScalePercent + m_pRole->m_Info.nExtraScale;
}

void CRideFlySword::StartFly(BYTE ucMode) {
    if (!m_pRole) return;
    m_pRole->SetTargetHeight(GetFlyHeight(ucMode));
    // Mode 0 doesn't overwrite the stored mode, which Process needs to go on.
    if (ucMode != 0) m_ucMode = ucMode;
    m_pRole->SetFlyCommand(102);
    SaveView();
    m_bRising = true;
    m_bFalling = false;
    m_bFlying = true;
    if (!m_pRole->TestFlag(15)) {
        if (const char* psz = FlyEffect(1)) m_pRole->ShowRoleEffect(psz);
        // The landing effect of an earlier flight may still be there and is taken off.
        if (const char* psz = FlyEffect(2)) m_pRole->DelRoleEffect(psz);
        if (const char* psz = FlyEffect(3)) m_pRole->AddPartEffect(60, psz);
        if (ucMode != 0 && IsHero()) {
            if (const char* psz = FlyEffect(4))
                GetScreenEffectManager()->AddEffectAt(CMyBitmap::GetScreenWidth() / 2,
                                                      CMyBitmap::GetScreenHeight() / 2, psz, TRUE);
            g_objHero.m_ucFlyingMark = 1;
        }
    }
    if (m_pRole->GetLandPending()) m_pRole->SetLandPending(FALSE);
}

// Doesn't call SaveView, so the view and size from the start of the flight remain the ones to
// return to.
void CRideFlySword::ChangeFly(BYTE ucMode) {
    if (!m_pRole) return;
    m_pRole->SetTargetHeight(GetFlyHeight(ucMode));
    if (ucMode != 0) m_ucMode = ucMode;
    m_pRole->SetFlyCommand2(ucMode != 0 ? 104 : 105);
    m_bRising = ucMode != 0;
    m_bFalling = ucMode == 0;
    if (IsHero() && !m_pRole->TestFlag(15)) {
        const char* pszScreen = FlyEffect(4);
        if (ucMode != 0) {
            if (pszScreen)
                GetScreenEffectManager()->AddEffectAt(CMyBitmap::GetScreenWidth() / 2,
                                                      CMyBitmap::GetScreenHeight() / 2, pszScreen, TRUE);
            m_pRole->ShowRoleEffect("charflyfro");
        } else {
            if (pszScreen) GetScreenEffectManager()->DelEffect(pszScreen);
            m_pRole->ShowRoleEffect("chardownfro");
        }
    }
    if (IsHero() && ucMode != 0) g_objHero.m_ucFlyingMark = ucMode;
}

void CRideFlySword::StopFly() {
    if (!m_pRole) return;
    m_pRole->SetTargetHeight(0);
    // With a landing pending, only that mark is cleared and command 103 isn't sent.
    if (m_pRole->GetLandPending())
        m_pRole->SetLandPending(FALSE);
    else
        m_pRole->SetFlyCommand(103);
    m_bRising = false;
    m_bFalling = true;
    m_bFlying = false;
    if (const char* psz = FlyEffect(2)) m_pRole->ShowRoleEffect(psz);
    if (const char* psz = FlyEffect(1)) m_pRole->DelRoleEffect(psz);
    if (IsHero()) {
        if (const char* psz = FlyEffect(4)) GetScreenEffectManager()->DelEffect(psz);
        g_objHero.m_ucFlyingMark = 0;
    }
}

// Flies at the mode 1 height, but sends no fly command and uses two fixed part effects instead of
// the table's.
void CRideFlySword::StartCloudFly() {
    if (!m_pRole) return;
    m_pRole->SetTargetHeight(GetFlyHeight(1));
    m_ucMode = 1;
    SaveView();
    m_bRising = true;
    m_bFalling = false;
    m_bFlying = true;
    m_pRole->AddPartEffect(3, "body_air_cyc");
    m_pRole->AddPartEffect(3, "foot_cloud_cyc");
}

void CRideFlySword::StopCloudFly() {
    if (!m_pRole) return;
    m_pRole->SetTargetHeight(0);
    m_bRising = false;
    m_bFalling = true;
    m_bFlying = false;
    m_pRole->DelPartEffect(3, "body_air_cyc");
    m_pRole->DelPartEffect(3, "foot_cloud_cyc");
    m_pRole->AddPartEffect(3, "body_air_dis");
    m_pRole->AddPartEffect(3, "foot_cloud_dis");
}

// The view scale Z - ((Z - 75) r + 0.5) and the size ((Z / 75 - 1) r + 1) S + 0.5.
void CRideFlySword::ApplyZoom(double r) {
    // With Z and S both 100, r = 0.5 gives a scale of 87 and a size of 117, and r = 1 gives 74 and
    // 133. The factor 0.013333334 is 1 / 75.
    const int Z = m_nSavedZoom, S = m_nSavedSize;
    GetGameMap()->SetScale(static_cast<int>(Z - ((Z - 75) * r + 0.5)), 0);
    m_pRole->SetScalePercent(static_cast<int>(((Z * 0.013333334 - 1) * r + 1) * S + 0.5), 0);
}

void CRideFlySword::Process() {
    if (!m_pRole || !IsHero() || m_ucMode == 0) return;
    const int h = m_pRole->GetCurHeight();
    const int t = m_pRole->GetTargetHeight();
    if (m_bRising) {
        // Testing t for 0 also guards the division below.
        if (h >= t || t == 0) {
            m_bRising = false;
            return;
        }
        ApplyZoom(static_cast<double>(h) / t);
    } else if (m_bFalling) {
        if (h <= t) {
            // Sets the saved values directly, because the formula's rounding would miss them: at r
            // = 0 a zoom of 100 comes out as 99.
            GetGameMap()->SetScale(m_nSavedZoom, 0);
            m_pRole->SetScalePercent(m_nSavedSize, 0);
            m_bFalling = false;
            m_ucMode = 0;
            return;
        }
        // Divides by the full flight height, not by the target, which is 0 when landing. At 25 of
        // 50 the zoom is half undone.
        ApplyZoom(static_cast<double>(h) / GetFlyHeight(1));
    }
}
