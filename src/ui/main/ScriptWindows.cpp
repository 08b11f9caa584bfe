/*
 * Draws two text boxes of one fixed width and takes the clicks on them. Open stores the text and
 * sets the open flag, Show draws while that flag is set, and OnClick tests the same GetBox that
 * Show draws, so the clickable area matches the picture.
 */
#include "ui/main/ScriptWindows.h"

#include <cstring>

#include "platform/gfx/MyBitmap.h"
#include "scripts/ScriptStream.h"
#include "views/ScriptStreamMgr.h"

namespace {

constexpr int kBoxWidth = 320;
constexpr int kBoxPadding = 8;
constexpr DWORD kBoxColor = 0xC0141E28;
constexpr DWORD kFrameColor = 0xFFB4A064;
constexpr DWORD kTextColor = 0xFFFFFFFF;

int BoxHeight() { return CMyBitmap::GetFontSize() + 2 * kBoxPadding; }

// Right and bottom lie outside: a box from 100 to 420 takes x from 100 to 419.
bool Inside(const RECT& rc, int x, int y) { return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom; }

void ShowBox(const RECT& rc, const std::string& strText) {
    CMyBitmap::ShowBlock(rc.left, rc.top, rc.right, rc.bottom, kBoxColor);
    CMyBitmap::ShowRect(rc.left, rc.top, rc.right, rc.bottom, kFrameColor);
    CMyBitmap::ShowString(rc.left + kBoxPadding, rc.top + kBoxPadding, kTextColor, strText.c_str());
}

}  // namespace

void CDlgStepConfirm::Open(const char* pszText) {
    // A null text opens an empty box; opening again replaces the text.
    m_strText = pszText ? pszText : "";
    m_bOpen = TRUE;
}

void CDlgStepConfirm::Answer() {
    if (!m_bOpen) return;
    // Cleared before the scripts resume, so that a window opened again by one of them would stay
    // open.
    m_bOpen = FALSE;
    // The request names no script: every paused stream goes on.
    CScriptStreamMgr* pMgr = GetScriptStreamMgr();
    for (int i = 0; i < pMgr->GetStreamAmount(); ++i) {
        CScriptStream* pStream = pMgr->GetStream(i);
        if (pStream && pStream->m_bPaused) pMgr->ResumeScript(static_cast<const char*>(pStream->m_strName), pStream->m_idOwner);
    }
}

RECT CDlgStepConfirm::GetBox() const {
    // Centred on the current screen: a width of 1024 gives left 352 and right 672.
    const int nLeft = (CMyBitmap::GetScreenWidth() - kBoxWidth) / 2;
    const int nTop = (CMyBitmap::GetScreenHeight() - BoxHeight()) / 2;
    return RECT{nLeft, nTop, nLeft + kBoxWidth, nTop + BoxHeight()};
}

void CDlgStepConfirm::Show() {
    if (m_bOpen) ShowBox(GetBox(), m_strText);
}

BOOL CDlgStepConfirm::OnClick(int x, int y) {
    if (!m_bOpen || !Inside(GetBox(), x, y)) return FALSE;
    Answer();
    return TRUE;
}

void CDlgScriptTalk::Open(int x, int y, const char* pszText, int nLook, int nValue) {
    m_ptPos = POINT{x, y};
    m_strText = pszText ? pszText : "";
    m_nLook = nLook;
    m_nValue = nValue;
    m_bOpen = TRUE;
}

RECT CDlgScriptTalk::GetBox() const {
    return RECT{m_ptPos.x, m_ptPos.y, m_ptPos.x + kBoxWidth, m_ptPos.y + BoxHeight()};
}

void CDlgScriptTalk::Show() {
    if (m_bOpen) ShowBox(GetBox(), m_strText);
}

// Unlike the step-confirm window, closing this one resumes no script.
BOOL CDlgScriptTalk::OnClick(int x, int y) {
    if (!m_bOpen || !Inside(GetBox(), x, y)) return FALSE;
    Close();
    return TRUE;
}

CDlgStepConfirm& GetDlgStepConfirm() {
    static CDlgStepConfirm s_dlg;
    return s_dlg;
}

CDlgScriptTalk& GetDlgScriptTalk() {
    static CDlgScriptTalk s_dlg;
    return s_dlg;
}
