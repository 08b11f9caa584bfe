/*
 * Shows a script's text with a continue button and, on a click, resumes script streams through the
 * stream manager. A stored stream name limits this to that one stream under the hero's id; an
 * empty name leads to a search for paused streams.
 */
#include "gui/DlgContinuePrompt.h"

#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "scripts/ScriptStream.h"
#include "views/ScriptStreamMgr.h"

CDlgContinuePrompt::CDlgContinuePrompt(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgContinuePrompt::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTINUE, m_btnContinue);
    DDX_Control(pDX, IDC_TEXT, m_staText);
}

void CDlgContinuePrompt::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CONTINUE, &CDlgContinuePrompt::OnContinue);
}

BOOL CDlgContinuePrompt::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnContinue);
    AddCtrl(&m_staText);
    return TRUE;
}

void CDlgContinuePrompt::SetText(const char* pszText) {
    if (!pszText) return;
    m_staText.SetWindowTextA(pszText);
    ShowWindow(SW_SHOW);
}

void CDlgContinuePrompt::OnContinue() {
    CScriptStreamMgr* pMgr = GetScriptStreamMgr();
    if (!m_strStream.empty()) {
        pMgr->ResumeScript(m_strStream.c_str(), g_objHero.GetID());
    } else {
        // A step that names no stream: every stream paused on it goes on,
        // so that no script waits for ever.
        for (int i = 0; i < pMgr->GetStreamAmount(); ++i) {
            CScriptStream* pStream = pMgr->GetStream(i);
            // Each paused stream is resumed under its own name and owner id, not the hero's id as
            // above; null entries are skipped.
            if (pStream && pStream->m_bPaused)
                pMgr->ResumeScript(static_cast<const char*>(pStream->m_strName), pStream->m_idOwner);
        }
    }
    // The prompt hides in either case, even when no paused stream was found.
    ShowWindow(SW_HIDE);
}

