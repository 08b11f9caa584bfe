#include "social/CorpsManager.h"

#include "messages/MsgStringAction.h"

void CCorpsManager::SendCorpsQuery(const char* pszSynName) {
    CMsgStringAction msg;
    if (pszSynName && pszSynName[0] && msg.Create(118, pszSynName, 0)) msg.Send();
}
