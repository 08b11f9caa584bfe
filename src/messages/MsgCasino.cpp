/*
 * Builds the request the hero sends to a dice table and applies the server's table actions to the
 * hero's casino state. Process drops a message for another table, then reads a list of 4-byte
 * entries through three small lambdas. The action decides whether those entries are bets, stakes
 * or results. Posted commands follow the state changes they belong to.
 */
#include "messages/MsgCasino.h"

#include <cstring>

#include "base/GameTextFormat.h"
#include "base/PostCmd.h"
#include "chat/ChatMsgManager.h"
#include "hero/Hero.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

// The action, value and slot are cut to their low byte, so 256 goes out as 0. The 1 at offset 20
// is the entry count, and value, slot and amount lie at 22, 23 and 24, the same layout Process
// reads.
BOOL CMsgCasino::Create(OBJID idTable, int nAction, int nSlot, int nValue) {
    std::memset(m_bufMsg, 0, MSG_BUF_SIZE);
    msgbuild::PutHeader(m_bufMsg, MSG_SIZE, MSG_TYPE);
    m_bufMsg[4] = static_cast<char>(nAction);
    msgbuild::PutDword(m_bufMsg + 8, idTable);
    m_bufMsg[20] = 1;
    m_bufMsg[22] = static_cast<char>(nValue);
    m_bufMsg[23] = static_cast<char>(nSlot);
    msgbuild::PutWord(m_bufMsg + 24, 1);
    return TRUE;
}

void CMsgCasino::Process(void* /*pInfo*/) {
    const CMsgReader reader(*this);
    CHeroCasino& casino = g_objHero.GetCasino();
    const BYTE ucAction = reader.U8(4);
    if (reader.U32(8) != casino.GetTableId() || ucAction > 7) return;
    const unsigned nEntries = reader.Count(reader.U8(20), ENTRY_AT, ENTRY_SIZE);
    // Entry i starts at 22 + 4 * i: entry 1 has its value at 26, its slot at 27 and its amount at
    // 28.
    auto value = [&](unsigned i) { return static_cast<int>(reader.U8(ENTRY_AT + ENTRY_SIZE * i)); };
    auto slot = [&](unsigned i) { return static_cast<int>(reader.U8(ENTRY_AT + ENTRY_SIZE * i + 1)); };
    auto amount = [&](unsigned i) { return static_cast<int>(reader.U16(ENTRY_AT + ENTRY_SIZE * i + 2)); };
    switch (ucAction) {
        case 0:
            for (unsigned i = 0; i < nEntries; ++i) casino.AddStake(slot(i), amount(i));
            PostCmd(4004, 0);
            break;
        case 1:
            // Here an entry counts twice, as a bet of its value and as a stake of its amount;
            // action 0 adds the stake alone. Command 4001 goes out per entry, 4004 once after the
            // loop.
            for (unsigned i = 0; i < nEntries; ++i) {
                casino.AddBet(slot(i), value(i));
                casino.AddStake(slot(i), amount(i));
                PostCmd(4001, 0);
            }
            PostCmd(4004, 0);
            break;
        case 2:
        case 3:
            // The lambda has already widened the amount to int, so the minus gives a true
            // negative: 500 takes 500 off the slot's stake.
            for (unsigned i = 0; i < nEntries; ++i) casino.AddStake(slot(i), -amount(i));
            if (ucAction == 3) {
                casino.ClearBets();
                PostCmd(4002, 0);
            }
            PostCmd(4004, 0);
            break;
        case 4:
            g_objChatMsgManager.AddMsg(GameText(100131), 2005, 0xff0000, 0, 0, 0);
            casino.SetRoundState(1);
            casino.ResetRound();
            PostCmd(4004, 0);
            PostCmd(4000, reader.U32(16));
            break;
        case 5:
            g_objChatMsgManager.AddMsg(GameText(100132), 2005, 0xff0000, 0, 0, 0);
            casino.SetRoundState(2);
            PostCmd(4003, 0);
            break;
        case 6:
            // The dice are the bytes at 12, 13 and 14, ahead of the entry list.
            for (int i = 0; i < 3; ++i) casino.SetDie(i, reader.U8(12 + static_cast<unsigned>(i)));
            casino.SetDiceShown(TRUE);
            break;
        case 7:
            for (unsigned i = 0; i < nEntries; ++i) casino.AddResult(value(i));
            break;
        default: break;
    }
}
