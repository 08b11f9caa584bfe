// The demo world's egg keeper: its talk answer opens the batch hatching
// store in the client (action 9836 with the store's capacity), whose query
// (1117 action 0, store kind 120) lists the keeper's eggs; identification
// requests are logged and the free identification is answered with 1.
#include <string>

#include "TestServer.h"
#include "messages/MsgAction.h"
#include "messages/MsgBstPackage.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace testserver {
namespace {

constexpr unsigned char kEggStore = 120;
enum : unsigned char { kList = 0, kIdentify = 4, kFreeRight = 8, kIdentifyCount = 11 };

}  // namespace

bool TestServer::OpenHatchOnAnswer(Connection& conn, unsigned idNpc, unsigned nOption) {
    for (const HatchKeeperScript& keeper : m_script.hatchKeepers) {
        if (keeper.npc != idNpc || keeper.option != nOption) continue;
        SendAction(conn, Hero().script.id, actionNotice1416, keeper.capacity);
        Log("game: egg keeper %u opens a store of %u places", idNpc, keeper.capacity);
        return true;
    }
    return false;
}

void TestServer::HandleEggStore(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    const unsigned char ucAction = reader.U8(12);
    const unsigned dw14 = nSize >= 18 ? reader.U32(14) : 0;
    const unsigned dw18 = nSize >= 22 ? reader.U32(18) : 0;
    switch (ucAction) {
    case kList: {
        const unsigned nCapacity = m_script.hatchKeepers.empty() ? 40 : m_script.hatchKeepers.front().capacity;
        SendCreatureList(conn, reader.U32(4), kEggStore, nCapacity, m_script.eggStore);
        Log("game: egg store sends %u eggs", static_cast<unsigned>(m_script.eggStore.size()));
        break;
    }
    case kIdentifyCount: Log("game: egg store identifies %u eggs", dw14); break;
    case kIdentify: Log("game: egg store identifies item %u (sub %u)", dw18, dw14); break;
    case kFreeRight: {
        char buf[CMsgBstPackage::HEAD_SIZE] = {};
        msgbuild::PutHeader(buf, CMsgBstPackage::HEAD_SIZE, CMsgBstPackage::MSG_TYPE);
        msgbuild::PutDword(buf + 4, reader.U32(4));
        buf[12] = static_cast<char>(kFreeRight);
        buf[13] = static_cast<char>(kEggStore);
        msgbuild::PutDword(buf + 14, 1);
        SendPacket(conn, std::string(buf, sizeof buf));
        Log("game: egg store grants a free identification");
        break;
    }
    default: Log("game: egg store action %u", ucAction); break;
    }
}

}  // namespace testserver
