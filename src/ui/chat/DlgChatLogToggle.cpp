/*
 * Offers two buttons that each post a command to open something kept elsewhere, 37 for the records
 * and 180 for the players nearby; the dialog holds no state, and its tips come from the game
 * texts.
 */
#include "ui/chat/DlgChatLogToggle.h"

#include "base/GameTextFormat.h"
#include "platform/ui/Messages.h"

void CDlgChatLogToggle::DoDataExchange(CDataExchange* pDX) {
    CKvDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RECORDS, m_btnRecords);
    DDX_Control(pDX, IDC_NEARBY, m_btnNearby);
}

void CDlgChatLogToggle::MessageMap() {
    CKvDialog::MessageMap();
    PushMsgMap(WM_COMMAND, IDC_RECORDS, [] { CKvDialog::PostCmd(37, 0); });
    PushMsgMap(WM_COMMAND, IDC_NEARBY, [] { CKvDialog::PostCmd(180, 0); });
}

BOOL CDlgChatLogToggle::OnInitDialog() {
    CKvDialog::OnInitDialog();
    AddCtrl(&m_btnRecords);
    AddCtrl(&m_btnNearby);
    m_btnRecords.SetTipShow(GameText(61028));
    m_btnNearby.SetTipShow(GameText(61037));
    return TRUE;
}
