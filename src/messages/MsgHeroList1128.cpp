#include "messages/MsgHeroList1128.h"

#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgReader.h"

void CMsgHeroList1128::Process(void* /*pInfo*/) {
    const CMsgReader r(*this);
    CHero& hero = g_objHero;
    const DWORD dwPage = r.U32(4);
    const WORD usFlag = r.U16(8);
    if (usFlag == 0) hero.ClearBroadcast(0);
    const unsigned nAmount = r.Count(r.U16(10), RECORD_OFFSET, RECORD_SIZE);
    for (unsigned i = 0; i < nAmount; ++i) {
        const unsigned nAt = RECORD_OFFSET + i * RECORD_SIZE;
        CHero::BroadcastRecord record;
        record.idBroadcast = r.U32(nAt);
        record.usPos = r.U16(nAt + 4);
        record.idSender = r.U32(nAt + 8);
        record.strSender = r.Text(nAt + 12, 16);
        record.usData = r.U16(nAt + 28);
        record.strWords = r.Text(nAt + 32, 120);
        hero.AddBroadcast(record, 0);
    }
    if (usFlag == 1) PostCmd(1227, dwPage);
}
