/*
 * Sends a three-value team request and builds the team record from the answer. The first name has
 * a fixed field at 24 and the others come from the string pack, so they are joined into one name
 * array before the manager gets the record.
 */
#include "messages/MsgDungeon2226.h"

#include <cstring>
#include <new>

#include "base/BaseFunc.h"
#include "base/PostCmd.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "views/MissionManager.h"

BOOL CMsgDungeon2226::Create(DWORD dwData1, DWORD dwData2, DWORD dwData3) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutHeader(m_bufMsg, SENT_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(dwData3 & 0xff);
    msgbuild::PutDword(m_bufMsg + 8, dwData2);
    msgbuild::PutDword(m_bufMsg + 12, dwData1);
    return TRUE;
}

void CMsgDungeon2226::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    auto* pRecord = new (std::nothrow) CMissionManager::CTeamRecord{};
    if (!pRecord) return;
    for (unsigned k = 0; k < 3; ++k) pRecord->dwValue[k] = reader.U32(12 + 4 * k);
    reader.Text(24, 16, pRecord->szName[0], sizeof(pRecord->szName[0]));
    // The record holds the first name and at most 19 more.
    unsigned nStrings = reader.GetStrAmount(PACK_AT);
    // Slot 0 is taken by the fixed name, so one slot fewer is left for the pack. With 25 strings,
    // 19 are copied and dwNames becomes 20.
    if (nStrings > CMissionManager::MAX_TEAM_NAME - 1) nStrings = CMissionManager::MAX_TEAM_NAME - 1;
    for (unsigned i = 0; i < nStrings; ++i)
        SafeStrCopy(pRecord->szName[i + 1], sizeof(pRecord->szName[i + 1]), reader.GetString(PACK_AT, i).c_str());
    pRecord->dwNames = nStrings + 1;
    // The manager receives the pointer itself; the record is complete by now and is not touched or
    // released here afterwards.
    GetMissionManager()->SetTeamRecord(pRecord);
    PostCmd(3702, 0);
}
