// The login window's field input: what the protected input reads goes into
// the window's holders and the movie's fields on two timers.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/BaseFunc.h"
#include "base/GameTextFormat.h"
#include "login/DlgLogin.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowAttributes.h"
#include "shell/ClientState.h"
#include "shell/MyShellApp.h"

namespace {

// Carries what m_input reads into the account, password and protect code holders and mirrors the
// result in the movie's variables. Timer 100 drives it: OnTimer calls RouteKeyboard, which reads
// VAR_FOCUS and picks the field, "1" for the account, "2" for the password and "3" for the code. A
// pass seeds the input with the holder's text, clamps the shared selection in m_nSelStart and
// m_nSelEnd, runs Process and copies the text back when the result is 1. OnTextSelect brings the
// movie's own selection in for the next pass.
constexpr int kMaxProtectCode = 6;
constexpr int kBoundPasswordLength = 3;

int ClampSel(int n, int nMax) { return n < 0 ? 0 : (n > nMax ? nMax : n); }

std::string SelText(int n) { return std::to_string(n); }

}  // namespace

// The movie gets stars, not the text. In auto login the stars set by the screen code stay as they
// are.
void CDlgLogin::ShowPasswordMask(int nLength) {
    if (m_bAutoLogin) return;
    if (nLength < 0) nLength = 0;
    if (nLength > CLoginText::CAPACITY - 1) nLength = CLoginText::CAPACITY - 1;
    SetVariable(GetPasswordVarName(), std::string(static_cast<size_t>(nLength), '*').c_str());
}

void CDlgLogin::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == 101) {
        // The same way out as OnEnterGame takes, with the status set before the window hides.
        g_nStatus = _STATUS_ACCOUNT;
        ShowWindow(SW_HIDE);
        // A window timer repeats until it is killed, and this one is meant to act once.
        StopTimer(101);
        return;
    }
    if (nIDEvent == 102) {
        // Activation belongs to the top window, so the parents are climbed first. Without any
        // parent the client counts as active.
        HWND hTop = m_hWnd ? ::GetParent(m_hWnd) : nullptr;
        while (hTop && ::GetParent(hTop)) hTop = ::GetParent(hTop);
        const BOOL bActive = !hTop || ::GetActiveWindow() == hTop || ::GetForegroundWindow() == hTop;
        if (bActive && m_pMovie && GetVariable("VAR_FOCUS") == "2") m_input.InjectDecoyKey();
        return;
    }
    // The message box below runs its own message loop, in which this timer can fire again; the
    // flag makes those ticks return at once.
    if (nIDEvent != 100 || m_bInTimer100) return;
    m_bInTimer100 = TRUE;
    if (m_bShown) {
        RouteKeyboard();
        if (!m_bAutoLogin) ShowPasswordMask(m_password.GetLength());
    }
    if (m_bWarnArmed && m_nPollResult == CProtectedInput::FULL) {
        // Disarmed before the box opens, so there is one warning until OnSelectServer arms it
        // again.
        m_bWarnArmed = FALSE;
        m_nPollResult = 0;
        char szText[512];
        char szCaption[256];
        SafeStrCopy(szText, sizeof szText, GameText(110112));
        FormatText(szText, 0);
        SafeStrCopy(szCaption, sizeof szCaption, GameText(110100));
        MessageBoxA(nullptr, szText, szCaption, MB_ICONWARNING);
    }
    m_bInTimer100 = FALSE;
}

int CDlgLogin::RouteTextField(CLoginText& holder, BOOL bAccount) {
    m_input.SetSeedText(holder.Get(), nullptr);
    m_nSelStart = ClampSel(m_nSelStart, holder.GetLength());
    m_nSelEnd = ClampSel(m_nSelEnd, holder.GetLength());
    m_nPollResult = m_input.Process(&m_nSelStart, &m_nSelEnd, 0);
    if (m_bAutoLogin || m_nPollResult != 1) return m_nPollResult;
    if (bAccount) {
        // Compared before Set overwrites the old name. Only a real change of account drops the
        // password and code; a mere caret move keeps them.
        const BOOL bChanged = std::strcmp(m_input.GetText(), holder.Get()) != 0;
        holder.Set(m_input.GetText());
        if (bChanged) {
            m_password.Clear();
            SetVariable(GetPasswordVarName(), "");
            m_protectCode.Clear();
            SetVariable("VAR_LOGPROTECT", "");
        }
        SetVariable("VAR_SHORTPWDTIP", IsCurrentAccountBound() ? "1" : "0");
        SetVariable("VAR_LOGINUSER", holder.Get());
    } else {
        // A seventh character is refused by leaving the holder alone: the next pass seeds the
        // input with the old six again.
        if (m_input.GetLength() > kMaxProtectCode) return m_nPollResult;
        holder.Set(m_input.GetText());
        SetVariable("VAR_LOGPROTECT", holder.Get());
    }
    SetVariable("VAR_STARTTOFLASH", SelText(m_nSelStart).c_str());
    SetVariable("VAR_ENDTOFLASH", SelText(m_nSelEnd).c_str());
    return m_nPollResult;
}

BOOL CDlgLogin::IsSecretFieldFocused() const {
    if (!m_bShown || !m_pMovie) return FALSE;
    const std::string strFocus = GetVariable("VAR_FOCUS");
    return strFocus == "2" || strFocus == "3";
}

