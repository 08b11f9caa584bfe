/*
 * Reads a page of broadcasts into the hero's list 0. The announced count is checked before the
 * list is changed; then flag 0 empties it, the records are appended in packet order, and flag 1
 * posts the page number once they are in.
 */
#include "messages/MsgHeroList1128.h"

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgReader.h"
#include "views/ChatLinkMgr.h"

void CMsgHeroList1128::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    const DWORD dwPage = r.U32(4);
    const WORD usFlag = r.U16(8);
    // A count the packet does not hold is refused whole: the page is kept.
    const int nCount = static_cast<short>(r.U16(10));
    const unsigned nAmount = nCount > 0 ? r.Count(static_cast<DWORD>(nCount), RECORD_OFFSET, RECORD_SIZE) : 0;
    if (nCount < 0 || nAmount != static_cast<unsigned>(nCount)) {
        LogMsgLimited("CMsgHeroList1128", 0, "CMsgHeroList1128: %d records announced, %u in the message", nCount,
                      nAmount);
        return;
    }
    // With flag 0 and a count of 0 the list simply ends up empty.
    if (usFlag == 0) hero.ClearBroadcast(0);
    for (unsigned i = 0; i < nAmount; ++i) {
        // Record 0 starts at 12, record 1 at 164.
        const unsigned nAt = RECORD_OFFSET + i * RECORD_SIZE;
        CHero::BroadcastRecord record;
        record.idBroadcast = r.U32(nAt);
        record.usPos = r.U16(nAt + 4);
        record.idSender = r.U32(nAt + 8);
        record.strSender = r.Text(nAt + 12, 16);
        record.usData = r.U16(nAt + 28);
        // The words arrive with chat link markup and are stored as plain text.
        record.strWords = GetChatLinkMgrEx()->MarkupToPlain(r.Text(nAt + 32, 120).c_str());
        hero.AddBroadcast(record, 0);
    }
    if (usFlag == 1) PostCmd(1227, dwPage);
}
