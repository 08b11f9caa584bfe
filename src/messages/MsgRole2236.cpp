#include "messages/MsgRole2236.h"

#include "messages/MsgBuild.h"

CMsgRole2236::CMsgRole2236() { msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE); }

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
