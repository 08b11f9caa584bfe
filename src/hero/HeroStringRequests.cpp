// The hero's requests that travel as string actions: a bestion's new name,
// a billboard advertisement, a role query, collecting the two pending
// experience values and calling the companion spirit out or back.
#include <cstdio>

#include "hero/Hero.h"
#include "messages/MsgStringAction.h"

BOOL CHero::RenamePet(OBJID idItem, const char* pszText) {
    CMsgStringAction msg;
    return msg.Create(STRACT_HERO_REQ24, pszText ? pszText : "", static_cast<int>(idItem)) && msg.Send();
}

BOOL CHero::PublishBillboard(const char* pszText, int nBoard) {
    CMsgStringAction msg;
    return msg.Create(STRACT_HERO_REQ29, pszText ? pszText : "", nBoard) && msg.Send();
}

BOOL CHero::SendNumber(OBJID idRole, int nValue) {
    char szText[16];
    std::snprintf(szText, sizeof szText, "%d", nValue);
    CMsgStringAction msg;
    return msg.Create(STRACT_HERO_REQ163, szText, static_cast<int>(idRole)) && msg.Send();
}

BOOL CHero::RequestMentorExp() {
    CMsgStringAction msg;
    return msg.Create(STRACT_HERO_REQ413) && msg.Send();
}

BOOL CHero::RequestMentorExp2() {
    CMsgStringAction msg;
    return msg.Create(STRACT_HERO_REQ414) && msg.Send();
}

BOOL CHero::SendHolySpiritOut() {
    CMsgStringAction msg;
    return msg.Create(STRACT_SPIRIT_SHOW, static_cast<DWORD>(GetID())) && msg.Send();
}

BOOL CHero::SendHolySpiritBack() {
    CMsgStringAction msg;
    return msg.Create(STRACT_SPIRIT_HIDE, static_cast<DWORD>(GetID())) && msg.Send();
}
