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
    const OBJID idFirst = reader.U32(4), idSecond = reader.U32(8);
    const DWORD dwWord16 = reader.U32(16), dwWord20 = reader.U32(20);
    const int nDir = static_cast<int>(reader.U32(24));
    const int nKind = reader.U8(13);
    pMgr->SetMode(reader.U8(14));
    switch (reader.U8(12)) {
        case 0:
            pMgr->OnInvitation(idFirst, nKind, dwWord16 & 0xFFFF);
            PostCmd(1969, 1);
            break;
        case 1: pMgr->OnAnswer(pMgr->GetSide(), nKind, 1, idSecond, 0, 0); break;
        case 2:
            pMgr->OnAnswer(pMgr->GetSide(), nKind, 0, pMgr->GetSide() == 1 ? idSecond : idFirst,
                           static_cast<int>(dwWord16), static_cast<int>(dwWord20));
            break;
        case 3:
        case 4: pMgr->OnBegin(idFirst, idSecond, nKind, reader.U8(12), dwWord16 & 0xFFFF, nDir); break;
        case 5: pMgr->OnEnd(idFirst, idSecond, nKind, nDir); break;
        case 6: pMgr->SetRoleCell(idFirst, static_cast<int>(dwWord16), static_cast<int>(dwWord20)); break;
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
