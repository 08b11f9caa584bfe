/*
 * Derives from the hero's status bits and cool-down keys whether the window shows and which of its
 * two buttons it offers. Update works this out afresh on each call; both buttons lead to one
 * toggle on the hero, with no direction passed.
 */
#include "ui/system/DlgFlightHeight.h"

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"

namespace {
constexpr DWORD kFlightLowerTip = 300433, kFlightRiseTip = 300434;
constexpr int kFlightLowStatus = 3, kFlightHighStatus = 4, kFlightLockedFlag = 32;

void ShowFlightWnd(CJxBaseWindow& wnd, bool bShow) {
    // Acts on a change only, since Update asks for the same state again and again.
    if ((wnd.IsWindowVisible() != FALSE) != bShow) wnd.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

bool IsFlightKeyCooling(DWORD dwKey) {
    // The call wants a place for the seconds, which are not needed here.
    DWORD dwSeconds = 0;
    return g_objHero.IsInCoolDown(dwKey, timeGetTime(), &dwSeconds) != FALSE;
}
}  // namespace

void CDlgFlightHeight::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RISE, m_btnRise);
    DDX_Control(pDX, IDC_LOWER, m_btnLower);
}

void CDlgFlightHeight::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_RISE, &CDlgFlightHeight::OnBtnToggle);
    PushMsgMap(WM_COMMAND, IDC_LOWER, &CDlgFlightHeight::OnBtnToggle);
}

BOOL CDlgFlightHeight::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnRise, TRUE);
    AddCtrl(&m_btnLower, TRUE);
    m_btnLower.SetTipShow(GameText(kFlightLowerTip), 0xFFFFFFFF, nullptr);
    m_btnRise.SetTipShow(GameText(kFlightRiseTip), 0xFFFFFFFF, nullptr);
    return TRUE;
}

void CDlgFlightHeight::OnBtnToggle() {
    if (!g_objHero.TestFlag(kFlightLockedFlag)) g_objHero.ToggleFlightHeight();
}

void CDlgFlightHeight::Update() {
    CHero& hero = g_objHero;
    // The low status is tested first and wins if both bits are set. A cool-down key of 0 rules its
    // branch out, so with neither branch left the window hides.
    if (hero.TestStatusBit(kFlightLowStatus) && hero.GetRiseCoolKey() != 0) {
        const bool bReady = !IsFlightKeyCooling(hero.GetRiseCoolKey());
        // During the cool-down the whole window is hidden, and the buttons are left alone until it
        // is over.
        ShowFlightWnd(*this, bReady);
        if (bReady) {
            ShowFlightWnd(m_btnLower, false);
            ShowFlightWnd(m_btnRise, true);
        }
    } else if (hero.TestStatusBit(kFlightHighStatus) && hero.GetLowerCoolKey() != 0) {
        const bool bReady = !IsFlightKeyCooling(hero.GetLowerCoolKey());
        ShowFlightWnd(*this, bReady);
        if (bReady) {
            ShowFlightWnd(m_btnLower, true);
            ShowFlightWnd(m_btnRise, false);
        }
    } else {
        ShowFlightWnd(*this, false);
    }
}
