/*
 * Fills mercenary requests and applies two received actions: 2 adds task ids to the hero and 6
 * sets one value. Both post a command once the hero holds the new data.
 */
#include "messages/MsgMercenary.h"

#include <cstring>

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace {
constexpr unsigned kTaskAt = 10;
}

BOOL CMsgMercenary::Create(int nAction, DWORD dwData1, DWORD dwData2) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutHeader(m_bufMsg, SENT_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, static_cast<WORD>(nAction));
    msgbuild::PutDword(m_bufMsg + 6, dwData1);
    if (nAction != 1 && nAction != 5) msgbuild::PutDword(m_bufMsg + 10, dwData2);
    return TRUE;
}

void CMsgMercenary::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    switch (reader.U16(4)) {
        case 2: {
            const int nAmount = reader.I32(6);
            // Checked while still signed, because the cast below would turn -1 into 4294967295.
            if (nAmount <= 0) break;
            const unsigned nTasks = reader.Count(static_cast<DWORD>(nAmount), kTaskAt, 4);
            // Ids are added to those the hero already has; nothing is cleared here first.
            for (unsigned i = 0; i < nTasks; ++i) g_objHero.AddMercenaryTask(reader.U32(kTaskAt + 4 * i));
            PostCmd(1187, 0);
            break;
        }
        case 6:
            g_objHero.SetMercenaryValue(reader.U32(6));
            PostCmd(1188, reader.U32(6));
            break;
        default: break;
    }
}
