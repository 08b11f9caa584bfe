/*
 * Copies kind and value pairs into the mercenary helper, then posts its commands.
 */
#include "messages/MsgMercenary2531.h"

#include "base/PostCmd.h"
#include "messages/MsgReader.h"
#include "views/MercenaryHelper.h"

void CMsgMercenary2531::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const BYTE ucAction = reader.U8(4);
    if (ucAction != 1 && ucAction != 2) return;
    // Action 2 carries one entry whatever its count says.
    const unsigned nEntries = reader.Count(ucAction == 2 ? 1 : reader.U32(12), ENTRY_AT, ENTRY_SIZE);
    CMercenaryHelper* pHelper = GetMercenaryHelper();
    for (unsigned i = 0; i < nEntries; ++i) {
        const unsigned nAt = ENTRY_AT + i * ENTRY_SIZE;
        // The kind is an entry's first byte and the value its last four, so entry 1 is read at 28
        // and 32.
        pHelper->SetValue(reader.U8(nAt), reader.I32(nAt + 4));
    }
    PostCmd(4031, 38);
    if (ucAction == 2) PostCmd(3968, 0);
}
