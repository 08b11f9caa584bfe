/*
 * Shows a fixed title and description taken from the game texts. The title is set once when the
 * dialog is set up, the description each time the window is shown.
 */
#include "ui/relations/DlgTutorBlessing.h"

#include "base/GameTextFormat.h"
#include "platform/ui/Messages.h"

CDlgTutorBlessing::CDlgTutorBlessing(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgTutorBlessing::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TITLE, m_staTitle);
    DDX_Control(pDX, IDC_TEXT, m_staText);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
    DDX_Control(pDX, IDC_HELP, m_btnHelp);
}

void CDlgTutorBlessing::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_CLOSE, &CDlgTutorBlessing::OnClose);
    PushMsgMap(WM_COMMAND, IDC_HELP, &CDlgTutorBlessing::OnHelp);
}

BOOL CDlgTutorBlessing::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnHelp);
    AddCtrl(&m_btnClose);
    AddTextCtrl(*this, m_staTitle);
    AddTextCtrl(*this, m_staText);
    m_staTitle.SetWindowTextA(GameText(127023));
    return TRUE;
}

LRESULT CDlgTutorBlessing::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A non-zero wParam means the window is being shown, zero that it is being hidden. The message
    // still goes on to the base class afterwards.
    if (message == WM_SHOWWINDOW && wParam != 0) {
        BringWindowToTop();
        m_staText.SetWindowTextA(GameText(127024));
    }
    return CKvDialog::WindowProc(message, wParam, lParam);
}
