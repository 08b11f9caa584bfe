/*
 * Replaces the hero's purchase requests with the entries of a received message, then posts two
 * commands that carry values from the same message. The old list is cleared before the count is
 * looked at, so a message without entries empties it.
 */
#include "messages/MsgTitleList.h"

#include "base/DebugLog.h"
#include "base/PostCmd.h"
#include "hero/Hero.h"
#include "messages/MsgReader.h"

namespace {
constexpr DWORD kCmdRequestsChanged = 1413;
constexpr DWORD kCmdRequestList = 1411;
}  // namespace

void CMsgTitleList::Process(void*) {
    const CMsgReader reader(*this);
    CHero& hero = g_objHero;
    hero.ClearPurchaseRequests();
    // The count is read as signed, so 0xFFFF is -1 and counts as no entries.
    const int nAmount = static_cast<short>(reader.U16(AMOUNT_AT));
    const unsigned nEntries = nAmount > 0 ? reader.Count(static_cast<DWORD>(nAmount), ENTRIES_AT, ENTRY_SIZE) : 0;
    if (nAmount > 0 && nEntries < static_cast<unsigned>(nAmount))
        LogMsgLimited("CMsgTitleList", nAmount, "CMsgTitleList: %d entries announced, %u in the message", nAmount,
                      nEntries);
    for (unsigned i = 0; i < nEntries; ++i) {
        const unsigned nAt = ENTRIES_AT + i * ENTRY_SIZE;
        // One number packs two values: 1234 splits into 12 and 34.
        const DWORD dwCode = reader.U32(nAt + 8);
        hero.AddPurchaseRequest({reader.U32(nAt), dwCode / 100, dwCode % 100, reader.U32(nAt + 12),
                                 reader.U32(nAt + 16), reader.U32(nAt + 20)});
    }
    PostCmd(kCmdRequestsChanged, reader.U32(8));
    // The first entry's code is shifted one decimal place to make room for the word at 4: code
    // 1234 and word 3 give 12343.
    PostCmd(kCmdRequestList, reader.U16(4) + 10 * reader.U32(ENTRIES_AT + 8));
}
