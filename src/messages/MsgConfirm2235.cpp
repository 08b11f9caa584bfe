/*
 * Builds the ceremony requests and turns each received action code into a call on the wedding
 * manager or a posted window command.
 */
#include "messages/MsgConfirm2235.h"

#include "base/PostCmd.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "views/WeddingMgr.h"

CMsgConfirm2235::CMsgConfirm2235() { msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE); }

BOOL CMsgConfirm2235::Create(int nAction) {
    // The constructor has already written the size and type, so only the action byte is set here.
    m_bufMsg[4] = static_cast<char>(nAction);
    return TRUE;
}

void CMsgConfirm2235::Process(void*) {
    const CMsgReader reader(*this);
    CWeddingMgr* pMgr = GetWeddingMgr();
    if (!pMgr) return;
    switch (reader.U8(4)) {
        case 1: pMgr->Start(); return;
        case 2: pMgr->End(TRUE); return;
        case 3: PostCmd1129(1010); return;
        case 4:
            pMgr->SetCouple(reader.U32(8), reader.U32(12));
            pMgr->SetMap(reader.U32(16));
            return;
        case 6: pMgr->End(FALSE); return;
        default: return;
    }
}