void CDlgLogin::RouteKeyboard() {
    if (!m_pMovie || !m_bShown) return;
    const std::string strFocus = GetVariable("VAR_FOCUS");
    if (strFocus == "2") {
        // In mode 1 the password field is not read at all until a soft key is waiting.
        if (m_nSoftKeyMode == 1 && !m_input.GetSoftKey()[0]) return;
        RoutePasswordInput();
        return;
    }
    if (strFocus == "1") {
        // A locked account field also ignores Enter, Escape and Tab, as this leaves before they
        // are looked at.
        if (m_bAccountLocked) return;
        RouteTextField(m_account, TRUE);
    } else if (strFocus == "3") {
        RouteTextField(m_protectCode, FALSE);
    } else {
        int nStart = 0, nEnd = 0;
        // With no field in focus Process still runs, on a throwaway selection, and its result is
        // dropped, so the fields' selection and m_nPollResult stay as they were.
        m_input.Process(&nStart, &nEnd, 0);
        if (m_input.IsKeyDown(CProtectedInput::SCAN_ENTER) || m_input.IsKeyDown(CProtectedInput::SCAN_PAD_ENTER)) {
            SetVariable("VAR_SETKEYDOWN", "1");
        } else if (m_input.IsKeyDown(CProtectedInput::SCAN_ESCAPE)) {
            SetVariable("VAR_SETKEYDOWN", "0");
        }
        return;
    }
    if (m_input.IsKeyDown(CProtectedInput::SCAN_ENTER) || m_input.IsKeyDown(CProtectedInput::SCAN_PAD_ENTER)) {
        SetVariable("VAR_SETKEYDOWN", "1");
    } else if (m_input.IsKeyDown(CProtectedInput::SCAN_ESCAPE)) {
        SetVariable("VAR_SETKEYDOWN", "0");
    } else if (m_input.IsKeyDown(CProtectedInput::SCAN_TAB)) {
        // Tab goes from account to password and from code back to account; RoutePasswordInput does
        // the step from password to code. The selection is set to cover the whole of the next
        // field.
        if (strFocus == "1") {
            m_nSelStart = 0;
            m_nSelEnd = m_password.GetLength();
            SetVariable("VAR_FOCUSTOFLASH", "2");
        } else {
            m_nSelStart = 0;
            m_nSelEnd = m_account.GetLength();
            SetVariable("VAR_FOCUSTOFLASH", "1");
        }
        // The focus is read anew, since the movie may have moved it in answer to the variable just
        // set.
        if (GetVariable("VAR_FOCUS") == "1") {
            if (IsCurrentAccountBound()) SetVariable("VAR_SHORTPWDTIP", "1");
        } else {
            SetVariable("VAR_SHORTPWDTIP", "0");
        }
    }
}

void CDlgLogin::RoutePasswordInput() {
    if (!m_bAutoLogin) {
        // When the input reports 0 for the seed, the holder is emptied as well, so that both start
        // from nothing.
        if (m_input.SetSeedText(m_password.Get(), m_account.Get()) == 0) {
            m_password.Clear();
            SetVariable(GetPasswordVarName(), "");
        }
    }
    m_nSelStart = ClampSel(m_nSelStart, m_password.GetLength());
    m_nSelEnd = ClampSel(m_nSelEnd, m_password.GetLength());
    m_nPollResult = m_input.Process(&m_nSelStart, &m_nSelEnd, 0);
    if (!m_bAutoLogin && m_nPollResult == 1) {
        const BOOL bBound = IsCurrentAccountBound();
        // A bound account's password stops growing at three characters. With two held a third is
        // taken; with three held new text is dropped unless Backspace is down.
        if (!bBound || m_password.GetLength() < kBoundPasswordLength || m_input.IsKeyDown(CProtectedInput::SCAN_BACK))
            m_password.Set(m_input.GetText());
        // The input keeps what the holder keeps.
        m_input.SetSeedText(m_password.Get(), m_account.Get());
        ShowPasswordMask(m_password.GetLength());
        // Process may have moved the caret for text that was then refused: a caret at 4 with three
        // characters held goes back to 3.
        m_nSelStart = ClampSel(m_nSelStart, m_password.GetLength());
        m_nSelEnd = ClampSel(m_nSelEnd, m_password.GetLength());
        SetVariable("VAR_STARTTOFLASH", SelText(m_nSelStart).c_str());
        SetVariable("VAR_ENDTOFLASH", SelText(m_nSelEnd).c_str());
    }
    if (m_input.IsKeyDown(CProtectedInput::SCAN_ENTER) || m_input.IsKeyDown(CProtectedInput::SCAN_PAD_ENTER)) {
        SetVariable("VAR_SETKEYDOWN", "1");
    } else if (m_input.IsKeyDown(CProtectedInput::SCAN_ESCAPE)) {
        SetVariable("VAR_SETKEYDOWN", "0");
    } else if (m_input.IsKeyDown(CProtectedInput::SCAN_TAB)) {
        m_nSelStart = 0;
        m_nSelEnd = m_protectCode.GetLength();
        SetVariable("VAR_FOCUSTOFLASH", "3");
    }
}

void CDlgLogin::OnTextSelect() {
    if (!m_pMovie) return;
    // Text that is no number gives 0. The values are not checked here because the routing clamps
    // them to the field's length before use.
    m_nSelStart = std::atoi(GetVariable("VAR_STARTTOVC").c_str());
    m_nSelEnd = std::atoi(GetVariable("VAR_ENDTOVC").c_str());
    if (GetVariable("VAR_FOCUS") == "1") {
        if (!m_bOemAccount && IsCurrentAccountBound() && m_password.IsEmpty()) SetVariable("VAR_SHORTPWDTIP", "1");
    } else {
        SetVariable("VAR_SHORTPWDTIP", "0");
    }
}
