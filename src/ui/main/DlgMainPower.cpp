// The battle power beside its button as animated digits, the rise or fall
// of the power shown over the button for a moment, and the experience the
// hero gained, on request, over the experience bar.
#include <cstdio>
#include <cstring>

#include "base/GameTextFormat.h"
#include "base/SharedHelpers.h"
#include "hero/Hero.h"
#include "platform/core/Clock.h"
#include "platform/data/DataAni.h"
#include "platform/data/GameDataSet.h"
#include "shell/MyShellDlg.h"
#include "ui/main/DlgMain.h"
#include "ui/main/DlgMainPanelKit.h"

namespace {

// Layout texts of the digits (each read as a number; 0 takes the default).
constexpr DWORD kTextDigitRowX = 127901;
constexpr DWORD kTextDigitRowY = 127902;
constexpr DWORD kTextDigitRowWidth = 127903;
constexpr DWORD kTextDigitWidth = 127904;
constexpr DWORD kTextChangeDigitWidth = 127905;
// Both offsets are read without LayoutNumber, so a text of 0 means no offset and not a default.
constexpr DWORD kTextChangeOffsetX = 340198;
constexpr DWORD kTextChangeOffsetY = 340190;
constexpr DWORD kTextExpTop = 290342;
constexpr DWORD kTextExpGain = 290343;
// The change's amount shows with at most this many digits.
constexpr int kMaxChangeDigits = 4;
constexpr DWORD kExpTextMs = 1000;

int LayoutNumber(DWORD idText, int nDefault) {
    const int nValue = GameTextNumber(idText);
    return nValue != 0 ? nValue : nDefault;
}

}  // namespace

// Centres the digits in the row. With the defaults, 12345 takes 5 * 18 = 90 of the 120 pixels, so
// the first digit stands at 500 + 30 / 2 = 515. Seven digits take 126 and start 3 pixels left of
// the row.
void CDlgMain::DrawBattlePowerDigits(int nValue) {
    const int nRowX = LayoutNumber(kTextDigitRowX, 500);
    const int nRowY = LayoutNumber(kTextDigitRowY, 720);
    const int nRowWidth = LayoutNumber(kTextDigitRowWidth, 120);
    const int nDigitWidth = LayoutNumber(kTextDigitWidth, 18);
    IGameDataSet* pData = GameDataSetQuery();
    platform::data::IDataAni* pAni = pData ? pData->GetDataAni(g_szControlAni, "BattlePower", 1, 30000) : nullptr;
    if (!pAni) return;
    char szDigits[16] = "";
    std::snprintf(szDigits, sizeof szDigits, "%d", nValue);
    const int nLength = static_cast<int>(std::strlen(szDigits));
    int nX = nRowX + (nRowWidth - nLength * nDigitWidth) / 2;
    for (const char* p = szDigits; *p; ++p) {
        // The frame number is the character minus '0', so a minus sign must not reach Show.
        if (*p < '0' || *p > '9') continue;
        pAni->Show(*p - '0', nX, nRowY, 0, 0);
        nX += nDigitWidth;
    }
}

// Clears the effects of the former change before adding the new ones; PlacePowerChange then
// processes and shows them.
void CDlgMain::StartPowerChange(BOOL bUp, int nAmount) {
    m_effPowerMain.Clear();
    m_effPowerSign.Clear();
    for (CGameEffectSet& digit : m_effPowerDigit) digit.Clear();
    m_effPowerMain.Add(bUp ? "PowerUp" : "PowerDown");
    char szAmount[16] = "";
    std::snprintf(szAmount, sizeof szAmount, "%d", nAmount);
    const int nDigits = static_cast<int>(std::strlen(szAmount));
    // A change of more than four digits keeps its main effect but is never placed.
    if (nDigits > kMaxChangeDigits) return;
    m_nPowerChangeDigits = nDigits;
    m_effPowerSign.Add(bUp ? "PowerUpP" : "PowerDownM");
    // The effect's name is the direction plus the digit: a rise of 305 adds PowerUp3, PowerUp0 and
    // PowerUp5 to sets 0, 1 and 2. The return above keeps k below four.
    for (int k = 0; k < nDigits; ++k) {
        char szName[32] = "";
        if (szAmount[k] >= '0' && szAmount[k] <= '9')
            std::snprintf(szName, sizeof szName, "%s%c", bUp ? "PowerUp" : "PowerDown", szAmount[k]);
        m_effPowerDigit[k].Add(szName);
    }
    m_dwPowerChangeStart = timeGetTime();
}

