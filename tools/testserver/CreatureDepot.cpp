// The demo world's creature depot: the hero's query for a creature depot
// (1117 action 0, store kind 50 or the VIP depot's 110) is answered with the
// depot's creatures and eggs, a whole list of 152-byte records.
#include <string>

#include "TestServer.h"
#include "messages/MsgBstPackage.h"
#include "messages/MsgBuild.h"
#include "messages/MsgReader.h"

namespace testserver {
namespace {

// Serves twice: as the one action the depot answers and as the action byte written into each list
// sent.
constexpr unsigned char kWholeList = 0;
constexpr unsigned char kCreatureDepot = 50;
constexpr unsigned char kVipCreatureDepot = 110;
constexpr unsigned char kEggStore = 120;
// The depot's size, which the client pages by.
constexpr unsigned kDepotSize = 10;
// The name takes bytes 93 to 111 of a record; its offset is relative to the record's start, not
// the packet's.
constexpr unsigned kNameOffset = 93;
constexpr unsigned kNameWidth = 19;

}  // namespace

void TestServer::HandleCreatureStore(Connection& conn, const char* pPacket, int nSize) {
    const CMsgReader reader(pPacket);
    if (nSize < static_cast<int>(CMsgBstPackage::HEAD_SIZE)) {
        Log("game: creature store query too short");
        return;
    }
    const unsigned char ucAction = reader.U8(12), ucKind = reader.U8(13);
    const unsigned idStore = reader.U32(4);
    // Eggs branch off before the action test, because HandleEggStore also answers or logs actions
    // other than the whole list; below that test they would be dropped.
    if (ucKind == kEggStore) return HandleEggStore(conn, pPacket, nSize);
    if (ucAction != kWholeList || (ucKind != kCreatureDepot && ucKind != kVipCreatureDepot)) {
        Log("game: creature store action %u kind %u", ucAction, ucKind);
        return;
    }
    // The ordinary and the VIP depot share one scripted list; they differ in the kind sent back,
    // which repeats the one asked for.
    SendCreatureList(conn, idStore, ucKind, kDepotSize, m_script.depot);
    Log("game: creature depot %u (kind %u) sends %u creatures and eggs", idStore, ucKind,
        static_cast<unsigned>(m_script.depot.size()));
}

// Shared with HandleEggStore, which passes the keeper's capacity as nSize. That number is only
// told to the client and does not limit the records: every item is sent. An empty list gives a
// bare head with a count of 0.
void TestServer::SendCreatureList(Connection& conn, unsigned idStore, unsigned char ucKind, unsigned nSize,
                                  const std::vector<StoredCreatureScript>& items) {
    const unsigned nCount = static_cast<unsigned>(items.size());
    const unsigned nMsgSize = CMsgBstPackage::HEAD_SIZE + nCount * CMsgBstPackage::RECORD_SIZE;
    std::string packet(nMsgSize, '\0');
    char* buf = packet.data();
    msgbuild::PutHeader(buf, nMsgSize, CMsgBstPackage::MSG_TYPE);
    msgbuild::PutDword(buf + 4, idStore);
    buf[12] = static_cast<char>(kWholeList);
    buf[13] = static_cast<char>(ucKind);
    msgbuild::PutDword(buf + 14, nSize);
    msgbuild::PutWord(buf + 18, static_cast<unsigned short>(nCount));
    // Only id, type and name are filled in; the rest of each record keeps the zeros the string was
    // created with.
    for (unsigned i = 0; i < nCount; ++i) {
        const StoredCreatureScript& stored = items[i];
        char* pRecord = buf + CMsgBstPackage::HEAD_SIZE + i * CMsgBstPackage::RECORD_SIZE;
        msgbuild::PutDword(pRecord, stored.id);
        msgbuild::PutDword(pRecord + 4, stored.type);
        msgbuild::PutBounded(pRecord + kNameOffset, kNameWidth, stored.name.c_str());
    }
    SendPacket(conn, packet);
}

}  // namespace testserver
