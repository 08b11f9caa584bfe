/*
 * Turns received task records into changes of the hero's task manager and posts a command for the
 * rest of the client after them. Process checks the type, limits the record count to what the
 * packet holds, then copies the 52-byte records out one by one and hands them on. Types 4 and 5
 * only print a chat line, and type 1 carries a bare task id instead of records. Create fills the
 * same message for sending.
 */
#include "messages/MsgGemEffect.h"

#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "hero/HeroTaskMgr.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace {
constexpr DWORD kGemChannel = 2005;
constexpr DWORD kGemColour = 0xff0000;
}  // namespace

BOOL CMsgGemEffect::Create(WORD usType, DWORD idTask, DWORD idHero) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, usType);
    msgbuild::PutDword(m_bufMsg + 8, idHero);
    msgbuild::PutDword(m_bufMsg + 16, idTask);
    return TRUE;
}

void CMsgGemEffect::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const WORD usType = reader.U16(4);
    // The type is unsigned, so this single test keeps it within 0 to 7.
    if (usType > 7) return;
    CHeroTaskMgr* pTask = GetHeroTask();
    const int nCount = reader.I32(12);
    // A negative count must not reach the cast, where -1 would turn into 4294967295; zero and
    // below mean no records.
    const unsigned nRecords =
        nCount > 0 ? reader.Count(static_cast<DWORD>(nCount), RECORD_OFFSET, RECORD_SIZE, MAX_RECORDS) : 0;
    auto record = [&reader](unsigned i) {
        CHeroTaskMgr::CTaskRecord rec{};
        // Record 0 starts at 16 and record 1 at 68, so 19 records end at 1004.
        reader.Bytes(RECORD_OFFSET + RECORD_SIZE * i, RECORD_SIZE, rec.ucBytes);
        return rec;
    };
    switch (usType) {
    case 1: {
        // Here offset 16 holds the task id itself, and the count at 12 plays no part.
        const DWORD idTask = reader.U32(16);
        pTask->ClearTaskDone(idTask);
        pTask->RemoveTask(idTask);
        PostCmd(3931, idTask);
        break;
    }
    case 3:
        for (unsigned i = 0; i < nRecords; ++i) {
            const DWORD idTask = record(i).GetTaskId();
            pTask->SetTaskDone(idTask);
            PostCmd(4141, idTask);
        }
        break;
    case 4:
        g_objChatMsgManager.AddMsgById(290072, kGemChannel, kGemColour);
        break;
    case 5:
        g_objChatMsgManager.AddMsgById(290073, kGemChannel, kGemColour);
        break;
    case 6:
        // The effect is tested first so that a repeated type 6 does not stack it.
        if (!g_objHero.m_objEffect.Test("gem94")) g_objHero.m_objEffect.Add("gem94");
        for (unsigned i = 0; i < nRecords; ++i) pTask->UpdateTask(record(i));
        PostCmd(3710, 0);
        break;
    // All three update the task; they differ in the commands that follow, and type 7 posts none.
    default:  // 0, 2 and 7
        for (unsigned i = 0; i < nRecords; ++i) {
            const CHeroTaskMgr::CTaskRecord rec = record(i);
            pTask->UpdateTask(rec);
            if (usType == 0) {
                PostCmd(3753, rec.GetTaskId());
                PostCmd(4259, rec.GetTaskId());
            } else if (usType == 2) {
                PostCmd(4132, rec.GetTaskId());
            }
        }
        break;
    }
}
