/*
 * Sends each request as a string action when the message can be built. Roster and bare requests
 * carry an empty text and a number; the join adds its second value as decimal text.
 */
#include "views/TrainingGroundManager.h"

#include <string>

#include "messages/MsgStringAction.h"

void CTrainingGroundManager::QueryRoster(DWORD dwData) { SendRequest(STRACT_TRAIN_ROSTER, dwData); }

void CTrainingGroundManager::SendRequest(int nAction, DWORD dwData) {
    CMsgStringAction msg;
    if (msg.Create(nAction, "", static_cast<int>(dwData))) msg.Send();
}

void CTrainingGroundManager::SendJoin(DWORD dwFirst, int nSecond) {
    CMsgStringAction msg;
    if (msg.Create(STRACT_TRAIN_JOIN, std::to_string(nSecond).c_str(), static_cast<int>(dwFirst))) msg.Send();
}
