/*
 * Packs the picked value and a fixed 0 into one string action; if Create fails, Send is skipped
 * and the result is FALSE.
 */
#include "views/ActionLightList.h"

#include <cstdio>

#include "messages/MsgStringAction.h"

namespace {
constexpr int kActionSelect = 415;
}  // namespace

BOOL CActionLightList::SendSelect(int nValue) {
    char szText[32];
    std::snprintf(szText, sizeof szText, "%d %d", nValue, 0);
    CMsgStringAction msg;
    return msg.Create(kActionSelect, szText, 0) && msg.Send();
}
