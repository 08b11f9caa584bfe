// The demo hero's own bestions. On entering the world each comes as a new
// item of the bestion package with its name (1008), its values (2037: life,
// maximum life, intimacy, level) and its role among the hero's creatures at
// home (1010 action 9737). A call-out request (1009 action 31) brings the
// bestion's role out beside the hero (2035).
#include <string>

#include "TestServer.h"
#include "messages/MsgAction.h"
#include "messages/MsgBuild.h"
#include "messages/MsgItem.h"
#include "messages/MsgItemInfo.h"
#include "messages/MsgReader.h"

namespace testserver {
namespace {

constexpr unsigned char kNewItem = 1;
constexpr unsigned char kPackagePosition = 50;
constexpr unsigned short kItemInfo = 1008, kBestionValues = 2037, kCalledOut = 2035;
// The values' owner: the hero's own bestion items.
constexpr unsigned kOwnBestion = 1;
constexpr unsigned kLife = 6, kMaxLife = 7, kIntimacy = 8, kLevel = 10;
constexpr unsigned kFullLife = 1000, kFondness = 100;
// The bestions' roles take ids of their own, one a bestion.
constexpr unsigned kRoleIdBase = 2000300000;
constexpr unsigned kLook = 1;

unsigned RoleId(const StoredCreatureScript& bestion) { return kRoleIdBase + bestion.id % 100000; }

}  // namespace

void TestServer::SendHeroBestions(Connection& conn) {
    for (const StoredCreatureScript& bestion : m_script.bestions) {
        char item[CMsgItemInfo::MSG_FIXED_SIZE + 32] = {};
        msgbuild::PutDword(item + 4, Hero().script.id);
        msgbuild::PutDword(item + 8, bestion.id);
        msgbuild::PutDword(item + 12, bestion.type);
        msgbuild::PutWord(item + 16, 1);
        msgbuild::PutWord(item + 18, 1);
        item[20] = static_cast<char>(kNewItem);
        item[22] = static_cast<char>(kPackagePosition);
        if (!msgbuild::PutTextPack(item, sizeof item, CMsgItemInfo::STRING_PACK_OFFSET, bestion.name.c_str(), kItemInfo))
            continue;
        const unsigned nSize = static_cast<unsigned char>(item[0]) | static_cast<unsigned char>(item[1]) << 8;
        SendPacket(conn, std::string(item, nSize));

        const unsigned pairs[][2] = {{kLife, kFullLife}, {kMaxLife, kFullLife}, {kIntimacy, kFondness},
                                     {kLevel, bestion.level}};
        constexpr unsigned nPairs = sizeof pairs / sizeof pairs[0];
        char values[16 + 8 * nPairs] = {};
        msgbuild::PutHeader(values, sizeof values, kBestionValues);
        msgbuild::PutDword(values + 4, kOwnBestion);
        msgbuild::PutDword(values + 8, bestion.id);
        msgbuild::PutDword(values + 12, nPairs);
        for (unsigned i = 0; i < nPairs; ++i) {
            msgbuild::PutDword(values + 16 + 8 * i, pairs[i][0]);
            msgbuild::PutDword(values + 20 + 8 * i, pairs[i][1]);
        }
        SendPacket(conn, std::string(values, sizeof values));
        SendAction(conn, RoleId(bestion), actionCreatePet, bestion.id);
    }
    if (!m_script.bestions.empty()) Log("game: %zu bestions sent with their roles", m_script.bestions.size());
}

bool TestServer::HandleBestionItem(Connection& conn, const CMsgReader& reader, unsigned usAction) {
    if (usAction != ITEMACT_CALL_BESTION) return false;
    const unsigned idItem = reader.U32(4);
    for (const StoredCreatureScript& bestion : m_script.bestions) {
        if (bestion.id != idItem) continue;
        char out[24] = {};
        msgbuild::PutHeader(out, sizeof out, kCalledOut);
        msgbuild::PutDword(out + 4, RoleId(bestion));
        msgbuild::PutDword(out + 8, kLook);
        msgbuild::PutDword(out + 12, bestion.type);
        msgbuild::PutWord(out + 16, static_cast<unsigned short>(Hero().script.x));
        msgbuild::PutWord(out + 18, static_cast<unsigned short>(Hero().script.y));
        msgbuild::PutDword(out + 20, bestion.id);
        SendPacket(conn, std::string(out, sizeof out));
        Log("game: bestion %u (%s) called out", bestion.id, bestion.name.c_str());
        return true;
    }
    Log("game: call-out of an unknown bestion %u", idItem);
    return true;
}

}  // namespace testserver
