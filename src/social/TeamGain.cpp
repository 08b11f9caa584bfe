// The team's experience share display: the total as a big number near the
// right edge, then each member's share beside the team list; the hero's new
// experience waits until its own number has finished.
#include <cstdio>
#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/gfx/MyBitmap.h"
#include "social/Team.h"
#include "views/ScreenView.h"

namespace {

constexpr DWORD kParkedTick = 99999999;
constexpr DWORD kDigitSpan = 3000;
constexpr DWORD kAfterglow = 5000;

// The decimal text of a 64-bit value.
void DecimalText(long long i64Value, char (&szText)[64]) {
    std::snprintf(szText, sizeof szText, "%lld", i64Value);
}

// Pixels for a text at 19.2 per character, rounded down by the integer division: 7 characters give
// 672 / 5 = 134.
int TextWidth(const char* pszText) { return static_cast<int>(static_cast<unsigned>(std::strlen(pszText)) * 96u / 5u); }

// The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
// High 1 and low 5 give 4294967301; a high half with its top bit set gives a negative value.
long long Join(DWORD dwLow, DWORD dwHigh) {
    return static_cast<long long>((static_cast<unsigned long long>(dwHigh) << 32) | dwLow);
}

// Digit k of an n-digit text settles once e >= 3000 k / n, from the last.
void FixDigits(CRoleNumberView& view, DWORD dwElapsed) {
    // An empty text skips the loop, so the division by n never meets 0. With 4 digits the
    // thresholds are 0, 750, 1500 and 2250 ms, so at 800 the last two digits are settled.
    const int n = static_cast<int>(std::strlen(view.GetText()));
    for (int k = 0; k < n; ++k) {
        if (dwElapsed < kDigitSpan * static_cast<DWORD>(k) / static_cast<DWORD>(n)) break;
        view.SetDigit(0.0, 999999.0, static_cast<BYTE>(n - 1 - k));
    }
}

// The hero's pending experience applied; nothing when no experience came
// while it was pending (applying 0 would wipe the hero's experience).
void ApplyPendingExp(CHero& hero) {
    // Index 0 is the low half, index 1 the high half. Both callers zero the pair afterwards, so
    // one value is not applied twice.
    const long long i64Pending = Join(hero.m_dwParkedExp[0], hero.m_dwParkedExp[1]);
    if (i64Pending != 0) hero.SetExp(i64Pending);
}

}  // namespace

void CTeam::ParkTeamView() {
    m_viewTotal.SetMode(6, 3);
    m_viewTotal.m_nX = CMyBitmap::GetScreenWidth() - 322;
    m_viewTotal.m_nY = CMyBitmap::GetScreenHeight() - 100;
    m_viewTotal.m_nScale = 100;
    m_viewTotal.m_dwStartTick = kParkedTick;
}

// Works in two calls: with bShow FALSE the total is stored, and a later call with bShow TRUE
// starts its display and ignores both halves.
void CTeam::SetTeamGain(DWORD dwLow, DWORD dwHigh, BOOL bShow) {
    CHero& hero = g_objHero;
    char szText[64];
    if (!bShow) {
        // With a total already held, a new value changes the text but not the view's place or
        // timing.
        if (m_i64Total == 0) ParkTeamView();
        m_i64Total = Join(dwLow, dwHigh);
        DecimalText(m_i64Total, szText);
        m_viewTotal.SetName(szText);
        return;
    }
    if (GetAmount() <= 1) {
        m_i64Total = 0;
        ParkTeamView();
        hero.m_bExpHoldA = FALSE;
        return;
    }
    PostCmd(1192, 2);
    DecimalText(m_i64Total, szText);
    m_viewTotal.m_nX = CMyBitmap::GetScreenWidth() - TextWidth(szText) - 19;
    m_viewTotal.m_nY = 231;
    m_bTotalShown = FALSE;
    m_viewTotal.SetMode(7, 0);
    m_viewTotal.SetName(szText);
    m_viewTotal.m_dwStartTick = timeGetTime();
    const size_t nLength = std::strlen(szText);
    // Longer numbers run longer: 999999 takes 4000 ms, 1234567 takes 5000 and 12345678 takes 6000.
    // ShowMemberGain copies this duration, so start the total before the members' shares.
    m_viewTotal.m_dwDuration = nLength < 7 ? 4000 : nLength == 7 ? 5000 : 6000;
}

