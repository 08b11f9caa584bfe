/*
 * Builds and handles the task board packet. Process branches on the action byte at 4: 103 updates
 * a single task, 104 loads one page of tasks, and the others end in posted commands, notices or a
 * chat line. Both task branches decode through ReadTask, hand the records to the board manager and
 * post 4124 afterwards. HeroLevelProgressText reads only the hero's own data and supplies the text
 * for action 107.
 */
#include "messages/MsgFamilyTask2520.h"

#include <climits>

#include <cstdio>
#include <cstring>
#include <string>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/UiNotice.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "platform/core/Clock.h"
#include "social/TaskBoardManager.h"

namespace {

// All positions are offsets from the start of the packet. Both callers use the same spacing from
// the id: 8 to the publisher, 24 to the packed word, 32 to the taker, 56 to the value and 64 to
// the last number.
CTaskRecord ReadTask(const CMsgReader& reader, unsigned nId, unsigned nPublisher, unsigned nPacked, unsigned nTaker,
                     unsigned nValue, unsigned nFurther) {
    CTaskRecord record{};
    record.idTask = static_cast<int>(reader.U32(nId));
    CTaskBoardManager::SplitPacked(reader.U32(nPacked), record);
    reader.Text(nPublisher, 16, record.szPublisher, sizeof record.szPublisher);
    reader.Text(nTaker, 16, record.szTaker, sizeof record.szTaker);
    record.nTaskValue = static_cast<int>(reader.U32(nValue));
    record.nFurther = static_cast<int>(reader.U32(nFurther));
    return record;
}

}  // namespace

// Example: level 12 with 690 experience of 2000 needed gives 690 * 1000 / 2000 = 345 thousandths,
// printed as 12.345. A need of 0 or below counts as no progress, which also keeps the division
// from dividing by zero.
std::string HeroLevelProgressText() {
    const int nLevel = g_objHero.GetLevel();
    const long long i64Need = g_objHero.CheckLevelData(0, nLevel);
    // In 128 bits: any experience the server names, times 1,000, fits.
    const __int128 i128Thousandths = i64Need > 0 ? static_cast<__int128>(g_objHero.GetExp()) * 1000 / i64Need : 0;
    // A small need can push the quotient past 64 bits, so it is clamped before it is narrowed.
    const long long i64Thousandths = i128Thousandths > LLONG_MAX   ? LLONG_MAX
                                     : i128Thousandths < LLONG_MIN ? LLONG_MIN
                                                                   : static_cast<long long>(i128Thousandths);
    char szText[64];
    if (nLevel < g_objHero.GetLevUpExp(0))
        std::snprintf(szText, sizeof(szText), "%0.3f", nLevel + static_cast<double>(i64Thousandths) * 0.001);
    else
        std::snprintf(szText, sizeof(szText), "%s", GameText(290301));
    return szText;
}

// The whole buffer is cleared first, so bytes 5 to 7 and those from 16 on go out as zero. The
// action is cut to one byte.
BOOL CMsgFamilyTask2520::Create(int nAction, DWORD id, DWORD dwSecond) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(nAction);
    msgbuild::PutDword(m_bufMsg + 8, id);
    msgbuild::PutDword(m_bufMsg + 12, dwSecond);
    return TRUE;
}

void CMsgFamilyTask2520::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const DWORD id = reader.U32(8);
    const DWORD dwSecond = reader.U32(12);
    CTaskBoardManager* pBoard = GetTaskBoardManager();
    switch (reader.U8(4)) {
        case 101:
            PostCmd(4031, 26);
            PostCmd1126(127, id);
            break;
        case 103: {
            const CTaskRecord record = ReadTask(reader, 8, 16, 32, 40, 64, 72);
            const int idTask = record.idTask;
            // The hero is recognised as the taker by name, not by id.
            if (std::strcmp(record.szTaker, g_objHero.GetName()) == 0) {
                pBoard->SetTakenTask(record.nTaskValue);
                // The packet gives the time left in minutes: 5 becomes 300,000 ms on top of the
                // present clock value.
                pBoard->SetDeadline(timeGetTime() + reader.U32(68) * 60000u);
                pBoard->SetCurrentTaskId(idTask);
            } else if (idTask == pBoard->GetCurrentTaskId()) {
                // The hero's current task has come back with another taker or with none, so the
                // hero no longer holds it; -1 replaces the task value.
                pBoard->RemoveTask(idTask);
                pBoard->SetTakenTask(-1);
            }
            // This covers the hero's own task too. It has to come before UpdateTask, which
            // receives the record whether or not there is a taker.
            if (record.szTaker[0] != 0) pBoard->RemoveTask(idTask);
            pBoard->UpdateTask(record);
            PostCmd(4124, 0);
            break;
        }
        case 104: {
            const BYTE ucType = reader.U8(20);
            // For this action the numbers at 8 and 12 are not ids: they hold the page amount and
            // the page these records belong to.
            pBoard->SetPageAmount(ucType, static_cast<int>(id));
            const int nPage = static_cast<int>(dwSecond);
            const unsigned nRecords = reader.Count(reader.U32(16), RECORD_AT, RECORD_SIZE);
            for (unsigned i = 0; i < nRecords; ++i) {
                const unsigned nAt = RECORD_AT + i * RECORD_SIZE;
                CTaskRecord record = ReadTask(reader, nAt, nAt + 8, nAt + 24, nAt + 32, nAt + 56, nAt + 64);
                record.dwPacked = reader.U32(nAt + 24);
                pBoard->AddTask(ucType, record, nPage);
            }
            PostCmd(4124, 0);
            break;
        }
        case 105:
            // Equal numbers post 129 with their double, a larger first number posts 130 with
            // double the second, and a smaller one shows nothing: 5 and 5 give 129 with 10, 7 and
            // 5 give 130 with 10.
            if (id == dwSecond)
                CUiNotice::PostValue(129, static_cast<int>(2 * id));
            else if (id > dwSecond)
                CUiNotice::PostValue(130, static_cast<int>(2 * dwSecond));
            break;
        case 106: {
            if (reader.GetStrAmount(PACK_AT) != 1) break;
            unsigned idRole = 0, nNumber = 0;
            char szName[64] = {};
            const std::string text = reader.GetString(PACK_AT, 0);
            // All three parts must parse, as in "12 7 Ann". The width of 63 leaves room for the
            // terminator, and the name ends at the first blank.
            if (std::sscanf(text.c_str(), "%u %u %63s", &idRole, &nNumber, szName) != 3) break;
            // News about the hero ends here, so neither the chat line nor command 3965 follows.
            if (idRole == g_objHero.GetID()) break;
            char szLine[256] = {};
            if (FormatGameText(szLine, sizeof(szLine), GameText(290403), {static_cast<const char*>(szName), nNumber}))
                g_objChatMsgManager.AddMsg(szLine, 2005, 0xff0000, 0, 0, 0);
            PostCmd(3965, 0);
            break;
        }
        case 107:
            // The packet's string only has to be present; the notice text is worked out from the
            // hero's level instead.
            if (reader.GetStrAmount(PACK_AT) != 1) break;
            CUiNotice::PostText(128, 1, HeroLevelProgressText().c_str());
            break;
        case 108: PostCmd(3966, 0); break;
        default: break;
    }
}
