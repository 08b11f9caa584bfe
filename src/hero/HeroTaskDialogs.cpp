// The hero's answers to task and script dialogs.
#include "hero/Hero.h"
#include "messages/MsgActionRequests.h"
#include "messages/MsgItem.h"
#include "messages/MsgMercenary.h"
#include "messages/MsgTaskList2039.h"
#include "messages/MsgTaskDialog.h"

// TRUE needs both steps to succeed: a message that cannot be created is not sent.
BOOL CHero::AnswerTaskDialog(int nOption, const char* pszText) {
    CMsgTaskDialog msg;
    return msg.Create(nOption, pszText, 0, TASKDLG_ANSWER) && msg.Send();
}

// Uses the same answer action as AnswerTaskDialog, with the NPC id in the place of the option.
BOOL CHero::SendExchangeChoice(int idNpc, const char* pszText) {
    CMsgTaskDialog msg;
    return msg.Create(idNpc, pszText, 0, TASKDLG_ANSWER) && msg.Send();
}

BOOL CHero::SendPlayerTaskAction(int nCode, DWORD dwData) {
    // The listed codes are passed on as action requests; others give FALSE and send nothing.
    switch (nCode) {
    case 9607: case 9608: case 9610: case 9611: case 9615: case 9617: return SendActionRequest(nCode, dwData);
    default: return FALSE;
    }
}

BOOL CHero::SubmitPlayerTask(DWORD idTask, DWORD idItem) {
    CMsgItem msg;
    return msg.Create(idTask, idItem, 27) && msg.Send();
}

// Differs from SendMercenaryQuery2 in the code, 1 against 5, and in carrying dwData. Both address
// the role the hero is interacting with at the time of the call.
BOOL CHero::SendMercenaryQuery(DWORD dwData) {
    CMsgMercenary msg;
    return msg.Create(1, GetInteractRoleId(), dwData) && msg.Send();
}

BOOL CHero::SendMercenaryQuery2() {
    CMsgMercenary msg;
    return msg.Create(5, GetInteractRoleId(), 0) && msg.Send();
}

// The rewards come as a reference to an array, so the compiler accepts exactly five values and no
// shorter list.
BOOL CHero::PublishPlayerTask(const char* pszTarget, const char* pszTitle, const char* pszText, DWORD dwData,
                              BYTE ucChoice, const DWORD (&dwReward)[5]) {
    CMsgTaskList2039 msg;
    return msg.Create(pszTarget, pszTitle, pszText, dwData, ucChoice, dwReward);
}

// Uses the longer Create overload, which adds a mode and three further values to the fields above.
BOOL CHero::PublishPlayerTask2(const char* pszTyped, const char* pszTitle, const char* pszText, BYTE ucMode,
                               DWORD dwValue, BYTE ucValue1, BYTE ucValue2, DWORD dwData, BYTE ucChoice,
                               const DWORD (&dwReward)[5]) {
    CMsgTaskList2039 msg;
    return msg.Create(pszTyped, pszTitle, pszText, ucMode, dwValue, ucValue1, ucValue2, dwData, ucChoice, dwReward);
}
