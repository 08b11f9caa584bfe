#include "messages/MsgDungeon2221.h"

#include <cstring>
#include <vector>

#include "base/PostCmd.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "views/MissionManager.h"

namespace {

constexpr DWORD kLongMissionSeconds = 3600;
constexpr WORD kLongMissionState = 4;

}  // namespace

BOOL CMsgDungeon2221::Create(DWORD dwData) {
    std::memset(m_bufMsg, 0, MSG_SIZE);
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, dwData);
    return TRUE;
}

void CMsgDungeon2221::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const BOOL bAsSent = reader.U16(4) == 1 ? TRUE : FALSE;
    // Only the records the packet holds are read.
    const unsigned nRecords = reader.Count(reader.U16(6), HEAD_SIZE, RECORD_SIZE, (MSG_BUF_SIZE - HEAD_SIZE) / RECORD_SIZE);
    CMissionManager* pMgr = GetMissionManager();
    pMgr->SetListMode(bAsSent);
    const DWORD dwNowSeconds = timeGetTime() / 1000;
    std::vector<DWORD> vecKey;
    for (unsigned i = 0; i < nRecords; ++i) {
        const unsigned nAt = HEAD_SIZE + RECORD_SIZE * i;
        CMissionManager::CMissionRecord record{};
        record.idRecord = reader.U32(nAt);
        record.dwKey = reader.U32(nAt + 4);
        record.dwTime = reader.U32(nAt + 8);
        record.usValue = reader.U16(nAt + 12);
        record.usState = reader.U16(nAt + 14);
        for (unsigned k = 0; k < 8; ++k) record.ucValues[k] = reader.U8(nAt + 16 + k);
        if (!bAsSent) {
            if (record.dwTime > kLongMissionSeconds) record.usState = kLongMissionState;
            record.dwTime += dwNowSeconds;
        }
        vecKey.push_back(record.dwKey);
        pMgr->AddMissionRecord(record, bAsSent);
    }
    pMgr->SetMissionKeys(vecKey);
    PostCmd(3800, 0);
}