int CTeam::ShowMemberGain(OBJID idRole, DWORD dwLow, DWORD dwHigh) {
    CHero& hero = g_objHero;
    int nSlot = 0;
    CTeamMemberInfo* pMember = nullptr;
    for (CTeamMemberInfo& info : m_vecMember) {
        if (info.idRole == idRole) {
            pMember = &info;
            break;
        }
        if (info.idRole != hero.GetID()) ++nSlot;
    }
    if (!pMember) return 0;
    const long long i64Value = Join(dwLow, dwHigh);
    char szText[64];
    DecimalText(i64Value, szText);
    const BOOL bHero = idRole == hero.GetID();
    const int x = CMyBitmap::GetScreenWidth() - TextWidth(szText) - 19;
    // With GetAmount() 3 the hero's number lies at y 412, one row of 64 below slots 0 and 1 at 284
    // and 348.
    const int y = bHero ? GetAmount() * 64 + 220 : nSlot * 64 + 284;
    // A negative value is refused before the member, the hold flag or the view has changed.
    if (static_cast<int>(dwHigh) < 0) return 0;
    pMember->i64Exp = i64Value;
    BYTE ucVariant = 1;
    if (bHero) {
        ucVariant = 2;
        // The hold is set under the conditions Process needs to end it: Process skips a gain of 0
        // and returns early with fewer than two members.
        hero.m_bExpHoldA = i64Value != 0 && GetAmount() > 1;
    }
    CRoleNumberView& view = pMember->viewExp;
    view.SetMode(7, ucVariant);
    view.m_nX = x;
    view.m_nY = y;
    view.m_dwStartTick = timeGetTime();
    view.m_dwDuration = m_viewTotal.m_dwDuration;
    view.SetName(szText);
    return 1;
}

void CTeam::Process() {
    if (m_vecMember.empty()) return;
    CHero& hero = g_objHero;
    const DWORD dwNow = timeGetTime();
    if (m_i64Total > 0) {
        const DWORD dwEnd = m_viewTotal.m_dwStartTick + m_viewTotal.m_dwDuration;
        bool bDue = true;
        if (!m_bTotalShown) {
            if (dwNow >= dwEnd) {
                // Latches the end of the run, so that 1192 with 1 is posted once per display.
                m_bTotalShown = TRUE;
                PostCmd(1192, 1);
            } else {
                bDue = false;
            }
        }
        if (bDue) FixDigits(m_viewTotal, dwNow - dwEnd);
        if (dwNow >= dwEnd + kAfterglow) {
            m_i64Total = 0;
            PostCmd(1192, 0);
        }
    }
    if (hero.TestStatusBit(102) || m_i64Total > 0) m_viewTotal.Show();
    if (GetAmount() < 2) return;
    const int nScreenWidth = CMyBitmap::GetScreenWidth();
    for (CTeamMemberInfo& info : m_vecMember) {
        if (info.i64Exp == 0) continue;
        CRoleNumberView& view = info.viewExp;
        const DWORD dwEnd = view.m_dwStartTick + view.m_dwDuration;
        if (dwNow >= dwEnd) {
            const DWORD e = dwNow - dwEnd;
            if (info.idRole == hero.GetID()) {
                if (e > 4999) {
                    // The shown experience takes the current value before the pending one is
                    // applied. The gain goes to the screen view before i64Exp is zeroed, and that
                    // zero makes later passes skip the member.
                    hero.SetShownExp(hero.GetExp());
                    ApplyPendingExp(hero);
                    g_objScreenView.SetExpGain(static_cast<DWORD>(info.i64Exp));
                    hero.m_bExpHoldA = FALSE;
                    view.m_nScale = 100;
                    hero.m_dwParkedExp[0] = hero.m_dwParkedExp[1] = 0;
                    info.i64Exp = 0;
                    PostCmd(3961, 0);
                } else {
                    FixDigits(view, e);
                    if (e >= 3001) {
                        view.SetMode(6, 2);
                        // All digits are settled by now and the hero's number grows: scale 160 at
                        // 3001 ms, 199 at 4999.
                        view.m_nScale = static_cast<int>(e * 20 / 1000 + 100);
                        // Width of the text plus one spare character: 4 digits at scale 160 give 5
                        // * 51 * 3 / 5 = 153. The view moves left if that would pass the right
                        // edge.
                        const int w = (static_cast<int>(std::strlen(view.GetText())) + 1) * (view.m_nScale * 32 / 100) * 3 / 5;
                        if (nScreenWidth < view.m_nX + w) view.m_nX = nScreenWidth - w;
                    }
                }
            } else if (e > 4999) {
                info.i64Exp = 0;
            } else {
                FixDigits(view, e);
                view.m_nAlpha -= 3;
            }
        }
        view.Show();
    }
}

// Answers 0 for an unknown id and also once Process has ended the member's display.
long long CTeam::GetMemberGain(OBJID idRole) const {
    const CTeamMemberInfo* pInfo = GetMember(idRole);
    return pInfo ? pInfo->i64Exp : 0;
}

// Ends the shares at once, with the steps Process takes when the hero's number finishes. The
// pending experience is applied just while the hold is set, and the team total is left alone.
void CTeam::ResetGains() {
    CHero& hero = g_objHero;
    if (CTeamMemberInfo* pHero = FindMember(hero.GetID())) {
        hero.SetShownExp(hero.GetExp());
        if (hero.m_bExpHoldA) {
            ApplyPendingExp(hero);
            hero.m_bExpHoldA = FALSE;
            PostCmd(3961, 0);
        }
        g_objScreenView.SetExpGain(static_cast<DWORD>(pHero->i64Exp));
        pHero->viewExp.m_nScale = 100;
        hero.m_dwParkedExp[0] = hero.m_dwParkedExp[1] = 0;
    }
    // Comes last because the hero's gain is still read above.
    for (CTeamMemberInfo& info : m_vecMember) info.i64Exp = 0;
}
