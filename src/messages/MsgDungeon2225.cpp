/*
 * Sends a mission invitation action and turns received records into invitations held by the
 * mission manager. The action byte is passed along with each record, and only action 2 announces
 * the new data with a window command.
 */
#include "messages/MsgDungeon2225.h"

#include <cstring>
#include <new>

#include "base/PostCmd.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "views/MissionManager.h"

BOOL CMsgDungeon2225::Create(int nAction, DWORD dwData) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutHeader(m_bufMsg, SENT_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(nAction);
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    return TRUE;
}

void CMsgDungeon2225::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const BYTE ucAction = reader.U8(4);
    // The record count is taken from the packet through Count, which is given the record start and
    // size to work with.
    const unsigned nRecords = reader.Count(reader.U32(12), RECORD_AT, RECORD_SIZE);
    CMissionManager* pMgr = GetMissionManager();
    for (unsigned i = 0; i < nRecords; ++i) {
        const unsigned nAt = RECORD_AT + i * RECORD_SIZE;
        auto* pInvite = new (std::nothrow) CMissionManager::CInvite{};
        // When memory runs out the remaining records are dropped, while those already added stay
        // and the command below can still be posted.
        if (!pInvite) break;
        pInvite->dwA = reader.U8(nAt);
        pInvite->dwB = reader.U32(nAt + 4);
        pInvite->dwC = reader.U32(nAt + 8);
        pInvite->dwD = reader.U32(nAt + 12);
        reader.Text(nAt + 16, 16, pInvite->szName, sizeof(pInvite->szName));
        // The pointer is handed to the manager and not released here.
        pMgr->AddInvite(ucAction, pInvite);
    }
    if (ucAction == 2) PostCmd(3702, 0);
}
