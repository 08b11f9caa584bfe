/*
 * Turns mouse and key messages into recorder entries while the game recorder is in its recording
 * state, and drops them otherwise. Key messages pass through one shared CRecordedKeys, which
 * decides from the secret-field focus which key code is written. That object remembers the last
 * key and the held keys between messages, so presses and releases have to reach it in the order
 * they happen.
 */
#include "ui/chat/DlgInputBox.h"
#include "shell/RecordedInput.h"

#include "login/DlgLogin.h"
#include "network/GameRecorder.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/MyShellDlg.h"

namespace {

// Keys pressed while Alt is down arrive under these two messages instead of WM_KEYDOWN and
// WM_KEYUP.
constexpr UINT kSysKeyDown = 0x0104;
constexpr UINT kSysKeyUp = 0x0105;
constexpr int kRecordKeyDown = 1;
constexpr int kRecordKeyUp = 2;

// 0 means that the message is not recorded, which covers plain mouse moves.
int ButtonRecordType(UINT message) {
    switch (message) {
    case WM_LBUTTONDOWN: return 4;
    case WM_LBUTTONUP: return 5;
    case WM_RBUTTONDOWN: return 6;
    case WM_RBUTTONUP: return 7;
    case WM_MBUTTONDOWN: return 8;
    case WM_MBUTTONUP: return 9;
    case WM_MOUSEWHEEL: return 10;
    default: return 0;
    }
}

bool IsSecretFieldFocused() {
    if (GetDlgLogin().IsSecretFieldFocused()) return true;
    if (GetDlgInputTwiceBox().IsEditFocused()) return true;
    // The main window's pointer is null once RealExit has run, hence the test before its member
    // dialog is asked.
    return g_pShellDlg && g_pShellDlg->m_dlgSecurityCardInput.IsEditFocused();
}

CRecordedKeys& RecordedKeys() {
    static CRecordedKeys s_keys;
    return s_keys;
}

}  // namespace

bool CRecordedKeys::IsCharacterKey(int vk) {
    // Backspace, Enter, Tab and the arrows fall outside these ranges, so they keep their own code
    // in a secret field too.
    return (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z') || vk == 0x20 || (vk >= 0x60 && vk <= 0x6F) ||
           (vk >= 0xBA && vk <= 0xC0) || (vk >= 0xDB && vk <= 0xDF) || vk == 0xE2;
}

int CRecordedKeys::KeyDown(int vk, bool bSecretField) {
    if (vk <= 0 || vk > 255 || !IsCharacterKey(vk)) return vk;
    int nRecorded = vk;
    if (bSecretField) {
        // Never the key itself, also when it repeats a key typed outside.
        if (vk == m_nLastTyped && m_bLastStandIn)
            nRecorded = m_nLastRecorded;
        else
            nRecorded = m_nLastRecorded == STAND_IN_A ? STAND_IN_B : STAND_IN_A;
    }
    m_nLastTyped = vk;
    m_nLastRecorded = nRecorded;
    m_bLastStandIn = bSecretField;
    // Remembered so that the release reports the same code as the press, even if the focus has
    // moved in between.
    m_ucHeld[vk] = static_cast<unsigned char>(nRecorded);
    return nRecorded;
}

int CRecordedKeys::KeyUp(int vk, bool bSecretField) {
    if (vk <= 0 || vk > 255 || !IsCharacterKey(vk)) return vk;
    const int nHeld = m_ucHeld[vk];
    m_ucHeld[vk] = 0;
    // 0 means that no press was noted, for instance when the key was already down as recording
    // began.
    if (nHeld) return nHeld;
    return bSecretField ? STAND_IN_A : vk;
}

void RecordKeyMessage(const MSG& msg) {
    CGameRecorder* pRecorder = GetGameRecorder();
    if (pRecorder->GetStatus() != CGameRecorder::STATUS_RECORD) return;
    // The mask keeps the code within the 256 entries of the held-key table.
    const int vk = static_cast<int>(msg.wParam & 0xFF);
    if (msg.message == WM_KEYDOWN || msg.message == kSysKeyDown)
        pRecorder->AddRecord(kRecordKeyDown, 0, RecordedKeys().KeyDown(vk, IsSecretFieldFocused()), nullptr);
    else if (msg.message == WM_KEYUP || msg.message == kSysKeyUp)
        pRecorder->AddRecord(kRecordKeyUp, 0, RecordedKeys().KeyUp(vk, IsSecretFieldFocused()), nullptr);
}

void RecordInputMessage(const MSG* pMsg) {
    if (!pMsg) return;
    CGameRecorder* pRecorder = GetGameRecorder();
    if (pRecorder->GetStatus() != CGameRecorder::STATUS_RECORD) return;
    const UINT message = pMsg->message;
    // The world's buttons are the main window's to record; on the login
    // screens it records none.
    const int nType = ButtonRecordType(message);
    CDlgLogin& login = GetDlgLogin();
    if (!nType || !g_pShellDlg || !(login.IsShown() || login.IsWindowVisible())) return;
    POINT ptCursor{0, 0};
    ::GetCursorPos(&ptCursor);
    ::ScreenToClient(g_pShellDlg->GetSafeHwnd(), &ptCursor);
    pRecorder->AddRecord(nType, ptCursor.x, ptCursor.y, nullptr);
}
