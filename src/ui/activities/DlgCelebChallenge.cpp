#include "ui/activities/DlgCelebChallenge.h"

#include "messages/MsgCastle.h"

void CDlgCelebChallenge::Show(DWORD idKey, int nMode) {
    m_bViewOnly = nMode != 0;
    ShowWindow(SW_SHOW);
    CMsgCastle msg;
    if (msg.Create(51, idKey)) msg.Send();
}
