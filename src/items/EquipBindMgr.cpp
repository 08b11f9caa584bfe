/*
 * Sends string action 235 as a list query, through one shared object that holds no state.
 */
#include "items/EquipBindMgr.h"

#include "messages/MsgStringAction.h"

namespace {
constexpr int kEquipBindListQuery = 235;
}

void CEquipBindMgr::SendListQuery() {
    CMsgStringAction msg;
    if (msg.Create(kEquipBindListQuery)) msg.Send();
}

CEquipBindMgr* GetEquipBindMgr() {
    static CEquipBindMgr s_objMgr;
    return &s_objMgr;
}