// Takes the button's rectangle anew on each call, so the effects follow a moved panel. Positions
// advance in screen pixels, and each one is converted to the scene just before its effect is
// shown.
void CDlgMain::PlacePowerChange() {
    if (m_nPowerChangeDigits > kMaxChangeDigits) return;
    RECT rcPanel{0, 0, 0, 0}, rcButton{0, 0, 0, 0};
    GetWindowRect(&rcPanel);
    m_btnBattlePower.GetWindowRect(&rcButton);
    const int nLeft = rcButton.left - rcPanel.left;
    const int nTop = rcButton.top - rcPanel.top;
    const int nOffsetX = GameTextNumber(kTextChangeOffsetX);
    const int nAnchorX = rcPanel.left + nLeft + nOffsetX;
    const int nAnchorY = nTop + rcPanel.top + GameTextNumber(kTextChangeOffsetY);
    const POINT ptMain = mainpanel::ScreenToScene(nAnchorX, nAnchorY);
    m_effPowerMain.Process();
    m_effPowerMain.Show(ptMain.x, ptMain.y);
    const int nWidth = LayoutNumber(kTextChangeDigitWidth, 18);
    // One place more than the digits is reserved for the sign. Three digits of width 18 over a
    // button 100 wide start (100 - 72) / 2 = 14 from the anchor: the sign at 14, the digits at 32,
    // 50 and 68.
    int nX = nAnchorX + ((rcButton.right - rcButton.left) - nWidth * (m_nPowerChangeDigits + 1)) / 2;
    const POINT ptSign = mainpanel::ScreenToScene(nX, nAnchorY);
    m_effPowerSign.Process();
    m_effPowerSign.Show(ptSign.x, ptSign.y);
    for (int k = 0; k < m_nPowerChangeDigits; ++k) {
        nX += nWidth;
        const POINT pt = mainpanel::ScreenToScene(nX, nAnchorY);
        m_effPowerDigit[k].Process();
        m_effPowerDigit[k].Show(pt.x, pt.y);
    }
}

// --- the experience text ----------------------------------------------------------------

BOOL CDlgMain::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_LBUTTONDOWN) {
        RECT rcPanel{0, 0, 0, 0};
        GetWindowRect(&rcPanel);
        // The casts to short keep negative coordinates negative. The message's position is taken
        // in the same coordinates as the panel's rectangle, and m_rcExpBar is relative to the
        // panel.
        const int nX = static_cast<short>(pMsg->lParam & 0xFFFF) - rcPanel.left;
        const int nY = static_cast<short>((pMsg->lParam >> 16) & 0xFFFF) - rcPanel.top;
        if (nX >= m_rcExpBar.left && nX < m_rcExpBar.right && nY >= m_rcExpBar.top && nY < m_rcExpBar.bottom)
            ToggleExpText(1);
    }
    return CKvDialog::PreTranslateMessage(pMsg);
}

// Only sets flags or hides the label; UpdateExpText does the showing. Mode 0 asks for the text
// unless it is already wanted, mode 1 switches it on or off.
void CDlgMain::ToggleExpText(int nMode) {
    if (nMode == 0) {
        if (!m_bExpTextWanted) {
            m_bExpTextWanted = TRUE;
            m_bExpTextRefresh = TRUE;
        }
    } else if (nMode == 1) {
        // The visibility counts too, because UpdateExpText hides the label after its time without
        // clearing m_bExpTextWanted. A click after that must show the text again.
        if (m_bExpTextWanted && m_staExpValue.IsWindowVisible()) {
            m_bExpTextWanted = FALSE;
            m_staExpValue.ShowWindow(SW_HIDE);
        } else {
            m_bExpTextWanted = TRUE;
            m_bExpTextRefresh = TRUE;
        }
    }
}

namespace {

// Text 290343 filled with a gain written with "," every three digits.
void FormatExpGain(char* pszText, int nSize, long long llGain) {
    // The longest long long has 20 characters with its sign and gains 6 commas, so 64 bytes are
    // enough.
    char szGain[64] = "";
    std::snprintf(szGain, sizeof szGain, "%lld", llGain);
    FormatThousands(szGain);
    FormatGameText(pszText, nSize, GameText(kTextExpGain), {szGain});
}

}  // namespace

// Starts the time that UpdateExpText ends. The gain is the experience since the last shown value,
// which then moves up, so the next call counts only what came later.
void CDlgMain::ShowExpGain() {
    CHero& hero = g_objHero;
    m_staExpValue.ShowWindow(SW_SHOW);
    m_dwExpTextShown = timeGetTime();
    if (hero.GetLevel() < hero.GetLevUpExp(0)) {
        char szText[256] = "";
        FormatExpGain(szText, sizeof szText, hero.GetExp() - hero.GetShownExp());
        m_staExpValue.SetWindowTextA(szText);
        hero.SetShownExp(hero.GetExp());
    } else {
        m_staExpValue.SetWindowTextA(GameText(kTextExpTop));
    }
}

// A gain on display goes first: until its second is over the method returns early, and a requested
// text waits with its refresh flag still set. The unsigned differences stay right when the clock
// wraps.
void CDlgMain::UpdateExpText() {
    const DWORD dwNow = timeGetTime();
    if (m_dwExpTextShown != 0) {
        if (dwNow - m_dwExpTextShown > kExpTextMs) {
            m_staExpValue.ShowWindow(SW_HIDE);
            m_dwExpTextShown = 0;
        }
        return;
    }
    if (m_dwExpTextAsked != 0 && dwNow - m_dwExpTextAsked > kExpTextMs) {
        m_staExpValue.ShowWindow(SW_HIDE);
        m_dwExpTextAsked = 0;
        return;
    }
    if (!m_bExpTextRefresh) return;
    m_staExpValue.ShowWindow(SW_SHOW);
    // A request made while the text is up does not restart its second.
    if (m_dwExpTextAsked == 0) m_dwExpTextAsked = dwNow;
    CHero& hero = g_objHero;
    if (hero.GetLevel() >= hero.GetLevUpExp(0)) {
        m_staExpValue.SetWindowTextA(GameText(kTextExpTop));
    } else {
        char szText[256] = "";
        FormatGameText(szText, sizeof szText, GameText(kTextExpGain), {"0"});
        m_staExpValue.SetWindowTextA(szText);
    }
    // Cleared so that the text is set once for each request and not on every call.
    m_bExpTextRefresh = FALSE;
}
