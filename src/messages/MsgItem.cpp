// The item message's builders.
#include "messages/MsgItem.h"

#include "hero/Hero.h"
#include "messages/MsgBuild.h"

namespace {

// The value of builder 2 goes to offset 16 for these actions.
bool ItemDataAtSixteen(WORD usAction) {
    return usAction == ITEMACT_BST_UNLEARN_MAGIC || usAction == ITEMACT_EXPBALL_PREVIEW ||
           usAction == ITEMACT_CODE_59 || usAction == ITEMACT_EXPBALL_USETIMES;
}

// The hero's setting is reduced to exactly 0 or 1 for the word at offset 20.
WORD ItemExpBallTarget() { return g_objHero.GetExpBallTarget() ? 1 : 0; }

}  // namespace

// Shared start of the seven builders. It has to come first because Init prepares the whole record;
// bytes that a builder does not write afterwards keep what Init left there.
void CMsgItem::Begin(OBJID id, WORD usAction) {
    Init();
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    msgbuild::PutDword(m_bufMsg + 4, id);
    msgbuild::PutWord(m_bufMsg + 14, usAction);
}

BOOL CMsgItem::Create(OBJID id, WORD usAction) {
    Begin(id, usAction);
    return TRUE;
}

BOOL CMsgItem::Create(OBJID id, DWORD dwData, WORD usAction) {
    Begin(id, usAction);
    // Action 50 puts the data at 16, action 4 at 8. A value at 16 ends at 19, so the word at 20
    // fills the last two of the 22 bytes.
    msgbuild::PutDword(m_bufMsg + (ItemDataAtSixteen(usAction) ? 16 : 8), dwData);
    msgbuild::PutWord(m_bufMsg + 20, ItemExpBallTarget());
    return TRUE;
}

BOOL CMsgItem::Create(OBJID id, DWORD dwData, WORD usAction, WORD usValue, BYTE ucValue18, BYTE ucValue19) {
    Begin(id, usAction);
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    // These three values share the four bytes at 16 to 19 that other builders fill with one 32-bit
    // value.
    msgbuild::PutWord(m_bufMsg + 16, usValue);
    m_bufMsg[18] = static_cast<char>(ucValue18);
    m_bufMsg[19] = static_cast<char>(ucValue19);
    return TRUE;
}

// The four-argument builders differ in integer types alone, so callers need arguments of the exact
// WORD or DWORD type to reach the right one.
BOOL CMsgItem::Create(OBJID id, DWORD dwData, WORD usAction, DWORD dwData2) {
    Begin(id, usAction);
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    msgbuild::PutDword(m_bufMsg + 16, dwData2);
    msgbuild::PutWord(m_bufMsg + 20, ItemExpBallTarget());
    return TRUE;
}

BOOL CMsgItem::Create(OBJID id, WORD usPosX, WORD usPosY, WORD usAction) {
    Begin(id, usAction);
    // The order is reversed against the arguments: y comes first in the record, then x.
    msgbuild::PutWord(m_bufMsg + 8, usPosY);
    msgbuild::PutWord(m_bufMsg + 10, usPosX);
    return TRUE;
}

BOOL CMsgItem::Create(OBJID id, DWORD dwData2, WORD usValue10, WORD usValue8, WORD usAction) {
    Begin(id, usAction);
    msgbuild::PutDword(m_bufMsg + 16, dwData2);
    msgbuild::PutWord(m_bufMsg + 10, usValue10);
    msgbuild::PutWord(m_bufMsg + 8, usValue8);
    return TRUE;
}

// The same layout as builder 4, but the word at 20 is not written.
BOOL CMsgItem::Create(WORD usAction, OBJID id, DWORD dwData, DWORD dwData2) {
    Begin(id, usAction);
    msgbuild::PutDword(m_bufMsg + 8, dwData);
    msgbuild::PutDword(m_bufMsg + 16, dwData2);
    return TRUE;
}
