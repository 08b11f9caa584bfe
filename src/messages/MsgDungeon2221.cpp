/*
 * Requests an instance list and stores the received one in the mission manager. The word at 4
 * selects which of two lists the records belong to, and that list is prepared before the records
 * are added. The types met on the way are collected and handed over for one query at the end, then
 * the window command is posted.
 */
#include "messages/MsgDungeon2221.h"

#include <cstring>
#include <vector>

#include "base/PostCmd.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "views/MissionManager.h"

namespace {

// Join-list times up to an hour are countdowns; longer ones mark the entry.
constexpr DWORD kCountdownLimit = 3601;
constexpr WORD kLongEntryStatus = 4;

}  // namespace

BOOL CMsgDungeon2221::Create(DWORD dwData) {
    std::memset(m_bufMsg, 0, MSG_SIZE);
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, dwData);
    return TRUE;
}

void CMsgDungeon2221::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const bool bFirst = reader.U16(4) == 1;
    // Only the records the packet holds are read.
    const unsigned nRecords = reader.Count(reader.U16(6), HEAD_SIZE, RECORD_SIZE, (MSG_BUF_SIZE - HEAD_SIZE) / RECORD_SIZE);
    CMissionManager* pMgr = GetMissionManager();
    pMgr->ClearListOnce(bFirst);
    const DWORD dwNow = static_cast<DWORD>(platform::clock::Now());
    std::vector<int> vecType;
    for (unsigned i = 0; i < nRecords; ++i) {
        const unsigned nAt = HEAD_SIZE + RECORD_SIZE * i;
        CMissionManager::CListEntry entry{};
        entry.dwKey = reader.U32(nAt);
        entry.dwType = reader.U32(nAt + 4);
        entry.dwTime = reader.U32(nAt + 8);
        entry.usCount = reader.U16(nAt + 12);
        entry.usStatus = reader.U16(nAt + 14);
        entry.dwE = reader.U32(nAt + 16);
        entry.dwF = reader.U32(nAt + 20);
        if (!bFirst) {
            // A countdown is turned into an end time on the local clock: 600 received when the
            // clock shows 1000 is stored as 1600. A value of 3601 or more keeps its number and
            // changes the status instead.
            if (entry.dwTime < kCountdownLimit)
                entry.dwTime += dwNow;
            else
                entry.usStatus = kLongEntryStatus;
        }
        // Types are collected as they come, so one that occurs in two records is listed twice.
        vecType.push_back(static_cast<int>(entry.dwType));
        pMgr->AddListEntry(entry, bFirst);
    }
    pMgr->SendTypeQuery(vecType);
    PostCmd(3800, 0);
}
