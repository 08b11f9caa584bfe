// The hero inspects another player (action 9576 and string action 16): the
// player's worn equipment (1008 action 4, one record a piece) and the
// answer to the look query (string action 16 with the player's name). The
// demo's players wear what the script has the hero wear.
#include <string>

#include "TestServer.h"
#include "base/StringPack.h"
#include "messages/MsgBuild.h"
#include "messages/MsgItemInfo.h"

namespace testserver {
namespace {

constexpr char kOtherEquipment = 4;
constexpr unsigned short kLookQuery = 16;

}  // namespace

const RoleScript* TestServer::FindPlayer(unsigned idPlayer) const {
    for (const RoleScript& role : m_script.roles)
        if (!role.npc && role.id == idPlayer) return &role;
    return nullptr;
}

void TestServer::SendViewedEquipment(Connection& conn, unsigned idPlayer) {
    if (!FindPlayer(idPlayer)) {
        Log("game: equipment of %u asked for, unknown", idPlayer);
        return;
    }
    for (const WornScript& worn : m_script.worn) {
        char item[CMsgItemInfo::MSG_FIXED_SIZE + 1] = {};
        msgbuild::PutHeader(item, sizeof item, 1008);
        msgbuild::PutDword(item + 4, idPlayer);
        msgbuild::PutDword(item + 8, m_nextItemId++);
        msgbuild::PutDword(item + 12, worn.type);
        msgbuild::PutWord(item + 16, 1);
        msgbuild::PutWord(item + 18, 1);
        item[20] = kOtherEquipment;
        item[22] = static_cast<char>(worn.position);
        SendPacket(conn, std::string(item, sizeof item));
    }
    Log("game: equipment of %u sent, %zu pieces", idPlayer, m_script.worn.size());
}

void TestServer::AnswerLookQuery(Connection& conn, unsigned idPlayer) {
    const RoleScript* pPlayer = FindPlayer(idPlayer);
    if (!pPlayer) {
        Log("game: look query for %u, unknown", idPlayer);
        return;
    }
    char buf[256] = {};
    CStringPack pack;
    pack.SetBuffer(buf + 10, sizeof buf - 10);
    pack.AddString(pPlayer->name.c_str());
    const unsigned nSize = 10 + pack.GetSize();
    msgbuild::PutHeader(buf, static_cast<unsigned short>(nSize), 1015);
    msgbuild::PutDword(buf + 4, idPlayer);
    msgbuild::PutWord(buf + 8, kLookQuery);
    SendPacket(conn, std::string(buf, nSize));
    Log("game: look query for %s answered", pPlayer->name.c_str());
}

}  // namespace testserver
