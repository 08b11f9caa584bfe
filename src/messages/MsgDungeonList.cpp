/*
 * Requests mission stages or the details of one mission and stores the answers in the mission
 * manager, followed by a window command.
 */
#include "messages/MsgDungeonList.h"

#include "base/PostCmd.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "views/MissionManager.h"

// The header is written once here, and the Create with an action relies on it because it fills in
// just its two fields.
CMsgDungeonList::CMsgDungeonList() { msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE); }

BOOL CMsgDungeonList::Create(int nAction, DWORD idMission) {
    msgbuild::PutWord(m_bufMsg + 4, static_cast<WORD>(nAction));
    msgbuild::PutDword(m_bufMsg + 8, idMission);
    return TRUE;
}

void CMsgDungeonList::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    CMissionManager* pMgr = GetMissionManager();
    switch (reader.U16(4)) {
        case 1: {
            pMgr->ClearStages();
            pMgr->ClearTypeRecords();
            const unsigned nEntries = reader.Count(reader.U16(6), ENTRY_AT, ENTRY_SIZE);
            for (unsigned i = 0; i < nEntries; ++i) {
                const unsigned nAt = ENTRY_AT + i * ENTRY_SIZE;
                // The third value has 24 bits, a word and a byte above it: 0x1234 and 0x05 give
                // 0x051234.
                pMgr->AddStage(reader.U32(nAt), reader.U32(nAt + 4),
                               reader.U16(nAt + 8) | (static_cast<DWORD>(reader.U8(nAt + 10)) << 16));
            }
            PostCmd(3807, 0);
            break;
        }
        case 2: {
            CMissionManager::CTypeRecord record{};
            for (unsigned k = 0; k < 16; ++k) record.dwValue[k] = reader.U32(ENTRY_AT + 4 * k);
            pMgr->SetTypeRecord(record);
            // The word at 16 is the low half of the record's second value, passed on as the
            // command's parameter.
            PostCmd(3808, reader.U16(16));
            break;
        }
        default: break;
    }
}
