// The demo world's monsters: shown with the world's roles, hit by the hero's
// swings, killed with a drop on their cell, and the drop picked up into the
// hero's bag.
#include <cstring>

#include "TestServer.h"
#include "messages/MsgAction.h"
#include "messages/MsgBuild.h"
#include "messages/MsgInteract.h"
#include "messages/MsgMapItem.h"
#include "messages/MsgReader.h"
#include "network/NetSettings.h"

namespace testserver {
namespace {

// The ground item actions of 1101 the client reads and sends.
constexpr char kGroundItemDrop = 1;
constexpr char kGroundItemRemove = 2;
constexpr unsigned kGroundItemPick = 3;
// The hero reaches items this many cells away on either axis.
constexpr unsigned kPickReach = 1;

// Subtracts the smaller from the larger, since the values are unsigned: for 4 and 5 it gives 1,
// where a plain 4 - 5 would wrap to a huge number.
unsigned Distance(unsigned a, unsigned b) { return a > b ? a - b : b - a; }

}  // namespace

// Rebuilds the hero's own list from the script before showing it, so a further call brings killed
// monsters back with full life and forgets drops that still lie on the ground.
void TestServer::SendMonsters(Connection& conn) {
    Hero().monsters.clear();
    for (const MonsterScript& monster : m_script.monsters) {
        Hero().monsters.push_back(LiveMonster{monster, monster.life, 0});
        SendPacket(conn, PlayerPacket(monster.id, monster.look, monster.x, monster.y, 0, monster.name, [&](char* pBuf) {
                       msgbuild::PutDword(pBuf + 44, monster.life);
                       msgbuild::PutDword(pBuf + 48, monster.level);
                       msgbuild::PutDword(pBuf + 67, monster.type);
                   }));
        Log("game: monster %s %u shown at %u,%u with %u life", monster.name.c_str(), monster.id, monster.x, monster.y,
            monster.life);
    }
}

// The result is false only for the script's "fight" cut. Ignored swings, unknown targets and
// ordinary hits all return true.
bool TestServer::HandleSwing(Connection& conn, const CMsgReader& reader) {
    if (reader.U16(20) != INTERACT_MELEEATTACK || reader.U32(8) != Hero().script.id) return true;
    const unsigned idTarget = reader.U32(12);
    for (LiveMonster& monster : Hero().monsters) {
        if (monster.script.id != idTarget) continue;
        // A killed monster stays in the list with life 0, because its entry still holds the drop.
        // This test keeps a late swing from killing it again and leaving a second drop.
        if (monster.life == 0) {
            Log("game: swing at the dead %s", monster.script.name.c_str());
            return true;
        }
        // The hit is capped at the life left, so the unsigned subtraction cannot pass below zero:
        // with 50 life and a hit of 30, the first swing takes 30 and the second 20.
        const unsigned hit = monster.life < monster.script.hit ? monster.life : monster.script.hit;
        monster.life -= hit;
        CMsgInteract answer;
        answer.Create(INTERACT_MELEEATTACK, Hero().script.id, idTarget, static_cast<WORD>(Hero().x),
                      static_cast<WORD>(Hero().y), hit);
        SendPacket(conn, std::string(answer.GetBuf(), CMsgInteract::MSG_SIZE));
        Log("game: the hero hits %s for %u, %u life left", monster.script.name.c_str(), hit, monster.life);
        // The cut comes after the hit is answered but before the kill, so even a deadly swing ends
        // here without a kill message or a drop.
        if (m_script.cut == "fight") {
            Log("game: cut in the fight");
            return false;
        }
        if (monster.life > 0) return true;
        // From here on the monster is dead, and the client is told in order: the kill, the drop on
        // the monster's cell, then the body's leaving.
        CMsgInteract kill;
        kill.Create(INTERACT_KILLED, Hero().script.id, idTarget, static_cast<WORD>(monster.script.x),
                    static_cast<WORD>(monster.script.y), 0);
        SendPacket(conn, std::string(kill.GetBuf(), CMsgInteract::MSG_SIZE));
        // The drop gets an id of its own, which the pick-up request has to name; the item's type
        // travels separately at offset 8.
        monster.idDrop = m_nextItemId++;
        char drop[CMsgMapItem::MSG_SIZE] = {};
        msgbuild::PutHeader(drop, sizeof drop, CMsgMapItem::MSG_TYPE);
        msgbuild::PutDword(drop + 4, monster.idDrop);
        msgbuild::PutDword(drop + 8, monster.script.drop);
        msgbuild::PutWord(drop + 12, static_cast<WORD>(monster.script.x));
        msgbuild::PutWord(drop + 14, static_cast<WORD>(monster.script.y));
        drop[16] = kGroundItemDrop;
        SendPacket(conn, std::string(drop, sizeof drop));
        // The body leaves with its fall: the drop stays on its cell, and no
        // dead monster is left under the pointer.
        SendAction(conn, monster.script.id, actionLeaveMap, 0);
        Log("game: %s dies and drops %u at %u,%u", monster.script.name.c_str(), monster.script.drop, monster.script.x,
            monster.script.y);
        return true;
    }
    return true;
}

void TestServer::HandleGroundItem(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    if (nSize != CMsgMapItem::MSG_SIZE || reader.U8(16) != kGroundItemPick) {
        Log("game: ground item request not understood");
        return;
    }
    // The id arrives XORed with the pick-up key, and the same XOR restores it: with a key of
    // 0x1234, drop 5 arrives as 0x1231 and becomes 5 again.
    const unsigned idItem = reader.U32(4) ^ GetNetSettings().usPickUpKey;
    const unsigned x = reader.U16(12), y = reader.U16(14);
    for (LiveMonster& monster : Hero().monsters) {
        // An idDrop of 0 means nothing lies there. It is tested first because a request that
        // decodes to 0 would otherwise match a monster without a drop.
        if (monster.idDrop == 0 || monster.idDrop != idItem) continue;
        // Each axis is tested by itself, so a drop at 10,10 can be taken with x and y from 9 to
        // 11, corners included.
        if (Distance(x, monster.script.x) > kPickReach || Distance(y, monster.script.y) > kPickReach) {
            Log("game: pick-up of %u from %u,%u refused: out of reach", idItem, x, y);
            return;
        }
        char remove[CMsgMapItem::MSG_SIZE] = {};
        msgbuild::PutHeader(remove, sizeof remove, CMsgMapItem::MSG_TYPE);
        msgbuild::PutDword(remove + 4, idItem);
        remove[16] = kGroundItemRemove;
        SendPacket(conn, std::string(remove, sizeof remove));
        SendNewItem(conn, monster.script.drop, kFirstBagPosition);
        // Clearing the id makes a repeated request end at "nothing there", so one drop gives one
        // item.
        monster.idDrop = 0;
        Log("game: the hero picks up %u from %u,%u", monster.script.drop, x, y);
        return;
    }
    Log("game: pick-up of %u refused: nothing there", idItem);
}

}  // namespace testserver
