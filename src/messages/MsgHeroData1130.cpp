/*
 * Fills the hero's two pigeon record lists from pages of 120-byte lines. Process first checks the
 * announced count against the packet, then empties the list on page 0, appends the lines and, on
 * page 1, posts a command that differs by list. Pages have to arrive in order, since lines are
 * added as they come.
 */
#include "messages/MsgHeroData1130.h"

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgReader.h"

void CMsgHeroData1130::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const WORD usKind = reader.U16(4);
    const WORD usPage = reader.U16(12);
    // A count the packet does not hold is refused whole: the list is kept.
    const int nCount = static_cast<short>(reader.U16(14));
    const unsigned nRecords = nCount > 0 ? reader.Count(static_cast<DWORD>(nCount), RECORD_AT, RECORD_SIZE) : 0;
    // The signed reading makes 0xFFFF a count of -1, which is refused here before a list is
    // touched.
    if (nCount < 0 || nRecords != static_cast<unsigned>(nCount)) {
        LogMsgLimited("CMsgHeroData1130", 0, "CMsgHeroData1130: %d records announced, %u in the message", nCount,
                      nRecords);
        return;
    }
    // Only page 0 clears; later pages add to what is there.
    if (usPage == 0) {
        if (usKind == 1) g_objHero.ClearPigeonRecords1();
        if (usKind == 2) g_objHero.ClearPigeonRecords2();
    }
    for (unsigned i = 0; i < nRecords; ++i) {
        const unsigned nAt = RECORD_AT + i * RECORD_SIZE;
        CHero::CPigeonRecord line;
        line.id = reader.U32(nAt);
        line.usValue1 = reader.U16(nAt + 8);
        line.dwValue = reader.U32(nAt + 12);
        line.strName = reader.Text(nAt + 16, 16);
        line.usValue2 = reader.U16(nAt + 32);
        line.strWords = reader.Text(nAt + 36, 84);
        if (usKind == 1)
            g_objHero.AddPigeonRecord1(line);
        else
            g_objHero.AddPigeonRecord2(line);
    }
    if (usPage == 1) PostCmd(usKind == 1 ? 1247 : 1248, reader.U32(8));
}
