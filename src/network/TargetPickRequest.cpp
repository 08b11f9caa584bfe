/*
 * Keeps the two ids of a pick request, answers it with a battle-map message and looks up its
 * cursor name.
 */
#include "network/TargetPickRequest.h"

#include "messages/MsgBattleMap2532.h"
#include "platform/data/ClientData.h"

void CTargetPickRequest::Clear() {
    m_idCursorData = 0;
    m_idRequest = 0;
}

void CTargetPickRequest::Set(DWORD idCursorData, DWORD idRequest) {
    m_idCursorData = idCursorData;
    m_idRequest = idRequest;
}

void CTargetPickRequest::Cancel() { Answer(0); }

void CTargetPickRequest::Answer(unsigned idTarget) {
    CMsgBattleMap2532 msg;
    if (msg.Create(2, m_idRequest, idTarget)) msg.Send();
}

const char* CTargetPickRequest::GetCursorName() const {
    IClientDataMgr* pMgr = QueryClientDataMgr();
    if (!pMgr) return nullptr;
    platform::data::IClientDataTable78* pTable = pMgr->GetTable78();
    if (!pTable) return nullptr;
    const platform::data::CCursorInfo* pInfo = pTable->Find(m_idCursorData);
    // The pointer belongs to the table's entry, so it is good only while that entry stays
    // unchanged.
    return pInfo ? pInfo->strName.c_str() : nullptr;
}
