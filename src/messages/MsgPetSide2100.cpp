#include "messages/MsgPetSide2100.h"

#include <cstring>

#include "base/PostCmd.h"
#include "creatures/PairActionManager.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

BOOL CMsgPetSide2100::Create(int nAction, int nKind, DWORD dwData1, DWORD dwData2, int nSide) {
    return Create(nAction, nKind, dwData1, dwData2, 0, nSide);
}

BOOL CMsgPetSide2100::Create(int nAction, int nKind, DWORD dwData1, DWORD dwData2, DWORD dwData3, int nSide) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, dwData1);
    msgbuild::PutDword(m_bufMsg + 8, dwData2);
    m_bufMsg[12] = static_cast<char>(nAction);
    m_bufMsg[13] = static_cast<char>(nKind);
    m_bufMsg[14] = static_cast<char>(nSide);
    msgbuild::PutDword(m_bufMsg + 16, dwData3);
    msgbuild::PutDword(m_bufMsg + 24, static_cast<DWORD>(-1));
    return TRUE;
}

void CMsgPetSide2100::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    CPairActionManager* pMgr = GetPairActionManager();
    if (!pMgr) return;
    const DWORD dwData1 = reader.U32(4), dwData2 = reader.U32(8), dwData3 = reader.U32(16);
    const DWORD dwData4 = reader.U32(20), dwData5 = reader.U32(24);
    const int nKind = reader.U8(13);
    pMgr->SetSide(reader.U8(14));
    const BYTE ucAction = reader.U8(12);
    switch (ucAction) {
        case 0:
            pMgr->StoreContest(dwData1, nKind, static_cast<WORD>(dwData3));
            PostCmd(1969, 1);
            break;
        case 1: pMgr->SetEntry(pMgr->GetSide(), nKind, 1, dwData2, 0, 0); break;
        case 2:
            pMgr->SetEntry(pMgr->GetSide(), nKind, 0, pMgr->GetSide() == 1 ? dwData2 : dwData1, dwData3, dwData4);
            break;
        case 3:
        case 4: pMgr->SetResult(dwData1, dwData2, nKind, ucAction, static_cast<WORD>(dwData3), dwData5); break;
        case 5: pMgr->EndContest(dwData1, dwData2, nKind, dwData5); break;
        case 6: pMgr->SetContestValue(dwData1, dwData3, dwData4); break;
        default: break;
    }
}

BOOL CMsgPetSide2100::Create(OBJID idFirst, OBJID idSecond, BYTE ucAction, BYTE ucKind, BYTE ucMode, DWORD dwWord16,
                             DWORD dwWord20, int nDir) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, idFirst);
    msgbuild::PutDword(m_bufMsg + 8, idSecond);
    m_bufMsg[12] = static_cast<char>(ucAction);
    m_bufMsg[13] = static_cast<char>(ucKind);
    m_bufMsg[14] = static_cast<char>(ucMode);
    msgbuild::PutDword(m_bufMsg + 16, dwWord16);
    msgbuild::PutDword(m_bufMsg + 20, dwWord20);
    msgbuild::PutDword(m_bufMsg + 24, static_cast<DWORD>(nDir));
    return TRUE;
}
