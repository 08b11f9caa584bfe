/*
 * Hands the entries of a message, an id and two 16-bit values each, to the corps war for kind 1 or
 * to the tutor members for kind 2; other kinds change nothing.
 */
#include "messages/MsgActivity1034.h"

#include "messages/MsgReader.h"
#include "social/Tutor.h"
#include "views/CorpsWarManager.h"

void CMsgActivity1034::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const WORD usKind = reader.U16(4);
    const unsigned nEntries = reader.Count(reader.U16(6), ENTRY_AT, ENTRY_SIZE);
    if (usKind == 1) {
        CCorpsWarManager* pWar = GetCorpsWarManager();
        for (unsigned i = 0; i < nEntries; ++i) {
            const unsigned nAt = ENTRY_AT + i * ENTRY_SIZE;
            pWar->UpdateMarkPos(reader.U32(nAt), reader.U16(nAt + 4), reader.U16(nAt + 6));
        }
    } else if (usKind == 2) {
        ITutor* pTutor = GetTutor();
        if (!pTutor) return;
        // Zeroing the members first keeps those without an entry in this message from showing old
        // values.
        for (int i = 0; i < pTutor->GetMemberAmount(); ++i)
            pTutor->SetMemberValues(pTutor->GetMemberByIndex(i)->idRole, 0, 0, 0);
        for (unsigned i = 0; i < nEntries; ++i) {
            const unsigned nAt = ENTRY_AT + i * ENTRY_SIZE;
            pTutor->SetMemberValues(reader.U32(nAt), reader.U16(nAt + 4), reader.U16(nAt + 6), 1);
        }
    }
}
