/*
 * Shows the hero's family notice and lets a publisher rewrite it in the same window. SetMode
 * decides which control gets the text and which pictures the two buttons carry, while Show derives
 * from the stored mode which controls are visible. A publisher goes from mode 1 through OnSend
 * into mode 2, where a second OnSend sends the text and hides the window.
 */
#include "ui/organisation/DlgFamilyNotice.h"

#include "hero/Hero.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"

namespace {

// Turns a null bulletin into an empty string, so the text control and the editor are given a real
// string either way.
const char* HeroFamilyNotice() {
    const char* pszNotice = g_objHero.GetFamilyBulletin();
    return pszNotice ? pszNotice : "";
}

}  // namespace

void CDlgFamilyNotice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_EDIT, m_edtNotice);
    DDX_Control(pDX, IDC_EDIT_BACK, m_imgEditBack);
    DDX_Control(pDX, IDC_SEND, m_btnSend);
    DDX_Control(pDX, IDC_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgFamilyNotice::PreSetParam() {
    CKvDialog::PreSetParam();
    m_imgEditBack.SetIconStyle("MessageBG", 2, -1, nullptr);
    m_edtNotice.PreSetParam(TRUE, 0x000000, 0xFFFFFF);
}

void CDlgFamilyNotice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_SEND, &CDlgFamilyNotice::OnSend);
    PushMsgMap(WM_COMMAND, IDC_CANCEL, &CDlgFamilyNotice::OnCancel);
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgFamilyNotice::OnCancel);
    PushMsgMap(WM_COMMAND, IDC_HELP, &CDlgFamilyNotice::OnHelp);
}

BOOL CDlgFamilyNotice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    for (CJxCtrl* p : std::initializer_list<CJxCtrl*>{&m_imgEditBack, &m_btnSend, &m_btnClose, &m_btnHelp, &m_btnCancel,
                                                      &m_staTitle, &m_staText, &m_edtNotice})
        AddCtrl(p);
    m_staText.SetWindowTextA("");
    m_edtNotice.SetLimitText(NOTICE_CHARS);
    return TRUE;
}

// Has to run after OnInitDialog, which blanks the text. Hiding the window leaves the mode as it
// was, so after a send it is still the editor until SetMode runs again.
void CDlgFamilyNotice::SetMode(int nMode) {
    m_nMode = nMode;
    if (nMode == MODE_READ || nMode == MODE_PUBLISHER) {
        m_staText.SetWindowTextA(HeroFamilyNotice());
        m_btnSend.SetBackGroundAni("SynAdBtn");
        m_btnCancel.SetBackGroundAni("PublicClose");
    } else if (nMode == MODE_EDIT) {
        m_edtNotice.SetWindowTextA(HeroFamilyNotice());
        m_btnSend.SetBackGroundAni("MessageSend");
        m_btnCancel.SetBackGroundAni("PublicCancel");
        m_edtNotice.SetFocus();
        // Selects the whole old notice, so the first key typed replaces it.
        m_edtNotice.SetSel(0, -1);
    }
}

BOOL CDlgFamilyNotice::Show() {
    if (!IsWindowVisible()) return FALSE;
    const bool bEditing = m_nMode == MODE_EDIT;
    m_staText.ShowWindow(bEditing ? SW_HIDE : SW_SHOW);
    // One button serves both steps: it opens the editor in mode 1 and sends in mode 2, so only
    // plain readers lose it.
    m_btnSend.ShowWindow(m_nMode == MODE_READ ? SW_HIDE : SW_SHOW);
    m_imgEditBack.ShowWindow(bEditing ? SW_SHOW : SW_HIDE);
    m_edtNotice.ShowWindow(bEditing ? SW_SHOW : SW_HIDE);
    return CKvDialog::Show();
}

void CDlgFamilyNotice::OnSend() {
    if (m_nMode == MODE_PUBLISHER) {
        SetMode(MODE_EDIT);
    } else if (m_nMode == MODE_EDIT) {
        char szText[508] = "";
        m_edtNotice.GetWindowText(szText, sizeof szText);
        g_objHero.SendFamilyBulletin(szText);
        ShowWindow(SW_HIDE);
    }
}

LRESULT CDlgFamilyNotice::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const UINT uId = LOWORD(wParam);
        // Enter and Escape arrive as IDOK and IDCANCEL and stop here. Escape hides the window only
        // outside the editor, so a stray key does not close it on a draft.
        if (uId == IDOK) return 0;
        if (uId == IDCANCEL) {
            if (m_nMode == MODE_READ || m_nMode == MODE_PUBLISHER) ShowWindow(SW_HIDE);
            return 0;
        }
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
