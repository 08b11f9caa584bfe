/*
 * Builds the three sent forms of an interaction and unpacks a received one into a Record. All
 * builders check their ids before touching the buffer and share InteractHeader for the clock, ids
 * and action. They differ in what they put at 16 to 27, so the reader must know from the action
 * which form it has.
 */
#include "messages/MsgInteract.h"

#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"
#include "network/MsgScramble.h"
#include "platform/core/Clock.h"

namespace {

void InteractHeader(char* pBuf, WORD usAction, OBJID idSender, OBJID idTarget) {
    msgbuild::PutHeader(pBuf, CMsgInteract::MSG_SIZE, CMsgInteract::MSG_TYPE);
    msgbuild::PutDword(pBuf + 4, timeGetTime());
    msgbuild::PutDword(pBuf + 8, idSender);
    msgbuild::PutDword(pBuf + 12, idTarget);
    msgbuild::PutWord(pBuf + 20, usAction);
}

}  // namespace

BOOL CMsgInteract::Create(WORD usAction, OBJID idSender, OBJID idTarget, WORD nPosX, WORD nPosY, WORD usMagicType,
                          WORD usLevel, int /*nDir*/) {
    // Only the sender is required, so a magic attack can go out with target 0 and a cell.
    if (idSender == 0) return FALSE;
    Init();
    InteractHeader(m_bufMsg, usAction, idSender, idTarget);
    msgbuild::PutWord(m_bufMsg + 16, nPosX);
    msgbuild::PutWord(m_bufMsg + 18, nPosY);
    msgbuild::PutWord(m_bufMsg + 24, usMagicType);
    // The level is scrambled with the clock already in the message. It is read back because a
    // second timeGetTime call could give another value than the one the receiver sees.
    const DWORD dwStamp = CMsgReader(*this).U32(4);
    msgbuild::PutWord(m_bufMsg + 26, ScrambleMagicLevel(dwStamp, usMagicType, usLevel));
    return TRUE;
}

BOOL CMsgInteract::Create(WORD usAction, OBJID idSender, OBJID idTarget, DWORD dwData) {
    if (idSender == 0 || idTarget == 0) return FALSE;
    Init();
    InteractHeader(m_bufMsg, usAction, idSender, idTarget);
    // This covers both cell words, so GetRecord shows the data split over usPosX and usPosY.
    msgbuild::PutDword(m_bufMsg + 16, dwData);
    return TRUE;
}

BOOL CMsgInteract::Create(WORD usAction, OBJID idSender, OBJID idTarget, WORD nPosX, WORD nPosY, DWORD dwData) {
    if (idSender == 0 || idTarget == 0) return FALSE;
    Init();
    InteractHeader(m_bufMsg, usAction, idSender, idTarget);
    msgbuild::PutWord(m_bufMsg + 16, nPosX);
    msgbuild::PutWord(m_bufMsg + 18, nPosY);
    msgbuild::PutDword(m_bufMsg + 24, dwData);
    return TRUE;
}

CMsgInteract::Record CMsgInteract::GetRecord() const {
    const CMsgReader reader(*this);
    Record rec{};
    rec.dwTimeStamp = reader.U32(4);
    rec.idSender = reader.U32(8);
    rec.idTarget = reader.U32(12);
    rec.usPosX = reader.U16(16);
    rec.usPosY = reader.U16(18);
    rec.usAction = reader.U16(20);
    // In the magic form this holds the type in the low half and the level in the high half, the
    // level still scrambled.
    rec.dwData = reader.U32(24);
    rec.dwEffectFlags = reader.U32(28);
    return rec;
}
