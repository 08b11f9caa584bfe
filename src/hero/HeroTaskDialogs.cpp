// The hero's answers to task and script dialogs.
#include "hero/Hero.h"
#include "messages/MsgTaskDialog.h"

BOOL CHero::AnswerTaskDialog(int nOption, const char* pszText) {
    CMsgTaskDialog msg;
    return msg.Create(nOption, pszText, 0, TASKDLG_ANSWER) && msg.Send();
}

BOOL CHero::SendExchangeChoice(int idNpc, const char* pszText) {
    CMsgTaskDialog msg;
    return msg.Create(idNpc, pszText, 0, TASKDLG_ANSWER) && msg.Send();
}
