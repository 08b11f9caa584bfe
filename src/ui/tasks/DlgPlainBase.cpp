/*
 * Sends the chosen answer if its message can be built, then hides.
 */
#include "ui/tasks/DlgPlainBase.h"

#include "messages/MsgBeginnerTask.h"

void CDlgPlainBase::Answer(int nAnswer) {
    CMsgBeginnerTask msg;
    if (msg.Create(m_idIntro, 0, nAnswer)) msg.Send();
    ShowWindow(SW_HIDE);
}
