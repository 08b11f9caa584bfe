// The action builders whose leading word is a value given by the caller.
#include "hero/Hero.h"
#include "messages/MsgAction.h"
#include "messages/MsgBuild.h"

namespace {

// Clears the packet and writes the header, the leading word, the role, the
// code and the data; the rest stays 0.
void ActionFormPut(char* pBuf, DWORD dwValue, OBJID idUser, DWORD dwData, int nAction) {
    // The whole buffer is cleared here, so a builder must write its cell, direction or key after
    // this call; written earlier they would be lost.
    std::memset(pBuf, 0, CNetMsg::MSG_BUF_SIZE);
    msgbuild::PutHeader(pBuf, CMsgAction::MSG_SIZE, CMsgAction::MSG_TYPE);
    // The builders share one layout: leading word at 4, role at 8, cell x at 12 and y at 14,
    // direction at 16, data at 20 and code at 24.
    msgbuild::PutDword(pBuf + 4, dwValue);
    msgbuild::PutDword(pBuf + 8, idUser);
    msgbuild::PutDword(pBuf + 20, dwData);
    // The field is 16 bits wide, so only the low word of the code is sent.
    msgbuild::PutWord(pBuf + 24, static_cast<WORD>(nAction));
}

// The marker is made with the hero's id, even when the builder is given another role's id for the
// packet.
DWORD ActionFormMarked(int nAction, DWORD dwData) { return ActionDataMarker(nAction, dwData, g_objHero.GetID()); }

}  // namespace

BOOL CMsgAction::CreateValued(DWORD dwValue, OBJID idUser, DWORD dwData, int nAction) {
    // The test comes before the buffer is touched, so a refused call leaves the earlier packet
    // contents as they were.
    if (dwValue == 0 || idUser == 0) return FALSE;
    ActionFormPut(m_bufMsg, dwValue, idUser, dwData, nAction);
    return TRUE;
}

// Has no role parameter: the role field is sent as 0, and the direction is added after the common
// part. The data goes in unmarked.
BOOL CMsgAction::CreateValuedDir(DWORD dwValue, int nDir, DWORD dwData, int nAction) {
    if (dwValue == 0) return FALSE;
    ActionFormPut(m_bufMsg, dwValue, 0, dwData, nAction);
    msgbuild::PutWord(m_bufMsg + 16, static_cast<WORD>(nDir));
    return TRUE;
}

// Accepts a leading value of 0 and needs only the role, whereas the overload without data refuses
// both zeros.
BOOL CMsgAction::CreateValuedMarked(DWORD dwValue, OBJID idUser, DWORD dwData, int nAction) {
    if (idUser == 0) return FALSE;
    ActionFormPut(m_bufMsg, dwValue, idUser, ActionFormMarked(nAction, dwData), nAction);
    return TRUE;
}

// Without data of its own, the marker is computed from a data value of 0.
BOOL CMsgAction::CreateValuedMarked(DWORD dwValue, OBJID idUser, int nAction) {
    if (dwValue == 0 || idUser == 0) return FALSE;
    ActionFormPut(m_bufMsg, dwValue, idUser, ActionFormMarked(nAction, 0), nAction);
    return TRUE;
}

BOOL CMsgAction::CreateValuedCell(DWORD dwValue, OBJID idUser, int nPosX, int nPosY, int nAction) {
    if (dwValue == 0 || idUser == 0) return FALSE;
    ActionFormPut(m_bufMsg, dwValue, idUser, ActionFormMarked(nAction, 0), nAction);
    // An x of 0 means no cell: y is not written either.
    if (nPosX != 0) {
        msgbuild::PutWord(m_bufMsg + 12, static_cast<WORD>(nPosX));
        msgbuild::PutWord(m_bufMsg + 14, static_cast<WORD>(nPosY));
    }
    return TRUE;
}

BOOL CMsgAction::CreateValuedDirMarked(OBJID idUser, DWORD dwValue, DWORD dwData, int nDir, int nAction) {
    // The data is tested before it is marked, so it is the caller's raw value that must not be 0.
    if (idUser == 0 || dwValue == 0 || dwData == 0) return FALSE;
    ActionFormPut(m_bufMsg, dwValue, idUser, ActionFormMarked(nAction, dwData), nAction);
    msgbuild::PutWord(m_bufMsg + 16, static_cast<WORD>(nDir));
    return TRUE;
}

// Writes x and y even when x is 0, unlike CreateValuedCell. The role stays 0 and the data is sent
// unmarked.
BOOL CMsgAction::CreateValuedCellDir(DWORD dwValue, int nPosX, int nPosY, int nDir, int nAction, DWORD dwData) {
    if (dwValue == 0) return FALSE;
    ActionFormPut(m_bufMsg, dwValue, 0, dwData, nAction);
    msgbuild::PutWord(m_bufMsg + 12, static_cast<WORD>(nPosX));
    msgbuild::PutWord(m_bufMsg + 14, static_cast<WORD>(nPosY));
    msgbuild::PutWord(m_bufMsg + 16, static_cast<WORD>(nDir));
    return TRUE;
}

// Refuses nothing: a role of 0 is accepted and the leading word is sent as 0.
BOOL CMsgAction::CreateUnstamped(OBJID idUser, DWORD dwData, int nAction) {
    ActionFormPut(m_bufMsg, 0, idUser, dwData, nAction);
    return TRUE;
}

BOOL CMsgAction::CreateKeyed(OBJID idUser, DWORD dwKey, int nAction) {
    ActionFormPut(m_bufMsg, 0, idUser, 0, nAction);
    // The key takes the four bytes that other builders use for x and y, so one packet can carry a
    // key or a cell but not both.
    msgbuild::PutDword(m_bufMsg + 12, dwKey);
    return TRUE;
}

// Only the role is checked; a leading value or key of 0 is sent as it is.
BOOL CMsgAction::CreateValuedKeyed(DWORD dwValue, OBJID idUser, DWORD dwData, int nAction, DWORD dwKey) {
    if (idUser == 0) return FALSE;
    ActionFormPut(m_bufMsg, dwValue, idUser, ActionFormMarked(nAction, dwData), nAction);
    msgbuild::PutDword(m_bufMsg + 12, dwKey);
    return TRUE;
}

// Writes a record back field by field, with its time stamp as the leading word. No field is
// checked and the data is not marked, so the caller's record must already hold the final values.
BOOL CMsgAction::Create(const Record& rec) {
    ActionFormPut(m_bufMsg, rec.dwTimeStamp, rec.idUser, rec.dwData, rec.usAction);
    msgbuild::PutWord(m_bufMsg + 12, rec.usPosX);
    msgbuild::PutWord(m_bufMsg + 14, rec.usPosY);
    msgbuild::PutWord(m_bufMsg + 16, rec.usDir);
    return TRUE;
}
