/*
 * Fills two text lines from guide data and keeps them on screen for a limited time. ShowTip writes
 * the texts and stamps the start; Show measures from that stamp, hides the window once the
 * duration read in OnInitDialog is used up, and otherwise draws the effect over the dialog.
 * ShowTip does not make the window visible, so its caller has to.
 */
#include "ui/creatures/DlgGuideEffectTip.h"

#include <algorithm>
#include <cstdlib>

#include "base/GameTextFormat.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "shell/MyShellApp.h"
#include "social/GuideManager.h"
#include "ui/main/DlgMainPanelKit.h"

namespace guide_effect_tip {

constexpr DWORD kTipColour = 0xC69608;
constexpr const char* kEffect = "yyzdnimbus2";

}  // namespace guide_effect_tip

namespace get = guide_effect_tip;

void CDlgGuideEffectTip::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EFFECT, m_btnEffect);
    DDX_Control(pDX, IDC_TIP2, m_staTip2);
    DDX_Control(pDX, IDC_TIP1, m_staTip1);
}

BOOL CDlgGuideEffectTip::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* p : {&m_staTip1, &m_staTip2}) {
        AddCtrl(p, 1);
        p->SetFontColor(get::kTipColour);
        p->SetFontSize(6, 12);
        p->SetMutiLine(TRUE);
    }
    // strtol gives 0 for a text that does not start with a number, which selects the default of
    // 50000 ms.
    m_dwDuration = static_cast<DWORD>(std::strtol(GameText(161228), nullptr, 10));
    if (m_dwDuration == 0) m_dwDuration = DEFAULT_DURATION;
    AddCtrl(&m_btnEffect, 1);
    return TRUE;
}

void CDlgGuideEffectTip::ShowTip() {
    m_staTip1.SetWindowTextA("");
    m_staTip2.SetWindowTextA("");
    UI64 u64Amount = 0;
    int nMinutes = 0;
    float fLevels = 0.0f;
    if (CGuideManager* pGuide = GetGuideManager()) pGuide->GetStudentInfo(u64Amount, nMinutes, fLevels);
    char szLine[256] = "";
    // The 64-bit amount goes in as its low half, then its high half: 0x100000002 is passed as 2
    // and 1.
    FormatGameText(szLine, sizeof(szLine), GameText(161226),
                   {nMinutes, static_cast<unsigned>(u64Amount & 0xFFFFFFFFu), static_cast<unsigned>(u64Amount >> 32),
                    static_cast<double>(fLevels)});
    m_staTip1.SetWindowTextA(szLine);
    // Level 70 gives 100, level 90 gives 110.
    FormatGameText(szLine, sizeof(szLine), GameText(161227), {std::max(g_objHero.GetLevel() + 20, 100)});
    m_staTip2.SetWindowTextA(FormatText(szLine, 0));
    m_dwShowTime = timeGetTime();
}

BOOL CDlgGuideEffectTip::Show() {
    if (!IsWindowVisible()) return TRUE;
    // Unsigned subtraction stays right when timeGetTime wraps: from 0xFFFFFF00 to 0x100 is 512 ms.
    if (timeGetTime() - m_dwShowTime >= m_dwDuration) {
        ShowWindow(SW_HIDE);
        return FALSE;
    }
    CKvDialog::Show();
    DrawEffect();
    return TRUE;
}

void CDlgGuideEffectTip::DrawEffect() {
    if (!m_objEffect.Test(get::kEffect)) m_objEffect.Add(get::kEffect, 0, 0, 0, 0);
    // The button's screen corner (its place in the dialog plus the dialog's own).
    RECT rcButton{};
    m_btnEffect.GetWindowRect(&rcButton);
    const POINT pt = mainpanel::ScreenToScene(rcButton.left, rcButton.top);
    m_objEffect.Process();
    m_objEffect.Show(pt.x, pt.y);
}
