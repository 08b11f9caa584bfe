/*
 * Shows the hero's kill counter as one formatted text.
 */
#include "ui/main/DlgCounterDisplay.h"

#include "base/GameTextFormat.h"
#include "hero/Hero.h"

namespace {

constexpr DWORD kTextCounter = 290433;

}  // namespace

void CDlgCounterDisplay::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COUNT, m_staCount);
}

BOOL CDlgCounterDisplay::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_staCount, FALSE);
    m_staCount.m_nBgShowMode = 6;
    // Writes the first text at once; without this call the display would wait for the next counter
    // event.
    OnEvent(GUI_EVENT_COUNTER);
    return TRUE;
}

BOOL CDlgCounterDisplay::OnEvent(int nEvent) {
    // Other events return FALSE without reaching the base class.
    if (nEvent != GUI_EVENT_COUNTER) return FALSE;
    char szCount[256];
    FormatGameText(szCount, sizeof szCount, GameText(kTextCounter), {g_objHero.GetKillCounter()});
    m_staCount.SetWindowTextA(szCount);
    return TRUE;
}
