/*
 * Edits one of two texts in the hero's come-and-go setting, chosen by the kind that Open stores.
 * Open loads the current text into the edit box, and OnOK writes the box back under the same kind,
 * posts a command and hides the window. Cancel hides it without writing.
 */
#include "ui/relations/DlgGreetingInput.h"

#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "platform/ui/Messages.h"
#include "ui/relations/RelationCardFields.h"

void CDlgGreetingInput::PreSetParam() {
    CKvDialog::PreSetParam();
    m_edtWords.PreSetParam(FALSE, 0, 0xffffff);
}

void CDlgGreetingInput::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROMPT, m_staPrompt);
    DDX_Control(pDX, IDC_WORDS, m_edtWords);
    DDX_Control(pDX, IDC_OK, m_btnOk);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
}

void CDlgGreetingInput::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_OK, &CDlgGreetingInput::OnOK);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, [this] { ShowWindow(SW_HIDE); });
}

BOOL CDlgGreetingInput::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddTextCtrl(*this, m_staPrompt);
    for (CJxCtrl* pCtrl : std::initializer_list<CJxCtrl*>{&m_edtWords, &m_btnOk, &m_btnCancel}) AddCtrl(pCtrl, TRUE);
    m_staPrompt.SetWindowTextA(GameText(170127));
    m_edtWords.SetLimitText(WORDS_SIZE);
    m_edtWords.SetOffset(5, 6);
    return TRUE;
}

LRESULT CDlgGreetingInput::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SHOWWINDOW) m_edtWords.SetFocus();
    return CKvDialog::WindowProc(message, wParam, lParam);
}

void CDlgGreetingInput::Open(int nKind) {
    ShowWindow(SW_HIDE);
    if (nKind != KIND_GREETING && nKind != KIND_FAREWELL) return;
    // The kind stays KIND_NONE while the window is being shown, so a confirmation arriving in that
    // moment writes neither text.
    m_nKind = KIND_NONE;
    ShowWindow(SW_SHOW);
    m_nKind = nKind;
    const CHeroComeGoSetting& show = g_objHero.GetComeGoSetting();
    m_edtWords.SetWindowTextA(nKind == KIND_GREETING ? show.GetText1() : show.GetText2());
    // Selects the whole text, so that the first key typed replaces it.
    m_edtWords.SetSel(0, static_cast<int>(m_edtWords.GetText().size()));
}

void CDlgGreetingInput::OnOK() {
    const std::string strWords = m_edtWords.GetText();
    // Without a valid kind no text is written, but the command still goes out and the window still
    // closes.
    if (m_nKind == KIND_GREETING || m_nKind == KIND_FAREWELL) {
        CHeroComeGoSetting& show = g_objHero.GetComeGoSetting();
        if (m_nKind == KIND_GREETING)
            show.SetText1(strWords.c_str(), TRUE);
        else
            show.SetText2(strWords.c_str(), TRUE);
    }
    PostCmd(3036, 0);
    ShowWindow(SW_HIDE);
}
