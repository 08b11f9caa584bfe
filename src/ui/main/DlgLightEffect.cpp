#include "ui/main/DlgLightEffect.h"

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "platform/core/Clock.h"

namespace {

constexpr DWORD kCmdCountdownOver = 855;
constexpr DWORD kTextLastMinute = 230190;
constexpr int kValueWithNotice = 2;

const char* const kMinuteNames[10] = {"normaltime0", "normaltime1", "normaltime2", "normaltime3", "normaltime4",
                                      "normaltime5", "normaltime6", "normaltime7", "normaltime8", "normaltime9"};
const char* const kSecondNames[10] = {"hilitetime0", "hilitetime1", "hilitetime2", "hilitetime3", "hilitetime4",
                                      "hilitetime5", "hilitetime6", "hilitetime7", "hilitetime8", "hilitetime9"};

}  // namespace

void CDlgLightEffect::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HUNDREDS, m_staHundreds);
    DDX_Control(pDX, IDC_TENS, m_staTens);
    DDX_Control(pDX, IDC_UNITS, m_staUnits);
}

BOOL CDlgLightEffect::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CKvStatic* pDigit : {&m_staHundreds, &m_staTens, &m_staUnits}) {
        AddCtrl(pDigit, FALSE);
        // The digit is its effect; the caption and block stay away.
        pDigit->SetWindowTextA("");
        pDigit->m_nBgShowMode = 6;
    }
    return TRUE;
}

void CDlgLightEffect::Start(DWORD dwDurationMs, int nValue) {
    m_dwDuration = dwDurationMs;
    m_nValue = nValue;
    m_dwStart = timeGetTime();
    m_bLastMinuteSaid = FALSE;
    ShowWindow(SW_SHOW);
}

void CDlgLightEffect::Close() {
    ShowWindow(SW_HIDE);
    m_bHundreds = FALSE;
}

const char* CDlgLightEffect::GetDigitEffectName(int nDigit) const {
    if (nDigit < 0 || nDigit > 9) return nullptr;
    return (m_nMode == MODE_MINUTES || m_nMode == MODE_MINUTES_THEN_SECONDS ? kMinuteNames : kSecondNames)[nDigit];
}

BOOL CDlgLightEffect::Show() {
    if (!IsWindowVisible()) return CKvDialog::Show();
    const DWORD dwElapsed = timeGetTime() - m_dwStart;
    if (dwElapsed >= m_dwDuration) {
        PostCmd(kCmdCountdownOver, static_cast<DWORD>(m_nValue));
        ShowWindow(SW_HIDE);
        m_bHundreds = FALSE;
        return TRUE;
    }
    const DWORD dwMinutes = (m_dwDuration - dwElapsed) / 60000;
    const DWORD dwSeconds = (m_dwDuration - dwElapsed) / 1000;
    if ((m_nMode == MODE_MINUTES_THEN_SECONDS || m_nMode == MODE_LONG_SECONDS) && dwMinutes < 1) m_nMode = MODE_SECONDS;
    if (m_nMode == MODE_MINUTES || m_nMode == MODE_MINUTES_THEN_SECONDS) {
        SetDigits(0, static_cast<int>(dwMinutes % 100 / 10), static_cast<int>(dwMinutes % 10));
    } else if (m_nMode == MODE_SECONDS) {
        SetDigits(0, static_cast<int>(dwSeconds % 100 / 10), static_cast<int>(dwSeconds % 10));
        if (m_nValue == kValueWithNotice && !m_bLastMinuteSaid) {
            GetChatMsgManager().AddRefusalById(kTextLastMinute);
            m_bLastMinuteSaid = TRUE;
        }
    } else if (m_nMode == MODE_LONG_SECONDS) {
        SetDigits(static_cast<int>(dwSeconds % 1000 / 100), static_cast<int>(dwSeconds % 100 / 10),
                  static_cast<int>(dwSeconds % 10));
    }
    return CKvDialog::Show();
}

void CDlgLightEffect::PutDigit(CKvStatic& sta, int& nShown, int nDigit) {
    // A new digit plays its effect from the start; the same one plays again
    // once its effect ended. Whatever else the static carries (the other
    // table's digit after a change of mode) goes.
    const char* pszName = GetDigitEffectName(nDigit);
    if (nDigit == nShown && (!pszName || sta.TestFgEffect(pszName))) return;
    sta.DeleteFgEffect(nullptr);
    if (pszName) sta.AddFgEffect(pszName, FALSE, TRUE);
    nShown = nDigit;
}

void CDlgLightEffect::SetDigits(int nHundreds, int nTens, int nUnits) {
    m_staHundreds.ShowWindow(m_bHundreds ? SW_SHOW : SW_HIDE);
    PutDigit(m_staUnits, m_nShownDigit[2], nUnits);
    PutDigit(m_staTens, m_nShownDigit[1], nTens);
    if (m_bHundreds) PutDigit(m_staHundreds, m_nShownDigit[0], nHundreds);
}
