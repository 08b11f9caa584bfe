#include "ui/trade/DlgSkipAnimation.h"

#include "base/PostCmd.h"

int g_nSkipAnimation = 0;

CDlgSkipAnimation::CDlgSkipAnimation(CJxBaseWindow* pParent) : CKvDialog(IDD, pParent) {}

void CDlgSkipAnimation::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SKIP, m_btnSkip);
}

void CDlgSkipAnimation::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_SKIP, &CDlgSkipAnimation::OnSkip);
}

BOOL CDlgSkipAnimation::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnSkip);
    return TRUE;
}

void CDlgSkipAnimation::OnSkip() {
    PostCmd(3947, 0);
    ShowWindow(SW_HIDE);
}
