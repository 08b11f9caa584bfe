/*
 * Shows one line of text, game text 240332, over an OK button; the button's command 5299 hides the
 * window and does nothing else, so the same dialog object can be shown again.
 */
#include "ui/trade/DlgLuckAreaNotice.h"

#include "base/GameTextFormat.h"

CDlgLuckAreaNotice::CDlgLuckAreaNotice(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgLuckAreaNotice::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 5300, m_staNotice);
    DDX_Control(pDX, 5299, m_btnOk);
}

void CDlgLuckAreaNotice::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, 5299, &CDlgLuckAreaNotice::OnOk);
}

BOOL CDlgLuckAreaNotice::OnInitDialog() {
    CKvDialog::OnInitDialog();
    m_staNotice.SetWindowTextA(GameText(240332));
    AddCtrl(&m_staNotice);
    AddCtrl(&m_btnOk);
    return TRUE;
}
