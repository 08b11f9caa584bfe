/*
 * Packs an item id into a string action message with an empty text and sends it only if it could
 * be built.
 */
#include "items/LostFoundService.h"

#include "messages/MsgStringAction.h"

namespace {

constexpr int kQueryItemAction = 227;

}  // namespace

void CLostFoundService::QueryItem(DWORD idItem) {
    CMsgStringAction msg;
    if (msg.Create(kQueryItemAction, "", static_cast<int>(idItem))) msg.Send();
}

CLostFoundService& GetLostFoundService() {
    static CLostFoundService s_service;
    return s_service;
}
