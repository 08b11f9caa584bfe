/*
 * Builds and handles the role script message. The four builders share SetAction for the header,
 * action and role id, then write their own fields; Process reads the same offsets and hands the
 * values to the addressed role.
 */
#include "messages/MsgRole2236.h"

#include "map/GameMapManager.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "role/Player.h"

CMsgRole2236::CMsgRole2236() { msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE); }

// Bytes from 12 on are left alone, so a reused object keeps what an earlier builder wrote there.
void CMsgRole2236::SetAction(WORD usAction, OBJID idRole) {
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutWord(m_bufMsg + 4, usAction);
    msgbuild::PutDword(m_bufMsg + 8, idRole);
}

BOOL CMsgRole2236::CreateTrigger(OBJID idRole, DWORD idTrigger, DWORD dwParam) {
    SetAction(ACTION_TRIGGER, idRole);
    msgbuild::PutDword(m_bufMsg + 12, idTrigger);
    msgbuild::PutDword(m_bufMsg + 16, dwParam);
    return TRUE;
}

BOOL CMsgRole2236::CreateTotal(OBJID idRole, DWORD dwTotal) {
    SetAction(ACTION_TOTAL, idRole);
    msgbuild::PutDword(m_bufMsg + 20, dwTotal);
    return TRUE;
}

BOOL CMsgRole2236::CreateReset(OBJID idRole) {
    SetAction(ACTION_RESET, idRole);
    return TRUE;
}

BOOL CMsgRole2236::CreateStep(OBJID idRole, WORD usStep) {
    SetAction(ACTION_STEP, idRole);
    msgbuild::PutWord(m_bufMsg + 24, usStep);
    return TRUE;
}

void CMsgRole2236::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    const OBJID idRole = reader.U32(8);
    // Id 0 is never looked up; it ends the handling just as an unknown role does.
    CPlayer* pRole = idRole ? GetGameMapManager()->FindRoleInAllMaps(idRole, TRUE) : nullptr;
    if (!pRole) return;
    const int idTrigger = static_cast<int>(reader.U32(12));
    const int nParam = static_cast<int>(reader.U32(16));
    switch (reader.U16(4)) {
        case ACTION_TRIGGER:
            pRole->ExecTrigger(idTrigger, nParam, 0);
            break;
        case ACTION_TOTAL:
            // The total at 20 fills the third argument, which the plain trigger passes as 0; the
            // trigger id and parameter are read from 12 and 16 for both.
            pRole->ExecTrigger(idTrigger, nParam, static_cast<int>(reader.U32(20)));
            break;
        case ACTION_STEP:
            pRole->OnScriptStepDone(idTrigger, reader.U16(24));
            break;
        default:
            break;
    }
}
